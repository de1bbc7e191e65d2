#pragma once
// Pure path rules used before any name from content or a server touches the disk.

#include <string>
#include <string_view>

namespace engine {

// A relative name that stays below whatever folder it is joined to: not empty, not
// absolute, no "." or ".." component, no zero byte. Blanks and case are kept as is.
[[nodiscard]] bool isSafeRelativeName(std::string_view name);

// An absolute path without "." or ".." components or zero bytes.
[[nodiscard]] bool isCleanAbsolutePath(std::string_view path);

// True when `path` is clean and lies inside folder `root` (which ends with '/').
[[nodiscard]] bool isInsideFolder(std::string_view path, std::string_view root);

// `dir` with exactly one trailing '/' ("" stays "").
[[nodiscard]] std::string withTrailingSlash(std::string dir);

// Folder part of a path including the last '/' ("a/b.png" -> "a/"; "b.png" -> "").
[[nodiscard]] std::string folderOf(const std::string& path);
// File part after the last '/'.
[[nodiscard]] std::string fileNameOf(const std::string& path);

} // namespace engine
