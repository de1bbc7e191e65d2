/*
 * Exercises the scene graph: sibling order, lookups, parent changes, inherited opacity, colour and
 * visibility, object lifetime and the structure counter. The tree tests hang nodes under the
 * fixture's running scene and step the director when a timer has to run or the pool has to drain.
 * The lifetime tests use no scene and drain the pool themselves. A raw pointer from create() is
 * good only while a parent or the pool holds the node, so tests that look at a node after its
 * removal keep a RefPtr.
 */
#include "engine/scene/node.h"
#include "scene_fixture.h"

#include <functional>
#include <vector>

using namespace engine;

namespace {
std::vector<Node*> drawOrder(Node* parent) { return parent->getChildren(); }
} // namespace

TEST_F(SceneTest, ChildrenDrawByZThenArrival) {
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    Node* d = Node::create();
    scene->addChild(a, 5);
    scene->addChild(b, -1);
    scene->addChild(c, 5);
    scene->addChild(d, 0);
    // By z this is -1, 0, 5, 5; a and c tie at 5, and a was added first.
    EXPECT_EQ(drawOrder(scene), (std::vector<Node*>{b, d, a, c}));
    a->setLocalZOrder(10); // reordered later
    // The new z takes a past c, and getChildren() shows it without a step in between.
    EXPECT_EQ(drawOrder(scene), (std::vector<Node*>{b, d, c, a}));
}

TEST_F(SceneTest, TagsDefaultToMinusOneAndLookupTakesFirstAdded) {
    Node* first = Node::create();
    Node* second = Node::create();
    EXPECT_EQ(first->getTag(), -1);
    scene->addChild(second, 9, 10);
    scene->addChild(first, -3, 10);
    // Both nodes carry tag 10. first has the lower z, but second was added earlier, so the lookup
    // goes by arrival and not by draw order.
    EXPECT_EQ(scene->getChildByTag(10), second);
    EXPECT_EQ(scene->getChildByTag(0), nullptr);
    first->setName("Clicked");
    EXPECT_EQ(scene->getChildByName("Clicked"), first);
    EXPECT_EQ(scene->getChildByName(""), nullptr);
}

TEST_F(SceneTest, RemoveWithCleanupStopsTimersOfWholeSubtree) {
    Node* parent = Node::create();
    // Held here so that the child can still be asked about its timer after the parent has gone.
    RefPtr<Node> child = Node::create();
    parent->addChild(child);
    scene->addChild(parent);
    int runs = 0;
    child->schedule([&](float) { ++runs; }, "tick", 0);
    director()->step(2);
    EXPECT_EQ(runs, 2);
    // Only the parent is removed, so the child's timer stops only if the cleanup goes down the
    // subtree.
    parent->removeFromParent();
    director()->step(2);
    EXPECT_EQ(runs, 2);
    EXPECT_FALSE(child->isScheduled("tick"));
}

TEST_F(SceneTest, ChangeParentKeepsNodeAliveWithItsTimers) {
    Node* from = Node::create();
    Node* to = Node::create();
    Node* moved = Node::create();
    scene->addChild(from);
    scene->addChild(to);
    from->addChild(moved);
    int runs = 0;
    moved->schedule([&](float) { ++runs; }, "tick", 0);
    // A plain removal would clean up the timer and leave runs at 0; the move has to carry it
    // along.
    moved->changeParent(to, 4);
    EXPECT_EQ(moved->getParent(), to);
    EXPECT_EQ(moved->getLocalZOrder(), 4);
    EXPECT_EQ(from->getChildrenCount(), 0u);
    director()->step(1);
    EXPECT_EQ(runs, 1);
}

TEST_F(SceneTest, RetainedNodeOutlivesRemoval) {
    RefPtr<Node> kept = Node::create();
    scene->addChild(kept);
    kept->removeFromParent();
    director()->step(1); // pool drained
    // The scene let go at the removal and the pool at the drain, so the one reference left is that
    // of kept.
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    EXPECT_EQ(kept->getParent(), nullptr);
}

TEST_F(SceneTest, OpacityAndColourDoNotCascadeUnlessAsked) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    scene->addChild(parent);
    parent->setOpacity(100);
    parent->setColor({100, 100, 100});
    child->setOpacity(254);
    EXPECT_EQ(child->getOpacity(), 254);
    EXPECT_EQ(child->getDisplayedOpacity(), 254);
    EXPECT_EQ(child->getDisplayedColor(), Color3B::WHITE);
    // Nothing is set on either node after this, so switching the cascade on must itself bring the
    // child's displayed values up to date.
    parent->setCascadeOpacityEnabled(true);
    parent->setCascadeColorEnabled(true);
    // 25400 / 255 is cut to 99. The child's white comes out as 255 * 100 / 255 = 100 per channel.
    EXPECT_EQ(child->getDisplayedOpacity(), 254 * 100 / 255);
    EXPECT_EQ(child->getDisplayedColor(), (Color3B{100, 100, 100}));
}

TEST_F(SceneTest, VisibilityInTreeFollowsAncestors) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    scene->addChild(parent);
    EXPECT_TRUE(child->isVisibleInTree());
    parent->setVisible(false);
    EXPECT_TRUE(child->isVisible());
    EXPECT_FALSE(child->isVisibleInTree());
}

TEST(AutoreleasePool, FactoryObjectsNobodyKeepsAreFreedAtDrain) {
    struct Probe : Node {
        bool* flag = nullptr;
        // Writes through flag, so flag must be set before the drain and freed must outlive the
        // object.
        ~Probe() override { *flag = true; }
    };
    bool freed = false;
    Probe* p = createObject<Probe>();
    ASSERT_NE(p, nullptr);
    p->flag = &freed;
    AutoreleasePool::drain();
    EXPECT_TRUE(freed);
}

TEST(Factory, FailingBuildStepGivesNull) {
    struct Failing : Node {
        bool init() override { return false; }
    };
    EXPECT_EQ(createObject<Failing>(), nullptr);
}

TEST(WeakPtr, KnowsWhenItsObjectIsGone) {
    WeakPtr<Node> weak;
    {
        RefPtr<Node> node = Node::create();
        weak = WeakPtr<Node>(node.get());
        EXPECT_EQ(weak.get(), node.get());
        // The pool's reference goes here while node still holds one; the object dies at the
        // closing brace, with the RefPtr.
        AutoreleasePool::drain();
    }
    EXPECT_TRUE(weak.expired());
}

TEST_F(SceneTest, TreeGenerationMovesOnEveryStructuralChange) {
    Node* a = Node::create();
    Node* b = Node::create();
    // The steps share one tree and run in this order: "same z" changes nothing only because
    // "reorder" has already set 3.
    struct Step {
        const char* what;
        std::function<void()> change;
        bool moves;
    } steps[] = {
        {"add", [&] { scene->addChild(a); }, true},
        {"add under", [&] { a->addChild(b); }, true},
        {"move only", [&] { b->setPosition(5, 5); }, false},
        {"reorder", [&] { b->setLocalZOrder(3); }, true},
        {"same z", [&] { b->setLocalZOrder(3); }, false},
        {"remove", [&] { b->removeFromParent(); }, true},
        {"remove all", [&] { scene->removeAllChildren(); }, true},
    };
    for (const Step& s : steps) {
        const uint64_t before = Node::treeGeneration();
        s.change();
        // Compared for a difference only, so a change may move the counter by more than one.
        EXPECT_EQ(Node::treeGeneration() != before, s.moves) << s.what;
    }
}
