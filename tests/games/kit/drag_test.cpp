#include "games/kit/drag.h"

#include "tests/games/kit/kit_fixture.h"

#include "engine/input/touch.h"
#include "engine/render/sprite.h"

#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

class DragTest : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        drag = kit::DragAndDrop{};
        items.clear();
        // The items sit on a panel moved off the origin, so parent space and world space differ.
        panel = Node::create();
        panel->setPosition({100, 0});
        game->addChild(panel);
        for (float x : {100.0f, 300.0f}) {
            Sprite* item = Sprite::create();
            item->setContentSize({40, 40});
            item->setPosition({x, 100});
            panel->addChild(item, 3);
            items.push_back(item);
            drag.add(item);
        }
    }
    // A touch at a world point.
    static Touch at(int id, Vec2 world) { return Touch(id, Director::getInstance()->convertToUI(world), world); }

public: // the case tables reach these
    Node* panel = nullptr;
    std::vector<Sprite*> items;
    kit::DragAndDrop drag;
};

TEST_F(DragTest, PickUpFollowAndDrop) {
    struct Case {
        const char* what;
        std::function<void(DragTest&)> setup;
        Vec2 press;          // world
        Vec2 lift;           // world
        bool accept;         // what onDrop answers
        int picked;          // index of the item picked up, -1 for none
        Vec2 endsAt;         // the picked item's position after the lift (parent space)
        int endsAtZ;
    };
    const std::vector<Case> cases = {
        {"a refused drop goes back at once", nullptr, {200, 100}, {500, 300}, false, 0, {100, 100}, 3},
        {"an accepted drop stays where it was let go", nullptr, {200, 100}, {500, 300}, true, 0, {400, 300}, 999},
        {"the second item", nullptr, {410, 110}, {150, 50}, false, 1, {300, 100}, 3},
        {"a press beside every item picks nothing", nullptr, {300, 100}, {500, 300}, true, -1, {}, 0},
        {"a hidden item cannot be picked", [](DragTest& t) { t.items[0]->setVisible(false); }, {200, 100},
         {500, 300}, true, -1, {}, 0},
        {"canPick decides", [](DragTest& t) { t.drag.canPick = [&t](Node* n) { return n != t.items[0]; }; },
         {200, 100}, {500, 300}, true, -1, {}, 0},
        {"the grab offset is kept on request", [](DragTest& t) { t.drag.keepGrabOffset = true; }, {210, 90},
         {510, 290}, true, 0, {400, 300}, 999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        if (c.setup) c.setup(*this);
        std::vector<std::string> calls;
        Vec2 dropAt;
        drag.onPick = [&calls](Node*) { calls.push_back("pick"); };
        drag.onDrop = [&](Node*, Vec2 p) {
            calls.push_back("drop");
            dropAt = p;
            return c.accept;
        };
        drag.onReturn = [&calls](Node*) { calls.push_back("return"); };

        Touch t = at(1, c.press);
        const bool picked = drag.began(&t);
        EXPECT_EQ(picked, c.picked >= 0);
        if (c.picked < 0) {
            EXPECT_EQ(drag.held(), nullptr);
            continue;
        }
        Sprite* item = items[static_cast<size_t>(c.picked)];
        EXPECT_EQ(drag.held(), item);
        EXPECT_EQ(item->getLocalZOrder(), 999);
        const Vec2 mid = (c.press + c.lift) * 0.5f;
        t.moveTo(Director::getInstance()->convertToUI(mid), mid);
        drag.moved(&t);
        t.moveTo(Director::getInstance()->convertToUI(c.lift), c.lift);
        drag.ended(&t);
        EXPECT_EQ(drag.held(), nullptr);
        EXPECT_FLOAT_EQ(dropAt.x, c.lift.x - 100); // handed over in the item's parent's space
        EXPECT_FLOAT_EQ(dropAt.y, c.lift.y);
        EXPECT_FLOAT_EQ(item->getPosition().x, c.endsAt.x);
        EXPECT_FLOAT_EQ(item->getPosition().y, c.endsAt.y);
        EXPECT_EQ(item->getLocalZOrder(), c.endsAtZ);
        EXPECT_EQ(calls, c.accept ? (std::vector<std::string>{"pick", "drop"})
                                  : (std::vector<std::string>{"pick", "drop", "return"}));
    }
}

TEST_F(DragTest, TimedReturnCancelAndOtherFingers) {
    drag.returnSeconds = 0.5f;
    Sprite* item = items[0];
    Touch first = at(1, {200, 100});
    ASSERT_TRUE(drag.began(&first));
    Touch second = at(2, {400, 100});
    EXPECT_FALSE(drag.began(&second)); // one item at a time
    second.moveTo(Director::getInstance()->convertToUI({600, 600}), {600, 600});
    drag.moved(&second);
    drag.ended(&second); // another finger neither moves nor drops the held item
    EXPECT_EQ(drag.held(), item);
    EXPECT_FLOAT_EQ(item->getPosition().x, 100);

    first.moveTo(Director::getInstance()->convertToUI({500, 300}), {500, 300});
    drag.moved(&first);
    drag.onDrop = [](Node*, Vec2) { return true; };
    drag.cancelled(&first); // a cancel never places, whatever onDrop would say
    EXPECT_EQ(drag.held(), nullptr);
    EXPECT_EQ(item->getLocalZOrder(), 3);
    EXPECT_FLOAT_EQ(item->getPosition().x, 400); // still where it was: the way back takes 0.5 s
    Harness::advance(0.6);
    EXPECT_FLOAT_EQ(item->getPosition().x, 100);
    EXPECT_FLOAT_EQ(item->getPosition().y, 100);
    EXPECT_EQ(drag.startOf(item).x, 100);
}

TEST_F(DragTest, PickingUpDuringTheWayBackStopsItAndStartsAreKept) {
    drag.returnSeconds = 1.0f;
    Sprite* item = items[0];
    ASSERT_TRUE(drag.beganAt({200, 100}));
    drag.movedTo({500, 100});
    drag.endedAt({500, 100});
    Harness::advance(0.5); // half-way home, at x 250
    const float x = item->getPosition().x;
    EXPECT_GT(x, 100);
    EXPECT_LT(x, 400);
    ASSERT_TRUE(drag.beganAt({x + 100, 100}));
    Harness::advance(0.6);
    EXPECT_FLOAT_EQ(item->getPosition().x, x); // the finger holds it, not the old move
    drag.endedAt({x + 100, 100});
    Harness::advance(1.1);
    EXPECT_FLOAT_EQ(item->getPosition().x, 100); // home is where it was added

    drag.setStart(item, {50, 50});
    drag.returnSeconds = 0;
    ASSERT_TRUE(drag.beganAt({200, 100}));
    drag.returnHeld();
    EXPECT_FLOAT_EQ(item->getPosition().x, 50);
    drag.remove(item);
    EXPECT_EQ(drag.size(), 1u);
    EXPECT_FALSE(drag.beganAt({150, 50}));
}

} // namespace

namespace {

class LiftedOrderTest : public KitTest {};

TEST_F(LiftedOrderTest, AnItemThatGoesHomeTakesBackItsOrder) {
    Node* item = Node::create();
    game->addChild(item, 4);
    kit::LiftedOrder order;
    order.restore(); // nothing lifted: nothing happens
    order.raise(item, 100);
    EXPECT_EQ(item->getLocalZOrder(), 100);
    EXPECT_EQ(order.noted(), 4);
    EXPECT_EQ(order.item(), item);
    order.restore();
    EXPECT_EQ(item->getLocalZOrder(), 4);
    item->setLocalZOrder(7);
    order.restore(); // once: a later z of the game's own stays
    EXPECT_EQ(item->getLocalZOrder(), 7);

    order.raise(item, 100);
    order.forget(); // placed: the game gives it its z
    item->setLocalZOrder(2);
    order.restore();
    EXPECT_EQ(item->getLocalZOrder(), 2);
    EXPECT_EQ(order.item(), nullptr);
}

} // namespace
