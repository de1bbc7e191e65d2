/*
 * Drives injected touches and keys through the event dispatcher and compares the callbacks, logged
 * as strings, with the expected order. Recorders attach a listener to a node of the fixture's
 * scene and log name, phase and finger, so b0 is a began of finger 0. Injection calls ending in
 * Now deliver at once, while the others wait for the next director step. Cases within one test
 * share the dispatcher and the scene, so listeners left over from one case would show up in the
 * next. The later tests cover keys, how often the draw order is rebuilt, and confining input to a
 * subtree.
 */
#include "engine/base/log.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/input_harness.h"
#include "engine/input/modal_panel.h"
#include "input_fixture.h"

#include <functional>
#include <map>

using namespace engine;
using Strings = std::vector<std::string>;

TEST_F(InputTest, FrontMostFirstTiesInRegistrationOrder) {
    // Draw order: c (z -1), scene, a, a1 (child of a), b (z 5), d (z 5, later).
    Node* a = Node::create();
    scene->addChild(a, 0);
    addRecorder(scene, "c", -1);
    auto* b1 = addRecorder(scene, "b1", 5);
    Node* bNode = b1->getAssociatedNode();
    auto* b2 = EventListenerTouchOneByOne::create();
    b2->onTouchBegan = [this](Touch*, Event*) { calls.push_back("b2"); return true; };
    dispatcher()->addEventListenerWithSceneGraphPriority(b2, bNode);
    addRecorder(scene, "d", 5);
    addRecorder(a, "a1");
    // Taken out without clean-up, the listener stays registered but gets no touch. It is the sixth
    // row below, sorted last and marked as not in the scene.
    addRecorder(scene, "off-scene")->getAssociatedNode()->removeFromParentAndCleanup(false);

    InputHarness::pressNow(0, {10, 10});
    // Delivery is the reverse of drawing. The two listeners that share a node keep the order in
    // which they were registered.
    EXPECT_EQ(calls, (Strings{"d:b0", "b1:b0", "b2", "a1:b0", "c:b0"}));

    const auto rows = InputHarness::listeners();
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[1].node, bNode);
    EXPECT_EQ(rows[2].node, bNode);
    EXPECT_LT(rows[1].sequence, rows[2].sequence);
    EXPECT_EQ(rows[5].priority, ListenerRecord::kNotInScene);
}

TEST_F(InputTest, SwallowingClaimantShieldsLowerListeners) {
    struct Case {
        const char* name;
        bool frontSwallows;
        bool frontClaims;
        Strings expected;
    };
    // Swallowing takes effect only together with a claim. In the last case the front listener
    // returns false, so the touch goes on to the back one, and the front gets no ended because it
    // claimed nothing.
    const Case cases[] = {
        {"no swallow: both see every phase", false, true, {"front:b0", "back:b0", "front:e0", "back:e0"}},
        {"swallow stops the touch below", true, true, {"front:b0", "front:e0"}},
        {"swallow without a claim lets it through", true, false, {"front:b0", "back:b0", "back:e0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        Node* root = Node::create();
        scene->addChild(root);
        addRecorder(root, "back", 0);
        addRecorder(root, "front", 1, c.frontSwallows, c.frontClaims);
        InputHarness::tapNow({5, 5});
        EXPECT_EQ(calls, c.expected);
        // Removing the subtree takes its listeners along, so the next case's tap meets only its
        // own two.
        root->removeFromParent();
    }
}

TEST_F(InputTest, ChangesDuringADispatchTakeEffectAsRuled) {
    // The front listener changes the one behind it while handling a began.
    struct Case {
        const char* name;
        std::function<void(EventListenerTouchOneByOne* back, InputTest* t)> change;
        Strings expected;
    };
    const Case cases[] = {
        {"disabled: skipped now and later", [](auto* back, auto*) { back->setEnabled(false); },
         {"front:b0", "front:e0"}},
        {"removed: skipped now and later", [](auto* back, auto*) { dispatcher()->removeEventListener(back); },
         {"front:b0", "front:e0"}},
        {"node removed: its listener dies with it",
         [](auto* back, auto*) { back->getAssociatedNode()->removeFromParent(); }, {"front:b0", "front:e0"}},
        {"added: from the next event on",
         [](auto* back, InputTest* t) { t->addRecorder(t->scene, "late", 9); },
         {"front:b0", "back:b0", "front:e0", "back:e0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dispatcher()->reset();
        calls.clear();
        auto* back = addRecorder(scene, "back", 0);
        auto* front = addRecorder(scene, "front", 1);
        bool done = false;
        // This replaces the recorder's began and so has to log for itself; the ended callback is
        // still the recorder's. The change is made from inside the dispatch, before the back
        // listener's turn.
        front->onTouchBegan = [&, back](Touch*, Event*) {
            calls.push_back("front:b0");
            if (!done) c.change(back, this);
            done = true;
            return true;
        };
        InputHarness::tapNow({5, 5});
        EXPECT_EQ(calls, c.expected);
        scene->removeAllChildren();
    }
    // The listener added during the last case's began took part in none of its events.
    EXPECT_EQ(dispatcher()->listenerCount(), 0u);
}

TEST_F(InputTest, GlobalSwitchDropsEventsAndNeverClaimsATouchBegunWhileOff) {
    struct Case {
        const char* name;
        std::string steps; // p press, m move, l lift, k back key, 0 switch off, 1 switch on
        Strings expected;
    };
    const Case cases[] = {
        {"off: touch and key dropped", "0pmlk", {}},
        {"on: all delivered", "pmlk", {"t:b0", "t:m0", "t:e0", "key6"}},
        {"off mid-touch: the rest is dropped", "pm0ml", {"t:b0", "t:m0"}},
        {"began while off is never claimed", "0p1ml", {}},
        {"a new touch after it is claimed again", "0p1mlpl", {"t:b0", "t:e0"}},
        {"off then on before the began", "01pl", {"t:b0", "t:e0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case ends with the switch off and the second expects delivery, so the reset
        // has to bring the switch back on as well.
        dispatcher()->reset();
        scene->removeAllChildren();
        calls.clear();
        addRecorder(scene, "t");
        auto* keys = EventListenerKeyboard::create();
        keys->onKeyReleased = [this](int code, Event*) { calls.push_back("key" + std::to_string(code)); };
        dispatcher()->addEventListenerWithSceneGraphPriority(keys, scene);
        for (char s : c.steps) {
            switch (s) {
            case 'p': InputHarness::press(0, {5, 5}); break;
            case 'm': InputHarness::move(0, {6, 6}); break;
            case 'l': InputHarness::lift(0, {6, 6}); break;
            case 'k': InputHarness::backKey(); break;
            case '0': dispatcher()->setEnabled(false); break;
            case '1': dispatcher()->setEnabled(true); break;
            }
            // One frame for each step delivers the queued input under the switch state of that
            // moment. With a single step at the end, the 0 in pm0ml would also drop the press and
            // move that came before it.
            director()->step(1);
        }
        EXPECT_EQ(calls, c.expected);
    }
}

// The switch belongs to the dispatcher and not to the scene, so a new scene does not turn input
// back on.
TEST_F(InputTest, SwitchSurvivesSceneReplacement) {
    dispatcher()->setEnabled(false);
    director()->replaceScene(Scene::create());
    director()->step(2);
    EXPECT_FALSE(InputHarness::dispatchEnabled());
}

TEST_F(InputTest, EveryFingerIsDeliveredOnItsOwnWithItsOwnPreviousLocation) {
    auto* l = addRecorder(scene, "t");
    std::vector<std::string> trail;
    std::map<int, Touch*> seen; // each finger is one Touch object from began to end
    int sameObject = 0;
    l->onTouchBegan = [&](Touch* t, Event*) {
        seen[t->getId()] = t;
        calls.push_back("t:b" + std::to_string(t->getId()));
        return true;
    };
    l->onTouchEnded = [&](Touch* t, Event*) {
        // Counts the callbacks that get the same Touch object as the began did. Three moves and
        // two ends make the 5 expected below.
        sameObject += seen[t->getId()] == t;
        calls.push_back("t:e" + std::to_string(t->getId()));
    };
    l->onTouchMoved = [&](Touch* t, Event*) {
        sameObject += seen[t->getId()] == t;
        trail.push_back(format("%d:(%g,%g)->(%g,%g) d(%g,%g)", t->getId(), t->getPreviousLocation().x,
                               t->getPreviousLocation().y, t->getLocation().x, t->getLocation().y, t->getDelta().x,
                               t->getDelta().y));
    };
    InputHarness::press(0, {10, 10});
    InputHarness::press(1, {500, 500});
    InputHarness::move(1, {510, 500});
    InputHarness::move(0, {10, 30});
    InputHarness::move(1, {520, 505});
    InputHarness::lift(0, {10, 30});
    InputHarness::lift(1, {520, 505});
    EXPECT_TRUE(trail.empty()); // queued: nothing before the next frame
    director()->step(1);
    // Events come in the order of injection across fingers, but the previous location is kept per
    // finger. The second move of finger 1 starts from (510,500), although finger 0 moved in
    // between.
    EXPECT_EQ(trail, (Strings{"1:(500,500)->(510,500) d(10,0)", "0:(10,10)->(10,30) d(0,20)",
                              "1:(510,500)->(520,505) d(10,5)"}));
    EXPECT_EQ(calls, (Strings{"t:b0", "t:b1", "t:e0", "t:e1"}));
    EXPECT_EQ(sameObject, 5);
    EXPECT_EQ(dispatcher()->activeTouchCount(), 0u);
}

TEST_F(InputTest, ViewCoordinatesHaveTheirOriginTopLeft) {
    struct Case {
        bool inView;
        Vec2 injected;
        Vec2 gl;
        Vec2 view;
    };
    // The view is 768 high and only y is flipped: 768 - 700 = 68. Either way of injecting must
    // give the same pair of locations.
    const Case cases[] = {
        {false, {100, 700}, {100, 700}, {100, 68}},
        {true, {100, 68}, {100, 700}, {100, 68}},
        {true, {0, 0}, {0, 768}, {0, 0}},
    };
    auto* l = addRecorder(scene, "t");
    Vec2 gl, view;
    l->onTouchBegan = [&](Touch* t, Event*) {
        gl = t->getLocation();
        view = t->getLocationInView();
        return true;
    };
    for (const Case& c : cases) {
        if (c.inView)
            InputHarness::pressInView(0, c.injected);
        else
            InputHarness::press(0, c.injected);
        director()->step(1);
        EXPECT_EQ(gl, c.gl);
        EXPECT_EQ(view, c.view);
    }
}

TEST_F(InputTest, CancelGoesOnlyToABoundCancelCallback) {
    auto* withCancel = addRecorder(scene, "a", 1);
    withCancel->onTouchCancelled = [this](Touch* t, Event*) { calls.push_back("a:c" + std::to_string(t->getId())); };
    addRecorder(scene, "b", 0);
    InputHarness::pressNow(3, {5, 5});
    InputHarness::cancelNow(3, {5, 5});
    // The cancel has ended the touch for both listeners, so this move reaches neither. The second
    // one claimed the touch too but has no cancel callback, so it hears nothing of the end.
    InputHarness::moveNow(3, {6, 6});
    EXPECT_EQ(calls, (Strings{"a:b3", "b:b3", "a:c3"}));

    // A began for a finger still down means its end was lost: the old touch is
    // cancelled (for bound callbacks) before the new one starts.
    calls.clear();
    InputHarness::pressNow(4, {5, 5});
    InputHarness::pressNow(4, {7, 7});
    InputHarness::liftNow(4, {7, 7});
    // The second press logs the cancel of the old touch first and then offers the new one to both
    // listeners, so the lift reaches both.
    EXPECT_EQ(calls, (Strings{"a:b4", "b:b4", "a:c4", "a:b4", "b:b4", "a:e4", "b:e4"}));
}

TEST_F(InputTest, ListenersDieWithTheirNode) {
    Node* holder = Node::create();
    scene->addChild(holder);
    auto* l = addRecorder(holder, "t");
    // The handler removes its own node (and so itself) while it runs.
    l->onTouchBegan = [holder](Touch*, Event*) {
        holder->removeFromParent();
        return true;
    };
    // The began destroys the listener's registration while the dispatch is still using it. The
    // move and the lift must then find nobody to call.
    InputHarness::pressNow(0, {5, 5});
    InputHarness::moveNow(0, {6, 6});
    InputHarness::liftNow(0, {6, 6});
    EXPECT_EQ(dispatcher()->listenerCount(), 0u);

    // A node released without clean-up also takes its listeners along.
    Node* loose = Node::create();
    // The extra reference keeps the node alive while it has no parent. Its listener is counted
    // even though the node was never in the scene.
    loose->retain();
    addRecorder(loose, "x");
    EXPECT_EQ(dispatcher()->listenerCount(), 1u);
    loose->release();
    director()->step(1);
    EXPECT_EQ(dispatcher()->listenerCount(), 0u);
    // Nothing is left to receive this tap; it passes if the dispatcher does not reach for the
    // released node.
    InputHarness::tapNow({5, 5});
}

// ---- keys

namespace {
// Both the layer's own keyboard callback and a separate listener lead to the same hook, so one key
// release could act twice.
class OverlayLayer : public Layer {
public:
    ENGINE_CREATE_FUNC(OverlayLayer)
    void onKeyReleased(int keyCode) override { keyHook(keyCode); }
    void keyHook(int keyCode) {
        if (keyCode != kKeyCodeBack) return;
        // Switching the layer's keyboard off during the first call stops the layer's own listener,
        // which comes second, from being called in the same dispatch. Without this line the count
        // would be 2.
        setKeyboardEnabled(false);
        ++levelActions;
    }
    int levelActions = 0;
};
} // namespace

TEST_F(InputTest, OneBackReleaseWithTwoListenersOnOneLayerActsOnce) {
    auto* overlay = OverlayLayer::create();
    scene->addChild(overlay);
    auto* keys = EventListenerKeyboard::create();
    keys->onKeyReleased = [overlay](int code, Event*) { overlay->keyHook(code); };
    dispatcher()->addEventListenerWithSceneGraphPriority(keys, overlay);
    overlay->setKeyboardEnabled(true); // later: the layer's own listener comes second

    const auto rows = InputHarness::listeners();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_FALSE(rows[0].layerKeyboard);
    EXPECT_TRUE(rows[1].layerKeyboard);

    InputHarness::backKey();
    director()->step(1);
    EXPECT_EQ(overlay->levelActions, 1);
    // The separate listener still gets this key, but the hook ignores codes other than back, so
    // the count stays at 1.
    InputHarness::keyRelease(7);
    director()->step(1);
    EXPECT_EQ(overlay->levelActions, 1);
}

TEST_F(InputTest, KeysGoFrontMostFirstAndAHandlerCanConsumeThem) {
    struct Case {
        const char* name;
        bool frontStops;
        Strings expected;
    };
    const Case cases[] = {
        {"both in priority order", false, {"front", "back", "layer"}},
        {"front-most consumes the back key", true, {"front"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dispatcher()->reset();
        scene->removeAllChildren();
        calls.clear();
        struct Recording : Layer {
            ENGINE_CREATE_FUNC(Recording)
            void onKeyReleased(int) override { (*out).push_back("layer"); }
            Strings* out = nullptr;
        };
        auto* layer = Recording::create();
        layer->out = &calls;
        layer->setKeyboardEnabled(true);
        scene->addChild(layer, -1);
        Node* backNode = Node::create();
        Node* frontNode = Node::create();
        scene->addChild(frontNode, 2);
        scene->addChild(backNode, 1);
        // The handler outlives this call, so name and stop are captured by value. The name is
        // stored as a pointer and has to be a string literal.
        auto add = [&](Node* n, const char* name, bool stop) {
            auto* k = EventListenerKeyboard::create();
            k->onKeyReleased = [this, name, stop](int, Event* e) {
                calls.push_back(name);
                if (stop) e->stopPropagation();
            };
            dispatcher()->addEventListenerWithSceneGraphPriority(k, n);
        };
        // The back node is registered first on purpose: the expected order can then come only from
        // the z values 2, 1 and -1.
        add(backNode, "back", false);
        add(frontNode, "front", c.frontStops);
        InputHarness::backKeyNow();
        EXPECT_EQ(calls, c.expected);
    }
}

// The enabled flag has to be checked right before each call, not once when the dispatch begins.
// The second listener is created first so that the first one's handler can capture it.
TEST_F(InputTest, KeyListenerDisabledDuringTheDispatchIsNotCalled) {
    Node* n = Node::create();
    scene->addChild(n);
    auto* second = EventListenerKeyboard::create();
    second->onKeyReleased = [this](int, Event*) { calls.push_back("second"); };
    auto* first = EventListenerKeyboard::create();
    first->onKeyReleased = [this, second](int, Event*) {
        calls.push_back("first");
        second->setEnabled(false);
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(first, n);
    dispatcher()->addEventListenerWithSceneGraphPriority(second, n);
    InputHarness::backKeyNow();
    EXPECT_EQ(calls, (Strings{"first"}));
}

// ---- the kept draw order

TEST_F(InputTest, DrawOrderIsKeptUntilTheTreeOrTheSceneChanges) {
    struct Two {
        Node* a;
        Node* b;
        EventListenerTouchOneByOne* listenerB;
    };
    struct Case {
        const char* name;
        std::function<void(InputTest* t, const Two& two)> change;
        Strings expected; // a drag after the change (front-most first)
        uint64_t walks;   // draw-order walks over that whole drag
    };
    // With a at z 0 and b at z 1, b is asked first until a change turns that round. Disabling a
    // listener leaves the tree alone and costs no walk. Moving b under a with z -1 draws it before
    // its new parent, so a comes first.
    const Case cases[] = {
        {"nothing changed", [](auto*, const Two&) {}, {"b:b0", "a:b0", "b:m0", "a:m0", "b:e0", "a:e0"}, 0},
        {"a listener disabled", [](auto*, const Two& two) { two.listenerB->setEnabled(false); },
         {"a:b0", "a:m0", "a:e0"}, 0},
        {"z raised", [](auto*, const Two& two) { two.a->setLocalZOrder(2); },
         {"a:b0", "b:b0", "a:m0", "b:m0", "a:e0", "b:e0"}, 1},
        {"node added in front", [](InputTest* t, const Two&) { t->addRecorder(t->scene, "c", 3); },
         {"c:b0", "b:b0", "a:b0", "c:m0", "b:m0", "a:m0", "c:e0", "b:e0", "a:e0"}, 1},
        {"node taken out, kept alive",
         [](auto*, const Two& two) {
             // Leaving the parent drops the parent's reference, so one is taken beforehand and
             // handed back through autorelease once the node is out.
             two.b->retain();
             two.b->removeFromParentAndCleanup(false);
             two.b->autorelease();
         },
         {"a:b0", "a:m0", "a:e0"}, 1},
        {"moved under another parent", [](auto*, const Two& two) { two.b->changeParent(two.a, -1); },
         {"a:b0", "b:b0", "a:m0", "b:m0", "a:e0", "b:e0"}, 1},
        // Last: the fixture's scene goes.
        {"scene replaced",
         [](auto*, const Two&) {
             director()->replaceScene(Scene::create());
             // The replacement takes effect in a step, so it has to run before the drag. The old
             // scene's listeners then get nothing, yet the new tree still costs one walk.
             director()->step(1);
         },
         {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dispatcher()->reset();
        scene->removeAllChildren();
        calls.clear();
        auto* a = addRecorder(scene, "a", 0);
        auto* b = addRecorder(scene, "b", 1);
        const Two two{a->getAssociatedNode(), b->getAssociatedNode(), b};
        // This tap makes the dispatcher build its order before the change, so that a walk counted
        // later is due to the change alone.
        InputHarness::tapNow({5, 5});
        calls.clear();
        c.change(this, two);
        // Read after the change, so a count of 1 shows that the rebuild waits for the next event.
        // The drag has a press, a move and a lift, which must share that one walk.
        const uint64_t before = dispatcher()->drawOrderBuilds();
        InputHarness::dragNow({{5, 5}, {6, 6}});
        EXPECT_EQ(calls, c.expected);
        EXPECT_EQ(dispatcher()->drawOrderBuilds() - before, c.walks);
    }
}

TEST_F(InputTest, LayerKeyboardSwitchedOnAfterTheOrderWasKeptTakesPart) {
    struct Recording : Layer {
        ENGINE_CREATE_FUNC(Recording)
        void onKeyReleased(int) override { (*out).push_back("layer"); }
        Strings* out = nullptr;
    };
    auto* layer = Recording::create();
    layer->out = &calls;
    scene->addChild(layer);
    InputHarness::backKeyNow(); // walks the tree with the layer's keyboard off
    const uint64_t walks = dispatcher()->drawOrderBuilds();
    layer->setKeyboardEnabled(true);
    InputHarness::backKeyNow();
    layer->setKeyboardEnabled(false);
    InputHarness::backKeyNow();
    // Of the three back keys only the middle one finds the layer's keyboard on.
    EXPECT_EQ(calls, (Strings{"layer"}));
    // The layer keeps its place in the stored order even while its keyboard is off, so switching
    // it needs no new walk.
    EXPECT_EQ(dispatcher()->drawOrderBuilds(), walks);
}

// ---- confinement

namespace {
// A minimal modal panel whose button and back handlers do nothing, so that only its effect on
// input delivery shows in the test.
class BarePanel : public ModalPanel {
public:
    ENGINE_CREATE_FUNC(BarePanel)
    bool init() override { return initWithBox({100, 60}); }

protected:
    void onButton(size_t) override {}
    void onBack() override {}
};
} // namespace

TEST_F(InputTest, ConfinedInputReachesOnlyTheConfiningSubtreeAndModalPanels) {
    Node* game = Node::create();
    scene->addChild(game);
    addRecorder(game, "game");
    Node* overlay = Node::create();
    // The confining node is a child of the game node, which shows that confinement covers a node
    // and what is below it but not its ancestors.
    game->addChild(overlay, 10);
    addRecorder(overlay, "overlay");
    int gameKeys = 0, overlayKeys = 0;
    auto* gameKeyListener = EventListenerKeyboard::create();
    gameKeyListener->onKeyReleased = [&](int, Event*) { ++gameKeys; };
    dispatcher()->addEventListenerWithSceneGraphPriority(gameKeyListener, game);
    auto* overlayKeyListener = EventListenerKeyboard::create();
    overlayKeyListener->onKeyReleased = [&](int, Event*) { ++overlayKeys; };
    dispatcher()->addEventListenerWithSceneGraphPriority(overlayKeyListener, overlay);

    InputHarness::pressNow(1, {5, 5}); // a finger on the game when the confinement begins
    calls.clear();
    dispatcher()->confineInputTo(overlay);
    EXPECT_EQ(dispatcher()->inputConfinement(), overlay);
    // Registered after the confinement began, this listener must be shut out just like the earlier
    // one.
    addRecorder(game, "later");
    InputHarness::liftNow(1, {5, 5});
    InputHarness::tapNow({5, 5});
    InputHarness::keyRelease(kKeyCodeBack);
    director()->step(1);
    EXPECT_EQ(calls, (Strings{"overlay:e1", "overlay:b0", "overlay:e0"})); // the game gets no end of its finger
    EXPECT_EQ(gameKeys, 0);
    EXPECT_EQ(overlayKeys, 1);

    // A confining node outside the running scene confines nothing.
    RefPtr<Node> keep(overlay);
    // Without clean-up the confinement stays set but has no effect while its node is outside the
    // scene.
    overlay->removeFromParentAndCleanup(false);
    calls.clear();
    InputHarness::tapNow({5, 5});
    EXPECT_EQ(calls, (Strings{"later:b0", "game:b0", "later:e0", "game:e0"}));

    // Back in the scene it confines again, but for a modal panel over everything.
    game->addChild(overlay, 10);
    auto* panel = BarePanel::create();
    ASSERT_NE(panel, nullptr);
    // The panel hangs on the scene and not under the confining node, yet its recorder gets the
    // touch. The overlay's own recorder gets nothing while the panel is in front.
    scene->addChild(panel, 50);
    addRecorder(panel, "panel", 1);
    calls.clear();
    InputHarness::tapNow({5, 5});
    EXPECT_EQ(calls, (Strings{"panel:b0", "panel:e0"}));
    panel->removeFromParent();

    // The confining node's clean-up ends it.
    overlay->removeFromParent();
    // The node is still alive through the reference kept above, so it is the clean-up on removal
    // and not destruction that ends the confinement.
    EXPECT_EQ(dispatcher()->inputConfinement(), nullptr);
    calls.clear();
    InputHarness::tapNow({5, 5});
    EXPECT_EQ(calls, (Strings{"later:b0", "game:b0", "later:e0", "game:e0"}));
}
