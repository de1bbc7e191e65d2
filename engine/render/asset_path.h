#pragma once
// The one place where the render module turns a picture or font name into a path.

#include <string>
#include <vector>

namespace engine {

// Full path of the file `name` names in the search folders and asset roots; ""
// when none holds it or the name could leave them. An absolute name that exists
// is kept.
[[nodiscard]] std::string findAssetPath(const std::string& name);

// Folders searched before the asset roots (tests, the host's --assets).
void setAssetSearchFolders(const std::vector<std::string>& dirs);
[[nodiscard]] const std::vector<std::string>& assetSearchFolders();

} // namespace engine
