// The memory cards of the safe, the house and the road on fixture content: the
// grid, the card's look, the right pair's timelines, strict pairing, the wrong
// pair's drift, the key bar's ends and bad content.

#include "tests/games/puzzles/puzzle_fixture.h"

#include "games/puzzles/house/lock_open_1.h"
#include "games/puzzles/road/road_match_card.h"
#include "games/puzzles/safe/Tijori_Worksheet_MatchCard.h"

#include "core/overlay/StarCount.h"
#include "core/result/LevelCompleted.h"
#include "core/state/globals.h"
#include "engine/base/log.h"
#include "engine/input/event_listener_touch.h"
#include "engine/input/input_harness.h"
#include "engine/render/label.h"
#include "engine/render/picture_sizes.h"
#include "engine/render/sprite.h"
#include "engine/services/audio/audio_engine.h"
#include "engine/skeleton/figure.h"
#include "engine/testing/harness.h"
#include "engine/visuals/particle_system.h"
#include "engine/visuals/progress_timer.h"

#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Writes a card with four fields: face, size, opacity and pair key. There is no colour here,
// unlike in the flip cards' content. The size is passed as text so that it reaches the plist
// exactly as written.
std::string card(const std::string& face, const std::string& key, int opacity = 255, const char* size = "0.8") {
    return "<array><string>" + face + "</string><real>" + size + "</real><real>" + std::to_string(opacity) +
           "</real><string>" + key + "</string></array>";
}

std::vector<std::pair<std::string, std::string>> pictures(int n) {
    std::vector<std::pair<std::string, std::string>> v;
    for (int p = 1; p <= n; ++p) v.push_back({card("face.png", std::to_string(p)), card("face.png", std::to_string(p))});
    return v;
}

// Selects which of the three scenes a test drives; the helpers of the fixture branch on it.
enum class Story { Safe, House, Road };

// Holds what differs between the stories on the same games: the content file and the x of the
// first card column. The other columns follow in steps of 127, so the safe's stand at 322, 449,
// 576 and 703.
struct StoryRow {
    Story story;
    const char* file;
    float firstX;
};
const StoryRow kStories[] = {
    {Story::Safe, "tijoriView.plist", 322},
    {Story::House, "Lock_open_MatchPair.plist", 90},
    {Story::Road, "Road_Matching_Card.plist", 560},
};

const char* storyName(Story s) { return s == Story::Safe ? "safe" : s == Story::House ? "house" : "road"; }

// Drives three scenes through one set of helpers. open() starts a scene and sets cards and layer
// to that scene's members, and from then on tap(), solve() and listening() work without the test
// knowing the story. The pointers belong to the running scene, so a test has to call open() again,
// or set them by hand, whenever it starts another one.
class FramedCardsTest : public PuzzleSceneTest {
protected:
    void SetUp() override {
        PuzzleSceneTest::SetUp();
        PictureSizes::setOverride("face.png", {200, 100});
        PictureSizes::setOverride("corvel_Close_Door.png", {90, 150});
        PictureSizes::setOverride("corvel_Handal.png", {200, 50});
        PictureSizes::setOverride("corvel_tijori_close.png", {200, 220});
        PictureSizes::setOverride("corvel_temp_penal.png", {400, 300});
        for (int b = 1; b <= 6; ++b) PictureSizes::setOverride(format("candy_crush_cardBack_%d.png", b), {112, 115});
        // The same games go into all three files. "Ten" fills five rows of four; "Eleven" and
        // "None" have pair counts the scenes refuse; the first card of "Short" lacks its fourth
        // field, the key. In "Strict" the first pair is right, while the other two have equal
        // opacities, once 255 and once 254.
        const std::string games =
            matchCardGame("Three", 0, pictures(3)) + matchCardGame("Six", 0, pictures(6)) + matchCardGame("Ten", 0, pictures(10)) +
            matchCardGame("Text", 0, {{card("LABELCat", "cat", 255, "0.5"), card("face.png", "cat")}}) +
            matchCardGame("Strict", 1,
                 {{card("LABEL1", "1", 255), card("face.png", "1", 254)},
                  {card("LABEL2", "2", 255), card("face.png", "2", 255)},
                  {card("face.png", "3", 254), card("face.png", "3", 254)}}) +
            matchCardGame("Eleven", 0, pictures(11)) + matchCardGame("None", 0, {}) +
            "<key>Short</key><dict><key>GAME_TYPE</key><integer>0</integer><key>PAIR_1</key><dict><key>IMAGE_1</key>"
            "<array><string>face.png</string><real>1</real><real>255</real></array><key>IMAGE_2</key>" +
            card("face.png", "1") + "</dict></dict>";
        for (const StoryRow& r : kStories) writeContent(r.file, games);
    }

    // Opens the story on `key` and brings its cards to where they can be turned.
    void open(Story story, const char* key) {
        // Must be set before anything else, as hasPuzzle() and listening() choose the scene by it.
        current = story;
        switch (story) {
        case Story::Safe:
            safe = run<Tijori_Worksheet_MatchCard>(Tijori_Worksheet_MatchCard::createScene(key));
            ASSERT_NE(safe, nullptr);
            cards = &safe->cards;
            layer = safe->frame.puzzleLayer;
            // Without cards the opening taps are left out, and the scale check at the end is
            // skipped with them.
            if (!safe->hasPuzzle()) return;
            // The safe needs two taps, one on the safe and one in the middle of the window, with
            // time after each for the movement to end. The puzzle layer stands at full size after
            // the second.
            InputHarness::tapNow(safe->frame.safe->getPosition());
            Harness::advance(1.1);
            InputHarness::tapNow({512, 384});
            Harness::advance(1.6);
            break;
        case Story::House:
            house = run<lock_open_1>(lock_open_1::createScene(key));
            ASSERT_NE(house, nullptr);
            cards = &house->cards;
            layer = house->frame.popup;
            if (!house->hasPuzzle()) return;
            // One tap on the door starts the house; the popup with the cards is at full size 3.6 s
            // later.
            InputHarness::tapNow(house->frame.door->getPosition());
            Harness::advance(3.6);
            break;
        case Story::Road:
            road = run<road_match_card>(road_match_card::createScene(key));
            ASSERT_NE(road, nullptr);
            cards = &road->cards;
            layer = road->frame.popup;
            // No tap is needed for the road, whose popup opens by itself.
            Harness::advance(1.1);
            break;
        }
        // Taps land where the cards are drawn only if the layer has grown to full size. In a
        // helper an ASSERT leaves the helper and not the test, so a failure here is recorded but
        // the calling test runs on.
        ASSERT_FLOAT_EQ(layer->getScaleX(), 1.0f);
    }

    // Card positions are relative to the layer, which moves and scales, so they are converted to
    // the window's coordinates before the tap.
    void tap(int j) { InputHarness::tapNow(layer->convertToWorldSpace(cards->card(j).back->getPosition())); }
    [[nodiscard]] bool listening() const {
        const EventListenerTouchOneByOne* l =
            current == Story::Safe ? safe->listener : current == Story::House ? house->listener : road->listener;
        return l->isEnabled();
    }
    [[nodiscard]] bool hasPuzzle() const {
        return current == Story::Safe ? safe->hasPuzzle() : current == Story::House ? house->hasPuzzle() : road->hasPuzzle();
    }
    // The road has three wrong voices of its own, and any of them may sound, so their counts are
    // added up. File names are compared with their case: "no.ogg" isn't "No.ogg".
    [[nodiscard]] static int roadWrongCount() {
        return effectCount("no.ogg") + effectCount("ohono.ogg") + effectCount("wrong_ans123.ogg");
    }
    // Searching backwards from position 0 can match nowhere but at the start of the line, which
    // makes this a prefix test. It lets a test give the beginning of a message and leave the rest
    // open.
    [[nodiscard]] static bool loggedStart(const std::string& start) {
        for (const LogLine& l : loggedLines())
            if (l.text.rfind(start, 0) == 0) return true;
        return false;
    }
    // Pairs 1..n right, `each` apart (touch is back by then); the time of the last.
    double solve(double each) {
        for (int p = 0; p < cards->pairs(); ++p) {
            if (p > 0) Harness::advance(each);
            tap(2 * p);
            tap(2 * p + 1);
        }
        return Harness::now();
    }

    Story current = Story::Safe;
    Tijori_Worksheet_MatchCard* safe = nullptr;
    lock_open_1* house = nullptr;
    road_match_card* road = nullptr;
    puzzles::FramedCards* cards = nullptr;
    Layer* layer = nullptr;
};

} // namespace

// Slots are filled row by row, four to a row, and order[k] names the card dealt to slot k, so the
// places are checked through order and hold for any shuffle. Rows are 123 apart, from 574 down to
// 82: slot 19 is row 4, column 3, at (x + 381, 574 - 4 * 123).
TEST_F(FramedCardsTest, EachStoryDealsItsCardsOnOneFourColumnGrid) {
    for (const StoryRow& r : kStories) {
        SCOPED_TRACE(storyName(r.story));
        const float x = r.firstX;
        open(r.story, "Three");
        ASSERT_TRUE(hasPuzzle());
        const std::vector<Vec2> four_then_two = {{x, 574},       {x + 127, 574}, {x + 254, 574},
                                                 {x + 381, 574}, {x, 451},       {x + 127, 451}};
        for (size_t k = 0; k < four_then_two.size(); ++k) {
            const puzzles::CardNodes& c = cards->card(cards->order[k]);
            EXPECT_EQ(c.back->getPosition(), four_then_two[k]) << "slot " << k;
            EXPECT_EQ(c.face->getPosition(), four_then_two[k]) << "the face lies on its back";
            EXPECT_FLOAT_EQ(c.face->getScaleX(), 0) << "edge-on until it turns";
            // The face's name is its pair key. Cards 2p and 2p + 1 share the key p + 1, so card 4
            // or 5 must be named "3".
            EXPECT_EQ(c.face->getName(), std::to_string(cards->order[k] / 2 + 1));
        }
        Harness::advance(30);
        open(r.story, "Ten");
        EXPECT_EQ(cards->card(cards->order[19]).back->getPosition(), (Vec2{x + 381, 82})) << "five rows, the last at 82";
        EXPECT_EQ(cards->card(cards->order[16]).back->getPosition(), (Vec2{x, 82}));
        Harness::advance(30);
    }
}

// The label hangs on the face, so scaling the face turns the text with it. Sizes differ by story:
// the safe takes 0.8 and 0.5 from the content, while the house and the road shrink the 200 x 100
// picture to 0.5 and leave text at 1.
TEST_F(FramedCardsTest, AFaceAndItsLabelTurnTogether) {
    struct Case {
        Story story;
        float pictureSize, textSize; // the safe's from the content, the others fitted into 100 x 100
    };
    for (const Case& c : {Case{Story::Safe, 0.8f, 0.5f}, Case{Story::House, 0.5f, 1}, Case{Story::Road, 0.5f, 1}}) {
        SCOPED_TRACE(storyName(c.story));
        open(c.story, "Text");
        ASSERT_TRUE(hasPuzzle());
        const puzzles::CardNodes& text = cards->card(0);
        EXPECT_EQ(text.label->getParent(), text.face) << "the label is the face's child";
        EXPECT_EQ(text.label->getPosition(), (Vec2{0, 0}));
        EXPECT_EQ(text.label->getString(), "Cat");
        EXPECT_TRUE(text.label->isVisible());
        EXPECT_EQ(text.face->getFileName(), "");
        EXPECT_EQ(text.label->getFontName(), "GROBOLD.ttf");
        EXPECT_FLOAT_EQ(text.label->getFontSize(), 80);
        EXPECT_TRUE(text.label->isGlowDrawn());
        EXPECT_EQ(text.label->getGlowColor(), (Color4B{255, 0, 255, 255}));
        EXPECT_FLOAT_EQ(cards->size(0), c.textSize);
        const puzzles::CardNodes& picture = cards->card(1);
        EXPECT_FALSE(picture.label->isVisible());
        EXPECT_FLOAT_EQ(cards->size(1), c.pictureSize);

        // The turn has two halves, one after the other: the back narrows to nothing, then the face
        // widens. At 0.25 s the back is gone and the face has begun; at 0.45 s the face has its
        // full size.
        tap(1);
        Harness::advance(0.25);
        EXPECT_FLOAT_EQ(picture.back->getScaleX(), 0);
        EXPECT_GT(picture.face->getScaleX(), 0);
        Harness::advance(0.2);
        EXPECT_FLOAT_EQ(picture.face->getScaleX(), c.pictureSize);
        EXPECT_FLOAT_EQ(picture.face->getScaleY(), c.pictureSize);
        EXPECT_EQ(effectCount("Tap Button.ogg") > 0, true);
        Harness::advance(30);
    }
}

// Checks the order after a right pair in the safe: praise near 0.9 s, the bar moving from about
// 2.6 s, touch back near 2.7 s and the bar at 10 by 3.25 s. Touch thus returns while the bar still
// moves.
TEST_F(FramedCardsTest, TheSafesRightPair) {
    open(Story::Safe, "Three");
    tap(0);
    EXPECT_TRUE(listening()) << "between the two taps touch stays on";
    tap(1);
    const double t0 = Harness::now();
    EXPECT_FALSE(listening());
    struct At {
        double t;
        int praise;
        bool touch;
        float bar;
    };
    for (const At& a : {At{0.85, 0, false, 0}, At{0.95, 1, false, 0}, At{2.55, 1, false, 0}, At{2.65, 1, false, -1},
                        At{2.75, 1, true, -1}, At{3.25, 1, true, 10}}) {
        Harness::advanceTo(t0 + a.t);
        EXPECT_EQ(praiseCount(), a.praise) << a.t;
        EXPECT_EQ(listening(), a.touch) << a.t;
        // A negative bar in the table stands for a fill in progress, where no exact value is
        // expected, just more than 0.
        if (a.bar >= 0) {
            EXPECT_FLOAT_EQ(safe->frame.keyBar->getPercentage(), a.bar) << a.t;
        } else {
            EXPECT_GT(safe->frame.keyBar->getPercentage(), 0) << a.t;
        }
    }
    EXPECT_FLOAT_EQ(cards->card(1).face->getScaleX(), 0) << "spun away into the key bar";
    EXPECT_EQ(cards->card(1).face->getPosition(), (Vec2{905, 190}));
    EXPECT_EQ(_errors, 0);
}

// Each pair adds a fixed 10, whatever the size of the game, so six pairs end at 60 and ten at 100.
// The ending and its five stars are the same for both; they depend on the last pair and not on a
// full bar.
TEST_F(FramedCardsTest, TheSafesLastPairOpensThePadlockAndTheKeyBarEnds) {
    struct Case {
        const char* key;
        float bar; // +10 a pair whatever n
    };
    for (const Case& c : {Case{"Six", 60}, Case{"Ten", 100}}) {
        SCOPED_TRACE(c.key);
        open(Story::Safe, c.key);
        // Drops the sounds of the opening and of the previous case, so the counts below belong to
        // this ending.
        AudioEngine::getInstance().clearCalls();
        const double last = solve(3.3); // each fill (2.6 - 3.2 s) done before the next pair
        // No time has passed since the last tap, so the padlock's picture must change in the tap
        // itself and not in a later action.
        EXPECT_EQ(safe->frame.padlock->getFileName(), "corvel_tijori_lock_open.png") << "at the last pair's tap";
        Harness::advanceTo(last + 0.45);
        EXPECT_EQ(effectCount("clapping-beginning-and-e.ogg"), 0);
        Harness::advanceTo(last + 0.55);
        EXPECT_EQ(effectCount("clapping-beginning-and-e.ogg"), 1) << "the clap at 0.5 s";
        Harness::advanceTo(last + 1.45);
        EXPECT_EQ(effectCount("kids_arrive.ogg"), 0);
        Harness::advanceTo(last + 1.55);
        EXPECT_EQ(effectCount("kids_arrive.ogg"), 1) << "the jump at 1.5 s";
        Harness::advanceTo(last + 3.3);
        EXPECT_FLOAT_EQ(safe->frame.keyBar->getPercentage(), c.bar);
        Harness::advanceTo(last + 8.45);
        EXPECT_FALSE(o_tijori_MatchCard_star->resultShown());
        Harness::advanceTo(last + 8.6);
        EXPECT_TRUE(o_tijori_MatchCard_star->resultShown());
        EXPECT_EQ(level_complete->starCount, 5);
        Harness::advance(5);
    }
}

// Starts the scene without open(), which would tap the safe and bring the layer up. The fields
// that tap() uses are therefore set by hand. The back must stay whole and no card may count as
// open.
TEST_F(FramedCardsTest, TheSafeTakesNoCardBeforeTheTeaser) {
    safe = run<Tijori_Worksheet_MatchCard>(Tijori_Worksheet_MatchCard::createScene("Three"));
    current = Story::Safe;
    cards = &safe->cards;
    layer = safe->frame.puzzleLayer;
    tap(0);
    Harness::advance(0.5);
    EXPECT_FLOAT_EQ(cards->card(0).back->getScaleX(), 1) << "the puzzle layer stands at 0";
    EXPECT_FALSE(cards->turns.oneOpen());
}

// In the house, touch returns near 1.6 s, before the praise near 2.0 s, so the next pair can begin
// while the last one is still on its way to the key. The bar reaches 10 and the key completes a
// full turn by 3.55 s.
TEST_F(FramedCardsTest, TheHousesRightPairs) {
    open(Story::House, "Three");
    tap(0);
    tap(1);
    const double t0 = Harness::now();
    struct At {
        double t;
        bool touch;
        int praise;
        float bar;      // -1: moving
        float keyTurn;  // the key's rotation
    };
    for (const At& a : {At{1.55, false, 0, 0, 0}, At{1.65, true, 0, 0, 0}, At{1.95, true, 0, 0, 0},
                        At{2.05, true, 1, 0, 0}, At{2.9, true, 1, -1, -1}, At{3.55, true, 1, 10, 360}}) {
        Harness::advanceTo(t0 + a.t);
        EXPECT_EQ(listening(), a.touch) << a.t;
        EXPECT_EQ(praiseCount(), a.praise) << a.t;
        // Negative table values mark something in motion, and here they skip the check altogether.
        if (a.bar >= 0) {
            EXPECT_FLOAT_EQ(house->frame.keyBar->getPercentage(), a.bar) << a.t;
        }
        if (a.keyTurn >= 0) {
            EXPECT_FLOAT_EQ(house->frame.key->getRotation(), a.keyTurn) << a.t;
        }
    }
    EXPECT_EQ(cards->card(1).face->getPosition(), (Vec2{598, 77})) << "flown onto the key";

    // The handle waits for every pair.
    tap(2);
    tap(3);
    // Just past the 1.6 s after which touch is back; an earlier tap would be lost.
    Harness::advance(1.7);
    tap(4);
    tap(5);
    const double last = Harness::now();
    Harness::advanceTo(last + 3.5);
    // Three pairs at 10 each would leave the bar at 30. A value above that shows the final fill,
    // which carries the bar from there to 100.
    const float mid = house->frame.keyBar->getPercentage();
    EXPECT_GT(mid, 30);
    EXPECT_LT(mid, 100) << "the last fill runs 3.0 - 4.0 s";
    Harness::advanceTo(last + 4.05);
    EXPECT_FLOAT_EQ(house->frame.keyBar->getPercentage(), 100);
    // The popup gives way to the close-up, and the handle can be used from then on. The times that
    // follow run from the tap on the handle and not from the last pair: the result comes between
    // 14.45 and 14.6 s after it.
    Harness::advanceTo(last + 4.95);
    EXPECT_FLOAT_EQ(house->frame.closeUp->getScaleX(), 0);
    Harness::advanceTo(last + 5.05);
    EXPECT_FLOAT_EQ(house->frame.closeUp->getScaleX(), 1) << "complete_jigso at 5.0 s";
    EXPECT_FLOAT_EQ(house->frame.popup->getScaleX(), 0);
    InputHarness::tapNow(house->frame.closeUp->convertToWorldSpace(house->frame.handle->getPosition()));
    const double handle = Harness::now();
    Harness::advanceTo(handle + 14.45);
    EXPECT_FALSE(lock_open_1_star->resultShown());
    Harness::advanceTo(handle + 14.6);
    EXPECT_TRUE(lock_open_1_star->resultShown());
}

// Stops 1.7 s after the door tap, when the close-up stands at full size and the popup with the
// cards isn't in use yet; open() would wait past this moment. An unchanged opacity of 255 shows
// that the handle ignored the tap.
TEST_F(FramedCardsTest, TheHouseHandleBeforeThePairsDoesNothing) {
    house = run<lock_open_1>(lock_open_1::createScene("Three"));
    InputHarness::tapNow(house->frame.door->getPosition());
    Harness::advance(1.7);
    ASSERT_FLOAT_EQ(house->frame.closeUp->getScaleX(), 1);
    InputHarness::tapNow(house->frame.closeUp->convertToWorldSpace(house->frame.handle->getPosition()));
    EXPECT_EQ(house->frame.handle->getOpacity(), 255) << "no pair found yet";
    EXPECT_TRUE(house->listener->isEnabled()) << "the door tap leaves touch on";
}

// Progress on the road is the shift of its left side. Each of the three pairs moves it by 350 / 3,
// about 116.67, and together they make 350. Praise comes near 1.2 s and touch near 2.0 s, while
// the road is still moving.
TEST_F(FramedCardsTest, TheRoadsRightPairsAndItsEnding) {
    open(Story::Road, "Three");
    // The shift is measured against this starting place, so it must be read before the first tap.
    const float left = road->frame.leftSide->getPositionX();
    tap(0);
    tap(1);
    const double t0 = Harness::now();
    struct At {
        double t;
        int praise;
        bool touch;
        float road; // the left side's shift, -1: moving
    };
    for (const At& a : {At{1.15, 0, false, 0}, At{1.25, 1, false, 0}, At{1.95, 1, false, -1}, At{2.05, 1, true, -1},
                        At{2.55, 1, true, 350.0f / 3}}) {
        Harness::advanceTo(t0 + a.t);
        EXPECT_EQ(praiseCount(), a.praise) << a.t;
        EXPECT_EQ(listening(), a.touch) << a.t;
        const float shift = road->frame.leftSide->getPositionX() - left;
        if (a.road >= 0) {
            // A tolerance is used because 350 / 3 has no exact float value.
            EXPECT_NEAR(shift, a.road, 0.01) << a.t;
        } else {
            EXPECT_GT(shift, 0) << a.t;
        }
    }
    const Vec2 met = cards->card(1).face->getPosition();
    EXPECT_FLOAT_EQ(cards->card(0).face->getPositionX(), met.x) << "the pair met halfway";
    EXPECT_FLOAT_EQ(cards->card(1).face->getScaleX(), 0);

    tap(2);
    tap(3);
    // Waits until touch is back, near 2.0 s after a right pair, before the last two cards are
    // tapped.
    Harness::advance(2.1);
    tap(4);
    tap(5);
    const double last = Harness::now();
    Harness::advanceTo(last + 3.95);
    EXPECT_FLOAT_EQ(road->frame.popup->getScaleX(), 1);
    Harness::advanceTo(last + 4.5);
    EXPECT_LT(road->frame.popup->getScaleX(), 1) << "call_last_action at 4 s";
    EXPECT_NEAR(road->frame.leftSide->getPositionX() - left, 350, 0.01);
    Harness::advanceTo(last + 21.45);
    EXPECT_FALSE(road_match_card_star->resultShown());
    Harness::advanceTo(last + 21.6);
    EXPECT_TRUE(road_match_card_star->resultShown()) << "call_level_complete 18 s after the last pair";
    EXPECT_EQ(level_complete->starCount, 5);
}

// The two wrong pairs come first: cards 2 and 3 are both 255, cards 4 and 5 both 254, and each
// raises the errors by one although the keys agree. Cards 0 and 1, 255 and 254, leave the count at
// 2 and are the one pair found.
TEST_F(FramedCardsTest, StrictPairsNeedOneCardOfEachKind) {
    struct Case {
        int a, b;
        bool right;
    };
    for (const StoryRow& r : kStories) {
        SCOPED_TRACE(storyName(r.story));
        open(r.story, "Strict");
        int errors = 0;
        for (const Case& c : {Case{2, 3, false}, Case{4, 5, false}, Case{0, 1, true}}) {
            tap(c.a);
            tap(c.b);
            errors += c.right ? 0 : 1;
            EXPECT_EQ(_errors, errors) << c.a << " " << c.b;
            // Three seconds cover the longest lock on touch among the stories, about 2.7 s after a
            // right pair in the safe.
            Harness::advance(3);
        }
        EXPECT_EQ(cards->turns.found(), 1);
        Harness::advance(30);
    }
}

// Card 0 is tapped in both rounds, first with card 3 and then with card 4, whose keys are "2" and
// "3" against its own "1". It closes 1 unit further left each time, at x - 1 and then x - 2,
// because the shake isn't undone.
TEST_F(FramedCardsTest, AWrongPairShakesTurnsBackAndDrifts) {
    for (const StoryRow& r : kStories) {
        SCOPED_TRACE(storyName(r.story));
        open(r.story, "Three");
        AudioEngine::getInstance().clearCalls();
        const float x = cards->card(0).face->getPositionX();
        // The road counts its own voices, the other two stories share the common ones. Counts run
        // on over the rounds, hence round - 1 before the voice and round after it.
        const auto wrongVoices = [&] { return r.story == Story::Road ? roadWrongCount() : wrongCount(); };
        for (int round = 1; round <= 2; ++round) {
            tap(0);
            tap(2 + round);
            const double t0 = Harness::now();
            EXPECT_EQ(_errors, round);
            EXPECT_FALSE(listening());
            Harness::advanceTo(t0 + 1.55);
            EXPECT_EQ(wrongVoices(), round - 1);
            Harness::advanceTo(t0 + 1.65);
            EXPECT_EQ(wrongVoices(), round);
            EXPECT_FALSE(listening());
            Harness::advanceTo(t0 + 1.75);
            EXPECT_TRUE(listening());
            Harness::advanceTo(t0 + 1.85);
            EXPECT_FLOAT_EQ(cards->card(0).back->getScaleX(), 1) << "whole again";
            EXPECT_FLOAT_EQ(cards->card(0).face->getScaleX(), 0);
            EXPECT_FLOAT_EQ(cards->card(0).face->getPositionX(), x - static_cast<float>(round)) << "1 unit left each time";
        }
        if (r.story == Story::Road) {
            EXPECT_EQ(effectCount("No.ogg"), 0) << "the road's first wrong voice is \"no.ogg\"";
        }
        Harness::advance(30);
    }
}

// Runs each unusable key through each story. The log is cleared every time, so a match must come
// from the scene just opened. The safe and the house stay at their opening picture, while the road
// still brings up its popup, without cards.
TEST_F(FramedCardsTest, BadContentBuildsTheStoryWithoutCards) {
    struct Bad {
        const char* key;
        const char* what;
    };
    for (const StoryRow& r : kStories)
        for (const Bad& b : {Bad{"Eleven", "11 pairs"}, Bad{"None", "0 pairs"}, Bad{"Short", "PAIR_1/IMAGE_1"},
                             Bad{"Missing", ""}}) {
            SCOPED_TRACE(std::string(storyName(r.story)) + " " + b.key);
            clearLoggedLines();
            open(r.story, b.key);
            EXPECT_FALSE(hasPuzzle());
            EXPECT_TRUE(loggedStart(std::string("content error: ") + r.file + " " + b.key + ": " + b.what));
            EXPECT_TRUE(cards->cards.empty());
            Harness::advance(2);
            InputHarness::tapNow({512, 384}); // nothing to turn, nothing breaks
            Harness::advance(1);
        }
}

// Each scene keeps its key in a global of its own. The string changes after all three calls, and
// since "Other" fits into the storage of "Three", a kept pointer would show the new word.
TEST_F(FramedCardsTest, TheKeysAreCopied) {
    std::string key = "Three";
    Tijori_Worksheet_MatchCard::createScene(key.c_str());
    lock_open_1::createScene(key.c_str());
    road_match_card::createScene(key.c_str());
    key = "Other";
    EXPECT_EQ(caveKeyName, "Three");
    EXPECT_EQ(LockOpenkeyname, "Three");
    EXPECT_EQ(roadMatchCardKeyName, "Three");
}
