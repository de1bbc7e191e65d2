#pragma once
// The clean start every game-scene test needs: nothing running, an in-memory
// store, the generated figures found and the shared figures preloaded, no
// recorded sounds and a seeded random source.

#include "core/state/skeleton_caches.h"
#include "engine/services/audio/audio_engine.h"
#include "engine/services/random/random_sources.h"
#include "engine/services/store/user_default.h"
#include "engine/skeleton/figure_files.h"
#include "engine/testing/harness.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace testing_support {

inline void startGameSceneTest(uint32_t seed) {
    auto envOr = [](const char* name, const char* fallback) {
        const char* v = std::getenv(name);
        return std::string(v && *v ? v : fallback);
    };
    engine::Harness::resetAll();
    engine::UserDefault::useMemoryStore();
    const std::string build = envOr("LUMAKIN_BUILD_ASSETS", LUMAKIN_TEST_BUILD_ASSETS);
    const std::string source = envOr("LUMAKIN_ASSETS", LUMAKIN_TEST_ASSETS);
    engine::FigureFiles::setSearchFolders({build + "/figures", source + "/figures"});
    preloadSkeletonCaches();
    engine::AudioEngine::getInstance().clearCalls();
    engine::RandomSources::shared().reset(seed);
}

} // namespace testing_support
