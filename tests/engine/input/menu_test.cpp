/*
 * Checks which touches a menu takes, how a pressed item looks, when its handler runs and what is
 * left for the game underneath. The fixture registers picture sizes by name so that items get
 * known boxes. The item's handler and the touch recorder write to the same `calls` list, so one
 * comparison shows who acted and who was shielded. Table tests clear the scene and the list before
 * each row, then build a new item.
 */
#include "engine/input/menu.h"
#include "engine/input/menu_item_image.h"
#include "input_fixture.h"
#include "picture_fixture.h"

using namespace engine;
using Strings = std::vector<std::string>;

namespace {
class MenuTest : public InputTest {
protected:
    void SetUp() override {
        InputTest::SetUp();
        usePictureSizes({{"test_menu_up.png", {100, 60}}, {"test_menu_down.png", {100, 60}}, {"test_menu_big.png", {200, 120}}});
    }
    void TearDown() override {
        // The size overrides are set through static calls and would otherwise still apply in later
        // tests.
        forgetPictureSizes();
        InputTest::TearDown();
    }
    // A 100 x 60 item centred at (500, 400) in a menu under `parent`.
    MenuItemImage* addItem(Node* parent, const std::string& name) {
        auto* item = MenuItemImage::create("test_menu_up.png", "test_menu_down.png", [this, name](Ref*) { calls.push_back(name); });
        auto* menu = Menu::create(item);
        menu->setPosition(500, 400);
        parent->addChild(menu, 10);
        return item;
    }
};
} // namespace

TEST_F(MenuTest, ClaimsOnlyWhenShownEnabledAndHitAndThenShieldsTheGame) {
    struct Case {
        const char* name;
        // Changes the freshly built tree before the tap. Doubling the item, or giving it the 200 x
        // 120 picture, stretches its box to x 400 to 600 and y 340 to 460, which takes in (590,
        // 455). At scale 0 even a tap on the menu's own position must miss.
        std::function<void(Menu*, Node* holder, MenuItemImage*)> setup;
        // The unchanged item covers x 450 to 550 and y 370 to 430, so (550, 430) is exactly its
        // corner and (560, 410) misses by 10.
        Vec2 at;
        Strings expected;
    };
    const Case cases[] = {
        {"hit: the menu acts and the game sees nothing", [](auto...) {}, {520, 410}, {"item"}},
        {"edge of the box counts", [](auto...) {}, {550, 430}, {"item"}},
        {"miss: the game gets it", [](auto...) {}, {560, 410}, {"game:b0", "game:e0"}},
        {"hidden menu", [](Menu* m, auto...) { m->setVisible(false); }, {520, 410}, {"game:b0", "game:e0"}},
        {"hidden ancestor", [](Menu*, Node* h, auto*) { h->setVisible(false); }, {520, 410}, {"game:b0", "game:e0"}},
        {"hidden item", [](Menu*, Node*, MenuItemImage* i) { i->setVisible(false); }, {520, 410}, {"game:b0", "game:e0"}},
        {"menu disabled", [](Menu* m, auto...) { m->setEnabled(false); }, {520, 410}, {"game:b0", "game:e0"}},
        {"item disabled", [](Menu*, Node*, MenuItemImage* i) { i->setEnabled(false); }, {520, 410}, {"game:b0", "game:e0"}},
        {"menu at scale 0", [](Menu* m, auto...) { m->setScale(0); }, {500, 400}, {"game:b0", "game:e0"}},
        {"mirrored item keeps its box", [](Menu*, Node*, MenuItemImage* i) { i->setScaleX(-1); }, {455, 380}, {"item"}},
        {"scaled item grows its box", [](Menu*, Node*, MenuItemImage* i) { i->setScale(2); }, {590, 455}, {"item"}},
        {"replaced picture resizes the box",
         [](Menu*, Node*, MenuItemImage* i) { i->setNormalImage("test_menu_big.png"); }, {590, 455}, {"item"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene->removeAllChildren();
        calls.clear();
        // At z 0 the recorder lies below the holder at z 5, so it hears a touch only if the menu
        // did not take it.
        addRecorder(scene, "game", 0);
        Node* holder = Node::create();
        scene->addChild(holder, 5);
        MenuItemImage* item = addItem(holder, "item");
        c.setup(static_cast<Menu*>(item->getParent()), holder, item);
        // The result of tap() is checked after a frame, while the tests below check the effects of
        // the ...Now calls at once.
        InputHarness::tap(c.at);
        director()->step(1);
        EXPECT_EQ(calls, c.expected);
    }
}

TEST_F(MenuTest, PressedLookFollowsTheFingerAndActivationNeedsALiftOnTheItem) {
    struct Case {
        const char* name;
        std::vector<Vec2> moves; // after the press at the item's centre
        bool cancel;
        // Needs one entry per move, because the loop over `moves` uses the same index here.
        std::vector<bool> selectedAfterEachMove;
        Strings expected;
    };
    const Case cases[] = {
        {"tap", {}, false, {}, {"item"}},
        {"out and back in", {{700, 400}, {505, 405}}, false, {false, true}, {"item"}},
        {"lift outside", {{700, 400}}, false, {false}, {}},
        {"cancel", {{505, 400}}, true, {true}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene->removeAllChildren();
        calls.clear();
        MenuItemImage* item = addItem(scene, "item");
        InputHarness::pressNow(0, {500, 400});
        EXPECT_TRUE(item->isSelected());
        // The two pictures swap visibility while the item is pressed, so exactly one of them
        // shows.
        EXPECT_TRUE(item->getSelectedImage()->isVisible());
        EXPECT_FALSE(item->getNormalImage()->isVisible());
        for (size_t i = 0; i < c.moves.size(); ++i) {
            InputHarness::moveNow(0, c.moves[i]);
            EXPECT_EQ(item->isSelected(), c.selectedAfterEachMove[i]) << i;
        }
        // The touch ends where the last move left it, or at the press point without moves. In
        // "lift outside" that is (700, 400), so the handler must not run.
        const Vec2 end = c.moves.empty() ? Vec2{500, 400} : c.moves.back();
        if (c.cancel)
            InputHarness::cancelNow(0, end);
        else
            InputHarness::liftNow(0, end);
        // However the touch ended, the item must be back to its normal look.
        EXPECT_FALSE(item->isSelected());
        EXPECT_TRUE(item->getNormalImage()->isVisible());
        EXPECT_EQ(calls, c.expected);
    }
}

TEST_F(MenuTest, FollowsOneTouchAtATimeAndToleratesAHandlerThatRemovesIt) {
    MenuItemImage* item = addItem(scene, "item");
    Menu* menu = static_cast<Menu*>(item->getParent());
    addRecorder(scene, "game", 0);
    InputHarness::pressNow(0, {500, 400});
    InputHarness::pressNow(1, {510, 400}); // a second finger on the same menu goes below it
    EXPECT_EQ(calls, (Strings{"game:b1"}));
    // This replaces the handler that logs "item", so the final list holds only entries from the
    // game. The new handler removes the menu while that menu is still handling the lift, so the
    // menu has to stay alive until the call returns.
    item->setCallback([menu](Ref*) { menu->removeFromParent(); });
    // The menu follows touch 0, so lifting touch 1 over the item must not activate it; the lift
    // goes to the game as "game:e1".
    InputHarness::liftNow(1, {510, 400});
    InputHarness::liftNow(0, {500, 400});
    EXPECT_EQ(menu->getReferenceCount(), 1u); // only the autorelease pool's reference is left
    // Neither `menu` nor `item` may be used from here on, since the pool's reference was the last
    // one.
    director()->step(1);
    InputHarness::tapNow({500, 400});
    EXPECT_EQ(calls, (Strings{"game:b1", "game:e1", "game:b0", "game:e0"}));
}

TEST_F(MenuTest, ItemWithoutHandlerStillShieldsAndReplacedPicturesShowUp) {
    auto* background = MenuItemImage::create("test_menu_big.png", "test_menu_big.png");
    auto* menu = Menu::create(background);
    menu->setPosition(300, 300);
    scene->addChild(menu, 1);
    addRecorder(scene, "game", 0);
    InputHarness::tapNow({300, 300});
    // The game's recorder lies under the 200 x 120 picture, so an empty list means that the item
    // took the tap even with no handler to call.
    EXPECT_TRUE(calls.empty());

    background->setNormalImage("test_menu_up.png");
    background->setSelectedImage("test_menu_down.png");
    EXPECT_EQ(background->getNormalImageFile(), "test_menu_up.png");
    EXPECT_EQ(background->getSelectedImageFile(), "test_menu_down.png");
    // The box follows the normal picture and shrinks from 200 x 120 to 100 x 60.
    EXPECT_EQ(background->getContentSize(), (Size{100, 60}));
    EXPECT_EQ(background->getSelectedImage()->getFileName(), "test_menu_down.png");
}

TEST_F(MenuTest, OpacityCascadesToThePictures) {
    MenuItemImage* item = addItem(scene, "item");
    item->getParent()->setOpacity(150);
    // The opacity is set on the menu and read two levels down. The item and the picture keep their
    // own full opacity, so 150 arrives unchanged.
    EXPECT_EQ(item->getNormalImage()->getDisplayedOpacity(), 150);
}

TEST_F(MenuTest, APressWhoseLiftWasDroppedDoesNotJamTheMenu) {
    MenuItemImage* item = addItem(scene, "item");
    InputHarness::pressNow(0, {500, 400});
    dispatcher()->setEnabled(false);
    InputHarness::liftNow(0, {500, 400}); // dropped: the menu never hears of it
    dispatcher()->setEnabled(true);
    EXPECT_TRUE(item->isSelected());
    // Unlike the second finger in the two-touch test, which passes the menu by, this tap must take
    // over from the stale press. It has to run the handler once and clear the pressed look.
    InputHarness::tapNow({500, 400}, 1);
    EXPECT_FALSE(item->isSelected());
    EXPECT_EQ(calls, (Strings{"item"}));
}
