/*
 * Resolves names through the shared FileUtils instance, answering an empty name without asking it.
 */
#include "engine/render/asset_path.h"

#include "engine/services/files/file_utils.h"

namespace engine {

std::string findAssetPath(const std::string& name) {
    if (name.empty()) return "";
    return FileUtils::getInstance().fullPathForFilename(name);
}

} // namespace engine
