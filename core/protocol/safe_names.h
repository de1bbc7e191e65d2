#pragma once
// Checks for names and addresses that come from the account server before they
// name a file or start a download. Pure functions, but for the asset look-up of
// isAccountFileName.

#include <string>
#include <string_view>

namespace accounts {

// One file name to join to a folder: not empty, no '/', '\\' or zero byte, not "." or "..".
[[nodiscard]] bool isBareFileName(std::string_view name);

// The name of a file the server has the app download into its writable folder: a
// bare file name that is none of the app's own files (its settings, the key-value
// store and its side files, the credential file, the progress files and their
// set-aside copies, the certificate picture, dot-files and the temporaries of
// atomic writes), so a reply cannot replace them. Letter case is ignored, as some
// file systems do. Nor the name of a shipped or generated asset (looked up in the
// asset roots), which the writable folder would shadow.
[[nodiscard]] bool isAccountFileName(std::string_view name);

// Display text (a school name, a first name) turned into file-name text: every
// character outside [A-Za-z0-9._-] becomes one "_" (a UTF-8 sequence counts as one
// character; a stray byte as one).
[[nodiscard]] std::string fileNameTextOf(std::string_view displayText);

// An account id usable inside file names: [A-Za-z0-9_-], 1 to 64 characters.
[[nodiscard]] bool isPlainUserId(std::string_view userId);

// A download address from the server: http or https with a host.
[[nodiscard]] bool isDownloadSource(std::string_view url);

// "host/file" of an address, for log lines that must not carry whole addresses.
[[nodiscard]] std::string addressForLog(std::string_view url);

} // namespace accounts
