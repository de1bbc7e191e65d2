// The question popup quiz in its four sceneries: the opening timeline, the deal
// of places, judging, the end, the option labels and malformed content.

#include "games/quiz/New_House_QusAns.h"
#include "games/quiz/new_car_select_answer.h"
#include "games/quiz/new_road_select_answer.h"
#include "games/quiz/new_tijori_select_answer.h"
#include "tests/games/quiz/que_fixture.h"
#include "tests/games/quiz/quiz_fixture.h"

#include "core/overlay/StarCount.h"
#include "core/state/globals.h"
#include "engine/base/log.h"
#include "engine/input/input_harness.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/services/random/random_sources.h"
#include "engine/testing/harness.h"

using namespace engine;
using namespace quiz;
using namespace quiz_testing;

namespace {

constexpr double kFrame = 1.0 / 60;
const std::vector<const char*> kWrong = {"No.ogg", "ohono.ogg", "wrong_ans123.ogg"};
const std::vector<const char*> kPraise = {"perfect.ogg", "Vary_Good.ogg", "Well_Done.ogg"};
constexpr PopupKind kKinds[] = {PopupKind::Car, PopupKind::Safe, PopupKind::River, PopupKind::House};

const char* nameOf(PopupKind k) { return popupScenery(k).sceneName; }

class PopupQuizTest : public QuizTest {
protected:
    PopupQuiz* open(PopupKind kind, const ValueMap& entry, const std::string& name = "Fix") {
        EXPECT_TRUE(writeQueFile(folder / popupScenery(kind).contentFile, name, entry));
        Scene* scene = nullptr;
        switch (kind) {
        case PopupKind::Car: scene = new_car_select_answer::createScene(name.c_str()); break;
        case PopupKind::Safe: scene = new_tijori_select_answer::createScene(name.c_str()); break;
        case PopupKind::River: scene = new_road_select_answer::createScene(name); break;
        case PopupKind::House: scene = New_House_QusAns::createScene(name.c_str()); break;
        }
        return dynamic_cast<PopupQuiz*>(run(scene));
    }
    // Options 1..3 at x 150, 350, 550 (or as given) dealt to places 2, 1, 0.
    static void dealReversed() { RandomSources::shared().queueRaw32({0, 1}); }
    static ValueMap threeOptions(int right, float x1 = 150, float x2 = 350, float x3 = 550) {
        ValueMap e = queEntry(3, 3, right);
        ValueMap& a = e.find("Answer")->mapRef();
        const float xs[] = {x1, x2, x3};
        for (int i = 0; i < 3; ++i) a.set("Option" + std::to_string(i + 1), Value(queOption(i + 1, xs[i], 150)));
        return e;
    }
    static void tap(float x) { InputHarness::tapNow({x, 150}); }
};

} // namespace

TEST_F(PopupQuizTest, OpeningTimeline) {
    for (PopupKind kind : kKinds) {
        SCOPED_TRACE(nameOf(kind));
        SetUp();
        RandomSources::shared().queueRaw32({5, 7, 2}); // order 2, 0, 3, 1
        PopupQuiz* q = open(kind, queEntry(3, 4, 2));
        ASSERT_NE(q, nullptr);
        ASSERT_TRUE(q->hasQuestion());
        ASSERT_EQ(q->options.size(), 4u);
        const std::array<int, 4> order = {q->order[0], q->order[1], q->order[2], q->order[3]};
        EXPECT_EQ(order, (std::array<int, 4>{2, 0, 3, 1}));
        // Each option sits on the place of option order[i].
        for (size_t i = 0; i < 4; ++i) EXPECT_EQ(q->options[i]->getPosition(), q->places[static_cast<size_t>(order[i])]);

        // Panels rise from 0.2 s, 0.2 s apart, each with its sound.
        for (int k = 1; k <= 3; ++k) {
            advanceTo(0.2 * k - kFrame);
            EXPECT_EQ(effectCount("EntrySFX.ogg"), k - 1) << k;
            advanceTo(0.2 * k + kFrame);
            EXPECT_EQ(effectCount("EntrySFX.ogg"), k) << k;
        }
        // Option pops: car and safe in number order from 0.8 s; river and house in
        // dealt order from 1.0 s (Ans_Entry at 0.8 s).
        const bool dealt = kind == PopupKind::River || kind == PopupKind::House;
        for (int i = 0; i < 4; ++i) {
            const size_t option = dealt ? static_cast<size_t>(order[static_cast<size_t>(i)]) : static_cast<size_t>(i);
            const double start = (dealt ? 1.0 : 0.8) + 0.2 * i;
            advanceTo(start - kFrame);
            EXPECT_EQ(q->options[option]->getScaleX(), 0) << i;
            advanceTo(start + 2 * kFrame);
            EXPECT_GT(q->options[option]->getScaleX(), 0) << i;
        }
        if (kind == PopupKind::House) {
            Node* board = q->questionParent;
            EXPECT_EQ(q->questionLabel->getParent(), board);
            // The board is flat for a second, then grows in 0.5 s with the question on it.
            SetUp();
            PopupQuiz* h = open(kind, queEntry(3, 4, 2));
            advanceTo(0.99);
            EXPECT_EQ(h->questionParent->getScaleY(), 0);
            advanceTo(1.55);
            EXPECT_FLOAT_EQ(h->questionParent->getScaleY(), h->scale.sy);
        }
    }
}

TEST_F(PopupQuizTest, JudgingByTheRightTagOnly) {
    for (PopupKind kind : kKinds) {
        SCOPED_TRACE(nameOf(kind));
        SetUp();
        dealReversed(); // option 1 at 550, option 2 (right) at 350, option 3 at 150
        PopupQuiz* q = open(kind, threeOptions(2));
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(q->options[1]->getTag(), kRightTag);
        EXPECT_EQ(q->options[0]->getTag(), 1);
        EXPECT_EQ(q->options[1]->getPositionX(), 350);
        // Still popping: nothing happens.
        advanceTo(0.2);
        tap(150);
        tap(350);
        advanceTo(0.5);
        EXPECT_EQ(_errors, 0);
        EXPECT_EQ(effectCount(kWrong) + effectCount(kPraise), 0);
        EXPECT_LE(q->options[2]->getNumberOfRunningActions(), 1u); // no bounce, at most its pop

        // Popped: a wrong tap counts once, its bounce (0.4 s) ignores a second tap.
        advanceTo(2.0);
        tap(150);
        tap(150);
        advanceTo(2.2);
        tap(150);
        advanceTo(2.5);
        EXPECT_EQ(_errors, 1);
        EXPECT_EQ(effectCount(kWrong), 1);
        // The right option wins wherever it was dealt.
        tap(350);
        advanceTo(2.5 + 1.1);
        EXPECT_TRUE(q->overlay->isScheduled("start_screen"));
        EXPECT_EQ(effectCount(kPraise), 1);
    }
}

TEST_F(PopupQuizTest, OneTapOnTwoWrongOptions) {
    struct Case {
        PopupKind kind;
        int errorsAtTap;     // right after the tap
        double voiceAfter;   // when the one wrong voice plays (a frame or 0.1 s)
        int errorsAfter;
        bool sad;
        bool stopsEffects;
    } cases[] = {
        {PopupKind::Car, 2, kFrame, 2, true, true},
        {PopupKind::Safe, 2, 0.1, 2, true, false},
        {PopupKind::River, 0, kFrame, 1, false, false},
        {PopupKind::House, 0, 0.1, 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(nameOf(c.kind));
        SetUp();
        dealReversed(); // options 1 and 3 both at 150, the right one at 350
        PopupQuiz* q = open(c.kind, threeOptions(2, 150, 350, 150));
        ASSERT_NE(q, nullptr);
        advanceTo(2.0);
        const int stops = stopAllCount();
        tap(150);
        EXPECT_EQ(_errors, c.errorsAtTap);
        EXPECT_EQ(q->overlay->isScheduled("sad"), c.sad);
        EXPECT_EQ(effectCount(kWrong), 0);
        Harness::step(1);
        EXPECT_EQ(effectCount(kWrong), c.voiceAfter > kFrame ? 0 : 1);
        advanceTo(2.0 + 0.1 + 2 * kFrame);
        EXPECT_EQ(effectCount(kWrong), 1);
        EXPECT_EQ(_errors, c.errorsAfter);
        EXPECT_EQ(stopAllCount() > stops, c.stopsEffects);
    }

    // House: two wrong taps 0.05 s apart count once, 0.1 s after the later one.
    SetUp();
    dealReversed();
    open(PopupKind::House, threeOptions(2));
    advanceTo(2.0);
    tap(150);
    advanceTo(2.05);
    tap(550);
    advanceTo(2.14);
    EXPECT_EQ(_errors, 0);
    advanceTo(2.05 + 0.1 + kFrame);
    EXPECT_EQ(_errors, 1);
    EXPECT_EQ(effectCount(kWrong), 1);
}

TEST_F(PopupQuizTest, TheEndComesOnceAfterTheLastRightTap) {
    struct Case {
        PopupKind kind;
        double endAfter; // seconds from the right tap to call_level_complete
    } cases[] = {{PopupKind::Car, 1.0}, {PopupKind::Safe, 1.0}, {PopupKind::River, 0}, {PopupKind::House, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(nameOf(c.kind));
        SetUp();
        dealReversed();
        PopupQuiz* q = open(c.kind, threeOptions(2));
        ASSERT_NE(q, nullptr);
        StarCount* overlay = q->overlay;
        advanceTo(2.0);
        tap(350);
        EXPECT_EQ(overlay->isScheduled("start_screen"), c.endAfter == 0);
        if (c.endAfter > 0) {
            // The game ended at the right tap: a second one 0.6 s later is not judged and
            // the overlay's end still comes 1 s after the first.
            advanceTo(2.6);
            tap(350);
            advanceTo(3.0 + kFrame);
        }
        EXPECT_TRUE(overlay->isScheduled("start_screen"));
        const double ended = sinceStart();
        advanceTo(ended + 3.5 - 2 * kFrame);
        EXPECT_FALSE(overlay->resultShown());
        advanceTo(ended + 3.5 + kFrame);
        EXPECT_TRUE(overlay->resultShown());

        // The scene's end step under the result screen (a late right tap) ends nothing again.
        clearLoggedLines();
        advanceTo(ended + 4.0);
        q->call_star();
        advanceTo(ended + 8.0);
        EXPECT_TRUE(logContains("call_level_complete after the end began; ignored"));
        EXPECT_FALSE(overlay->isScheduled("start_screen"));
    }
}

TEST_F(PopupQuizTest, OptionLabels) {
    struct Case {
        PopupKind kind;
        Color3B colour;   // the fixture's label reads (0, 255, 0)
        float lower;      // below the panel's centre
        Size box;
        bool popped;
        bool tagged;
    } cases[] = {
        {PopupKind::Car, Color3B::YELLOW, 0, {180, 0}, true, true},
        {PopupKind::Safe, Color3B::GREEN, 80, {140, 100}, true, true},
        {PopupKind::River, Color3B::GREEN, 0, {0, 0}, true, true},
        {PopupKind::House, Color3B::GREEN, 0, {0, 0}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(nameOf(c.kind));
        SetUp();
        PopupQuiz* q = open(c.kind, queEntry(3, 3, 1));
        ASSERT_NE(q, nullptr);
        Label* l = q->optionLabels[1];
        EXPECT_EQ(l->getParent(), q->options[1]);
        EXPECT_EQ(l->getColor(), c.colour);
        EXPECT_EQ(l->getDimensions(), c.box);
        EXPECT_EQ(l->getScaleX() == 0, c.popped);
        EXPECT_EQ(l->getTag() == 2, c.tagged);
        // Centred by the panel of the option's number, or (house) by the option itself.
        const Size box = (c.kind == PopupKind::House ? q->options[1] : q->panels[1])->getContentSize();
        EXPECT_EQ(l->getPosition(), Vec2(box.width / 2, box.height / 2 - c.lower));
        EXPECT_EQ(l->getSystemFontName(), "cars.ttf");
    }

    // The river's font rule, on the entry name itself.
    struct Font {
        const char* name;
        bool hindiRule;
        const char* font;
    } fonts[] = {{"hindi_word1", true, "arial.ttf"}, {"hindi_word", true, "arial.ttf"},
                 {"xhindi_word", true, "cars.ttf"},  {"Hindi_word1", true, "cars.ttf"},
                 {"hindi_wor", true, "cars.ttf"},    {"hindi_word1", false, "cars.ttf"}};
    for (const Font& f : fonts) EXPECT_STREQ(optionLabelFont(f.name, f.hindiRule), f.font) << f.name;
    SetUp();
    PopupQuiz* river = open(PopupKind::River, queEntry(3, 3, 1), "hindi_word1");
    ASSERT_NE(river, nullptr);
    EXPECT_EQ(river->optionLabels[0]->getSystemFontName(), "arial.ttf");
}

TEST_F(PopupQuizTest, FewerPanelsThanOptionsCentreTheLabelOnTheOption) {
    clearLoggedLines();
    PopupQuiz* q = open(PopupKind::Car, queEntry(2, 3, 1));
    ASSERT_NE(q, nullptr);
    ASSERT_EQ(q->options.size(), 3u);
    const Size own = q->options[2]->getContentSize();
    EXPECT_EQ(q->optionLabels[2]->getPosition(), Vec2(own.width / 2, own.height / 2));
    EXPECT_TRUE(logContains("3 options but 2 panels"));
}

TEST_F(PopupQuizTest, MalformedContentShowsTheSceneryWithoutAQuestion) {
    ValueMap broken = queEntry(3, 3, 1);
    broken.find("Answer")->mapRef().erase("Option2");
    for (PopupKind kind : kKinds) {
        SCOPED_TRACE(nameOf(kind));
        SetUp();
        clearLoggedLines();
        PopupQuiz* q = open(kind, broken);
        ASSERT_NE(q, nullptr);
        EXPECT_FALSE(q->hasQuestion());
        EXPECT_TRUE(q->options.empty());
        EXPECT_EQ(q->questionLabel, nullptr);
        EXPECT_FALSE(q->sceneryPictures.empty());
        EXPECT_NE(q->overlay, nullptr);
        EXPECT_TRUE(logContains("Option2"));
        tap(350);
        Harness::step(2);
        EXPECT_EQ(_errors, 0);
    }
    // An entry name the file does not hold: the same.
    SetUp();
    ASSERT_TRUE(writeQueFile(folder / "New_CarQueAns.plist", "Fix", queEntry(3, 3, 1)));
    auto* q = dynamic_cast<PopupQuiz*>(run(new_car_select_answer::createScene("Nothing_Here")));
    ASSERT_NE(q, nullptr);
    EXPECT_FALSE(q->hasQuestion());
}

TEST_F(PopupQuizTest, TheSceneForgetsItsOverlayGlobal) {
    struct Case {
        PopupKind kind;
        StarCount** global;
    } cases[] = {{PopupKind::Car, &new_carStar},
                 {PopupKind::Safe, &New_candyStar},
                 {PopupKind::River, &New_roadStar},
                 {PopupKind::House, &New_HouseStar}};
    for (const Case& c : cases) {
        SCOPED_TRACE(nameOf(c.kind));
        SetUp();
        PopupQuiz* q = open(c.kind, queEntry(3, 3, 1));
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(*c.global, q->overlay);
        EXPECT_EQ(Harness::runningSceneName(), nameOf(c.kind));
        run(Scene::create());
        Harness::step(2);
        EXPECT_EQ(*c.global, nullptr);
    }
}
