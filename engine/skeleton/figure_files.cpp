#include "engine/skeleton/figure_files.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {

namespace {

std::vector<std::string> defaultFolders() {
    std::vector<std::string> folders;
    for (const char* var : {"LUMAKIN_BUILD_ASSETS", "LUMAKIN_ASSETS"})
        if (const char* dir = std::getenv(var); dir && *dir) folders.push_back(std::string(dir) + "/figures");
    return folders;
}

std::vector<std::string>& folders() {
    static std::vector<std::string> list = defaultFolders();
    return list;
}

FigureFiles::Resolver& resolver() {
    static FigureFiles::Resolver fn;
    return fn;
}

bool isFile(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

} // namespace

void FigureFiles::setSearchFolders(std::vector<std::string> list) { folders() = std::move(list); }

const std::vector<std::string>& FigureFiles::getSearchFolders() { return folders(); }

void FigureFiles::setResolver(Resolver fn) { resolver() = std::move(fn); }

// A name climbing out of the folders ("../x") is never looked up in them.
static bool climbs(const std::string& name) {
    for (const auto& part : std::filesystem::path(name))
        if (part == "..") return true;
    return false;
}

std::string FigureFiles::resolve(const std::string& name) {
    if (name.empty()) return {};
    if (resolver()) return resolver()(name);
    if (isFile(name)) return name;
    if (name.front() == '/' || climbs(name)) return {};
    for (const std::string& dir : folders()) {
        std::string path = dir + "/" + name;
        if (isFile(path)) return path;
    }
    return {};
}

bool FigureFiles::readText(const std::string& path, std::string& out) {
    if (path.empty() || !isFile(path)) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

} // namespace engine
