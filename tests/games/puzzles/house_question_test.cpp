// The house picture question on fixture content: the question's colours, the
// option deal, the gate before 6 s, pulsing cards, the right answer's timeline
// and bad content.

#include "tests/games/puzzles/puzzle_fixture.h"

#include "games/puzzles/house/hosue_counting.h"

#include "core/overlay/StarCount.h"
#include "core/result/LevelCompleted.h"
#include "core/state/globals.h"
#include "engine/base/log.h"
#include "engine/input/input_harness.h"
#include "engine/render/label.h"
#include "engine/render/picture_sizes.h"
#include "engine/render/sprite.h"
#include "engine/services/random/random_sources.h"
#include "engine/testing/harness.h"
#include "engine/visuals/progress_timer.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Returns a dict that is still open: the caller appends "</dict>" at once for a fixed picture, or
// adds the sound and label keys first for an option card. Closing it here would leave those extra
// keys outside the card's dict.
std::string picture(const std::string& name, float x, float y) {
    return "<dict><key>imageName</key><string>" + name + "</string><key>ScaleX</key><real>1</real><key>ScaleY</key>"
           "<real>1</real><key>PosX</key><real>" + std::to_string(x) + "</real><key>PosY</key><real>" +
           std::to_string(y) + "</real>";
}

// `options` cards 120 apart at y 150, `pictures` fixed pictures; the label colour is red 10, green 20, blue 30.
std::string entry(const std::string& key, int rightAns, int options, int pictures = 1) {
    // The colour keys are crossed on purpose: "Blue" carries 20 and "Green" carries 30, yet the
    // expected colour is red 10, green 20, blue 30. Both the question and the card labels use
    // these numbers, so a change here must be matched in the colour checks.
    std::string e = "<key>" + key + "</key><dict><key>RightAns</key><integer>" + std::to_string(rightAns) +
                    "</integer><key>Question</key><dict><key>Que</key><string>Which one?</string><key>QueSize</key>"
                    "<integer>30</integer><key>PosX</key><real>300</real><key>PosY</key><real>600</real>"
                    "<key>Red</key><integer>10</integer><key>Blue</key><integer>20</integer><key>Green</key>"
                    "<integer>30</integer></dict><key>NormalObject</key><dict>";
    // Keys count from 1, and every picture stands at the same place, since only their number is
    // checked.
    for (int k = 1; k <= pictures; ++k)
        e += "<key>Image" + std::to_string(k) + "</key>" + picture("thing.png", 100, 300) + "</dict>";
    e += "</dict><key>Answer</key><dict>";
    // Card k stands at x 120 * k, so four options take 120, 240, 360 and 480. The label at 40, 25
    // is the middle of a card of 80 by 50, the size set in SetUp.
    for (int k = 1; k <= options; ++k)
        e += "<key>Option" + std::to_string(k) + "</key>" + picture("option.png", 120.0f * static_cast<float>(k), 150) +
             "<key>SoundName</key><string></string><key>Label</key><dict><key>LabelName</key><string>" +
             std::to_string(k) + "</string><key>ScaleX</key><real>1</real><key>ScaleY</key><real>1</real>"
             "<key>PosX</key><real>40</real><key>PosY</key><real>25</real><key>Red</key><integer>10</integer>"
             "<key>Blue</key><integer>20</integer><key>Green</key><integer>30</integer><key>LabelSize</key>"
             "<integer>20</integer></dict></dict>";
    return e + "</dict></dict>";
}

class HouseQuestionTest : public PuzzleSceneTest {
protected:
    void SetUp() override {
        PuzzleSceneTest::SetUp();
        // With cards 80 wide and 120 apart, neighbours leave a gap of 40, so a tap at one card's
        // centre cannot land on the next one.
        PictureSizes::setOverride("option.png", {80, 50});
        PictureSizes::setOverride("corvel_Close_Door.png", {90, 150});
        PictureSizes::setOverride("corvel_Handal.png", {200, 50});
        // "Outside" names option 5 of 4, and "Crowded" has 60 pictures; both serve the bad content
        // test. The other three entries are well formed and differ in option count and right
        // answer.
        writeContent("house_QueAns.plist", entry("Four", 2, 4) + entry("Five", 5, 5) + entry("Three", 1, 3) +
                                               entry("Outside", 5, 4) + entry("Crowded", 1, 4, 60));
    }
    // Opens `key` and taps the door with `draws` queued for the deal.
    void openAndTapDoor(const char* key, std::vector<uint32_t> draws = {}) {
        game = run<hosue_counting>(hosue_counting::createScene(key));
        ASSERT_NE(game, nullptr);
        Harness::advance(0.5);
        // The draws go in just before the tap, because the tap is what reads the question and
        // deals the cards. Queued earlier, they could be used up by something else that draws
        // while the scene starts.
        RandomSources::shared().queueRaw32(std::move(draws));
        InputHarness::tapNow(game->frame.door->getPosition());
        // The tests give their times from this moment, not from the scene's start half a second
        // earlier.
        door = Harness::now();
    }
    // Finds the right card by its tag 3333, which it keeps wherever the deal puts it. The result
    // is null when no question was built, as the option list is then without such a card.
    [[nodiscard]] Sprite* right() const {
        for (Sprite* o : game->options)
            if (o->getTag() == 3333) return o;
        return nullptr;
    }
    // Gives the first card not tagged 3333. For "Four" that is the same card, option 1, on every
    // call, which the pulse checks rely on.
    [[nodiscard]] Sprite* wrong() const {
        for (Sprite* o : game->options)
            if (o->getTag() != 3333) return o;
        return nullptr;
    }
    // Card positions are in the popup's own points while taps are in world points, so the position
    // is converted through the popup at its current scale.
    void tapCard(const Sprite* card) { InputHarness::tapNow(game->frame.popup->convertToWorldSpace(card->getPosition())); }

    hosue_counting* game = nullptr;
    double door = 0;
};

} // namespace

TEST_F(HouseQuestionTest, TheQuestionComesWithTheDoorTapInTheContentsColours) {
    game = run<hosue_counting>(hosue_counting::createScene("Four"));
    // Creating the scene only plays the voice; had the content been read already, the queued draws
    // of the other tests would come too late for the deal.
    EXPECT_FALSE(game->hasQuestion()) << "read at the door tap";
    EXPECT_EQ(effectCount("(47) Help Pelkon select the right answers.ogg"), 1);
    InputHarness::tapNow(game->frame.door->getPosition());
    ASSERT_TRUE(game->hasQuestion());
    // "Red" is red, "Blue" green and "Green" blue.
    EXPECT_EQ(game->questionLabel->getColor(), (Color3B{10, 20, 30}));
    EXPECT_EQ(game->questionLabel->getPosition(), (Vec2{300, 600}));
    EXPECT_FLOAT_EQ(game->questionLabel->getDimensions().width, 407);
    ASSERT_EQ(game->options.size(), 4u);
    const Label* label = dynamic_cast<const Label*>(game->options[0]->getChildren().front());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getColor(), (Color3B{10, 20, 30}));
    EXPECT_EQ(label->getPosition(), (Vec2{40, 25})) << "in the card's own points";
    // RightAns counts from 1, so answer 2 is index 1 and gets 3333. The other cards carry their
    // option number as tag: index 0 has 1 and index 2 has 3.
    EXPECT_EQ(game->options[1]->getTag(), 3333);
    EXPECT_EQ(game->options[0]->getTag(), 1);
    EXPECT_EQ(game->options[2]->getTag(), 3);
}

TEST_F(HouseQuestionTest, TheRightCardStandsWhereTheDealPutsIt) {
    struct Case {
        const char* key;
        std::vector<uint32_t> draws;
        float rightX; // the content's x of the place the right card gets
    };
    // The expected x is 120 times the number of the place the right card ends in. For "Four" the
    // right card is option 2: unmoved it stands at 240, in option 3's place at 360.
    const Case cases[] = {
        {"Four", {0, 0, 0, 0}, 240},  // no move: option 2 stays at 240
        {"Four", {1, 0, 1, 0}, 120},  // places hold options 2, 1, 4, 3: card 2 to option 1's place
        {"Four", {3, 2, 1, 0}, 360},  // places hold 4, 3, 2, 1: card 2 to option 3's place
        {"Five", {0, 0, 0, 0, 0}, 600},
        {"Five", {4, 3, 2, 1, 0}, 120}, // reversed: the fifth card to the first place
        {"Three", {2, 0, 0}, 240},      // places hold 2, 3, 1: card 1 to option 2's place
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.draws[0]));
        openAndTapDoor(c.key, c.draws);
        ASSERT_TRUE(game->hasQuestion());
        ASSERT_NE(right(), nullptr);
        EXPECT_FLOAT_EQ(right()->getPositionX(), c.rightX);
        std::vector<float> xs;
        // Options stay in content order in the list and only their positions change, so the x
        // values are sorted before they are compared. They must then read 120, 240, 360 and so on,
        // which proves that no place was given twice or left empty.
        for (const Sprite* o : game->options) xs.push_back(o->getPositionX());
        std::sort(xs.begin(), xs.end());
        for (size_t k = 0; k < xs.size(); ++k) EXPECT_FLOAT_EQ(xs[k], 120.0f * static_cast<float>(k + 1)) << "a permutation";
        Harness::advance(20);
    }
}

TEST_F(HouseQuestionTest, NoCardReactsBeforeSixSecondsAndAPulsingCardIgnoresTaps) {
    openAndTapDoor("Four");
    // At 3.6 s the popup is already at full size, so the two taps that follow do land on visible
    // cards; only the listener's start at 6.0 s keeps them from counting.
    Harness::advanceTo(door + 3.6);
    ASSERT_FLOAT_EQ(game->frame.popup->getScaleX(), 1);
    tapCard(wrong());
    Harness::advanceTo(door + 5.9);
    tapCard(right());
    EXPECT_EQ(_errors, 0) << "the listener is off until 6.0 s";
    // A right answer would fill the key bar, so zero shows that the tap on the right card was
    // ignored too.
    EXPECT_FLOAT_EQ(game->frame.keyBar->getPercentage(), 0);
    Harness::advanceTo(door + 6.05);
    tapCard(wrong());
    EXPECT_EQ(_errors, 1);
    Harness::advance(0.2);
    tapCard(wrong());
    EXPECT_EQ(_errors, 1) << "still pulsing";
    // The third tap comes 0.45 s after the second and must count, while the one 0.2 s after the
    // first did not. A pulse therefore has to end between those two times.
    for (int n = 2; n <= 3; ++n) {
        Harness::advance(0.45);
        tapCard(wrong());
        EXPECT_EQ(_errors, n);
    }
    // Three errors give three wrong reports; the wrong-card taps at 3.6 s and during the pulse add
    // none.
    EXPECT_EQ(wrongCount(), 3);
}

TEST_F(HouseQuestionTest, TheRightAnswersTimeline) {
    openAndTapDoor("Four");
    Harness::advanceTo(door + 6.1);
    tapCard(right());
    const double t0 = Harness::now();
    EXPECT_EQ(_errors, 0);
    struct At {
        double t;
        int praise;
        float bar; // -1: filling
        float closeUp;
    };
    // The samples stand on both sides of each step: the praise comes between 1.55 and 1.65 s, the
    // bar is full by 2.05 s, and the close-up opens between 3.95 and 4.05 s. While the bar fills
    // only "more than 0" is checked, as its exact value depends on the moment.
    for (const At& a : {At{1.55, 0, -1, 0}, At{1.65, 1, -1, 0}, At{2.05, 1, 100, 0}, At{3.95, 1, 100, 0},
                        At{4.05, 1, 100, 1}}) {
        Harness::advanceTo(t0 + a.t);
        EXPECT_EQ(praiseCount(), a.praise) << a.t;
        if (a.bar >= 0) {
            EXPECT_FLOAT_EQ(game->frame.keyBar->getPercentage(), a.bar) << a.t;
        } else {
            EXPECT_GT(game->frame.keyBar->getPercentage(), 0) << a.t;
        }
        EXPECT_FLOAT_EQ(game->frame.closeUp->getScaleX(), a.closeUp) << a.t;
    }
    EXPECT_FLOAT_EQ(game->frame.popup->getScaleX(), 0) << "complete_jigso";
    EXPECT_FLOAT_EQ(game->frame.lockParts[0]->getRotation(), 30);
    EXPECT_FLOAT_EQ(game->frame.lockParts[2]->getRotation(), -30);
    // The handle is placed inside the close-up, so its position is converted to world points. This
    // works only once the close-up is at full scale, which the last sample has just checked.
    InputHarness::tapNow(game->frame.closeUp->convertToWorldSpace(game->frame.handle->getPosition()));
    const double handle = Harness::now();
    // The result must appear between 14.45 and 14.6 s after the handle tap, and with no error made
    // it shows five stars.
    Harness::advanceTo(handle + 14.45);
    EXPECT_FALSE(hosue_counting_star->resultShown());
    Harness::advanceTo(handle + 14.6);
    EXPECT_TRUE(hosue_counting_star->resultShown());
    EXPECT_EQ(level_complete->starCount, 5);
}

TEST_F(HouseQuestionTest, BadContent) {
    struct Case {
        const char* key;
        bool question;
        size_t pictures;
        const char* logLine;
    };
    // The first two cases give no question and no pictures at all; "Missing" is a key that SetUp
    // never writes. "Crowded" is only cut: the question still comes, with 50 of its 60 pictures.
    const Case cases[] = {
        {"Outside", false, 0, "content error: house_QueAns.plist Outside: RightAns 5 outside 1..4"},
        {"Missing", false, 0, "content error: house_QueAns.plist Missing: no entry \"Missing\""},
        {"Crowded", true, 50, "house_QueAns.plist Crowded: NormalObject: 60 pictures, the first 50 shown"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Lines of the previous case are dropped, so a match can only come from this one.
        clearLoggedLines();
        openAndTapDoor(c.key);
        EXPECT_EQ(game->hasQuestion(), c.question);
        EXPECT_EQ(game->pictures.size(), c.pictures);
        EXPECT_TRUE(logged(c.logLine));
        // The tap must come after 6.0 s, because before that the listener is off and the tap would
        // prove nothing.
        Harness::advanceTo(door + 6.1);
        InputHarness::tapNow({512, 200}); // nothing to judge, nothing breaks
        Harness::advance(1);
    }
}

TEST_F(HouseQuestionTest, TheKeyIsCopied) {
    std::string key = "Four";
    game = run<hosue_counting>(hosue_counting::createScene(key.c_str()));
    // A scene that kept only the pointer would no longer find "Four" behind it. There is no entry
    // "Other", so no question would come and the check below would fail.
    key = "Other";
    InputHarness::tapNow(game->frame.door->getPosition());
    EXPECT_TRUE(game->hasQuestion()) << "the door tap reads the key the scene was made with";
}
