// The cricket game on fixture content: bowling and the hit window, the looks of
// the keys and the voice timer, right and wrong hits to the end, a bad entry.

#include "games/target/CricketView.h"
#include "tests/games/target/target_fixture.h"
#include "tests/support/temp_folder.h"

#include "core/overlay/StarCount.h"
#include "engine/base/log.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/event_listener_touch.h"
#include "engine/input/input_harness.h"
#include "engine/render/label.h"
#include "engine/render/picture_sizes.h"
#include "engine/render/sprite.h"
#include "engine/services/files/file_utils.h"
#include "engine/services/random/random_sources.h"
#include "engine/skeleton/figure.h"
#include "engine/testing/harness.h"

#include <fstream>

using namespace engine;

namespace {

// Builds one key and dict pair for write() to wrap; several results can be joined with + to make a
// file of many entries. The texts go in unescaped, so they must hold no "&" or "<".
std::string cricketEntry(const std::string& key, const std::string& a, const std::string& b) {
    return "<key>" + key + "</key><dict><key>Option_1</key><string>" + a + "</string><key>Option_2</key><string>" + b +
           "</string><key>Font_Size_1</key><integer>60</integer><key>Font_Size_2</key><integer>50</integer>"
           "<key>Font_Size_3</key><integer>70</integer><key>Sound</key><string>voice.ogg</string></dict>";
}

class CricketTest : public TargetGameTest {
protected:
    // The base set-up runs first, then the search path is pointed at the temp folder, so the plist
    // written here is in place before a test opens a scene. Number_22 gets an entry because it
    // must fail later, on its words, while "Nope" gets none at all.
    void SetUp() override {
        TargetGameTest::SetUp();
        FileUtils::getInstance().setSearchPaths({folder.path()});
        PictureSizes::setOverride("cricket_Hit_button.png", {160, 160});
        PictureSizes::setOverride("cricket_ball.png", {200, 200});
        write("cricket_view.plist", cricketEntry("Blue", "Red", "Green") + cricketEntry("White", "Blue", "Black") +
                                        cricketEntry("Odd", "7", "12") + cricketEntry("Number_21", "22", "20") +
                                        cricketEntry("Number_22", "23", "21") + cricketEntry("PHONIC_b", "e", "i") +
                                        cricketEntry("71", "72", "70") + cricketEntry("श्र", "अ", "ई"));
    }
    // The folder member is destroyed only after TearDown, so its path still holds while the base
    // tears down; the search path is dropped last.
    void TearDown() override {
        TargetGameTest::TearDown();
        FileUtils::getInstance().reset();
    }
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before any scene reads it. A second call with the same name replaces the content.
    void write(const std::string& file, const std::string& entries) {
        std::ofstream(folder.path() + file) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
                                            << entries << "</dict></plist>";
    }
    // Keeps the opened view in the member that ball(), hit() and bowl() read, so after a reopen
    // they work on the newest scene.
    CricketView* openCricket(const char* key) { return cricket = open<CricketView>(CricketView::createScene(key, 5)); }
    // The ball of the current type and its text.
    Sprite* ball() const { return cricket->getChildByTag<Sprite>(cricket->ballType); }
    // Gives null when there is no ball. The text must be the ball's first child, and the ball must
    // have a child, since front() on an empty list is undefined.
    Label* ballText() const { return ball() ? dynamic_cast<Label*>(ball()->getChildren().front()) : nullptr; }
    Vec2 hit() const { return cricket->hitButton->getPosition(); }
    // Bowls a ball now of `type` (the side 0) and waits until the hit window is open.
    void bowl(int type) {
        // A type is drawn only when the ball is not every fourth.
        if ((cricket->ballCount + 1) % 4 != 0) RandomSources::shared().queueInts({type, 0});
        else RandomSources::shared().queueInts({0});
        // The draws are queued before this call because it consumes them. With ballCount at 3, (3
        // + 1) % 4 is 0, so only the side is queued and `type` has no effect; callers that want
        // the target therefore set ballCount to 3 first.
        cricket->randomObjGenerator(0);
        // 1.45 s falls between the opening at 1.3 s and the closing at 1.8 s, so a tap straight
        // after bowl() is judged, with 0.35 s to spare.
        Harness::advance(1.45);
    }

    testing_support::TempFolder folder;
    // Not owned here; null until openCricket() has run.
    CricketView* cricket = nullptr;
};

} // namespace

TEST(CricketTables, NumberWordsAndColours) {
    EXPECT_EQ(cricketNumberWords("21"), "Twenty one");
    EXPECT_EQ(cricketNumberWords("99"), "Ninety nine");
    // An empty result stands for digits without words, which is what makes the Number_22 key log
    // bad content.
    EXPECT_EQ(cricketNumberWords("22"), "");
    EXPECT_EQ(cricketKeyColour("Brown"), (Color3B{165, 42, 42}));
    EXPECT_FALSE(cricketKeyColour("A").has_value());
    EXPECT_EQ((*cricketDecoyTints("Orange"))[1], (Color3B{20, 147, 246}));
}

TEST_F(CricketTest, CricketBowlingAndTheHitWindow) {
    ASSERT_NE(openCricket("71"), nullptr);
    ASSERT_TRUE(cricket->contentOk);
    EXPECT_EQ(effectCount("Lets do this worksheet.ogg"), 1);
    // Balls at 4, 8, 12, 16 s; the fourth is the target.
    for (int c = 1; c <= 4; ++c) {
        // Looks 0.05 s either side of each due time: for c = 2 the count is still 1 at 7.95 s and
        // is 2 at 8.05 s.
        Harness::advanceTo(4.0 * c - 0.05);
        EXPECT_EQ(cricket->ballCount, c - 1);
        Harness::advanceTo(4.0 * c + 0.05);
        EXPECT_EQ(cricket->ballCount, c);
        EXPECT_EQ(cricket->ballType == 0, c == 4) << c;
    }
    // From here balls come only from the direct calls below; a timed ball would change the count
    // and the current ball in the middle of a row.
    cricket->unschedule("randomObjGenerator");
    // Window: opens 1.3 s after the ball and closes at 1.8 s; a second tap after a hit does nothing.
    const struct {
        double at;   // after the ball is made
        bool onButton;
        bool judged;
    } rows[] = {{1.2, true, false}, {1.5, false, false}, {1.5, true, true}, {1.9, true, false}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.at);
        // Type 1 is a decoy, so the one judged row shows up as an error rather than a right hit.
        RandomSources::shared().queueInts({1, 0});
        cricket->randomObjGenerator(0);
        Harness::advance(r.at);
        // Read after the wait and just before the tap, so the difference belongs to this tap
        // alone.
        const int before = errors();
        clearEffects();
        tapAt(r.onButton ? hit() : Vec2{600, 600});
        EXPECT_EQ(errors(), before + (r.judged ? 1 : 0));
        EXPECT_EQ(effectCount("Tap Button.ogg"), r.judged ? 1 : 0);
        if (r.judged) {
            tapAt(hit()); // one hit a ball
            EXPECT_EQ(errors(), before + 1);
        }
        // Brings each row to 3 s after its ball (1.2 + 1.8, 1.5 + 1.5), well past the closing at
        // 1.8 s, so no window is left open for the next row.
        Harness::advance(3 - r.at);
    }
}

TEST_F(CricketTest, CricketKeys) {
    const struct {
        const char* key;
        const char* label;
        bool labelShown;
        // Optional in type, but each row must set it: the check below dereferences it without a
        // test.
        std::optional<Color3B> labelColour;
        // For "Odd" the entry's first option, 7, is on the target ball, and decoy 1 shows 54,
        // which the entry doesn't hold. The other rows take decoy 1 from the first option and the
        // target text from the key, or leave it empty for colours.
        const char* targetBall; // text on the target ball
        std::optional<Color3B> targetTint;
        const char* decoy1;
        std::optional<Color3B> tint1;
        const char* decoy2;
    } rows[] = {
        {"Blue", "Blue", true, Color3B{0, 0, 255}, "", Color3B{0, 0, 255}, "Red", Color3B{255, 0, 0}, "Green"},
        {"White", "White", true, Color3B::WHITE, "", Color3B::WHITE, "Blue", Color3B{0, 0, 255}, "Black"},
        {"Odd", "Odd", true, Color3B::WHITE, "7", std::nullopt, "54", std::nullopt, "12"},
        {"Number_21", "Twenty one", true, Color3B::WHITE, "21", std::nullopt, "22", std::nullopt, "20"},
        {"PHONIC_b", "PHONIC_b", false, Color3B::WHITE, "b", std::nullopt, "e", std::nullopt, "i"},
        {"71", "71", true, Color3B::WHITE, "71", std::nullopt, "72", std::nullopt, "70"},
        {"\u0936\u094d\u0930", "\u0936\u094d\u0930", true, Color3B::WHITE, "\u0936\u094d\u0930", std::nullopt,
         "\u0905", std::nullopt, "\u0908"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.key);
        ASSERT_NE(openCricket(r.key), nullptr);
        cricket->unschedule("randomObjGenerator");
        EXPECT_EQ(cricket->targetLabel->getString(), r.label);
        EXPECT_EQ(cricket->targetLabel->isVisible(), r.labelShown);
        EXPECT_EQ(cricket->targetLabel->getColor(), *r.labelColour);
        // Indexed by ball type: 0 is the target, 1 and 2 are the decoys.
        const char* texts[] = {r.targetBall, r.decoy1, r.decoy2};
        for (int type : {1, 2, 0}) {
            // A count of 3 makes the next ball the fourth, hence the target; 0 makes it the first,
            // whose type is drawn from the queue.
            cricket->ballCount = type == 0 ? 3 : 0;
            bowl(type);
            ASSERT_NE(ball(), nullptr);
            EXPECT_EQ(ballText()->getString(), texts[type]) << type;
            if (type == 0 && r.targetTint) {
                EXPECT_EQ(ball()->getColor(), *r.targetTint);
            }
            if (type == 1 && r.tint1) {
                EXPECT_EQ(ball()->getColor(), *r.tint1);
            }
            // Lets 3.45 s pass since the ball was made, so its window is long closed before the
            // next one is bowled.
            Harness::advance(2);
        }
    }
    ASSERT_NE(openCricket("Number_21"), nullptr);
    // 35 is none of the sizes in the entry, which are 60, 50 and 70.
    EXPECT_FLOAT_EQ(cricket->targetLabel->getSystemFontSize(), 35);
    // Digits the words table lacks: logged, the label shows them.
    clearLoggedLines();
    ASSERT_NE(openCricket("Number_22"), nullptr);
    EXPECT_TRUE(logContains("bad content Number_22 in cricket_view.plist: no number words for 22"));
    EXPECT_EQ(cricket->targetLabel->getString(), "22");
    // No entry: logged, nothing is bowled.
    clearLoggedLines();
    ASSERT_NE(openCricket("Nope"), nullptr);
    EXPECT_TRUE(logContains("bad content Nope in cricket_view.plist: no such entry"));
    // Passes 4 s, when the first ball would be due, so a count of 0 means that bowling never
    // began.
    Harness::advance(5);
    EXPECT_EQ(cricket->ballCount, 0);
}

TEST_F(CricketTest, CricketVoiceTimes) {
    // PHONIC_: at 1.5, 7.5, 13.5 ... until the first right hit, then 0.1 s after each right hit.
    ASSERT_NE(openCricket("PHONIC_b"), nullptr);
    cricket->unschedule("randomObjGenerator");
    clearEffects();
    Harness::advanceTo(1.45);
    EXPECT_EQ(effectCount("voice.ogg"), 0);
    Harness::advanceTo(1.55);
    EXPECT_EQ(effectCount("voice.ogg"), 1);
    Harness::advanceTo(7.55);
    EXPECT_EQ(effectCount("voice.ogg"), 2);
    cricket->ballCount = 3;
    bowl(0);
    tapAt(hit());
    // Taken after the tap, so only the voice that follows the hit is counted. 0.15 s covers its
    // 0.1 s delay, and the further 12 s run past 13.5 s, when a repetition would have spoken.
    const int atHit = effectCount("voice.ogg");
    Harness::advance(0.15);
    EXPECT_EQ(effectCount("voice.ogg"), atHit + 1);
    Harness::advance(12);
    EXPECT_EQ(effectCount("voice.ogg"), atHit + 1); // the repetition ended with the hit
    // Others: at 2 s; "Number_" keys say nothing after a hit.
    for (const char* key : {"71", "Number_21"}) {
        SCOPED_TRACE(key);
        ASSERT_NE(openCricket(key), nullptr);
        cricket->unschedule("randomObjGenerator");
        clearEffects();
        Harness::advance(2.1);
        EXPECT_EQ(effectCount("voice.ogg"), 1);
        cricket->ballCount = 3;
        bowl(0);
        tapAt(hit());
        Harness::advance(0.2);
        // "71" speaks once at 2 s and once after the hit, making 2; the "Number_" key stays at 1.
        EXPECT_EQ(effectCount("voice.ogg"), std::string(key) == "71" ? 2 : 1);
    }
}

TEST_F(CricketTest, CricketHitsToTheEnd) {
    ASSERT_NE(openCricket("71"), nullptr);
    cricket->unschedule("randomObjGenerator");
    bowl(1);
    clearEffects();
    tapAt(hit());
    EXPECT_EQ(effectCount("basket ball throw.ogg"), 1);
    EXPECT_EQ(errors(), 1);
    EXPECT_EQ(cricket->stumps->getFileName(), "cricket_bold.png");
    // The wrong sound is pinned between 0.55 s and 0.65 s after the hit, and the stumps are back
    // in their first picture by 1.55 s.
    Harness::advance(0.55);
    EXPECT_EQ(wrongCount(), 0);
    Harness::advance(0.1);
    EXPECT_EQ(wrongCount(), 1);
    Harness::advance(0.9);
    EXPECT_EQ(cricket->stumps->getFileName(), "cricket_stumps.png");
    Harness::advance(1);

    StarCount* overlay = o_cricketStar;
    ASSERT_NE(overlay, nullptr);
    // Bowling on (too slow to bowl during the test): the fifth right hit stops it.
    cricket->schedule([this](float dt) { cricket->randomObjGenerator(dt); }, "randomObjGenerator", 100, Node::kRepeatForever, 0);
    // Each round takes 1.45 + 0.65 + 2 = 4.1 s, so five rounds last 20.5 s, far less than the 100
    // s interval of the timer.
    for (int hitNo = 1; hitNo <= 5; ++hitNo) {
        cricket->ballCount = 3;
        bowl(0);
        clearEffects();
        tapAt(hit());
        EXPECT_EQ(cricket->rightHits, hitNo);
        EXPECT_EQ(effectCount("basket ball ring.ogg"), 1);
        EXPECT_EQ(overlay->isScheduled("start_screen"), hitNo == 5);
        Harness::advance(0.65);
        EXPECT_EQ(praiseCount(), 1);
        Harness::advance(2);
    }
    // This proves something only because the timer was scheduled again before the loop; the one
    // from the opening was removed at the start.
    EXPECT_FALSE(cricket->isScheduled("randomObjGenerator"));
    // Still the single error from the decoy: five right hits add none.
    EXPECT_EQ(errors(), 1);
}
