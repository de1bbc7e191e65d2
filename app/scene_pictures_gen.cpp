// Writes "scene_pictures.plist" into the build's asset folder: for every scene
// class the catalogue opens, the pictures the builds of its worksheets decode
// whatever they draw and whichever worksheet they show (app/scene_pictures.h). The router has them decoded while its loading picture shows, so the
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
#include <map>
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
    const auto shared = ReplaceLevelScreen::sharedPictures();
    std::map<std::string, std::vector<const CatalogueRow*>> rowsOf;
    std::vector<std::string> classes;
    for (const CatalogueRow& row : catalogue().rows) {
        if (rowsOf[row.sceneClass].empty()) classes.push_back(row.sceneClass);
        rowsOf[row.sceneClass].push_back(&row);
    }
    // The builds of a class: its first worksheet kPictureBuilds times, then its middle
    // and its last one, so what a worksheet's own content shows is left out.
    struct Build {
        const CatalogueRow* row;
        int seed;
    };
    for (const std::string& cls : classes) {
        const std::vector<const CatalogueRow*>& rows = rowsOf[cls];
        std::vector<Build> builds;
        for (int k = 1; k <= lumakin::kPictureBuilds; ++k) builds.push_back({rows.front(), k});
        if (rows.size() > 2) builds.push_back({rows[rows.size() / 2], 1});
        if (rows.size() > 1) builds.push_back({rows.back(), 1});
        // What every build decoded, in the first build's order.
        std::vector<std::string> kept;
        bool first = true;
        for (const Build& b : builds) {
            const auto args = resolveArgs(*b.row, b.row->random ? b.row->random->a : 0);
            if (!args) continue;
            lumakin::seedPictureBuild(b.seed);
            cache.removeAllTextures();
            cache.startNoting();
            Scene* scene = SceneRegistry::create(cls, toSceneArgs(*args));
            const std::vector<std::string> noted = cache.stopNoting();
            if (!scene) continue;
            if (first)
                kept = noted;
            else
                std::erase_if(kept, [&](const std::string& n) { return std::find(noted.begin(), noted.end(), n) == noted.end(); });
            first = false;
            // Swapped in and out again, so the next build starts from an empty screen.
            Director::getInstance()->runWithScene(scene);
            Harness::step(1);
        }
        // The shared pictures are decoded ahead for every worksheet anyway.
        ValueVector names;
        for (const std::string& name : kept)
            if (std::find(shared.begin(), shared.end(), name) == shared.end()) names.emplace_back(name);
        if (!names.empty()) lists.set(cls, Value(std::move(names)));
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
