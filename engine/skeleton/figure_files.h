#pragma once
// Where figure files are found. A name is looked up in the folders set here
// first (none by default), then through the app's file search as
// "figures/<name>" and as "<name>", so the build's generated figures resolve
// with the default asset roots. Names that climb out ("../") are refused.

#include <functional>
#include <string>
#include <vector>

namespace engine {

class FigureFiles {
public:
    using Resolver = std::function<std::string(const std::string& name)>;

    // Replaces the folders searched before the app's file search, first match wins.
    static void setSearchFolders(std::vector<std::string> folders);
    [[nodiscard]] static const std::vector<std::string>& getSearchFolders();
    // Replaces the whole lookup (empty function: back to the rule above).
    static void setResolver(Resolver resolver);

    // Full path of a figure file: an absolute path that names a file as it is,
    // else the first match of the rule above; empty when nothing matches.
    [[nodiscard]] static std::string resolve(const std::string& name);
    // Whole file into `out`; false when it cannot be read.
    static bool readText(const std::string& path, std::string& out);
};

} // namespace engine
