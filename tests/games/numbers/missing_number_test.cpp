// The missing-number rules on small fixture levels: judging a drop, the
// entrance and celebration timelines of the three skins, the chain of levels
// with its count of wrong drops, cancelled and second-finger touches, and
// content that cannot be played.

#include "tests/games/numbers/missing_number_fixture.h"

#include "core/result/LevelCompleted.h"
#include "core/overlay/StarCount.h"
#include "core/state/globals.h"
#include "engine/base/log.h"
#include "engine/input/input_harness.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/services/audio/audio_engine.h"
#include "engine/testing/harness.h"
#include "engine/visuals/particle_system.h"
#include "games/numbers/Board_MissingNumber.h"
#include "games/numbers/Magic_MissingNumber.h"
#include "games/numbers/TV_MissingNumber.h"

#include <vector>

using namespace engine;

namespace {

constexpr int kBeside = -1;  // a drop below the row, touching no number
constexpr int kBetween = -2; // a drop over the shown first number and the gap beside it

enum class Voice { None, Praise, Wrong };

struct JudgeCase {
    const char* what;
    int level;
    const char* tile;
    int onto;           // a number of the row, or kBeside / kBetween
    int gap;            // the number whose text is checked
    const char* text;   // what it shows afterwards
    int errors;         // B_error afterwards
    bool tileUsed;      // the tile stays out of its slot
    Voice voice;
};

} // namespace

TEST_F(MissingNumberTest, JudgingADrop) {
    // Level 1: 4 ? 6 with tiles 4, 5, 6. Level 2: ? 6 ? 8 with tiles "05", 7, 5.
    // Level 3: 4 ? 6 with tiles so large that one touches the 4 and the gap at once.
    const JudgeCase cases[] = {
        {"the hidden number fills the gap", 1, "5", 1, 1, "5", 0, true, Voice::Praise},
        {"a smaller number on the gap", 1, "4", 1, 1, "?", 1, false, Voice::Wrong},
        {"a larger number on the gap", 1, "6", 1, 1, "?", 1, false, Voice::Wrong},
        {"a tile on the shown number it equals", 1, "4", 0, 1, "?", 1, false, Voice::Wrong},
        {"the right tile on a shown number", 1, "5", 0, 1, "?", 1, false, Voice::Wrong},
        {"a drop beside every number", 1, "5", kBeside, 1, "?", 0, false, Voice::None},
        {"texts are compared, not values", 2, "05", 0, 0, "?", 1, false, Voice::Wrong},
        {"one of two gaps filled", 2, "5", 0, 0, "5", 0, true, Voice::Praise},
        {"the first number from the left is the target", 3, "5", kBetween, 1, "?", 1, false, Voice::Wrong},
    };
    for (const JudgeCase& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(open("Board_MissingNumber", "JUDGE", c.level), nullptr);
        Harness::advance(3);
        AudioEngine::getInstance().clearCalls();
        Vec2 to = onNumber(c.onto < 0 ? 1 : c.onto);
        if (c.onto == kBeside) to = {512, 250};
        if (c.onto == kBetween) to = (onNumber(0) + onNumber(1)) * 0.5f;
        carry(c.tile, to);
        EXPECT_EQ(layer->questionLabels[static_cast<size_t>(c.gap)]->getString(), c.text);
        EXPECT_EQ(layer->questionLabels[static_cast<size_t>(c.gap)]->getName(), "5"); // the hidden text stays its name
        EXPECT_EQ(B_error, c.errors);
        EXPECT_FLOAT_EQ(tile(c.tile)->getScale(), c.tileUsed ? 0 : layer->layout.mean());
        EXPECT_EQ(praiseCount(), c.voice == Voice::Praise ? 1 : 0);
        EXPECT_EQ(wrongCount(), c.voice == Voice::Wrong ? 1 : 0);
        EXPECT_FALSE(layer->dragging);
        EXPECT_EQ(layer->dragLabel->getPosition(), (Vec2{5555, 5555}));
        EXPECT_EQ(layer->locked, c.level == 1 && c.voice == Voice::Praise);
        B_error = 0;
    }
}

namespace {

struct TimelineCase {
    const char* cls;
    int level;
    double firstPick;   // seconds after the scene starts
    double voice;       // the instruction's voice; < 0: none
    double stageOpen;   // magic: side curtains at x scale 0; 0: at once, < 0: no curtains
};

} // namespace

TEST_F(MissingNumberTest, EntranceAndCelebrationTimelines) {
    const TimelineCase cases[] = {
        {"Board_MissingNumber", 1, 1.2, 0.8, -1}, {"Board_MissingNumber", 2, 1.2, -1, -1},
        {"TV_MissingNumber", 1, 5.2, 0.8, -1},    {"TV_MissingNumber", 2, 1.2, -1, -1},
        {"Magic_MissingNumber", 1, 8.2, 4.0, 7.5}, {"Magic_MissingNumber", 2, 1.2, -1, 0},
    };
    constexpr double kFrame = 1.0 / 60;
    const char* voice = "Fill in the blanks with correct answer.ogg";
    for (const TimelineCase& c : cases) {
        SCOPED_TRACE(std::string(c.cls) + " level " + std::to_string(c.level));
        AudioEngine::getInstance().clearCalls();
        ASSERT_NE(open(c.cls, "CHAIN", c.level), nullptr);
        const double start = Harness::now() - kFrame; // the swap frame counts
        Label* first = layer->tileLabels[static_cast<size_t>(layer->tileOrder[0])];
        auto picks = [&] {
            InputHarness::pressNow(1, first->getPosition());
            const bool picked = layer->dragging;
            InputHarness::cancelNow(1, first->getPosition());
            return picked;
        };
        auto at = [&](double t) { Harness::advanceTo(start + t); };

        if (c.voice > 0) {
            at(c.voice - 0.05);
            EXPECT_EQ(effectCount(voice), 0);
            at(c.voice + 0.05);
            EXPECT_EQ(effectCount(voice), 1);
        }
        if (c.stageOpen > 0) {
            at(c.stageOpen - 0.1);
            EXPECT_GT(layer->curtains[1]->getScaleX(), 0);
            at(c.stageOpen + 0.05);
        }
        if (c.stageOpen >= 0) {
            EXPECT_FLOAT_EQ(layer->curtains[1]->getScaleX(), 0);
            EXPECT_FLOAT_EQ(layer->curtains[2]->getScaleX(), 0);
            EXPECT_FLOAT_EQ(layer->curtains[1]->getScaleY(), layer->layout.sy);
        }
        at(c.firstPick - 0.05);
        EXPECT_FALSE(picks());
        at(c.firstPick + 0.05);
        EXPECT_TRUE(picks());
        EXPECT_FLOAT_EQ(first->getScale(), layer->layout.mean()); // the cancel put it back
        at(c.firstPick + 2.0);
        EXPECT_EQ(effectCount(voice), c.voice > 0 ? 1 : 0);
        StarCount* overlay = c.cls == std::string("Board_MissingNumber") ? Board_Missing_star
                             : c.cls == std::string("TV_MissingNumber")  ? tv_Missing_star
                                                                          : magic_Missing_star;
        ASSERT_NE(overlay, nullptr);
        EXPECT_EQ(overlay->instructionLabel->isVisible(), c.level == 1);
        EXPECT_FLOAT_EQ(overlay->mascotFigure->getScale(), 0);
        if (c.level != 1) continue;

        // The solving drop, then one pulse per number and the next level.
        MissingNumberLayer* solved = layer;
        solve();
        ASSERT_TRUE(solved->locked);
        const double drop = Harness::now();
        for (int k = 0; k < 3; ++k) {
            const double pulse = drop + 0.3 + 0.8 * k;
            Harness::advanceTo(pulse - 0.05);
            EXPECT_FALSE(solved->sparkles[static_cast<size_t>(k)]->isActive()) << k;
            Harness::advanceTo(pulse + 0.05);
            EXPECT_TRUE(solved->sparkles[static_cast<size_t>(k)]->isActive()) << k;
            EXPECT_GT(solved->questionLabels[static_cast<size_t>(k)]->getScale(), solved->layout.mean()) << k;
        }
        Harness::advanceTo(drop + 2.9 - 0.05);
        EXPECT_EQ(runningLayer(), solved);
        Harness::advanceTo(drop + 2.9 + 0.05);
        ASSERT_NE(runningLayer(), solved);
        layer = runningLayer();
        EXPECT_EQ(layer->questionLabels[0]->getName(), "4"); // level 2 of the chain
    }
}

TEST_F(MissingNumberTest, ChainOfLevelsCountsEveryWrongDrop) {
    B_error = 7; // left over from another worksheet
    ASSERT_NE(open("Board_MissingNumber", "CHAIN", 1), nullptr);
    EXPECT_EQ(B_error, 0);
    const int wrongPerLevel[] = {1, 0, 2};
    std::vector<MissingNumberLayer*> scenes;
    for (int wrong : wrongPerLevel) {
        ASSERT_NE(layer, nullptr);
        scenes.push_back(layer);
        Harness::advance(2);
        for (int i = 0; i < wrong; ++i) {
            for (Label* t : layer->tileLabels)
                if (layer->questionLabels[static_cast<size_t>(layer->gapPositions[0] - 1)]->getName() != t->getName()) {
                    carry(t->getName(), onNumber(layer->gapPositions[0] - 1));
                    break;
                }
        }
        EXPECT_EQ(_errors, 0); // each level's overlay starts at 0
        solve();
        Harness::advance(3.0);
        if (scenes.size() < 3) layer = runningLayer();
    }
    EXPECT_EQ(scenes.size(), 3u);
    EXPECT_EQ(runningLayer(), scenes.back()); // no fourth level
    EXPECT_EQ(B_error, 3);
    EXPECT_EQ(_errors, 3);
    Harness::advance(3.0); // the result screen 3.5 s after the last pulse
    ASSERT_NE(level_complete, nullptr);
    EXPECT_TRUE(Board_Missing_star->resultShown());
    EXPECT_EQ(level_complete->starCount, 3);
    EXPECT_EQ(effectCount("clapping-beginning-and-e.ogg"), 1); // one call_level_complete
    EXPECT_FALSE(logContains("call_level_complete after the result screen"));

    // Played again through the registry, the worksheet starts from 0.
    ASSERT_NE(open("Board_MissingNumber", "CHAIN", 1), nullptr);
    EXPECT_EQ(B_error, 0);
}

TEST_F(MissingNumberTest, ChainOpenedAtALaterLevel) {
    T_error = 4;
    ASSERT_NE(open("TV_MissingNumber", "CHAIN", 2), nullptr);
    EXPECT_EQ(T_error, 0);
    EXPECT_EQ(layer->questionLabels[0]->getName(), "4");
    EXPECT_EQ(layer->levelCount, 3);
    Harness::advance(2);
    carry(layer->tileLabels[0]->getName() == "6" ? layer->tileLabels[1]->getName() : layer->tileLabels[0]->getName(),
          onNumber(2));
    solve();
    Harness::advance(3.0);
    layer = runningLayer();
    EXPECT_EQ(layer->questionLabels[0]->getName(), "7");
    Harness::advance(2);
    solve();
    Harness::advance(3.0);
    EXPECT_EQ(runningLayer(), layer); // level 3 was the last
    EXPECT_EQ(_errors, 1);
    Harness::advance(3.0);
    EXPECT_TRUE(tv_Missing_star->resultShown());
}

TEST_F(MissingNumberTest, CancelAndSecondFinger) {
    ASSERT_NE(open("Board_MissingNumber", "JUDGE", 1), nullptr);
    Harness::advance(3);
    AudioEngine::getInstance().clearCalls();

    // A cancelled carry puts the tile back and counts nothing.
    InputHarness::pressNow(1, tile("5")->getPosition());
    InputHarness::moveNow(1, onNumber(1));
    InputHarness::cancelNow(1, onNumber(1));
    EXPECT_FALSE(layer->dragging);
    EXPECT_FLOAT_EQ(tile("5")->getScale(), layer->layout.mean());
    EXPECT_EQ(layer->questionLabels[1]->getString(), "?");
    EXPECT_EQ(praiseCount() + wrongCount() + B_error, 0);

    // While one tile is carried a second finger picks nothing and drops nothing.
    InputHarness::pressNow(1, tile("4")->getPosition());
    InputHarness::pressNow(2, tile("5")->getPosition());
    EXPECT_FLOAT_EQ(tile("5")->getScale(), layer->layout.mean());
    EXPECT_EQ(layer->dragLabel->getName(), "4");
    InputHarness::moveNow(2, onNumber(1));
    InputHarness::liftNow(2, onNumber(1));
    EXPECT_TRUE(layer->dragging);
    EXPECT_EQ(B_error, 0);
    InputHarness::moveNow(1, onNumber(1));
    InputHarness::liftNow(1, onNumber(1));
    EXPECT_EQ(B_error, 1);
    EXPECT_FLOAT_EQ(tile("4")->getScale(), layer->layout.mean());

    // The level can still be solved.
    carry("5", onNumber(1));
    EXPECT_TRUE(layer->locked);
    // Nothing is picked once the level is solved.
    InputHarness::pressNow(1, tile("6")->getPosition());
    EXPECT_FALSE(layer->dragging);
}

namespace {

struct BrokenCase {
    const char* cls;
    const char* key;
    int level;
    const char* logged;
};

} // namespace

TEST_F(MissingNumberTest, ContentThatCannotBePlayedIsRefused) {
    const BrokenCase cases[] = {
        {"Board_MissingNumber", "NOKEY", 1, "content: board_missingNumber.plist NOKEY: missing"},
        {"Board_MissingNumber", "BROKEN", 1, "content: board_missingNumber.plist BROKEN/Level_1/Options: missing"},
        {"Board_MissingNumber", "BROKEN", 2, "BROKEN/Level_2/Question/Missing_Index: 1 positions for 2 gaps"},
        {"Board_MissingNumber", "BROKEN", 3, "BROKEN/Level_3/Question/Missing_Index[0]: position 4 outside the row of 3"},
        {"Board_MissingNumber", "BROKEN", 4, "BROKEN/Level_4/Options/Answer_Index: no gap"},
        {"Board_MissingNumber", "BROKEN", 5, "BROKEN/Level_5/Question/Numbers[1]: neither a number nor a string"},
        {"Board_MissingNumber", "BROKEN", 6, "BROKEN/Level_6/Question/Font_Size: not an integer"},
        {"Board_MissingNumber", "BROKEN", 7, "BROKEN/Level_7/Question/Numbers: 5 numbers; a row holds 2 to 4"},
        {"Board_MissingNumber", "BROKEN", 9, "BROKEN/Level_9: missing"},
        {"TV_MissingNumber", "BROKEN", 0, "content: tv_missingNumber.plist BROKEN/Level_0: missing"},
        {"Magic_MissingNumber", "BROKEN", 3, "content: magic_missingNumber.plist BROKEN/Level_3/Question/Missing_Index[0]"},
    };
    for (const BrokenCase& c : cases) {
        SCOPED_TRACE(std::string(c.cls) + " " + c.key + " " + std::to_string(c.level));
        clearLoggedLines();
        ASSERT_NE(open(c.cls, c.key, c.level), nullptr);
        EXPECT_TRUE(logContains(c.logged));
        EXPECT_TRUE(logContains(std::string(c.cls) + ": no playable level " + std::to_string(c.level) + " of \"" +
                                c.key + "\""));
        EXPECT_TRUE(layer->refused());
        EXPECT_TRUE(layer->questionLabels.empty());
        EXPECT_TRUE(layer->tileLabels.empty());
        StarCount* overlay = *layer->skin.overlay;
        ASSERT_NE(overlay, nullptr);
        EXPECT_EQ(overlay->getParent(), layer);
        EXPECT_TRUE(InputHarness::dispatchEnabled());
        // The Done button still ends the worksheet.
        overlay->doneAction();
        Harness::advance(4);
        EXPECT_TRUE(overlay->resultShown());
    }

    // Options beyond the five slots are left out; the level is played.
    clearLoggedLines();
    ASSERT_NE(open("Board_MissingNumber", "BROKEN", 8), nullptr);
    EXPECT_FALSE(layer->refused());
    EXPECT_EQ(layer->tileLabels.size(), 5u);
    EXPECT_TRUE(logContains("content: board_missingNumber.plist BROKEN/Level_8/Options/Numbers: 6 options, the first 5 shown"));
}
