#include "engine/render/asset_path.h"

#include <cstdlib>
#include <string_view>
#include <sys/stat.h>

namespace engine {

namespace {
std::vector<std::string>& folders() {
    static std::vector<std::string> list;
    return list;
}

bool isRegularFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// A relative name that cannot climb out of the folder it is joined to.
bool staysBelow(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\0') != std::string_view::npos) return false;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        std::string_view part = name.substr(start, end - start);
        if (part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

std::string joined(const std::string& dir, const std::string& name) {
    if (dir.empty()) return name;
    return dir.back() == '/' ? dir + name : dir + "/" + name;
}
} // namespace

void setAssetSearchFolders(const std::vector<std::string>& dirs) { folders() = dirs; }
const std::vector<std::string>& assetSearchFolders() { return folders(); }

std::string findAssetPath(const std::string& name) {
    if (name.empty() || name.find('\0') != std::string::npos) return "";
    if (name.front() == '/') return isRegularFile(name) ? name : "";
    if (!staysBelow(name)) return "";
    std::vector<std::string> roots = folders();
    for (const char* env : {"LUMAKIN_ASSETS", "LUMAKIN_BUILD_ASSETS"})
        if (const char* v = std::getenv(env); v && *v) roots.emplace_back(v);
    for (const std::string& root : roots) {
        std::string path = joined(root, name);
        if (isRegularFile(path)) return path;
    }
    return "";
}

} // namespace engine
