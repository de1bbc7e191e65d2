/*
 * Tests scroll views, largely with a horizontal strip of buttons nested in a vertical list.
 * build() creates that tree and stores it in `list`, `strip` and `buttons`; table tests that need
 * a new tree empty the scene first, because build() overwrites those pointers. Button listeners
 * write the tag and an event letter to `calls`, which shows who got the touch, while the inner
 * container positions show which view scrolled.
 */
#include "engine/input/button.h"
#include "engine/input/scroll_view.h"
#include "engine/render/renderer.h"
#include "input_fixture.h"
#include "picture_fixture.h"

using namespace engine;
using Strings = std::vector<std::string>;

namespace {
// A vertical list (view 400 x 300 at (100, 100), three 300-high rows, top row
// shown) whose top row holds a horizontal strip (view 300 x 200 centred at
// (300, 250) in the world) with one 100 x 100 button per cell of 180; the first
// button sits at (240, 250), the second at (420, 250), the third outside.
class ScrollViewTest : public InputTest {
protected:
    void SetUp() override {
        InputTest::SetUp();
        usePictureSizes({{"test_box.png", {100, 100}}});
    }
    void TearDown() override {
        forgetPictureSizes();
        InputTest::TearDown();
    }

    void build(int cells) {
        list = ScrollView::create();
        list->setDirection(ScrollView::Direction::VERTICAL);
        list->setContentSize({400, 300});
        list->setPosition(100, 100);
        // The view is 300 high, so the content offset runs from 300 - 900 = -600 with the top row
        // shown to 0 with the bottom row shown.
        list->setInnerContainerSize({400, 900});
        scene->addChild(list);

        strip = ScrollView::create();
        strip->setDirection(ScrollView::Direction::HORIZONTAL);
        strip->setContentSize({300, 200});
        strip->setAnchorPoint({0.5f, 0.5f});
        // Given in the list's content coordinates. With the list at (100, 100) and its content at
        // -600, the centre lands at x 100 + 200 = 300 and y 100 + 750 - 600 = 250 in the world.
        strip->setPosition(200, 750);
        // Three cells make 540 in a view of 300, which leaves 240 to scroll. One cell makes 180,
        // less than the view, so that strip cannot scroll at all.
        strip->setInnerContainerSize({180.f * static_cast<float>(cells), 100});
        list->addChild(strip);

        buttons.clear();
        for (int s = 0; s < cells; ++s) {
            Button* b = Button::create("test_box.png");
            // The strip's left edge is at world x 150, so the buttons stand at 240, 420 and 600.
            b->setPosition(90 + 180.f * static_cast<float>(s), 100);
            b->setTag(s);
            b->addTouchEventListener([this](Ref* sender, Widget::TouchEventType type) {
                // Indexed by the number of the event type, so the letters must stay in the order
                // of the enum.
                static const char* names[] = {"B", "M", "E", "C"};
                const std::string e = std::to_string(static_cast<Node*>(sender)->getTag()) + names[static_cast<int>(type)];
                if (calls.empty() || calls.back() != e) calls.push_back(e); // moves collapse
            });
            strip->addChild(b);
            buttons.push_back(b);
        }
    }

    ScrollView* list = nullptr;
    ScrollView* strip = nullptr;
    std::vector<Button*> buttons;
};
} // namespace

TEST_F(ScrollViewTest, DragsGoToTheInnermostViewOfTheirDominantDirection) {
    struct Case {
        const char* name;
        int cells;
        Vec2 from;
        Vec2 by;
        Strings events;
        float stripX; // strip content offset afterwards
        float listY;  // list content offset afterwards (top row shown: -600)
    };
    const Case cases[] = {
        {"press and lift in place", 3, {240, 250}, {0, 0}, {"0B", "0M", "0E"}, 0, -600},
        {"sideways on a wide strip: the strip scrolls, the tap is cancelled", 3, {240, 250}, {-100, 0}, {"0B", "0C"}, -100, -600},
        {"up: the list scrolls, the tap is cancelled", 3, {240, 250}, {0, 100}, {"0B", "0C"}, 0, -500},
        {"mostly up", 3, {240, 250}, {20, 60}, {"0B", "0C"}, 0, -540},
        {"below the threshold: still a tap", 3, {240, 250}, {5, 0}, {"0B", "0M", "0E"}, 0, -600},
        {"sideways on a strip that cannot scroll: a tap", 1, {240, 250}, {-30, 0}, {"0B", "0M", "0E"}, 0, -600},
        {"sideways past the end stops at the edge", 3, {240, 250}, {-400, 0}, {"0B", "0C"}, -240, -600},
        {"on the strip's background", 3, {175, 180}, {-50, 0}, {}, -50, -600},
        {"down at the top edge stays", 3, {240, 250}, {0, -100}, {"0B", "0C"}, 0, -600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene->removeAllChildren();
        calls.clear();
        build(c.cells);
        // Without this a view could glide on after the lift, and its offset would no longer equal
        // the drag distance.
        list->setInertiaScrollEnabled(false);
        strip->setInertiaScrollEnabled(false);
        std::vector<Vec2> path;
        // Five points, a quarter of the way apart: a drag by -100 passes 0, -25, -50, -75 and
        // -100. With no distance the five points coincide, yet the button still reports a move.
        for (int i = 0; i <= 4; ++i) path.push_back(c.from + c.by * (static_cast<float>(i) / 4));
        const int frames = InputHarness::drag(path, 0, 1);
        director()->step(frames);
        EXPECT_EQ(calls, c.events);
        // The offset takes up the whole drag, including the part before the threshold was passed:
        // -100 gives -100. A drag of -400 is cut to 300 - 540 = -240.
        EXPECT_FLOAT_EQ(strip->getInnerContainerPosition().x, c.stripX);
        // Only one view may move per drag: for (20, 60) the list goes to -600 + 60 = -540 while
        // the strip stays at 0.
        EXPECT_FLOAT_EQ(list->getInnerContainerPosition().y, c.listY);
    }
}

TEST_F(ScrollViewTest, OnlyWhatShowsInTheViewCanBeTapped) {
    struct Case {
        const char* name;
        bool scrolledRight;
        Vec2 at;
        Strings events;
    };
    const Case cases[] = {
        {"first button shown", false, {240, 250}, {"0B", "0E"}},
        {"third button lies outside the view", false, {600, 250}, {"game"}},
        {"scrolled right: the third shows", true, {360, 250}, {"2B", "2E"}},
        {"scrolled right: what slid past the strip's edge is clipped; the list takes it", true, {140, 250}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene->removeAllChildren();
        calls.clear();
        // At z -1 the recorder lies below the list, so it hears only touches that the list and its
        // content leave alone.
        auto* game = addRecorder(scene, "game", -1);
        game->onTouchBegan = [this](Touch*, Event*) {
            calls.push_back("game");
            return true;
        };
        // With the lift handler gone, a tap that gets through leaves the single entry "game".
        game->onTouchEnded = nullptr;
        build(3);
        // This shifts the content by -240, so the third button moves from 600 to 360. The second
        // moves from 420 to 180 and covers x 130 to 230, but the strip's view starts at 150. A tap
        // at 140 therefore hits the button's box outside the view and must not press it.
        if (c.scrolledRight) strip->jumpToRight();
        InputHarness::tapNow(c.at);
        EXPECT_EQ(calls, c.events);
    }
}

TEST_F(ScrollViewTest, InnerContainerIsNeverSmallerThanTheViewAndKeepsItsTop) {
    struct Case {
        Size requested;
        Size inner;
        Vec2 position;
    };
    const Case cases[] = {
        {{100, 100}, {400, 300}, {0, 0}},
        {{400, 900}, {400, 900}, {0, -600}},
        {{700, 200}, {700, 300}, {0, 0}},
    };
    // Each axis is raised to the view's size separately, so 700 x 200 becomes 700 x 300. The y
    // position is the view height minus the inner height: 300 - 900 = -600, or 0 when both are
    // equal.
    for (const Case& c : cases) {
        ScrollView* v = ScrollView::create();
        v->setContentSize({400, 300});
        v->setInnerContainerSize(c.requested);
        EXPECT_EQ(v->getInnerContainerSize(), c.inner);
        EXPECT_EQ(v->getInnerContainerPosition(), c.position);
    }
}

TEST_F(ScrollViewTest, TimedScrollToTopDeceleratesAndEndsOnTime) {
    build(3);
    list->jumpToBottom();
    EXPECT_FLOAT_EQ(list->getInnerContainerPosition().y, 0);
    list->scrollToTop(3.0f, true);
    // Three seconds are 180 frames here, so this is the halfway point.
    director()->step(90);
    // Half the time gone, well over half the way done.
    const float y = list->getInnerContainerPosition().y;
    // At constant speed the list would be at -300 by now; being past -400 proves that it started
    // fast and is slowing down.
    EXPECT_LT(y, -400);
    EXPECT_GT(y, -600);
    // Frame 178 of 180 must still be scrolling. The three further steps below pass the end, with
    // one frame to spare.
    director()->step(88);
    EXPECT_TRUE(list->isAutoScrolling());
    director()->step(3);
    EXPECT_FALSE(list->isAutoScrolling());
    EXPECT_FLOAT_EQ(list->getInnerContainerPosition().y, -600);
}

TEST_F(ScrollViewTest, AFlungListGlidesOnAndStopsWithinItsEdges) {
    build(3);
    InputHarness::drag({{300, 150}, {300, 180}, {300, 210}, {300, 240}}, 0, 1);
    director()->step(4);
    // The finger moved the list by 90; the glide has begun in the lift's frame.
    const float atLift = list->getInnerContainerPosition().y;
    // The drag went up by 90 from the top position, and -600 + 90 = -510. The glide may already
    // have added to that, so this is a lower bound and not an exact value.
    EXPECT_GE(atLift, -510);
    EXPECT_TRUE(list->isInertiaScrolling());
    director()->step(5);
    EXPECT_GT(list->getInnerContainerPosition().y, atLift);
    // Far more frames than the glide needs, so it must have ended by itself, at the latest at
    // offset 0, the bottom edge.
    director()->step(600);
    EXPECT_FALSE(list->isInertiaScrolling());
    EXPECT_LE(list->getInnerContainerPosition().y, 0);

    // A new touch stops a glide at once.
    list->jumpToTop();
    InputHarness::drag({{300, 150}, {300, 250}}, 0, 1);
    director()->step(2);
    // A second touch id, pressed while the list still glides. The position is read straight after
    // the press, and the frames that follow must not change it.
    InputHarness::pressNow(1, {300, 200});
    const float held = list->getInnerContainerPosition().y;
    director()->step(3);
    EXPECT_FLOAT_EQ(list->getInnerContainerPosition().y, held);
}

TEST_F(ScrollViewTest, DisabledOrHiddenButtonsClaimNothing) {
    struct Case {
        const char* name;
        // For "hidden strip" the change climbs two parents, because the button sits in the strip's
        // inner container and that in turn sits in the strip.
        std::function<void(Button*)> change;
    };
    const Case cases[] = {
        {"disabled", [](Button* b) { b->setEnabled(false); }},
        {"touch off", [](Button* b) { b->setTouchEnabled(false); }},
        {"hidden", [](Button* b) { b->setVisible(false); }},
        {"hidden strip", [](Button* b) { b->getParent()->getParent()->setVisible(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene->removeAllChildren();
        calls.clear();
        build(3);
        c.change(buttons[0]);
        InputHarness::tapNow({240, 250});
        EXPECT_TRUE(calls.empty());
    }
}

TEST_F(ScrollViewTest, DrawsItsContentOnlyInsideTheView) {
    build(3);
    // A solid green makes the list's own area distinct from the black of an undrawn pixel, so the
    // samples can tell the strip's clipping from the list's.
    list->setBackGroundColorType(ScrollView::BackGroundColorType::SOLID);
    list->setBackGroundColor({0, 255, 0});
    // A red block that overhangs the strip's view on the right.
    auto* block = LayerColor::create({255, 0, 0, 255});
    // From x 200 in the strip the block spans world x 350 to 750 and y 160 to 210. The strip's
    // view ends at 450 and the list's at 500, so the samples at 400, 470 and 520 fall on either
    // side of both edges.
    block->setContentSize({400, 50});
    block->setPosition(200, 10);
    strip->addChild(block);
    Renderer renderer;
    renderer.renderScene();
    // Flips y, since pixel rows count from the top. The renderer is captured by reference, so the
    // same helper reads the second picture after the next render.
    auto at = [&](float x, float y) { return renderer.pixel(static_cast<int>(x), static_cast<int>(768 - y)); };
    struct Case {
        Vec2 point;
        Color4B colour;
    };
    const Case cases[] = {
        {{400, 180}, {255, 0, 0, 255}}, // block inside the strip
        {{470, 180}, {0, 255, 0, 255}}, // past the strip's edge: the list's green
        {{520, 180}, {0, 0, 0, 255}},   // past the list's edge: nothing
        {{300, 120}, {0, 255, 0, 255}}, // list background below the strip
    };
    for (const Case& c : cases) EXPECT_EQ(at(c.point.x, c.point.y), c.colour) << c.point.x << "," << c.point.y;

    // The list's white scroll bar hugs its right edge at the top while the top row shows.
    list->setScrollBarColor(Color3B::WHITE);
    list->setScrollBarOpacity(255);
    list->setScrollBarPositionFromCorner({0, 5});
    // The pixels come from the last render, so the bar's new settings show only after drawing
    // again.
    renderer.renderScene();
    EXPECT_EQ(at(498, 390), (Color4B{255, 255, 255, 255}));
    // The view shows 300 of 900, so at the top position the bar must not reach down to the bottom
    // of the list.
    EXPECT_EQ(at(498, 110), (Color4B{0, 255, 0, 255}));
}
