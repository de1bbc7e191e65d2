#pragma once
// The one place where the render module turns a picture or font name into a path.

#include <string>

namespace engine {

// Full path of the file `name` names in the app's search paths and asset roots;
// "" when none holds it or the name could leave them.
[[nodiscard]] std::string findAssetPath(const std::string& name);

} // namespace engine
