/*
 * Attaches star overlays to a running game and checks that a global pointer follows its node: set
 * on attach, null once that node goes, untouched if it already points at a newer one. The same
 * release hook is then tried on a plain sprite with a global and a callback of its own.
 */
#include "games/kit/overlay.h"

#include "tests/games/kit/kit_fixture.h"

#include "core/overlay/StarCount.h"
#include "engine/render/sprite.h"

#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

StarCount* o_kitGameStar = nullptr; // a game's global, as every game keeps one

class OverlayGlobalTest : public KitTest {
protected:
    // The base tear-down comes first, while the global may still be in use by an overlay that is
    // going away.
    void TearDown() override {
        KitTest::TearDown();
        o_kitGameStar = nullptr;
    }
};

TEST_F(OverlayGlobalTest, AttachAddsTheOverlayAndPointsTheGlobalAtIt) {
    StarCount* star = kit::attachOverlay(game, o_kitGameStar);
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(o_kitGameStar, star);
    EXPECT_EQ(star->getParent(), game);
    EXPECT_EQ(star->getLocalZOrder(), kit::kOverlayZ);
    EXPECT_EQ(kit::attachOverlay(game, o_kitGameStar, 1000)->getLocalZOrder(), 1000);
}

TEST_F(OverlayGlobalTest, TheGlobalClearsItselfWhenItsOverlayGoes) {
    struct Case {
        const char* what;
        std::function<void(StarCount* first)> then;
        bool expectNull;
    };
    // The last case writes this through a captured reference, so it must be declared before the
    // table and outlive it.
    StarCount* other = nullptr;
    const std::vector<Case> cases = {
        {"the game's scene is replaced", [](StarCount*) { runGame("next_screen"); }, true},
        {"the overlay is removed on its own", [](StarCount* first) { first->removeFromParent(); }, true},
        {"the global moved on and the newer overlay still runs",
         [&other](StarCount* first) {
             // The newer overlay hangs on the scene, not on the game layer, and takes over the
             // global before the first one is removed. Clearing the global without comparing would
             // lose the newer overlay.
             other = kit::attachOverlay(Director::getInstance()->getRunningScene(), o_kitGameStar);
             first->removeFromParent();
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game = runGame("kit_game");
        StarCount* first = kit::attachOverlay(game, o_kitGameStar);
        ASSERT_NE(first, nullptr);
        other = nullptr;
        c.then(first);
        Harness::step(1);
        if (c.expectNull)
            EXPECT_EQ(o_kitGameStar, nullptr);
        else
            EXPECT_EQ(o_kitGameStar, other);
    }
}

TEST_F(OverlayGlobalTest, AnyPerGameGlobalCanClearItself) {
    // Written when the mascot is released, so it is static and outlives whatever happens to the
    // node.
    static Sprite* s_mascot = nullptr;
    Sprite* mascot = Sprite::create();
    game->addChild(mascot);
    s_mascot = mascot;
    kit::clearOnRelease(s_mascot, mascot);
    int calls = 0;
    kit::onRelease(mascot, [&calls] { ++calls; });
    runGame("next_screen");
    Harness::step(1);
    EXPECT_EQ(s_mascot, nullptr);
    EXPECT_EQ(calls, 1); // cleaned up and then released: told once
}

} // namespace
