#pragma once
// A signed-in pupil's session for a scripted test through the router: its
// progress file goes to `data`, the figures are the built ones, the router and
// the family's scenes (`registerFamily`) are registered.

#include "tests/support/temp_folder.h"

#include "core/state/persistent_keys.h"
#include "core/state/skeleton_caches.h"
#include "engine/services/files/file_utils.h"
#include "engine/services/store/user_default.h"
#include "engine/skeleton/figure_files.h"
#include "engine/testing/harness.h"
#include "router/router_scenes.h"

#include <string>

namespace testing_support {

inline void startPupilSession(const TempFolder& data, void (*registerFamily)()) {
    engine::Harness::resetAll();
    engine::FileUtils::getInstance().setWritablePath(data.path());
    engine::UserDefault::useMemoryStore();
    engine::UserDefault::getInstance().setString(keys::userType, "student");
    engine::UserDefault::getInstance().setString(keys::UserId, "42");
    engine::FigureFiles::setSearchFolders({std::string(LUMAKIN_TEST_BUILD_ASSETS) + "/figures"});
    preloadSkeletonCaches();
    registerRouterScenes();
    if (registerFamily) registerFamily();
}

} // namespace testing_support
