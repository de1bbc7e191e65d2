// The small letter crayon sheet: the guide point table, the shipped content and
// its pictures, the backdrop, the touch rules on "a", the arrows, the completion,
// and what bad content builds.

#include "tests/tracing/crayon/crayon_fixture.h"

#include "core/overlay/StarCount.h"
#include "core/result/LevelCompleted.h"
#include "core/screen/voices.h"
#include "core/state/globals.h"
#include "engine/base/log.h"
#include "engine/render/draw_node.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/services/audio/audio_engine.h"
#include "engine/services/plist/plist_file.h"
#include "engine/testing/harness.h"
#include "engine/visuals/particle_system.h"
#include "tracing/crayon/Small_Alphabet_Tracing.h"
#include "tracing/crayon/kit/crayon_kit.h"
#include "tracing/crayon/small_content.h"
#include "tracing/crayon/small_points.h"

#include <cairo.h>

#include <cmath>
#include <functional>

using namespace engine;

namespace {

using Sheet = Small_Alphabet_Tracing;

// Crayon i counts from 0, so crayonAt(3) is 95 + 360 = 455 across. The point is where the finger
// goes, not the position of the crayon's node, whose y is 95.
Vec2 crayonAt(int i) { return {95.0f + 120.0f * static_cast<float>(i), 70}; }

// An entry for the letter "c" (16 points) in one part.
ValueMap cEntry() {
    // `arrows` stays empty, so the entry is valid and has no arrows. Tests change a copy of it,
    // which leaves the changed field as the only cause of a different outcome.
    ValueMap arrows, e;
    e.set("isLabel", Value(false));
    e.set("Letter_Name", Value("CrayonSmall_c.png"));
    e.set("POS_X", Value(520));
    e.set("POS_Y", Value(410));
    e.set("SCALE_X", Value(1.0));
    e.set("SCALE_Y", Value(1.0));
    e.set("Total_Parts", Value(1));
    e.set("Sound", Value("Small_c.ogg"));
    e.set("Font_Size", Value(200));
    // The End values are point indexes from 0, so a single part over 16 points has to end on 15.
    e.set("End_1", Value(15));
    e.set("Arrow", Value(arrows));
    return e;
}

// Only the hiding point differs between arrows. It is an index from 0, so for "c" the values 0 to
// 15 are points and 16 is not.
Value arrowEntry(int hide) {
    ValueMap a;
    a.set("Image", Value("crayon_arrow.png"));
    a.set("Pos_X", Value(600));
    a.set("Pos_Y", Value(500));
    a.set("Scale_X", Value(1.0));
    a.set("Scale_Y", Value(1.0));
    a.set("Rotation", Value(30));
    a.set("Hide", Value(hide));
    return Value(a);
}

// `key` is the name the entry is stored under. Storing it under another name than the one opened
// gives a file without the wanted entry.
std::string fileWith(const ValueMap& entry, const std::string& key = "c") {
    ValueMap root;
    root.set(key, Value(entry));
    return plistToXml(Value(root));
}

int discs(const DrawNode* node) {
    int n = 0;
    // The comparison adds 1 for a dot and 0 for any other primitive.
    for (const DrawPrimitive& p : node->primitives()) n += p.type == DrawPrimitive::Type::Dot;
    return n;
}

// Holds the sheet last opened. Opening another replaces the scene, so dots, trails and other nodes
// taken from the earlier sheet must not be used after that.
class SmallTest : public CrayonTest {
protected:
    // The result is null when the scene has no layer or its first child is of another type, so
    // tests assert on it before using `sheet`.
    Sheet* open(const std::string& key, int bg = 1) { return sheet = run<Sheet>(Sheet::createScene(key.c_str(), bg)); }
    Sheet* openFixture(const ValueMap& entry, const std::string& key = "c") {
        // The file has to be in place first, because the sheet reads its entry while it is being
        // built.
        useContent(kSmallContentFile, fileWith(entry, key));
        return open(key);
    }
    // The index is not checked. A sheet refused for bad content has no dots, so this may be called
    // only when parts were built.
    [[nodiscard]] Vec2 dotAt(int d) const { return sheet->guideDots[static_cast<size_t>(d)]->getPosition(); }
    [[nodiscard]] Sprite* dot(int d) const { return sheet->guideDots[static_cast<size_t>(d)]; }
    // One touch from the start dot `from` over each dot to `to`, then lifted unless `lift` is false.
    void trace(int from, int to, bool lift = true) {
        down(dotAt(from));
        // The first move stays on the start dot. With `lift` false the finger is still down
        // afterwards, and the test can go on moving the same touch.
        for (int d = from; d <= to; ++d) move(dotAt(d));
        if (lift) up(dotAt(to));
    }
    [[nodiscard]] static size_t lastCall(const std::string& file) {
        const auto& calls = AudioEngine::getInstance().calls();
        // The test comes before the decrement, so the unsigned index stops at 0 without wrapping:
        // three calls are visited as 2, 1, 0, and an empty list is not entered.
        for (size_t i = calls.size(); i-- > 0;)
            if (calls[i].file == file) return i;
        return std::string::npos;
    }

    Sheet* sheet = nullptr;
};

} // namespace

TEST_F(SmallTest, GuidePointTable) {
    const struct {
        const char* key;
        size_t count;
    } cases[] = {{"a", 26}, {"w", 36}, {"i", 11}, {"l", 11}, {"A", 0}, {"aa", 0}, {"", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // A key without points still opens a sheet, only with an empty table. Capitals, longer
        // strings and the empty string are such keys.
        ASSERT_NE(open(c.key), nullptr);
        EXPECT_EQ(sheet->guidePoints.size(), c.count);
    }
    ASSERT_NE(open("a"), nullptr);
    EXPECT_EQ(sheet->guidePoints.front(), Vec2(641, 525));
    EXPECT_EQ(sheet->guidePoints.back(), Vec2(659, 290));
    size_t all = 0;
    for (char k = 'a'; k <= 'z'; ++k) all += smallLetterPoints(std::string(1, k)).size();
    EXPECT_EQ(all, 609u);

    // On a window of twice the design size every point doubles.
    Director::getInstance()->overrideWinSize({2048, 1536});
    // The sheet is opened again so that it is built at the new size: (641, 525) becomes (1282,
    // 1050).
    ASSERT_NE(open("a"), nullptr);
    EXPECT_EQ(sheet->guidePoints.front(), Vec2(1282, 1050));
    EXPECT_EQ(sheet->guidePoints.back(), Vec2(1318, 580));
}

// Every shipped entry ends its parts at the breaks, and each guide point lies on its letter picture.
TEST_F(SmallTest, ShippedContent) {
    // The shipped file is read by its full path, so fixture content cannot stand in front of it.
    const Value root = readPlist(std::string(LUMAKIN_TEST_ASSETS) + "/" + kSmallContentFile);
    ASSERT_TRUE(root.isMap());
    // With 26 entries in all and each of a to z read below, there is no room for a stray key.
    EXPECT_EQ(root.size(), 26u);
    const struct {
        const char* key;
        std::vector<int> ends;
    } named[] = {{"a", {18, 25}}, {"c", {15}}, {"k", {8, 16, 24}}, {"m", {7, 21, 34}}};
    for (const auto& n : named) {
        std::string reason;
        // The number of points is passed in because the last End must be the last point. On a
        // refusal `reason` tells why, and the assertion prints it.
        const auto e = readSmallEntry(root, n.key, static_cast<int>(smallLetterPoints(n.key).size()), reason);
        ASSERT_TRUE(e) << reason;
        EXPECT_EQ(e->ends, n.ends) << n.key;
    }
    for (char k = 'a'; k <= 'z'; ++k) {
        const std::string key(1, k);
        SCOPED_TRACE(key);
        const auto points = smallLetterPoints(key);
        std::string reason;
        const auto e = readSmallEntry(root, key, static_cast<int>(points.size()), reason);
        ASSERT_TRUE(e) << reason;
        // The break table holds the last point of each part except the final one, which is added
        // here. For "a" that is 18, and then 26 - 1 = 25.
        std::vector<int> ends(smallLetterBreaks(key).begin(), smallLetterBreaks(key).end());
        ends.push_back(static_cast<int>(points.size()) - 1);
        EXPECT_EQ(e->ends, ends);
        EXPECT_FALSE(e->isLabel);
        EXPECT_EQ(e->letterName, "CrayonSmall_" + key + ".png");
        EXPECT_EQ(e->sound, "Small_" + key + ".ogg");
        EXPECT_EQ(e->fontSize, 200);
        ASSERT_EQ(e->arrows.size(), ends.size());
        for (size_t j = 0; j < ends.size(); ++j) {
            // A part begins one past the end of the part before. For "a" the second part starts at
            // 18 + 1 = 19, so its arrow lies on point 19 and hides at point 20.
            const int first = j == 0 ? 0 : ends[j - 1] + 1;
            EXPECT_EQ(e->arrows[j].picture, "crayon_arrow.png");
            EXPECT_EQ(e->arrows[j].at, Vec2(static_cast<float>(points[static_cast<size_t>(first)].x),
                                            static_cast<float>(points[static_cast<size_t>(first)].y)));
            EXPECT_EQ(e->arrows[j].hide, first + 1);
        }
        const std::string file = std::string(LUMAKIN_TEST_BUILD_ASSETS) + "/" + e->letterName;
        cairo_surface_t* png = cairo_image_surface_create_from_png(file.c_str());
        // Cairo reports a file it cannot read through the surface's status, not by a null pointer,
        // so this is checked before the size is used.
        ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS) << file;
        const int w = cairo_image_surface_get_width(png), h = cairo_image_surface_get_height(png);
        for (size_t i = 0; i < points.size(); ++i) {
            // Turns a guide point into a pixel column, taking the picture as centred on its
            // position at scale 1. A point straight above or below the centre lands in column w /
            // 2.
            const int x = static_cast<int>(std::lround(points[i].x - e->position.x + w / 2.0f));
            // Design y grows upwards and picture rows grow downwards, hence the subtraction. In a
            // picture 200 high, a point 10 above the centre is in row 90.
            const int y = static_cast<int>(std::lround(h / 2.0f - (points[i].y - e->position.y)));
            // This has to be fatal, since the next step reads the pixel memory at x and y.
            ASSERT_TRUE(x >= 0 && y >= 0 && x < w && y < h) << i;
            // Rows are a stride apart, which may be more than 4 * w bytes. A pixel has four bytes,
            // and in cairo's ARGB32 on a little-endian machine the alpha is the last of them.
            const unsigned char alpha =
                cairo_image_surface_get_data(png)[y * cairo_image_surface_get_stride(png) + 4 * x + 3];
            // More than half opaque, so a point on a faint edge of the letter fails as well as one
            // beside it.
            EXPECT_GT(alpha, 128) << "point " << i;
        }
        cairo_surface_destroy(png);
    }
}

TEST_F(SmallTest, BackgroundsStripesAndBoard) {
    const struct {
        int bg;
        const char* picture;
        // True where the stripes and the board are scaled to 0. Only 2 and 3 are such backgrounds;
        // 0 and 4 give the same sheet as 1.
        bool plain;
    } cases[] = {{2, "JigsawBg.png", true}, {3, "A_BG.png", true}, {0, "Line Tracing_Bg_kor.png", false},
                 {1, "Line Tracing_Bg_kor.png", false}, {4, "Line Tracing_Bg_kor.png", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bg);
        ASSERT_NE(open("a", c.bg), nullptr);
        EXPECT_EQ(sheet->background->getFileName(), c.picture);
        EXPECT_EQ(sheet->background->getParent(), sheet->backdrop);
        for (Sprite* s : sheet->stripes) {
            EXPECT_EQ(s->getFileName(), "Fill_Blank_stripe.png");
            EXPECT_FLOAT_EQ(s->getScaleX(), c.plain ? 0 : 1);
        }
        EXPECT_EQ(sheet->board->getFileName(), "Puzzle_Bigbg.png");
        EXPECT_EQ(sheet->board->getPosition(), Vec2(512, 430));
        EXPECT_EQ(sheet->board->getLocalZOrder(), 1);
        EXPECT_FLOAT_EQ(sheet->board->getScaleX(), c.plain ? 0 : 1);
    }
    // The stripes scroll from where the sheet opens; the time is from the first frame.
    ASSERT_NE(open("a", 1), nullptr);
    // The two stripes start 1024 units apart and keep that distance while they move right by 512
    // units in 6.5 s.
    EXPECT_EQ(sheet->stripes[0]->getPosition(), Vec2(512, 458));
    EXPECT_EQ(sheet->stripes[1]->getPosition(), Vec2(-512, 458));
    Harness::advance(6.5);
    EXPECT_NEAR(sheet->stripes[0]->getPositionX(), 1024, 2);
    EXPECT_NEAR(sheet->stripes[1]->getPositionX(), 0, 2);
    // After 13 s stripe 0 is at its turn, from 1536 back to -512, so only stripe 1 is checked
    // here. The next check finds stripe 0 at 0, and after 26 s it is at its start again.
    Harness::advance(6.5);
    EXPECT_NEAR(sheet->stripes[1]->getPositionX(), 512, 2);
    Harness::advance(6.5);
    EXPECT_NEAR(sheet->stripes[0]->getPositionX(), 0, 2);
    EXPECT_NEAR(sheet->stripes[1]->getPositionX(), 1024, 2);
    Harness::advance(6.5);
    EXPECT_NEAR(sheet->stripes[0]->getPositionX(), 512, 2);
    EXPECT_FLOAT_EQ(sheet->stripes[0]->getPositionY(), 458);
}

TEST_F(SmallTest, BuildsPartOneOpen) {
    ASSERT_NE(open("a"), nullptr);
    ASSERT_NE(o_small_AlphaTracing_star, nullptr);
    EXPECT_EQ(o_small_AlphaTracing_star->getLocalZOrder(), 1000);
    EXPECT_EQ(o_small_AlphaTracing_star->mascotFigure->getPosition(), Vec2(935, -20));
    EXPECT_EQ(sheet->crayons.crayon(0)->getParent(), sheet);
    EXPECT_EQ(sheet->crayons.crayon(0)->getPositionY(), 95);
    ASSERT_EQ(sheet->guideDots.size(), 26u);
    EXPECT_EQ(dot(0)->getParent(), sheet->backdrop);
    EXPECT_EQ(dot(0)->getLocalZOrder(), 20);
    EXPECT_EQ(dot(0)->getColor(), (Color3B{0, 0, 0}));
    EXPECT_TRUE(dot(0)->isVisible());
    // The one action is the pulse of the part's start dot.
    EXPECT_EQ(dot(0)->getNumberOfRunningActions(), 1u);
    // An open part shows its start dot and its end dot, here 0 and 18. The dots between them and
    // those of the later part stay hidden.
    EXPECT_TRUE(dot(18)->isVisible());
    EXPECT_FALSE(dot(1)->isVisible());
    EXPECT_FALSE(dot(25)->isVisible());
    EXPECT_EQ(sheet->penDot->getParent(), sheet->backdrop);
    EXPECT_EQ(sheet->partTrails[1]->getLocalZOrder(), 10);
    // "a" has two parts, and the slots after them stay null.
    EXPECT_EQ(sheet->partTrails[2], nullptr);
    ASSERT_NE(sheet->letterPicture, nullptr);
    // letterNode is whichever form the letter was built in, picture or label, so the completion
    // can colour and scale it without asking which.
    EXPECT_EQ(sheet->letterNode, sheet->letterPicture);
    EXPECT_EQ(sheet->letterPicture->getFileName(), "CrayonSmall_a.png");
    EXPECT_EQ(sheet->arrows[0]->getPosition(), Vec2(641, 525));
    EXPECT_EQ(sheet->arrowHide[1], 20);
    // The voice must not come with the first frame, which has already passed when open returns.
    EXPECT_EQ(effectCount("Help pelkon trace the Letters.ogg"), 0);
    Harness::advance(1.05);
    EXPECT_EQ(effectCount("Help pelkon trace the Letters.ogg"), 1);
    // The pulse: to 1.1 times in 0.2 s and back.
    EXPECT_NEAR(dot(0)->getScaleX(), 1.0f, 0.11f);
    // The reading above allows the whole range from 1 to 1.1. A tenth of a second later the dot
    // has to be larger than its plain size, which a pulse that is not running would fail.
    Harness::advance(0.1);
    EXPECT_GT(dot(0)->getScaleX(), 1.0f);
}

TEST_F(SmallTest, TouchRules) {
    ASSERT_NE(open("a"), nullptr);
    // Begun off the start dot and slid over it: nothing drawn or traced, no cost.
    down({300, 300});
    // The finger does pass over dot 0 here. What counts is where the touch went down, so sliding
    // onto the start dot begins nothing.
    for (int d = 0; d <= 3; ++d) move(dotAt(d));
    up(dotAt(3));
    EXPECT_FALSE(sheet->tracing);
    EXPECT_EQ(sheet->nextDot, 0);
    EXPECT_EQ(discs(sheet->partTrails[0]), 0);
    EXPECT_EQ(_errors, 0);

    // Begun on it and lifted: one error, all effects stopped, then "No.ogg" or "ohono.ogg", the pulse again.
    AudioEngine::getInstance().clearCalls();
    down(dotAt(0));
    EXPECT_TRUE(sheet->tracing);
    up(dotAt(0));
    EXPECT_EQ(_errors, 1);
    const auto& calls = AudioEngine::getInstance().calls();
    // The list was cleared just before the touch, so these two calls belong to the lift alone.
    ASSERT_EQ(calls.size(), 2u);
    // The order matters: a stop made after the voice had started would silence it.
    EXPECT_EQ(calls[0].op, AudioCall::Op::StopAllEffects);
    EXPECT_TRUE(calls[1].file == "No.ogg" || calls[1].file == "ohono.ogg") << calls[1].file;
    EXPECT_TRUE(dot(0)->isVisible());
    // One action, not two: the pulse runs again without being stacked on an old one.
    EXPECT_EQ(dot(0)->getNumberOfRunningActions(), 1u);

    // A part finished: praise, the next part open, and the same touch traces nothing more.
    AudioEngine::getInstance().clearCalls();
    // The finger stays down after dot 18, to show that the touch which finishes a part cannot run
    // on into the next.
    trace(0, 18, false);
    EXPECT_EQ(sheet->currentPart, 1);
    EXPECT_EQ(praiseCount(), 1);
    EXPECT_TRUE(dot(19)->isVisible());
    EXPECT_EQ(dot(19)->getNumberOfRunningActions(), 1u);
    EXPECT_TRUE(dot(25)->isVisible());
    EXPECT_FALSE(dot(18)->isVisible());
    const int drawn = discs(sheet->partTrails[0]);
    EXPECT_GT(drawn, 0);
    move(dotAt(19));
    move(dotAt(20));
    // Dot 19 is still the next one although the finger has just been on it, because a new part
    // needs a new touch on its start dot.
    EXPECT_EQ(sheet->nextDot, 19);
    EXPECT_EQ(discs(sheet->partTrails[0]), drawn);
    EXPECT_EQ(discs(sheet->partTrails[1]), 0);
    up(dotAt(20));
    // Still the one error from before: a lift after the part is finished costs nothing.
    EXPECT_EQ(_errors, 1);

    // A 1-unit move draws no disc, a 10-unit move ten; both test the next dot.
    const Vec2 start = dotAt(19);
    down(start);
    // Dot 19 has been traced by now, so nextDot is 20 even though no disc was drawn.
    move(start + Vec2(1, 0));
    EXPECT_EQ(discs(sheet->partTrails[1]), 0);
    EXPECT_EQ(sheet->nextDot, 20);
    // From 1 to 11 units off the start is a move of 10, which gives one disc per unit.
    move(start + Vec2(11, 0));
    EXPECT_EQ(discs(sheet->partTrails[1]), 10);
    for (const DrawPrimitive& p : sheet->partTrails[1]->primitives()) {
        EXPECT_FLOAT_EQ(p.radius, 15);
        // The starting crayon (96, 53, 15), with each channel divided by 255 for the drawing
        // colour.
        EXPECT_EQ(p.color, (Color4F{96 / 255.0f, 53 / 255.0f, 15 / 255.0f, 1}));
    }
    // A jump past the next dot traces nothing until the finger comes back to it.
    move(dotAt(21));
    EXPECT_EQ(sheet->nextDot, 20);
    move(dotAt(22));
    EXPECT_EQ(sheet->nextDot, 20);
    // Dots count only in order. Passing 21 and 22 early is not remembered, so reaching 20 moves
    // the next dot on by one, to 21.
    move(dotAt(20));
    EXPECT_EQ(sheet->nextDot, 21);
}

TEST_F(SmallTest, ArrowsHideInKeyOrderAndStayHidden) {
    ASSERT_NE(open("a"), nullptr);
    trace(0, 2); // arrow 1 hides at point 1, then the lift undoes the part
    // The undo resets dots and trail but does not bring the arrow back.
    EXPECT_FALSE(sheet->arrows[0]->isVisible());
    EXPECT_EQ(_errors, 1);
    EXPECT_TRUE(sheet->arrows[1]->isVisible());

    // Arrow "2" would hide at point 2, but arrow "1" (point 5) comes first.
    ValueMap e = cEntry();
    ValueMap arrows;
    arrows.set("1", arrowEntry(5));
    arrows.set("2", arrowEntry(2));
    e.set("Arrow", Value(arrows));
    ASSERT_NE(openFixture(e), nullptr);
    trace(0, 4, false);
    // Point 2 has been traced and arrow "2" is still there, because only the first arrow not yet
    // hidden is looked at.
    EXPECT_TRUE(sheet->arrows[0]->isVisible());
    EXPECT_TRUE(sheet->arrows[1]->isVisible());
    move(dotAt(5));
    EXPECT_FALSE(sheet->arrows[0]->isVisible());
    EXPECT_TRUE(sheet->arrows[1]->isVisible());
    for (int d = 6; d <= 15; ++d) move(dotAt(d));
    // When arrow "1" was out of the way, point 2 had already gone by, so arrow "2" stays to the
    // end. An arrow left over does not hold up the completion.
    EXPECT_TRUE(sheet->arrows[1]->isVisible());
    EXPECT_TRUE(sheet->finished);

    // Without arrows tracing hides nothing and still ends.
    ASSERT_NE(openFixture(cEntry()), nullptr);
    EXPECT_EQ(sheet->arrowCount, 0);
    trace(0, 15);
    EXPECT_TRUE(sheet->finished);
}

TEST_F(SmallTest, CompletionTimeline) {
    ASSERT_NE(open("a"), nullptr);
    trace(0, 18);
    down(crayonAt(3)); // part 2 in pink
    up(crayonAt(3));
    trace(19, 25);
    EXPECT_TRUE(sheet->finished);
    // The trails stay after the last lift; they go when the letter takes its colour, about 1.5 s
    // later.
    EXPECT_GT(discs(sheet->partTrails[1]), 0);
    EXPECT_EQ(completions(), 0);
    Harness::advance(0.5);
    down(crayonAt(4)); // changed during the 1.5 s: the letter takes red
    up(crayonAt(4));
    // Dot 19 started the part just finished, so a touch there would begin tracing if the finished
    // sheet still accepted one.
    down(dotAt(19)); // nothing can be begun again
    EXPECT_FALSE(sheet->tracing);
    up(dotAt(19));
    EXPECT_EQ(_errors, 0);
    // 0.5 + 0.9 = 1.4 s since the finish, just short of the completion; the next 0.2 s carry the
    // clock past it to 1.6 s.
    Harness::advance(0.9);
    EXPECT_EQ(sheet->getChildByName("sparkles"), nullptr);
    Harness::advance(0.2);
    EXPECT_EQ(discs(sheet->partTrails[0]) + discs(sheet->partTrails[1]), 0);
    // Red was picked after the last lift, so the colour is taken when the completion runs and not
    // when the tracing ends.
    EXPECT_EQ(sheet->letterNode->getColor(), (Color3B{255, 0, 0}));
    // The letter is caught while it swells. The check 0.6 s later finds it back at its plain size.
    EXPECT_GT(sheet->letterNode->getScaleX(), 1.0f);
    auto* sparkles = sheet->getChildByName<ParticleSystem>("sparkles");
    ASSERT_NE(sparkles, nullptr);
    EXPECT_EQ(sparkles->getFileName(), "sparkles (1).plist");
    EXPECT_EQ(sparkles->getLocalZOrder(), 101);
    EXPECT_EQ(sparkles->getPosition(), sheet->letterNode->getPosition());
    EXPECT_EQ(effectCount("Small_a.ogg"), 1);
    EXPECT_EQ(completions(), 1);
    Harness::advance(0.6);
    EXPECT_FLOAT_EQ(sheet->letterNode->getScaleX(), 1.0f);
    Harness::advance(3);
    // Three more seconds must not bring a second clap, while they do bring the result screen, with
    // all five stars as there was no error.
    EXPECT_EQ(completions(), 1);
    ASSERT_NE(level_complete, nullptr);
    EXPECT_EQ(level_complete->starCount, 5);
}

TEST_F(SmallTest, TheLastPraiseComesBeforeTheCompletion) {
    ASSERT_NE(open("c"), nullptr);
    AudioEngine::getInstance().clearCalls();
    trace(0, 15);
    Harness::advance(1.6);
    size_t praise = std::string::npos;
    // "c" has a single part and so a single praise. Which voice is played is not fixed, so the
    // loop looks for each of them.
    for (const char* f : kit::kPraiseVoices)
        if (lastCall(f) != std::string::npos) praise = lastCall(f);
    ASSERT_NE(praise, std::string::npos);
    // Positions in the call list give the order in which the effects were started.
    EXPECT_LT(praise, lastCall("clapping-beginning-and-e.ogg"));
}

TEST_F(SmallTest, UndosKeepOnePulse) {
    ASSERT_NE(open("a"), nullptr);
    // Each round is lifted on dot 3, well short of 18, and so costs an error and undoes the part.
    for (int i = 0; i < 3; ++i) trace(0, 3);
    EXPECT_EQ(_errors, 3);
    // Three undos each start the pulse again; if the old one were kept, the actions would add up.
    EXPECT_EQ(dot(0)->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(sheet->nextDot, 0);
    // Dots 0 to 3 were all traced, and all have to be back at the untraced opacity.
    for (int d = 0; d <= 3; ++d) EXPECT_EQ(dot(d)->getOpacity(), crayon::kUntraced) << d;
    EXPECT_FALSE(dot(2)->isVisible());
    EXPECT_EQ(discs(sheet->partTrails[0]), 0);
}

TEST_F(SmallTest, ALabelLetter) {
    ValueMap e = cEntry();
    e.set("isLabel", Value(true));
    // For a label this field is the text to show, not the name of a picture file.
    e.set("Letter_Name", Value("c"));
    ASSERT_NE(openFixture(e), nullptr);
    ASSERT_NE(sheet->letterLabel, nullptr);
    EXPECT_EQ(sheet->letterPicture, nullptr);
    EXPECT_EQ(sheet->letterLabel->getString(), "c");
    EXPECT_EQ(sheet->letterNode, sheet->letterLabel);
    EXPECT_EQ(sheet->letterLabel->getPosition(), Vec2(520, 410));
    trace(0, 15);
    Harness::advance(1.6);
    // No crayon was picked, so the label takes the starting colour: the completion treats it as it
    // does a picture.
    EXPECT_EQ(sheet->letterLabel->getColor(), (Color3B{96, 53, 15}));
}

TEST_F(SmallTest, BadContentOpensNoPart) {
    using Change = std::function<void(ValueMap&)>;
    auto arrowsOf = [](int n) {
        // `n` is captured by value because the returned function is called later, from the table,
        // when arrowsOf has long returned. The arrows themselves are valid, so only their number
        // can be refused.
        return [n](ValueMap& e) {
            ValueMap arrows;
            for (int j = 1; j <= n; ++j) arrows.set(std::to_string(j), arrowEntry(1));
            e.set("Arrow", Value(arrows));
        };
    };
    const struct {
        const char* what;
        const char* key;    // the scene's key
        const char* under;  // the entry's key in the file
        // Applied to a fresh valid entry before it is written.
        Change change;
        // The exact end of the logged line, after the key and a colon.
        const char* reason;
    } cases[] = {
        {"a key outside a .. z", "C", "C", [](ValueMap&) {}, "no guide points for the key"},
        {"no entry", "c", "d", [](ValueMap&) {}, "no entry"},
        {"a missing field", "c", "c", [](ValueMap& e) { e.erase("Sound"); }, "Sound missing"},
        {"a wrong type", "c", "c", [](ValueMap& e) { e.set("isLabel", Value("no")); }, "isLabel is not a bool"},
        {"eleven parts", "c", "c", [](ValueMap& e) { e.set("Total_Parts", Value(11)); }, "Total_Parts 11 (1 to 10)"},
        {"no part", "c", "c", [](ValueMap& e) { e.set("Total_Parts", Value(0)); }, "Total_Parts 0 (1 to 10)"},
        {"21 arrows", "c", "c", arrowsOf(21), "21 arrows (at most 20)"},
        {"End values not rising", "c", "c",
         [](ValueMap& e) {
             // Both parts would end on 15, which would leave the second without a point.
             e.set("Total_Parts", Value(2));
             e.set("End_1", Value(15));
             e.set("End_2", Value(15));
         },
         "End_2 15 does not rise"},
        {"a last End short of the last point", "c", "c", [](ValueMap& e) { e.set("End_1", Value(14)); },
         "End_1 is not the last point 15"},
        {"a Hide outside the points", "c", "c",
         [](ValueMap& e) {
             ValueMap arrows;
             // The points of "c" run from 0 to 15, so 16 is the first index outside them.
             arrows.set("1", arrowEntry(16));
             e.set("Arrow", Value(arrows));
         },
         "Arrow/1/Hide 16 is not a point"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Several cases open the same key, so a line left from an earlier one must not be taken
        // for this one's.
        clearLoggedLines();
        ValueMap e = cEntry();
        c.change(e);
        useContent(kSmallContentFile, fileWith(e, c.under));
        ASSERT_NE(open(c.key), nullptr);
        EXPECT_TRUE(loggedLine(std::string("bad content for ") + c.key + ": " + c.reason));
        // A refusal leaves the sheet itself usable, with its board and crayons, but without dots,
        // letter or parts.
        EXPECT_FALSE(sheet->hasParts());
        EXPECT_TRUE(sheet->guideDots.empty());
        EXPECT_EQ(sheet->letterNode, nullptr);
        EXPECT_NE(sheet->board, nullptr);
        EXPECT_NE(sheet->crayons.crayon(6), nullptr);
    }
    // The sheet of the last case is still open. It has no dots to ask for a place, so the touch
    // point comes from the point table.
    const SmallPoint first = smallLetterPoints("c")[0];
    const Vec2 at(static_cast<float>(first.x), static_cast<float>(first.y));
    down(at);
    move(at + Vec2(20, 0));
    up(at);
    EXPECT_FALSE(sheet->tracing);
    EXPECT_EQ(_errors, 0);
    // The overlay works apart from the parts, so its own done action still leads to the result
    // screen on a sheet that has nothing to trace.
    o_small_AlphaTracing_star->doneAction();
    Harness::advance(4);
    EXPECT_TRUE(o_small_AlphaTracing_star->resultShown());
}

TEST_F(SmallTest, NoOverlayNoLayer) {
    crayon::setOverlayMaker([]() -> StarCount* { return nullptr; });
    clearLoggedLines();
    Scene* scene = Sheet::createScene("a", 1);
    // The maker is put back before the first assertion, because a failed ASSERT leaves the test at
    // once and would skip this line.
    crayon::setOverlayMaker(nullptr);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getName(), "Small_Alphabet_Tracing");
    // The scene is made and named, but has no layer in it. The run helper answers null for such a
    // scene, so this test calls createScene directly.
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_TRUE(loggedLine("no overlay for Small_Alphabet_Tracing"));
}
