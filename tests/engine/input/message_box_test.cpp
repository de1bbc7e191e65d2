/*
 * Tests message boxes in both modes: merely recorded, and drawn as modal panels on the running
 * scene. The drawn switch is off after the fixture's SetUp, so each test that wants panels turns
 * it on before showing a box. Tests that look at the live scene step the director after showing a
 * box or tapping, then read the panels from the scene's children. The sizing test instead creates
 * panels directly and measures them without a scene.
 */
#include "engine/input/message_box.h"
#include "engine/input/message_box_panel.h"
#include "engine/render/label.h"
#include "engine/render/renderer.h"
#include "input_fixture.h"

using namespace engine;
using Strings = std::vector<std::string>;

TEST_F(InputTest, MessageBoxesAreRecordedInOrderWithoutHoldingTheCaller) {
    bool after = false;
    showMessageBox("Plaese Enter Email-id", "Invalid Email-id !");
    showMessageBox("Please Check Your Internet Connection", "Network Error");
    // Getting here is the real check: a box that waited for an answer would hold the test at the
    // calls above.
    after = true;
    EXPECT_TRUE(after);
    // Message first, title second, oldest call first. The strings are compared exactly, so their
    // spelling must stay the same as in the calls above.
    EXPECT_EQ(MessageBoxes::record(), (std::vector<MessageBoxRecord>{
                                          {"Plaese Enter Email-id", "Invalid Email-id !"},
                                          {"Please Check Your Internet Connection", "Network Error"},
                                      }));
    // Headless: nothing is drawn, nothing blocks the screen.
    EXPECT_EQ(MessageBoxes::openCount(), 0u);
    addRecorder(scene, "game");
    InputHarness::tapNow({512, 384});
    EXPECT_EQ(calls, (Strings{"game:b0", "game:e0"}));
}

TEST_F(InputTest, DrawnMessageBoxIsAModalPanelThatOutlivesTheSceneAndClosesOnOk) {
    MessageBoxes::setDrawnInWindow(true);
    // Belongs to the scene about to be replaced. An "old:" entry in `calls` would show that a
    // touch still reached that scene.
    addRecorder(scene, "old");
    showMessageBox("Otp Generate", "Succeeded");
    director()->replaceScene(Scene::create()); // the caller changes scene at once
    director()->step(1);
    Scene* next = director()->getRunningScene();
    ASSERT_NE(next, scene);
    addRecorder(next, "game");
    ASSERT_EQ(MessageBoxes::openCount(), 1u);
    // The panel and the recorder's node. The panel must be the last child although the recorder
    // was added after it, which means it is ordered in front.
    ASSERT_EQ(next->getChildrenCount(), 2u);
    auto* panel = dynamic_cast<MessageBoxPanel*>(next->getChildren().back());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getMessage(), "Otp Generate");
    EXPECT_EQ(panel->getTitle(), "Succeeded");

    InputHarness::tap({100, 100}); // beside the box: goes no further
    director()->step(1);
    EXPECT_EQ(MessageBoxes::openCount(), 1u);
    // The button's place depends on the size of the box, so it is measured on the live panel
    // rather than written as fixed numbers.
    const Rect ok = panel->getOkButton()->getWorldBoundingBox();
    InputHarness::tap({ok.getMidX(), ok.getMidY()});
    director()->step(1);
    EXPECT_EQ(MessageBoxes::openCount(), 0u);
    // Only the recorder's node remains. The panel has left the scene, so `panel` must not be used
    // any more.
    EXPECT_EQ(next->getChildrenCount(), 1u);
    // The same point that the panel blocked before. `calls` is never cleared in this test, so a
    // single begin and end pair also proves that the earlier taps left no trace.
    InputHarness::tap({100, 100});
    director()->step(1);
    EXPECT_EQ(calls, (Strings{"game:b0", "game:e0"}));
}

namespace {
// The running scene's message box panels, back to front.
std::vector<MessageBoxPanel*> panelsOn(Node* scene) {
    // The pointers are borrowed from the scene and go stale when a box closes, so callers collect
    // them again instead of keeping them.
    std::vector<MessageBoxPanel*> out;
    for (Node* child : scene->getChildren())
        if (auto* panel = dynamic_cast<MessageBoxPanel*>(child)) out.push_back(panel);
    return out;
}

Vec2 centreOf(Node* node) {
    const Rect box = node->getWorldBoundingBox();
    return {box.getMidX(), box.getMidY()};
}
} // namespace

TEST_F(InputTest, AnAlertIsAnOpaquePanelWithAnOkButtonThatClosesTheFrontOne) {
    MessageBoxes::setDrawnInWindow(true);
    addRecorder(scene, "game");
    struct Case {
        const char* name;
        std::string steps; // 2 show two boxes, o tap OK, b tap the box beside OK, w tap the backdrop, k back key
        Strings open;      // messages still up, back to front
        Strings calls;     // what the screen below received
    };
    const Case cases[] = {
        {"both up, the second in front", "2", {"first", "second"}, {}},
        {"OK closes the front one", "2o", {"first"}, {}},
        {"OK twice closes both", "2oo", {}, {}},
        {"the back key closes the front one", "2k", {"first"}, {}},
        {"taps beside OK close nothing and reach nothing", "2bw", {"first", "second"}, {}},
        {"once closed, the screen gets touches again", "2oow", {}, {"game:b0", "game:e0"}},
    };
    // The rows share one scene and one recorder, so each has to end with no box open. The loop at
    // the end dismisses what a row leaves behind, such as both boxes of "2".
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        for (char s : c.steps) {
            // Collected anew for each letter because the letter before may have closed a panel.
            // `front` is null when none is up: 'o' and 'b' assert on it, while the 'w' in "2oow"
            // is meant to run without one.
            const std::vector<MessageBoxPanel*> up = panelsOn(scene);
            MessageBoxPanel* front = up.empty() ? nullptr : up.back();
            switch (s) {
            case '2':
                showMessageBox("first", "Alert!");
                showMessageBox("second", "Network Error");
                break;
            case 'o': ASSERT_TRUE(front); InputHarness::tap(centreOf(front->getOkButton())); break;
            case 'b': ASSERT_TRUE(front); InputHarness::tap(centreOf(front->getOkButton()) + Vec2(0, 60)); break;
            case 'w': InputHarness::tap({20, 20}); break;
            case 'k': InputHarness::backKey(); break;
            }
            director()->step(1);
        }
        Strings open;
        for (MessageBoxPanel* panel : panelsOn(scene)) open.push_back(panel->getMessage());
        EXPECT_EQ(open, c.open);
        // The count kept by MessageBoxes must agree with the panels really found on the scene.
        EXPECT_EQ(MessageBoxes::openCount(), c.open.size());
        EXPECT_EQ(calls, c.calls);
        while (MessageBoxes::openCount()) MessageBoxes::dismissFront();
    }
}

TEST_F(InputTest, AnAlertsBoxIsOpaqueAndSizedToItsText) {
    MessageBoxes::setDrawnInWindow(true);
    const std::string longMessage = "First complete prior worksheet. Please Check Your Internet Connection and try again later.";
    struct Case {
        std::string message, title;
        int minLines; // of the message
    };
    // The order matters: the long message follows a one-line one because the height check compares
    // a row with the row before it.
    const Case cases[] = {{"Otp Generate", "Succeeded", 1}, {longMessage, "Alert!", 2}, {"नमस्ते, पहले पिछली वर्कशीट पूरी करें और फिर आगे बढ़ें", "", 1}};
    // Still unset in the first row, which does no harm because a row that asks for just one line
    // skips the height comparison.
    Size last;
    for (const Case& c : cases) {
        MessageBoxPanel* panel = MessageBoxPanel::create(c.message, c.title);
        ASSERT_NE(panel, nullptr);
        LayerColor* box = panel->getBox();
        EXPECT_EQ(box->getColor(), Color3B::WHITE) << c.message;
        EXPECT_EQ(box->getOpacity(), 255) << c.message;
        const Size size = box->getContentSize();
        EXPECT_GE(size.width, 400) << c.message;
        EXPECT_LE(size.width, 640) << c.message;
        // Every text and the button lie inside the box; the message wraps to its width.
        int messageLines = 0;
        for (Node* child : box->getChildren()) {
            // A child's bounding box is in the coordinates of its parent, here the box, so the
            // allowed range is 0 to the box's own width and height.
            const Rect r = child->getBoundingBox();
            EXPECT_GE(r.getMinX(), 0) << c.message;
            EXPECT_LE(r.getMaxX(), size.width) << c.message;
            EXPECT_GE(r.getMinY(), 0) << c.message;
            EXPECT_LE(r.getMaxY(), size.height) << c.message;
            // The message label is recognised by its text. If no label carries the message, the
            // count stays 0 and the line check below fails as well.
            if (auto* label = dynamic_cast<Label*>(child); label && label->getString() == c.message) messageLines = label->getLineCount();
        }
        EXPECT_GE(messageLines, c.minLines) << c.message;
        if (c.minLines > 1) {
            EXPECT_GT(size.height, last.height) << c.message; // more lines, a taller box
        }
        last = size;
    }
}

TEST_F(InputTest, ADrawnAlertHidesTheScreenBehindItsBox) {
    MessageBoxes::setDrawnInWindow(true);
    // A strong red behind the box: if the box let even a little of it through, the sampled pixels
    // would not be pure white.
    scene->addChild(LayerColor::create({220, 30, 30, 255}));
    showMessageBox("Please Check Your Internet Connection", "Network Error");
    director()->step(1);
    Renderer renderer(1024, 768);
    renderer.renderScene();
    const Rect box = panelsOn(scene).back()->getBox()->getWorldBoundingBox();
    // Just inside the box's corners, away from the text: the box colour alone.
    for (const Vec2 p : {Vec2(box.getMinX() + 4, box.getMaxY() - 4), Vec2(box.getMaxX() - 4, box.getMinY() + 4)}) {
        // Scene y grows upwards while the rows of the frame buffer count from the top, so y 500 is
        // read from row 268.
        const Color4B pixel = renderer.frameBuffer().pixel(static_cast<int>(p.x), 768 - static_cast<int>(p.y));
        EXPECT_EQ(pixel, (Color4B{255, 255, 255, 255})) << p.x << "," << p.y;
    }
}
