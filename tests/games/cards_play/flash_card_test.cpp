// The flash-card sheet: tints, placement on two window sizes, taps, the
// three-card sequence, the body-part sheets and content that does not fit.

#include "games/cards_play/Flash_Card.h"
#include "tests/games/cards_play/cards_fixture.h"

#include "core/overlay/StarCount.h"
#include "core/state/globals.h"
#include "engine/scene/director.h"
#include "engine/services/audio/audio_engine.h"
#include "engine/testing/harness.h"

using namespace engine;

namespace {

// Feeds the flash-card scene content tables built in memory and checks what it shows, plays and
// counts once a sheet is opened by its key. useContent has to run before openSheet, because the
// sheet is built from the table as it opens. Objects are numbered from 1 in the content and from 0
// in the scene, where pictures and labels share one numbering: Object_4 as a caption is
// objectLabels[3]. The tests also read the globals o_FC_Star, which holds the Done menu and the
// result, and _errors.
constexpr const char* kFile = "flash_card.plist";
constexpr const char* kPicture = "FC_Sheet_Apple.png"; // 200 x 200

SceneArgs keyArg(const std::string& key) { return {SceneArg::ofText(key)}; }

// Counts over the whole audio log, so clearCalls has to run first for a number that belongs to one
// tap.
int stopCalls() {
    int n = 0;
    for (const AudioCall& c : AudioEngine::getInstance().calls()) n += c.op == AudioCall::Op::StopAllEffects;
    return n;
}

} // namespace

class FlashCardTest : public CardsSceneTest {
protected:
    Flash_Card* openSheet(const std::string& key) { return sheet = openAs<Flash_Card>("Flash_Card", keyArg(key)); }
    Flash_Card* sheet = nullptr;
};

TEST_F(FlashCardTest, ColourSheetsTintOnlyTheirFirstPicture) {
    ValueMap file;
    // The same two pictures go under all four keys, so a difference in colour can come from the
    // key alone. White is the colour of an untinted picture.
    for (const char* key : {"FC_COLOR_PURPLE", "FC_COLOR_GREEN", "FC_COLOR_WHITE", "FC_APPLE"})
        file.set(key, cardSheet({cardPicture(kPicture, {300, 400}, 1), cardPicture(kPicture, {700, 400}, 1)}));
    useContent(kFile, file);
    const struct {
        const char* key;
        Color3B first;
    } cases[] = {{"FC_COLOR_PURPLE", {142, 4, 249}},
                 {"FC_COLOR_GREEN", {0, 190, 100}},
                 {"FC_COLOR_WHITE", {255, 255, 255}},
                 {"FC_APPLE", {255, 255, 255}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        ASSERT_NE(openSheet(c.key), nullptr);
        EXPECT_EQ(sheet->objectPictures[0]->getColor(), c.first);
        EXPECT_EQ(sheet->objectPictures[1]->getColor(), (Color3B{255, 255, 255}));
        EXPECT_TRUE(isInfinite);
        ASSERT_NE(o_FC_Star, nullptr);
        EXPECT_TRUE(o_FC_Star->doneMenu->isVisible());
        EXPECT_EQ(Harness::runningSceneName(), "Flash_Card");
    }
}

TEST_F(FlashCardTest, PositionsStayAndScalesFollowTheMeanFactor) {
    useContent(kFile, ValueMap{});
    ValueMap file;
    file.set("FC_APPLE", cardSheet({cardPicture(kPicture, {300, 400}, 1.5f), cardLabel("Apple", {512, 200}, 2)}));
    useContent(kFile, file);
    // For 1280 x 720 the factors against 1024 x 768 are 1.25 and 0.9375, whose mean is 1.09375:
    // the picture's 1.5 becomes 1.640625 and the label's 2 becomes 2.1875. Positions are used as
    // written on both windows.
    const struct {
        Size window;
        float mean;
    } windows[] = {{{1024, 768}, 1.0f}, {{1280, 720}, (1.25f + 0.9375f) / 2}};
    for (const auto& w : windows) {
        SCOPED_TRACE(w.window.width);
        Director::getInstance()->overrideWinSize(w.window);
        ASSERT_NE(openSheet("FC_APPLE"), nullptr);
        EXPECT_EQ(sheet->objectPictures[0]->getPosition(), (Vec2{300, 400}));
        EXPECT_FLOAT_EQ(sheet->objectPictures[0]->getScaleX(), 1.5f * w.mean);
        EXPECT_EQ(sheet->objectLabels[1]->getPosition(), (Vec2{512, 200}));
        EXPECT_FLOAT_EQ(sheet->objectLabels[1]->getScaleY(), 2 * w.mean);
    }
}

TEST_F(FlashCardTest, TapsReachEveryTappableObjectUnderTheFinger) {
    ValueMap file;
    file.set("FC_APPLE", cardSheet({cardPicture(kPicture, {400, 400}, 1, true, "one.ogg"),
                                    cardPicture(kPicture, {450, 400}, 1, true, "two.ogg"),
                                    cardPicture(kPicture, {420, 400}, 1, false, "mute.ogg"),
                                    cardLabel("Apple", {800, 200}, 1, "label.ogg")}));
    useContent(kFile, file);
    ASSERT_NE(openSheet("FC_APPLE"), nullptr);
    // Drops the sounds of opening, so the counts below belong to the taps.
    AudioEngine::getInstance().clearCalls();

    // The pictures are 200 wide, so x = 430 lies in 300..500, 350..550 and 320..520. The two
    // tappable ones each stop the running effects and start their own, which gives two stops and
    // leaves the later sound; the third takes no taps.
    tapAt({430, 400}); // over the first three
    EXPECT_EQ(played("one.ogg"), 1);
    EXPECT_EQ(lastPlayed(), "two.ogg") << "the later object's sound is the one left playing";
    EXPECT_EQ(stopCalls(), 2);
    EXPECT_EQ(played("mute.ogg"), 0);
    EXPECT_GT(sheet->objectPictures[0]->getNumberOfRunningActions(), 0u);
    EXPECT_GT(sheet->objectPictures[1]->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(sheet->objectPictures[2]->getNumberOfRunningActions(), 0u);

    // A picture ignores taps while its pulse runs, so the tap that follows adds no sound.
    Harness::advance(0.1); // during the pulse
    tapAt({380, 400});
    EXPECT_EQ(played("one.ogg"), 1);
    Harness::advance(0.5);
    EXPECT_FLOAT_EQ(sheet->objectPictures[0]->getScaleX(), 1);
    tapAt({380, 400});
    EXPECT_EQ(played("one.ogg"), 2);

    tapAt({800, 200});
    EXPECT_EQ(played("label.ogg"), 1);
    Harness::advance(0.5);
    EXPECT_FLOAT_EQ(sheet->objectLabels[3]->getScaleX(), 1) << "a label comes back to its stored scale";
    EXPECT_EQ(sheet->hintHand->getPosition(), (Vec2{44444, 55655})) << "no hand on an ordinary sheet";
}

TEST_F(FlashCardTest, ThreeCardSequence) {
    ValueMap file;
    const Vec2 at{512, 420};
    // The cards are objects 1 to 3, and card k has its caption at k + 3. The content gives all
    // three pictures scale 1; the scene itself must bring the second and third down to 0.
    file.set("FC_FULL_HALF_EMPTY",
             cardSheet({cardPicture(kPicture, at, 1, true, "full.ogg"), cardPicture(kPicture, at, 1, true, "half.ogg"),
                        cardPicture(kPicture, at, 1, true, "empty.ogg"), cardLabel("Full", {512, 200}, 1),
                        cardLabel("Half", {512, 200}, 0), cardLabel("Empty", {512, 200}, 0)},
                       true));
    useContent(kFile, file);
    ASSERT_NE(openSheet("FC_FULL_HALF_EMPTY"), nullptr);
    EXPECT_EQ(sheet->objectPictures[1]->getScaleX(), 0);
    EXPECT_EQ(sheet->objectPictures[2]->getScaleX(), 0);
    EXPECT_EQ(sheet->hintHand->getPosition(), at) << "the hand waits over the first card";

    // A marker value: it has to survive the first two cards and be cleared by the tap on the
    // third, before that card's pulse has run.
    _errors = 4;
    tapAt(at);
    EXPECT_EQ(sheet->hintHand->getPosition(), (Vec2{4444, 5555}));
    // By 1.32 s the old card and caption have shrunk to 0 and the next pair has grown to full
    // size.
    Harness::advance(1.32);
    EXPECT_FLOAT_EQ(sheet->objectPictures[0]->getScaleX(), 0);
    EXPECT_FLOAT_EQ(sheet->objectLabels[3]->getScaleX(), 0);
    EXPECT_FLOAT_EQ(sheet->objectPictures[1]->getScaleX(), 1);
    EXPECT_FLOAT_EQ(sheet->objectLabels[4]->getScaleX(), 1);
    EXPECT_EQ(_errors, 4);

    tapAt(at); // the second card
    Harness::advance(1.32);
    EXPECT_FLOAT_EQ(sheet->objectPictures[2]->getScaleX(), 1);
    EXPECT_FLOAT_EQ(sheet->objectLabels[5]->getScaleX(), 1);
    EXPECT_EQ(_errors, 4);
    tapAt(at); // the third only pulses
    EXPECT_EQ(_errors, 0);
    // All three pictures lie at the same point, yet three taps give a count of 3, so a card at
    // scale 0 takes no tap.
    EXPECT_EQ(sheet->actionTapCount, 3);
    Harness::advance(1.3);
    EXPECT_FLOAT_EQ(sheet->objectPictures[2]->getScaleX(), 1);
}

TEST_F(FlashCardTest, ThreeCardStepsSkipObjectsThatAreNotThere) {
    ValueMap file;
    // A picture where the next card should be a caption, and no captions at all.
    file.set("FC_FULL_HALF_EMPTY", cardSheet({cardPicture(kPicture, {512, 420}, 1), cardLabel("Half", {512, 420}, 1)},
                                             true));
    useContent(kFile, file);
    ASSERT_NE(openSheet("FC_FULL_HALF_EMPTY"), nullptr);
    EXPECT_TRUE(logged("content: flash_card.plist FC_FULL_HALF_EMPTY: Object_2 is no picture"));
    for (int tap = 0; tap < 4; ++tap) {
        tapAt({512, 420});
        // Longer than a card change, so a later tap is not swallowed by a motion still running.
        Harness::advance(1.5);
    }
    // The first card spun away and no picture came in; the caption left under the finger only pulses.
    EXPECT_EQ(sheet->actionTapCount, 1);
    EXPECT_FLOAT_EQ(sheet->objectLabels[1]->getScaleX(), 1);
}

TEST_F(FlashCardTest, BodyPartSheetsEndAfterFourActions) {
    ValueMap file;
    std::vector<Value> objects;
    for (int k = 1; k <= 4; ++k) objects.push_back(cardLabel("Do " + std::to_string(k), {100, 700.0f - 60 * k}, 1));
    // The spots lie at x = 100k - 300, from 200 for object 5 to 700 for object 10, below the
    // labels' lowest line at y = 460. The lambda `spot` must keep the same formula.
    for (int k = 5; k <= 10; ++k) objects.push_back(cardPicture("FC_Hot_Spot.png", {100.0f * k - 300, 300}, 1));
    for (const char* key : {"FC_GIRL_EYE", "FC_BOY_HAIR"}) file.set(key, cardSheet(objects));
    useContent(kFile, file);
    auto spot = [](int k) { return Vec2{100.0f * k - 300, 300}; };

    // Spots 5 and 6 count as one action, so four actions can take more than four taps: 5, 6, 7, 9,
    // 10 ends on the fifth, while 5, 6, 7, 9 has done three actions and does not end. The taps
    // listed after an ending show that it runs once.
    const struct {
        const char* key;
        std::vector<int> taps;
        int endsAfter; // taps until the ending, 0: none
    } cases[] = {{"FC_GIRL_EYE", {5, 7, 9, 10}, 4},
                 {"FC_GIRL_EYE", {10, 9, 8, 6}, 4},
                 {"FC_GIRL_EYE", {5, 6, 7, 9, 10, 10, 5}, 5},
                 {"FC_BOY_HAIR", {5, 6, 7, 9}, 0},
                 {"FC_BOY_HAIR", {5, 6, 7, 9, 10, 10, 7}, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        ASSERT_NE(openSheet(c.key), nullptr);
        Figure* figure = std::string(c.key) == "FC_GIRL_EYE" ? sheet->girlFigure : sheet->boyFigure;
        ASSERT_NE(figure, nullptr);
        EXPECT_FALSE(o_FC_Star->doneMenu->isVisible());
        // The spots are invisible, yet the taps below must reach them, so the hit test must not
        // ask for a visible picture.
        for (int k = 5; k <= 10; ++k) EXPECT_FALSE(sheet->objectPictures[static_cast<size_t>(k - 1)]->isVisible());
        AudioEngine::getInstance().clearCalls();
        int tap = 0, clapsAtEnd = 0, tapsAtEnd = 0;
        for (int k : c.taps) {
            ++tap;
            tapAt(spot(k));
            Harness::advance(0.5);
            const int claps = played("clapping-beginning-and-e.ogg");
            const bool ended = c.endsAfter != 0 && tap >= c.endsAfter;
            EXPECT_EQ(claps > 0, ended) << "tap " << tap;
            if (tap == c.endsAfter) {
                clapsAtEnd = claps;
                tapsAtEnd = played("Tap Button.ogg");
            }
            // The ending is one-shot: later taps, before the result screen, do nothing.
            if (c.endsAfter != 0 && tap > c.endsAfter) {
                EXPECT_EQ(claps, clapsAtEnd) << "tap " << tap;
                EXPECT_EQ(played("Tap Button.ogg"), tapsAtEnd) << "tap " << tap;
                EXPECT_FALSE(o_FC_Star->resultShown());
            }
        }
        if (c.endsAfter) {
            EXPECT_EQ(figure->getCurrentAnimationName(0), "Tap_07");
            Harness::advance(4);
            EXPECT_TRUE(o_FC_Star->resultShown());
        }
    }
}

TEST_F(FlashCardTest, BodyPartFiguresPlayTheirTableMoves) {
    ValueMap file;
    std::vector<Value> objects;
    for (int k = 1; k <= 4; ++k) objects.push_back(cardPicture("FC_Hot_Spot.png", {100, 700.0f - 60 * k}, 1));
    for (int k = 5; k <= 10; ++k) objects.push_back(cardPicture("FC_Hot_Spot.png", {100.0f * k - 300, 300}, 1));
    for (const char* key : {"FC_GIRL_EYE", "FC_BOY_HAIR"}) file.set(key, cardSheet(objects));
    useContent(kFile, file);
    // The names must match the figures' own animation names letter for letter, and the girl's and
    // the boy's differ.
    const struct {
        int spot;
        const char* girl;
        const char* boy;
    } moves[] = {{5, "Dowan", "Down"}, {6, "Dowan", "Down"}, {7, "Left", "Left"}, {9, "Tap_02", "Full_Happy"},
                 {10, "Speech_02", "Speech_02"}};
    for (const bool girl : {true, false}) {
        for (const auto& m : moves) {
            SCOPED_TRACE(m.spot);
            // Opens a new sheet for each move, so the animation read back is the one this tap
            // started.
            ASSERT_NE(openSheet(girl ? "FC_GIRL_EYE" : "FC_BOY_HAIR"), nullptr);
            tapAt({100.0f * m.spot - 300, 300});
            EXPECT_EQ((girl ? sheet->girlFigure : sheet->boyFigure)->getCurrentAnimationName(0), girl ? m.girl : m.boy);
        }
    }
    ASSERT_NE(openSheet("FC_GIRL_EYE"), nullptr);
    // Object 1 lies at y = 700 - 60 = 640. It is a picture here, as the hot spots are, so it is
    // its number that leaves it without a move.
    tapAt({100, 640}); // Object_1: the figure stands still
    EXPECT_EQ(sheet->girlFigure->getCurrentAnimationName(0), "");
}

TEST_F(FlashCardTest, ContentThatDoesNotFitIsLoggedAndTheRestBuilt) {
    ValueMap file;
    std::vector<Value> many;
    for (int k = 0; k < 52; ++k) many.push_back(cardPicture(kPicture, {10.0f * k, 100}, 1));
    file.set("FC_MANY", cardSheet(many));
    ValueMap gaps = cardSheet({cardPicture(kPicture, {100, 100}, 1)}).asMap();
    gaps.set("Object_3", cardPicture(kPicture, {300, 100}, 1));                       // no Object_2
    gaps.set("Object_4", ValueVector{true, "short label", 1, 2, 1.0, 3, true, "s"}); // a label of 8 fields
    file.set("FC_GAPS", gaps);
    file.set("FC_SHORT", cardSheet({ValueVector{false, kPicture, 5}, cardLabel("ok", {50, 50}, 1)}));
    // A body-part sheet with two objects, so none of the hot spots 5 to 10 exists.
    file.set("FC_GIRL_EYE", cardSheet({cardLabel("Look", {100, 100}, 1), cardPicture(kPicture, {500, 300}, 1)}));
    useContent(kFile, file);

    // An object that is left out still counts: FC_SHORT has two objects of which one is built, and
    // the other's slot stays empty. FC_MANY is cut to 50, and an unknown key gives an empty sheet
    // that still opens.
    const struct {
        const char* key;
        const char* logLine;
        int objects;
        int built;
    } cases[] = {
        {"FC_NOTHING", "content: flash_card.plist FC_NOTHING: no entry", 0, 0},
        {"FC_MANY", "content: flash_card.plist FC_MANY: 52 objects, at most 50 are shown", 50, 50},
        {"FC_GAPS", "content: flash_card.plist FC_GAPS: no Object_2", 3, 2},
        {"FC_SHORT", "content: flash_card.plist FC_SHORT: Object_1 has 3 fields, a picture needs 9", 2, 1},
        {"FC_GIRL_EYE", "content: flash_card.plist FC_GIRL_EYE: Object_5 is no picture", 2, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        ASSERT_NE(openSheet(c.key), nullptr);
        EXPECT_TRUE(logged(c.logLine));
        EXPECT_EQ(sheet->objectCount, c.objects);
        int built = 0;
        for (int i = 0; i < kFlashCardMaxObjects; ++i) built += sheet->objectPictures[i] || sheet->objectLabels[i];
        EXPECT_EQ(built, c.built);
        // The taps sweep y = 100 from x = 0 to 440 and hit (500, 300) in between, over built
        // objects and over places where none was built; the scene must still be running
        // afterwards.
        for (int k = 0; k < 12; ++k) {
            tapAt({10.0f * k * 4, 100});
            tapAt({500, 300});
        }
        Harness::advance(1);
        EXPECT_EQ(Harness::runningSceneName(), "Flash_Card");
    }
}
