#pragma once
// One file download of the account code: a downloader of its own that lives until
// it has reported, a progress line, and a destination that holds either the whole
// new file or what was there before. Account files and the progress file must
// also parse as what they should be before they replace anything.

#include "core/protocol/account_files.h"
#include "engine/base/ref.h"

#include <functional>
#include <optional>
#include <string>

namespace accounts {

struct DownloadStep {
    std::string source;                      // http(s) address from the server or the settings
    std::string destination;                 // a path inside the writable folder
    std::optional<AccountFileKind> content;  // what the file must hold; none for pictures
    std::function<void()> onSuccess;
    std::function<void()> onError;
};

// Starts the download. Reports run on the main thread and are dropped once
// `owner` has been released. A source that is not an http(s) address fails like
// any download (logged without the address).
void runDownloadStep(engine::Ref* owner, DownloadStep step);

// True when the plist bytes hold what `kind` needs.
[[nodiscard]] bool downloadHolds(AccountFileKind kind, const std::string& bytes);

} // namespace accounts
