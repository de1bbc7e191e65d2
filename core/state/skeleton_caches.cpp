/*
 * Owns six global figure maps, fills them from the figure preload table and builds new figures on
 * the cached skeleton data. The preload table names its target map as text, which
 * skeletonCacheNamed resolves to one of the globals. Lookups do not load on demand, so the preload
 * has to come first.
 */
#include "core/state/skeleton_caches.h"

#include "assets/figures/figure_preload.h"
#include "engine/base/log.h"

#include <array>
#include <utility>

// Held through references to maps that are never destroyed: the figures must not
// be released after the engine's own singletons at process exit.
FigureCache& skeleRendererCache = *new FigureCache;
FigureCache& skeleRendererCache1 = *new FigureCache;
FigureCache& skeleRendererCache2 = *new FigureCache;
FigureCache& skeleRendererCache3 = *new FigureCache;
FigureCache& skeleRendererCache4 = *new FigureCache;
FigureCache& skeleRendererCache5 = *new FigureCache;

// The match is exact and case-sensitive. The list is built on the first call and takes the maps'
// addresses, so the references above must be initialised by then. A new cache needs a row here
// before the preload table can name it.
FigureCache* skeletonCacheNamed(std::string_view name) {
    static const std::array<std::pair<std::string_view, FigureCache*>, 6> caches = {{
        {"skeleRendererCache", &skeleRendererCache},   {"skeleRendererCache1", &skeleRendererCache1},
        {"skeleRendererCache2", &skeleRendererCache2}, {"skeleRendererCache3", &skeleRendererCache3},
        {"skeleRendererCache4", &skeleRendererCache4}, {"skeleRendererCache5", &skeleRendererCache5},
    }};
    for (const auto& [cacheName, cache] : caches)
        if (cacheName == name) return cache;
    return nullptr;
}

void preloadSkeletonCaches() {
    for (const figures::FigurePreload& e : figures::kFigurePreloads) {
        // An unknown name costs only its own row: it is logged and the remaining figures still
        // load.
        FigureCache* cache = skeletonCacheNamed(e.cache);
        if (!cache) {
            engine::log("no figure cache named %s", std::string(e.cache).c_str());
            continue;
        }
        const std::string key(e.key);
        auto it = cache->find(key);
        // A figure that is present but has no data counts as missing, so calling the preload again
        // retries a load that failed earlier.
        if (it != cache->end() && it->second && it->second->hasData()) continue;
        (*cache)[key] = engine::Figure::create(std::string(e.skeletonFile), std::string(e.atlasFile), 1.0f);
    }
}

engine::SkeletonData* cachedSkeletonData(const FigureCache& cache, const std::string& key) {
    auto it = cache.find(key);
    // The three tests cover an absent key, a null entry and a figure without data; the log line is
    // the same for each.
    if (it == cache.end() || !it->second || !it->second->hasData()) {
        engine::log("no cached figure for %s", key.c_str());
        return nullptr;
    }
    return it->second->getSkeletonData();
}

// On a miss the null from cachedSkeletonData is passed straight on, and the log line written there
// is the only trace of it.
engine::Figure* figureFromCache(const FigureCache& cache, const std::string& key) {
    return engine::Figure::createWithData(cachedSkeletonData(cache, key));
}
