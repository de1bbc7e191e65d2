#pragma once
// Where figure files are found. Relative names are looked up in a list of
// folders (by default the build's and the source tree's figure folders named by
// LUMAKIN_BUILD_ASSETS and LUMAKIN_ASSETS); the app may hand the lookup to its
// file service instead.

#include <functional>
#include <string>
#include <vector>

namespace engine {

class FigureFiles {
public:
    using Resolver = std::function<std::string(const std::string& name)>;

    // Replaces the folders searched for relative names, first match wins.
    static void setSearchFolders(std::vector<std::string> folders);
    [[nodiscard]] static const std::vector<std::string>& getSearchFolders();
    // Replaces the folder lookup (empty function: back to the folder list).
    static void setResolver(Resolver resolver);

    // Full path of a figure file: the name itself when it names a file, else the
    // first search folder holding it; empty when none does.
    [[nodiscard]] static std::string resolve(const std::string& name);
    // Whole file into `out`; false when it cannot be read.
    static bool readText(const std::string& path, std::string& out);
};

} // namespace engine
