/*
 * Fills the engine's identity record with this app's names, and with a version and asset folders
 * taken from macros.
 */
#include "app/lumakin_identity.h"

namespace lumakin {

engine::AppIdentity appIdentity() {
    engine::AppIdentity id;
    id.envPrefix = "LUMAKIN_";
    id.folderName = "lumakin";
    id.version = LUMAKIN_APP_VERSION;
    id.assetRoot = LUMAKIN_DEFAULT_ASSETS;
    id.builtAssetRoot = LUMAKIN_DEFAULT_BUILD_ASSETS;
    return id;
}

void useAppIdentity() { engine::setAppIdentity(appIdentity()); }

} // namespace lumakin
