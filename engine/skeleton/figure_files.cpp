/*
 * Turns figure file names into paths and reads whole files. The folder list and the optional
 * resolver are process-wide, so a change to either affects later lookups everywhere. An empty path
 * stands for failure, and readText() accepts one directly by returning false.
 */
#include "engine/skeleton/figure_files.h"

#include "engine/services/files/file_utils.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {

namespace {

std::vector<std::string>& folders() {
    static std::vector<std::string> list;
    return list;
}

FigureFiles::Resolver& resolver() {
    static FigureFiles::Resolver fn;
    return fn;
}

bool isFile(const std::string& path) {
    std::error_code ec;
    // With an error_code, a failed check counts as "not a file" instead of throwing.
    return std::filesystem::is_regular_file(path, ec);
}

bool climbs(const std::string& name) {
    // Compares whole path parts, so "a/../b" is refused while "a..b" passes.
    for (const auto& part : std::filesystem::path(name))
        if (part == "..") return true;
    return false;
}

} // namespace

void FigureFiles::setSearchFolders(std::vector<std::string> list) { folders() = std::move(list); }

const std::vector<std::string>& FigureFiles::getSearchFolders() { return folders(); }

void FigureFiles::setResolver(Resolver fn) { resolver() = std::move(fn); }

std::string FigureFiles::resolve(const std::string& name) {
    if (name.empty() || name.find('\0') != std::string::npos) return {};
    if (resolver()) return resolver()(name);
    if (name.front() == '/') return isFile(name) ? name : std::string();
    if (climbs(name)) return {};
    for (const std::string& dir : folders()) {
        std::string path = dir + "/" + name;
        if (isFile(path)) return path;
    }
    FileUtils& files = FileUtils::getInstance();
    std::string path = files.fullPathForFilename("figures/" + name);
    return path.empty() ? files.fullPathForFilename(name) : path;
}

bool FigureFiles::readText(const std::string& path, std::string& out) {
    if (path.empty() || !isFile(path)) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    // Assigned only after the file has opened, so the earlier returns leave the caller's text as
    // it was.
    out = ss.str();
    return true;
}

} // namespace engine
