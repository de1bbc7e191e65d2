// Comparing two picture groups: the reader and its checks, the dealt start
// slots, drops on the right box, the other box and nowhere, a run of patterns,
// the hand and a cancelled drag; the shipped file against the catalogue.

#include "games/quiz/New_Small_Big.h"
#include "tests/games/quiz/catalogue_keys.h"
#include "tests/games/quiz/quiz_fixture.h"

#include "core/overlay/StarCount.h"
#include "core/result/LevelCompleted.h"
#include "core/state/globals.h"
#include "engine/base/log.h"
#include "engine/input/input_harness.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/services/plist/plist_file.h"
#include "engine/services/random/random_sources.h"
#include "engine/services/value/value.h"
#include "engine/testing/harness.h"

#include <functional>

using namespace engine;
using namespace quiz;

namespace {

// One refused drop plays one of these three voices, so the tests count them as a group and do not
// depend on which one came up.
const std::vector<const char*> kWrong = {"No.ogg", "ohono.ogg", "wrong_ans123.ogg"};

// Builds one side's dictionary. Picture i lies at x0 + 40 * i on the line y = 380, so with x0 =
// 300 the second picture is at (380, 380), the point the reader test expects in left.items[1].
ValueMap group(const char* nameKey, int n, float x0) {
    ValueMap g;
    g.set(nameKey, "quiz_apple.png");
    g.set("scale", 0.5);
    ValueMap xs, ys;
    for (int i = 1; i <= n; ++i) {
        xs.set("Item" + std::to_string(i) + "_x", static_cast<double>(x0 + 40 * i));
        ys.set("Item" + std::to_string(i) + "_y", 380.0);
    }
    g.set("PositionX", Value(std::move(xs)));
    g.set("PositionY", Value(std::move(ys)));
    return g;
}

// A pattern that passes the reader's checks: each maximum equals the number of positions its group
// holds. A test that needs a broken pattern changes this one afterwards, so keep the two in step
// when adding a field.
ValueMap pattern(int left = 2, int right = 5) {
    ValueMap p;
    ValueMap t;
    t.set("text1", "Few");
    t.set("text2", "Many");
    p.set("panel_text", Value(std::move(t)));
    p.set("font_size", 40);
    p.set("maxleft", left);
    p.set("maxright", right);
    p.set("left_image_data", Value(group("left_image_name", left, 300)));
    p.set("right_image_data", Value(group("right_image_name", right, 640)));
    return p;
}

class SmallBigTest : public QuizTest {
protected:
    // Puts the same pattern under every key and has to run before open. ASSERT_TRUE returns from
    // this helper only: after a failed write the calling test still goes on.
    void writeContent(const ValueMap& p, const std::vector<std::string>& keys = {"A", "B", "C"}) {
        ValueMap root;
        for (const std::string& k : keys) root.set(k, Value(p));
        ASSERT_TRUE(writePlist(Value(std::move(root)), folder / "New_Small_Big.plist"));
    }
    // The single queued draw decides which start slot answer 1 gets, so it is queued before the
    // scene is created. The result is null when the scene is not a New_Small_Big, which is why
    // callers check it first.
    New_Small_Big* open(std::vector<std::string> keys, int bit) {
        RandomSources::shared().queueInts({bit});
        return dynamic_cast<New_Small_Big*>(
            run(New_Small_Big::createScene(keys.data(), 0, static_cast<int>(keys.size()))));
    }
    // Finds the scene on show now. A run replaces the scene after each pattern, so the pointer
    // from open serves the first pattern only. Null when nothing runs, the scene is empty or its
    // first child has another type.
    static New_Small_Big* running() {
        Scene* s = Director::getInstance()->getRunningScene();
        return s && s->getChildrenCount() ? dynamic_cast<New_Small_Big*>(s->getChildren().front()) : nullptr;
    }
    // Starts at the answer's present position, so it also works after a refused drop has sent the
    // answer back. The index is zero-based: 0 is answer 1.
    static void dropOn(New_Small_Big* s, int answer, Vec2 to) {
        InputHarness::dragNow({s->answers[static_cast<size_t>(answer)]->getPosition(), to});
    }
};

} // namespace

TEST_F(SmallBigTest, ReaderChecksEveryKeyAndLimit) {
    ValueMap root;
    root.set("ok", Value(pattern()));
    const SmallBigRead ok = readSmallBig(Value(root), "ok");
    ASSERT_TRUE(ok.data) << ok.problem;
    EXPECT_EQ(ok.data->texts[1], "Many");
    EXPECT_EQ(ok.data->right.items.size(), 5u);
    EXPECT_EQ(ok.data->left.items[1], Vec2(380, 380));

    using Change = std::function<void(ValueMap&)>;
    struct Case {
        const char* what;
        Change change;
    } cases[] = {
        {"no answers", [](ValueMap& p) { p.erase("panel_text"); }},
        {"font size text", [](ValueMap& p) { p.set("font_size", "big"); }},
        {"group not a dictionary", [](ValueMap& p) { p.set("left_image_data", 3); }},
        {"21 pictures", [](ValueMap& p) {
             // The count and the positions both go up to 21, so no position is missing and only
             // the number of pictures can be refused.
             p.set("maxright", 21);
             p.set("right_image_data", Value(group("right_image_name", 21, 0)));
         }},
        {"a missing position", [](ValueMap& p) {
             // The group still holds Item1 and Item2 only, so a count of 3 asks for an Item3 that
             // is not there.
             p.set("maxleft", 3);
         }},
        {"no picture name", [](ValueMap& p) { p.find("left_image_data")->mapRef().erase("left_image_name"); }},
    };
    // Every case starts from a fresh valid pattern and spoils one thing, so a refusal can only
    // come from that change. A refusal has to bring a problem text as well as no data.
    for (const Case& c : cases) {
        ValueMap p = pattern();
        c.change(p);
        ValueMap r;
        r.set("k", Value(std::move(p)));
        const SmallBigRead read = readSmallBig(Value(r), "k");
        EXPECT_FALSE(read.data) << c.what;
        EXPECT_FALSE(read.problem.empty()) << c.what;
    }
    EXPECT_FALSE(readSmallBig(Value(root), "missing").data);

    // A missing pattern: the scene without groups or answers, logged; Done still ends it.
    writeContent(pattern());
    clearLoggedLines();
    New_Small_Big* s = open({"nothing"}, 1);
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(s->data);
    EXPECT_EQ(s->answers[0], nullptr);
    EXPECT_TRUE(logContains("pattern \"nothing\""));

    // A run of more than 50 keys keeps 50.
    std::vector<std::string> many(60, "A");
    open(many, 1);
    EXPECT_EQ(patternCount, 50);
    EXPECT_EQ(tepmKey[49], "A");
}

TEST_F(SmallBigTest, AnswerOneBelongsToTheLeftBoxWhereverItStarts) {
    writeContent(pattern());
    // Draw 1 starts answer 1 on the left with tag 1, draw 0 on the right with tag 2. The left box
    // takes the same tag in both cases, so equal tags pair them wherever the answer starts.
    struct Case {
        int bit;
        Vec2 answer1At;
        int tag1;
    } cases[] = {{1, {345, 60}, 1}, {0, {685, 60}, 2}};
    for (const Case& c : cases) {
        // The checks below expect counts from zero in each round, such as _errors 0 and then 1, so
        // nothing of the first case may carry over into the second.
        SetUp();
        writeContent(pattern());
        New_Small_Big* s = open({"A"}, c.bit);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->answers[0]->getPosition(), c.answer1At);
        EXPECT_EQ(s->answers[0]->getTag(), c.tag1);
        EXPECT_EQ(s->dropBoxes[0]->getTag(), c.tag1);
        EXPECT_EQ(s->dropBoxes[0]->getPosition(), Vec2(327, 560));
        EXPECT_FLOAT_EQ(s->dropBoxes[0]->getScaleX(), 0.8f);
        // Not yet grown: cannot be picked.
        advanceTo(0.5);
        dropOn(s, 0, {327, 560});
        EXPECT_EQ(s->rightDrops, 0);
        advanceTo(2.5);
        // Nowhere: a wrong voice, nothing counted, back to the start.
        dropOn(s, 0, {512, 300});
        EXPECT_EQ(_errors, 0);
        // A miss and a wrong box sound alike but are judged differently: only the wrong box raises
        // _errors and schedules "sad".
        EXPECT_EQ(effectCount(kWrong), 1);
        EXPECT_FALSE(New_Small_BigStar->isScheduled("sad"));
        EXPECT_EQ(s->answers[0]->getPosition(), c.answer1At);
        // The other box: +1 and sad.
        dropOn(s, 0, {678, 560});
        EXPECT_EQ(_errors, 1);
        EXPECT_TRUE(New_Small_BigStar->isScheduled("sad"));
        // Cancelled: back, no voice, no error.
        InputHarness::pressNow(0, s->answers[0]->getPosition());
        InputHarness::moveNow(0, {400, 400});
        InputHarness::cancelNow(0, {400, 400});
        EXPECT_EQ(s->answers[0]->getPosition(), c.answer1At);
        // Still two voices, one from the miss and one from the other box; the cancelled drag added
        // none.
        EXPECT_EQ(effectCount(kWrong), 2);
        // The left box: placed.
        dropOn(s, 0, {327, 560});
        EXPECT_EQ(s->answers[0]->getOpacity(), 250);
        EXPECT_EQ(s->rightDrops, 1);
    }
}

TEST_F(SmallBigTest, ARunOfPatternsRatesItsLastOne) {
    writeContent(pattern());
    New_Small_Big* s = open({"A", "B", "C"}, 1);
    EXPECT_EQ(s->hand->getLocalZOrder(), 500);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        s = running();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(patternIndex, i);
        if (i > 0) {
            EXPECT_EQ(s->hand->getLocalZOrder(), -1000); // the hand on the first pattern only
        }
        // The times 2.5, 2.95 and 3.1 are used again for each pattern, so the moment they count
        // from moves to the start of this one.
        startedAt = Harness::now();
        advanceTo(2.5);
        if (i == 0) dropOn(s, 0, s->dropBoxes[1]->getPosition()); // wrong, first pattern only
        // Only the first pattern's draw was queued, so the start slots of the later ones are not
        // known here. Dropping by index on the boxes' own positions works for either deal.
        dropOn(s, 0, s->dropBoxes[0]->getPosition());
        dropOn(s, 1, s->dropBoxes[1]->getPosition());
        if (i < 2) {
            // The last right drop falls at 2.5 s. The scene must still stand 0.45 s later and be
            // replaced by 0.6 s. The third pattern has no successor and skips this.
            advanceTo(2.95);
            EXPECT_EQ(running(), s);
            advanceTo(3.1);
            EXPECT_NE(running(), s);
        }
    }
    EXPECT_TRUE(New_Small_BigStar->isScheduled("start_screen"));
    Harness::advance(3.6);
    ASSERT_NE(level_complete, nullptr);
    // Five stars despite the wrong drop on the first pattern: the errors of earlier patterns do
    // not reach the rating.
    EXPECT_EQ(level_complete->starCount, 5);
}

TEST_F(SmallBigTest, TheShippedFileAnswersEveryCatalogueKey) {
    const Value root = readPlist(std::string(LUMAKIN_TEST_BUILD_ASSETS) + "/New_Small_Big.plist");
    const std::set<std::string> keys = quiz_testing::catalogueKeysOf("New_Small_Big");
    // The fixed number keeps an empty or shortened catalogue from passing with little to check. It
    // has to change together with the catalogue.
    EXPECT_EQ(keys.size(), 49u);
    EXPECT_EQ(quiz_testing::contentProblems(keys,
                                            [&](const std::string& k) {
                                                const SmallBigRead r = readSmallBig(root, k);
                                                return r.data ? std::string() : r.problem;
                                            }),
              "");
}
