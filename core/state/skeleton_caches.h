#pragma once
// The six shared skeletal figures, parsed once at start-up. A cache holds one
// reference on each figure; nobody shows the cached figures: readers build
// their own figures on the cached skeleton data.

#include "engine/base/ref.h"
#include "engine/skeleton/figure.h"

#include <string>
#include <string_view>
#include <unordered_map>

using FigureCache = std::unordered_map<std::string, engine::RefPtr<engine::Figure>>;

// Each starts empty; start-up puts exactly one figure into each.
extern FigureCache& skeleRendererCache;   // "pelkoMain"
extern FigureCache& skeleRendererCache1;  // "pelko_Pichakari"
extern FigureCache& skeleRendererCache2;  // "girls_charecter"
extern FigureCache& skeleRendererCache3;  // "Boy_Character_Done"
extern FigureCache& skeleRendererCache4;  // "pelkoMain2"
extern FigureCache& skeleRendererCache5;  // "pelko_Baloon"

// The cache global of that name ("skeleRendererCache" .. "skeleRendererCache5"), or null.
[[nodiscard]] FigureCache* skeletonCacheNamed(std::string_view name);

// Loads, at scale 1.0, each entry of the figure preload table
// (assets/figures/figure_preload.h) whose key is absent or holds no loaded
// figure; entries already holding one are left alone.
void preloadSkeletonCaches();

// The skeleton data cached under `key`, or null (logged) when the cache has none.
[[nodiscard]] engine::SkeletonData* cachedSkeletonData(const FigureCache& cache, const std::string& key);

// A new figure of the caller's own on the cached data (shared, not copied); an
// empty figure when the cache has none, so callers never meet a null.
[[nodiscard]] engine::Figure* figureFromCache(const FigureCache& cache, const std::string& key);
