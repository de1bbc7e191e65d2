/*
 * Drives the exit confirmation with simulated taps and back keys, and checks the panel, the quit
 * callback and what reaches the scene below. The fixture's SetUp installs a callback that counts
 * quits, puts a touch recorder and a key recorder on the scene and measures the centres of both
 * buttons. A test then makes requests, steps the director and compares the results.
 * ExitConfirmation is used through static calls, so its open panel and request count carry over
 * from one table row to the next unless the row puts them back.
 */
#include "engine/input/exit_confirmation.h"
#include "engine/input/exit_confirmation_panel.h"
#include "input_fixture.h"

using namespace engine;
using Strings = std::vector<std::string>;

namespace {
Vec2 centreOf(Node* node) {
    const Rect box = node->getWorldBoundingBox();
    return {box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2};
}

size_t panelsOn(Node* scene) {
    size_t n = 0;
    // The comparison adds 1 for a panel and 0 for another node. Only direct children are looked
    // at, so a panel nested deeper would not be counted.
    for (Node* child : scene->getChildren()) n += dynamic_cast<ExitConfirmationPanel*>(child) != nullptr;
    return n;
}
} // namespace

class ExitConfirmationTest : public InputTest {
public:
    void SetUp() override {
        InputTest::SetUp();
        ExitConfirmation::setQuitCallback([this] { ++quits; });
        // This recorder claims every touch that gets to it, so an empty `calls` after a tap shows
        // that the panel kept the touch to itself.
        addRecorder(scene, "game", 5);
        auto* keys = EventListenerKeyboard::create();
        keys->onKeyReleased = [this](int code, Event*) { calls.push_back("key" + std::to_string(code)); };
        dispatcher()->addEventListenerWithSceneGraphPriority(keys, scene);
        // The buttons sit at the same place on every panel.
        ExitConfirmationPanel* probe = ExitConfirmationPanel::create();
        yes = centreOf(probe->getYesButton());
        no = centreOf(probe->getNoButton());
    }
    int quits = 0;
    Vec2 yes, no;
};

TEST_F(ExitConfirmationTest, DrawnPanelIsModalAndAnswersAsRuled) {
    struct Case {
        const char* name;
        std::string steps; // r request, y/n tap Yes/No, o tap beside the buttons, k back key,
                           // d press on Yes and lift on No, 0/1 dispatch switch off/on
        bool open;
        int quits;
        Strings calls;     // what the screen below received
    };
    const Case cases[] = {
        {"request shows the panel", "r", true, 0, {}},
        {"No closes it", "rn", false, 0, {}},
        {"back key closes it and goes no further", "rk", false, 0, {}},
        {"Yes closes it and quits once", "ry", false, 1, {}},
        {"touches below are swallowed", "ro", true, 0, {}},
        {"a press on Yes lifted on No does nothing", "rd", true, 0, {}},
        {"second request while up: still one panel", "rry", false, 1, {}},
        {"switch off drops its taps and keys", "r0ynk1", true, 0, {}},
        {"switch back on: taps count again", "r0y1y", false, 1, {}},
        {"once closed, the screen gets touches and keys again", "rnok", false, 0, {"game:b0", "game:e0", "key6"}},
        {"asked again after No", "rnry", false, 1, {}},
    };
    ExitConfirmation::setDrawnInWindow(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A row such as "ro" leaves its panel up. Answering No closes it without quitting, and the
        // quit counter is zeroed afterwards in either case.
        ExitConfirmation::answer(false);
        dispatcher()->setEnabled(true);
        calls.clear();
        quits = 0;
        int requests = 0;
        for (char s : c.steps) {
            switch (s) {
            case 'r': ExitConfirmation::request(); ++requests; break;
            case 'y': InputHarness::tap(yes); break;
            case 'n': InputHarness::tap(no); break;
            case 'o': InputHarness::tap({yes.x, yes.y + 100}); break;
            case 'k': InputHarness::backKey(); break;
            // Press and lift use the same touch id 0, so this is one finger sliding from Yes to
            // No. Neither button may fire.
            case 'd': InputHarness::press(0, yes); InputHarness::lift(0, no); break;
            // Input given while the switch is off is dropped, not kept: after "r0ynk1" the panel
            // is still open and `quits` is still 0.
            case '0': dispatcher()->setEnabled(false); break;
            case '1': dispatcher()->setEnabled(true); break;
            }
            // A frame runs after every letter, so the panel count is compared with isOpen() at
            // each stage and not just at the end of the row.
            director()->step(1);
            ASSERT_EQ(panelsOn(scene), ExitConfirmation::isOpen() ? 1u : 0u);
        }
        EXPECT_EQ(ExitConfirmation::isOpen(), c.open);
        EXPECT_EQ(quits, c.quits);
        EXPECT_EQ(calls, c.calls);
        // Requests made while a panel is already up count too: "rry" shows one panel but must
        // report 2.
        EXPECT_EQ(ExitConfirmation::requestCount(), requests);
        ExitConfirmation::clearRecord();
    }
}

TEST_F(ExitConfirmationTest, HeadlessRequestsAreOnlyCounted) {
    ExitConfirmation::request();
    ExitConfirmation::request();
    EXPECT_EQ(ExitConfirmation::requestCount(), 2);
    EXPECT_FALSE(ExitConfirmation::isOpen());
    InputHarness::tap(yes);
    InputHarness::backKey();
    director()->step(1);
    EXPECT_EQ(calls, (Strings{"game:b0", "game:e0", "key6"}));
    EXPECT_EQ(quits, 0);
}

TEST_F(ExitConfirmationTest, PanelMovesOverASceneThatReplacedItsOwn) {
    ExitConfirmation::setDrawnInWindow(true);
    ExitConfirmation::request();
    ASSERT_TRUE(ExitConfirmation::isOpen());
    EXPECT_EQ(ExitConfirmation::panel()->getQuestion(), ExitConfirmationPanel::kQuestion);
    director()->replaceScene(Scene::create());
    director()->step(1);
    Scene* next = director()->getRunningScene();
    // If the replacement had not happened, the parent check below would pass on the old scene and
    // prove nothing.
    ASSERT_NE(next, scene);
    EXPECT_EQ(ExitConfirmation::panel()->getParent(), next);
    InputHarness::tap(yes);
    director()->step(1);
    EXPECT_FALSE(ExitConfirmation::isOpen());
    EXPECT_EQ(quits, 1);
}
