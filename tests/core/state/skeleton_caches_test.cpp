/*
 * Checks that the preload puts exactly one figure into each cache listed in the preload table, and
 * that figures built from a cache share its skeleton data instead of holding their own. The caches
 * are globals that outlive a single test, so each test points the figure search folders at the
 * generated files and then preloads again. That works because a repeated preload leaves filled
 * entries alone.
 */
#include "core/state/skeleton_caches.h"

#include "core/state/mascot_reactions.h"

#include "assets/figures/figure_preload.h"
#include "engine/base/log.h"

#include "tests/core/test_paths.h"

#include <gtest/gtest.h>

TEST(SkeletonCaches, EveryKeyHoldsItsOwnFigureFromTheFirstScene) {
    useGeneratedFigures();
    preloadSkeletonCaches();
    for (const figures::FigurePreload& e : figures::kFigurePreloads) {
        // The cache is found by its name in the table and dereferenced right after, so a null
        // result has to end the test here.
        const FigureCache* cache = skeletonCacheNamed(e.cache);
        ASSERT_NE(cache, nullptr) << e.cache;
        EXPECT_EQ(cache->size(), 1u) << e.cache;
        EXPECT_NE(cachedSkeletonData(*cache, std::string(e.key)), nullptr) << e.key;
    }
    // Two figures from the same files share nothing.
    EXPECT_NE(skeleRendererCache.at("pelkoMain").get(), skeleRendererCache4.at("pelkoMain2").get());
    EXPECT_NE(cachedSkeletonData(skeleRendererCache, "pelkoMain"), cachedSkeletonData(skeleRendererCache4, "pelkoMain2"));

    // A second preload keeps what is there.
    engine::Figure* before = skeleRendererCache.at("pelkoMain").get();
    preloadSkeletonCaches();
    EXPECT_EQ(skeleRendererCache.at("pelkoMain").get(), before);
}

TEST(SkeletonCaches, FiguresBuiltOnCachedDataShareItAndAMissingKeyGivesAnEmptyFigure) {
    useGeneratedFigures();
    preloadSkeletonCaches();
    engine::RefPtr<engine::Figure> own = figureFromCache(skeleRendererCache, "pelkoMain");
    EXPECT_EQ(own->getSkeletonData(), cachedSkeletonData(skeleRendererCache, "pelkoMain"));
    EXPECT_TRUE(own->hasAnimation("Idle"));
    EXPECT_TRUE(own->hasAnimation("Full_Happy"));

    // Emptied first, so that the message found below can only come from the next lookup.
    engine::clearLoggedLines();
    // This key is filled in skeleRendererCache4 but not in this cache, so the lookup misses
    // although such a figure is loaded.
    engine::RefPtr<engine::Figure> none = figureFromCache(skeleRendererCache, "pelkoMain2");
    EXPECT_FALSE(none->hasData());
    EXPECT_TRUE(engine::logContains("no cached figure for pelkoMain2"));
    engine::AutoreleasePool::drain();
}

TEST(SkeletonCaches, TheMascotHoldsEveryAnimationTheOverlayPlays) {
    useGeneratedFigures();
    preloadSkeletonCaches();
    engine::RefPtr<engine::Figure> mascot = figureFromCache(skeleRendererCache, "pelkoMain");
    EXPECT_TRUE(mascot->hasAnimation("Idle"));
    // The last two tables hold idle animations, and they are checked against the same mascot
    // figure as the reactions.
    for (const ReactionTable* table : {&kHappyReaction, &kSadReaction, &kClapReaction, &kJumpReaction, &kTapReaction,
                                       &kMascotIdle, &kBoxIdle})
        for (const char* name : table->animations) EXPECT_TRUE(mascot->hasAnimation(name)) << name;
    engine::AutoreleasePool::drain();
}
