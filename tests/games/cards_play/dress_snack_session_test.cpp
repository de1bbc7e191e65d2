// Dress-up and snack making as scripted sessions through the router:
// worksheets 21 and 22 change garments and are left with Done as free play;
// worksheet 557 is played through by dragging every item and then the spoon
// onto the bowl, and the result screen shows five stars.

#include "games/cards_play/Bhel_Maker.h"
#include "games/cards_play/DressUp.h"
#include "tests/games/cards_play/pupil_session.h"

#include "core/overlay/StarCount.h"
#include "core/result/LevelCompleted.h"
#include "core/state/globals.h"

using namespace engine;
using testing_support::runningLayer;

namespace {

// The box is taken in world coordinates, so the point suits a touch even when the node sits inside
// a moved or scaled parent.
Vec2 middleOf(const Node* n) {
    const Rect box = n->getWorldBoundingBox();
    return {box.getMidX(), box.getMidY()};
}

} // namespace

using DressSnackSessionTest = PupilSessionTest;

TEST_F(DressSnackSessionTest, Worksheets21And22ChangeGarmentsAndEndWithDone) {
    // The slot is a garment part that must be showing once every button has been tapped.
    const struct {
        int worksheet;
        const char* key;
        const char* slot;
    } sheets[] = {{21, "Boy", "T-Shirt/T_shirt_1"}, {22, "Girl", "Dressup/Shose/Left/Shose_1"}};
    for (const auto& s : sheets) {
        SCOPED_TRACE(s.worksheet);
        const std::string name = "w" + std::to_string(s.worksheet);
        play("scene ReplaceLevelScreen " + std::to_string(s.worksheet) + "\nwait 4\n", name);
        auto* d = runningLayer<DressUp>();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(dressUpKey, s.key);
        ASSERT_NE(d->figure, nullptr);
        // All taps go into one script, with half a second after each so that a change can finish
        // before the next.
        std::string taps;
        for (int k = 0; k < d->buttonCount; ++k)
            taps += touchLine("tap", middleOf(d->buttons[static_cast<size_t>(k)])) + "wait 0.5\n";
        play(taps + "shot " + data.path() + "/" + name + "_dressed.png\n", name);
        // A slot the figure does not have reads as 0, so it fails here like a hidden one.
        EXPECT_EQ(d->figure->getSlotAlpha(s.slot).value_or(0), 1);
        play(touchLine("tap", middleOf(o_DressUp->doneItem)) + "wait 4\n", name);
        ASSERT_NE(level_complete, nullptr);
        EXPECT_TRUE(level_complete->isVisible());
        // Leaving with Done shows the result screen but writes no stars to the progress record.
        EXPECT_EQ(starsRecorded(s.worksheet), 0) << "free play";
    }
}

TEST_F(DressSnackSessionTest, Worksheet557MakesTheSnack) {
    play("scene ReplaceLevelScreen 557\nwait 9\nshot " + data.path() + "/w557_start.png\n", "w557");
    auto* m = runningLayer<Bhel_Maker>();
    ASSERT_NE(m, nullptr);
    // The items must go in by number. The spoon comes last, which is why the opacity check below
    // skips it.
    for (int n = 1; n <= Bhel_Maker::kItems; ++n) {
        SCOPED_TRACE(n);
        const Vec2 from = middleOf(m->item(n));
        // Drags by way of the point halfway to the bowl at (504, 294), so the item travels instead
        // of jumping; from (100, 494) that would be (302, 394). The 4.2 s wait lets one item
        // finish before the next is picked up.
        play(touchLine("down", from) + touchLine("move", (from + Vec2{504, 294}) * 0.5f) +
                 touchLine("move", {504, 294}) + touchLine("up", {504, 294}) +
                 (n == 5 ? "shot " + data.path() + "/w557_pouring.png\n" : "") + "wait 4.2\n",
             "w557");
        if (n < Bhel_Maker::kSpoon) {
            EXPECT_EQ(m->item(n)->getOpacity(), 250);
        }
    }
    play("wait 8\nshot " + data.path() + "/w557_result.png\n", "w557");
    ASSERT_NE(level_complete, nullptr);
    EXPECT_TRUE(level_complete->isVisible());
    EXPECT_EQ(level_complete->starCount, 5);
    EXPECT_EQ(starsRecorded(557), 5);
}
