/*
 * Checks the geometry that hit tests rest on: rectangles, bounding boxes in the parent's space,
 * and conversions between world and node space. The tests build small node trees, set position,
 * scale, rotation or skew, and compare the results with values worked out by hand, within a
 * tolerance where floats are rounded. Zero scale runs through them as the special case: a box
 * without size contains no point, and a conversion that cannot be undone yields NaN.
 */
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "scene_fixture.h"

#include <cmath>

using namespace engine;

namespace {
Node* box(float w, float h, Vec2 anchor = {0.5f, 0.5f}) {
    Node* n = Node::create();
    n->setContentSize({w, h});
    n->setAnchorPoint(anchor);
    return n;
}

void expectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.origin.x, x, 1e-3);
    EXPECT_NEAR(r.origin.y, y, 1e-3);
    EXPECT_NEAR(r.size.width, w, 1e-3);
    EXPECT_NEAR(r.size.height, h, 1e-3);
}
} // namespace

// Both edges belong to a rectangle, so (10, 10) is inside a 10 x 10 box at the origin. A rectangle
// with a zero side does not even hold its own origin, and a NaN point is outside.
TEST(Rect, EdgesCountAndZeroSizeHoldsNothing) {
    struct Case {
        Rect r;
        Vec2 p;
        bool inside;
    } cases[] = {
        {{0, 0, 10, 10}, {0, 0}, true},
        {{0, 0, 10, 10}, {10, 10}, true},
        {{0, 0, 10, 10}, {10.01f, 5}, false},
        {{5, 5, 0, 0}, {5, 5}, false},
        {{5, 5, 0, 10}, {5, 6}, false},
        {{0, 0, 10, 10}, Vec2::nan(), false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.r.containsPoint(c.p), c.inside) << c.p.x << "," << c.p.y;

    struct Pair {
        Rect a, b;
        bool meet;
    } pairs[] = {
        {{0, 0, 10, 10}, {10, 0, 5, 5}, true},   // touching edges overlap
        {{0, 0, 10, 10}, {10.5f, 0, 5, 5}, false},
        {{0, 0, 10, 10}, {3, 3, 0, 0}, false},   // zero-size box meets nothing
        {{0, 0, 10, 10}, {2, 2, 1, 1}, true},
    };
    for (const Pair& p : pairs) EXPECT_EQ(p.a.intersectsRect(p.b), p.meet);
}

TEST_F(SceneTest, BoundingBoxesInParentSpace) {
    // The 20 x 40 box hangs by its centre at (100, 200). Scaled by 2 and 0.5 it is 40 x 20, so its
    // origin is (100 - 20, 200 - 10) = (80, 190). Negative scales still give positive sizes, and a
    // quarter turn swaps width and height.
    struct Case {
        const char* what;
        float sx, sy, rotation;
        Rect expected;
    } cases[] = {
        {"plain", 1, 1, 0, {90, 180, 20, 40}},
        {"scaled", 2, 0.5f, 0, {80, 190, 40, 20}},
        {"mirrored", -1, 1, 0, {90, 180, 20, 40}},
        {"both negative", -2, -1, 0, {80, 180, 40, 40}},
        {"zero scale", 0, 0, 0, {100, 200, 0, 0}},
        {"quarter turn", 1, 1, 90, {80, 190, 40, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Node* n = box(20, 40);
        n->setPosition(100, 200);
        n->setScaleX(c.sx);
        n->setScaleY(c.sy);
        n->setRotation(c.rotation);
        expectRect(n->getBoundingBox(), c.expected.origin.x, c.expected.origin.y, c.expected.size.width,
                   c.expected.size.height);
    }
}

TEST_F(SceneTest, ZeroScaleBoxHitsNothing) {
    Node* n = box(20, 40);
    n->setPosition(100, 200);
    n->setScale(0);
    EXPECT_FALSE(n->getBoundingBox().containsPoint({100, 200}));
    // The box is a point in the middle of this area, yet it meets nothing, so a node scaled to
    // zero cannot be hit.
    EXPECT_FALSE(n->getBoundingBox().intersectsRect({0, 0, 1024, 768}));
}

TEST_F(SceneTest, ParentTransformIsNotPartOfTheBox) {
    Node* parent = box(100, 100);
    parent->setScale(0);
    Node* child = box(10, 10);
    child->setPosition(50, 50);
    parent->addChild(child);
    scene->addChild(parent);
    // 50 - 5 = 45 on both axes: the parent's zero scale does not enter.
    expectRect(child->getBoundingBox(), 45, 45, 10, 10);
}

TEST_F(SceneTest, BoxQueriesAreRecordedOnlyWhileAsked) {
    Node* a = box(10, 10);
    Node* b = box(10, 10);
    scene->addChild(a);
    scene->addChild(b);
    (void)a->getBoundingBox(); // before recording: not seen
    std::vector<const Node*> asked;
    // Recording goes into the caller's vector until null is passed, so it must be switched off
    // before the vector goes out of scope.
    Node::recordBoxQueries(&asked);
    (void)b->getBoundingBox();
    (void)a->getWorldBoundingBox();
    (void)a->getPosition(); // a position is no box
    Node::recordBoxQueries(nullptr);
    (void)b->getBoundingBox();
    // Queries appear in call order, and the world box of a counts as one query.
    EXPECT_EQ(asked, (std::vector<const Node*>{b, a}));
}

TEST_F(SceneTest, ConversionsThroughScaledAndRotatedParents) {
    Node* parent = box(200, 100);
    parent->setPosition(500, 400);
    parent->setScale(2);
    parent->setRotation(90); // clockwise
    Node* child = box(10, 10);
    child->setPosition(150, 50);
    parent->addChild(child);
    scene->addChild(parent);

    // Parent's local (150, 50) is 50 right of its centre (100, 50); doubled and
    // turned clockwise a quarter that is 100 below the parent's position.
    Vec2 world = parent->convertToWorldSpace({150, 50});
    EXPECT_NEAR(world.x, 500, 1e-3);
    EXPECT_NEAR(world.y, 300, 1e-3);
    Vec2 back = parent->convertToNodeSpace(world);
    EXPECT_NEAR(back.x, 150, 1e-3);
    EXPECT_NEAR(back.y, 50, 1e-3);
    // The child's anchor lands at the same world point.
    Vec2 childCentre = child->convertToWorldSpaceAR({0, 0});
    EXPECT_NEAR(childCentre.x, 500, 1e-3);
    EXPECT_NEAR(childCentre.y, 300, 1e-3);
}

TEST_F(SceneTest, MirroredParentConversionRoundTrips) {
    Node* parent = box(100, 100);
    parent->setPosition(300, 300);
    parent->setScaleX(-0.5f);
    parent->setSkewX(10);
    scene->addChild(parent);
    // Mirroring and skew together still leave a transform with an inverse, so going to node space
    // and back must return each point, also those far outside the parent.
    for (Vec2 p : {Vec2{0, 0}, Vec2{1000, 20}, Vec2{-50, 700}}) {
        Vec2 local = parent->convertToNodeSpace(p);
        Vec2 again = parent->convertToWorldSpace(local);
        EXPECT_NEAR(again.x, p.x, 1e-2);
        EXPECT_NEAR(again.y, p.y, 1e-2);
    }
}

TEST_F(SceneTest, SingularChainGivesPointNoBoxContains) {
    Layer* layer = Layer::create();
    layer->setScale(0);
    Node* piece = box(50, 50);
    layer->addChild(piece);
    scene->addChild(layer);
    // The piece itself is not scaled; the zero scale of its parent is enough to leave the whole
    // chain without an inverse. NaN fails the comparisons in containsPoint(), so callers need no
    // check of their own.
    Vec2 p = piece->convertToNodeSpace({512, 384});
    EXPECT_TRUE(p.isNaN());
    EXPECT_FALSE(Rect(0, 0, 50, 50).containsPoint(p));
}

TEST_F(SceneTest, LayerSitsAtCornerButTurnsAboutItsCentre) {
    Layer* layer = Layer::create();
    scene->addChild(layer);
    EXPECT_TRUE(layer->getNodeToWorldTransform().isIdentity());
    expectRect(layer->getBoundingBox(), 0, 0, 1024, 768);

    // The layer shrinks towards (512, 384), which stays put. The corner moves half the way there:
    // 512 - 512 * 0.5 = 256 and 384 - 384 * 0.5 = 192.
    layer->setScale(0.5f);
    Vec2 centre = layer->convertToWorldSpace({512, 384});
    EXPECT_NEAR(centre.x, 512, 1e-3);
    EXPECT_NEAR(centre.y, 384, 1e-3);
    Vec2 corner = layer->convertToWorldSpace({0, 0});
    EXPECT_NEAR(corner.x, 256, 1e-3);
    EXPECT_NEAR(corner.y, 192, 1e-3);
}

TEST_F(SceneTest, HugeParkingPositionsStayExact) {
    Node* n = box(10, 10);
    // A float holds each of these values exactly, so plain equality is right here. Nodes parked
    // this far out must not be hit at the middle of the screen.
    for (float p : {5555555.0f, 145263.0f, 99999.0f, 1e8f}) {
        n->setPosition(p, p);
        EXPECT_EQ(n->getPositionX(), p);
        EXPECT_FALSE(n->getBoundingBox().containsPoint({512, 384}));
    }
}
