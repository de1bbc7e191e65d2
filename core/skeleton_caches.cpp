/*
 * Loads six skeletal figures into global maps and builds new figures on their skeleton data. The
 * table ties each map to its key and source files, and preloadSkeletonCaches walks it. Lookups do
 * not load anything, so the preload has to run before figureFromCache can find data.
 */
#include "core/skeleton_caches.h"

#include "engine/base/log.h"

// Held through references to maps that are never destroyed: the figures must not
// be released after the engine's own singletons at process exit.
FigureCache& skeleRendererCache = *new FigureCache;
FigureCache& skeleRendererCache1 = *new FigureCache;
FigureCache& skeleRendererCache2 = *new FigureCache;
FigureCache& skeleRendererCache3 = *new FigureCache;
FigureCache& skeleRendererCache4 = *new FigureCache;
FigureCache& skeleRendererCache5 = *new FigureCache;

// Stores the addresses of the maps, so it stays below the references, which are initialised in
// order of definition. The pelko files appear twice, giving two separate figures in two maps.
const std::array<SkeletonCacheEntry, 6> kSkeletonCacheTable = {{
    //  cache                  key                   skeleton file               atlas file
    {&skeleRendererCache,  "pelkoMain",          "pelko.json",               "pelko.atlas"},
    {&skeleRendererCache1, "pelko_Pichakari",    "pelko_Pichakari.json",     "pelko_Pichakari.atlas"},
    {&skeleRendererCache2, "girls_charecter",    "girls charecter.json",     "girls charecter.atlas"},
    {&skeleRendererCache3, "Boy_Character_Done", "Boy_Character_Done.json",  "Boy_Character_Done.atlas"},
    {&skeleRendererCache4, "pelkoMain2",         "pelko.json",               "pelko.atlas"},
    {&skeleRendererCache5, "pelko_Baloon",       "pelko_Ballon_View.json",   "pelko_Ballon_View.atlas"},
}};

void preloadSkeletonCaches() {
    for (const SkeletonCacheEntry& e : kSkeletonCacheTable) {
        auto it = e.cache->find(e.key);
        // A repeated call keeps the figures already held; a key that holds a null pointer is
        // loaded again.
        if (it != e.cache->end() && it->second) continue;
        (*e.cache)[e.key] = engine::Figure::create(e.skeletonFile, e.atlasFile, 1.0f);
    }
}

engine::SkeletonData* cachedSkeletonData(const FigureCache& cache, const std::string& key) {
    auto it = cache.find(key);
    // Uses find, so a failed lookup adds no empty entry to the map.
    if (it == cache.end() || !it->second || !it->second->hasData()) {
        engine::log("no cached figure for %s", key.c_str());
        return nullptr;
    }
    return it->second->getSkeletonData();
}

engine::Figure* figureFromCache(const FigureCache& cache, const std::string& key) {
    return engine::Figure::createWithData(cachedSkeletonData(cache, key));
}
