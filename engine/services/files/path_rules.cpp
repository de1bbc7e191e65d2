/*
 * Judges paths by their text alone, without asking the disk, so links are not resolved. The two
 * clean checks share componentsClean() and differ in the leading slash they want; isInsideFolder()
 * builds on the absolute one.
 */
#include "engine/services/files/path_rules.h"

namespace engine {

namespace {
// Every component between slashes; false when one is "." or "..".
bool componentsClean(std::string_view p) {
    size_t i = 0;
    // With <= the empty part after a final slash gets its turn: for "a/" i becomes 2, the size,
    // and then 3 ends the loop. Empty parts pass, so "a//b" is accepted.
    while (i <= p.size()) {
        size_t j = p.find('/', i);
        if (j == std::string_view::npos) j = p.size();
        std::string_view part = p.substr(i, j - i);
        if (part == "." || part == "..") return false;
        i = j + 1;
    }
    return true;
}
} // namespace

bool isSafeRelativeName(std::string_view name) {
    if (name.empty() || name.front() == '/') return false;
    if (name.find('\0') != std::string_view::npos) return false;
    return componentsClean(name);
}

bool isCleanAbsolutePath(std::string_view path) {
    if (path.empty() || path.front() != '/') return false;
    if (path.find('\0') != std::string_view::npos) return false;
    return componentsClean(path);
}

bool isInsideFolder(std::string_view path, std::string_view root) {
    if (root.empty() || root.back() != '/' || !isCleanAbsolutePath(path)) return false;
    // Strictly longer, so the folder itself does not count as inside. The slash that ends root
    // keeps "/database/x" out of "/data/".
    return path.size() > root.size() && path.substr(0, root.size()) == root;
}

std::string withTrailingSlash(std::string dir) {
    if (dir.empty()) return dir;
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    // The loop above leaves at least one character, so "/" and "//" both come out as "/".
    if (dir.back() != '/') dir.push_back('/');
    return dir;
}

std::string folderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string fileNameOf(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace engine
