// Writes "scene_pictures.plist" into the build's asset folder: for every scene
// class the catalogue opens, the pictures the build of its first worksheet
// decodes whatever it draws (app/scene_pictures.h). The router has them decoded while its loading picture shows, so the
// first build of a class in a session finds them ready (a missing or stale list
// costs time only: the build decodes what it lacks itself).

#include "app/lumakin_identity.h"
#include "app/scene_pictures.h"
#include "app/start_system.h"
#include "core/intro/core_scenes.h"
#include "core/state/skeleton_caches.h"
#include "engine/base/log.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_registry.h"
#include "engine/services/files/file_utils.h"
#include "engine/services/plist/plist_file.h"
#include "engine/services/store/user_default.h"
#include "engine/testing/harness.h"
#include "router/catalogue_classes.h"
#include "router/catalogue_data.h"
#include "router/ReplaceLevelScreen.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

using namespace engine;

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: scene_pictures_gen ASSET_FOLDER\n");
        return 2;
    }
    const std::string out = std::string(argv[1]) + "/scene_pictures.plist";
    lumakin::useAppIdentity();
    setLogEcho(false);
    // Nothing of a user's data is read or written.
    char folder[] = "/tmp/scene-pictures-XXXXXX";
    if (!mkdtemp(folder)) return 1;
    Harness::resetAll();
    FileUtils::getInstance().setWritablePath(folder);
    UserDefault::useMemoryStore();
    lumakin::registerScenes();
    registerCoreScenes();
    preloadSkeletonCaches();

    TextureCache& cache = TextureCache::getInstance();
    ValueMap lists;
    std::set<std::string> seen;
    const auto shared = ReplaceLevelScreen::sharedPictures();
    for (const CatalogueRow& row : catalogue().rows) {
        if (!seen.insert(row.sceneClass).second) continue;
        const auto args = resolveArgs(row, row.random ? row.random->a : 0);
        if (!args) continue;
        // What every build decoded, in the first build's order; the shared pictures
        // are decoded ahead for every worksheet anyway.
        std::vector<std::string> kept;
        for (int k = 1; k <= lumakin::kPictureBuilds; ++k) {
            lumakin::seedPictureBuild(k);
            cache.removeAllTextures();
            cache.startNoting();
            Scene* scene = SceneRegistry::create(row.sceneClass, toSceneArgs(*args));
            const std::vector<std::string> noted = cache.stopNoting();
            if (k == 1)
                kept = noted;
            else
                std::erase_if(kept, [&](const std::string& n) { return std::find(noted.begin(), noted.end(), n) == noted.end(); });
            if (!scene) break;
            // Swapped in and out again, so the next build starts from an empty screen.
            Director::getInstance()->runWithScene(scene);
            Harness::step(1);
        }
        ValueVector names;
        for (const std::string& name : kept)
            if (std::find(shared.begin(), shared.end(), name) == shared.end()) names.emplace_back(name);
        if (!names.empty()) lists.set(row.sceneClass, Value(std::move(names)));
    }
    Harness::resetAll();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    if (!writePlist(Value(std::move(lists)), out)) {
        std::fprintf(stderr, "scene_pictures_gen: cannot write %s\n", out.c_str());
        return 1;
    }
    return 0;
}
