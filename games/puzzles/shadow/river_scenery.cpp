/*
 * Builds the decoration of the river landscape from one table. buildRiverScenery walks the rows in
 * order: a picture row becomes a sprite that is placed, scaled, added to the layer and handed to
 * addMotion for its endless action, while the mascot and overlay rows take branches of their own.
 * A row with a sway half also gets eight leaves as children of its stick. The pictures and the
 * mascot go in at z 0, so the table's order is their drawing order.
 */
#include "games/puzzles/shadow/river_scenery.h"

#include "core/state/skeleton_caches.h"
#include "engine/actions/actions.h"
#include "engine/render/sprite.h"
#include "engine/skeleton/figure.h"
#include "engine/visuals/animate.h"
#include "engine/visuals/flip_actions.h"
#include "engine/visuals/frame_names.h"

namespace puzzles {

using namespace engine;

namespace {

const Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kLeafPoint{87, 212};

// Takes the pictures numbered 1 to `last`, so one pass lasts `last` times `each` seconds: the
// fish's 12 at 0.2 s take 2.4 s.
Animate* frames(const char* pattern, int last, float each) {
    return Animate::create(FrameAnimation::createWithFiles(frameNames(pattern, 1, last), each));
}

ActionInterval* forever(FiniteTimeAction* body) { return RepeatForever::create(body); }

// A loop has to end where it began, or the error would grow with each repeat: the relative moves
// sum to zero, and the flock returns by MoveTo. ScaleTo sets an absolute, positive scale, so a
// `mirrored` row must not get a scaling motion, which would undo its negative x scale. The one
// mirrored row uses Frames, which leaves the scale alone.
void addMotion(Sprite* node, const SceneryRow& row, LayoutScale s) {
    const float k = row.scale;
    switch (row.motion) {
    case Motion::Swell:
        // The 1.1 is not multiplied by the row's scale but the return is, so the river, at scale
        // 1.05, moves between 1.05 and 1.1 times the layout factors.
        node->runAction(forever(Sequence::create(DelayTime::create(0),
                                                 EaseBackInOut::create(ScaleTo::create(8, 1.1f * s.sx, 1.1f * s.sy)),
                                                 ScaleTo::create(8, k * s.sx, k * s.sy))));
        break;
    case Motion::Drift:
        node->runAction(forever(Sequence::create(MoveBy::create(60, {-1300 * s.sx, 0}), Hide::create(),
                                                 MoveBy::create(1, {1300 * s.sx, 0}), Show::create())));
        break;
    case Motion::Flock:
        // Six frames at 0.2 s end together with the 1.2 s move, so the flaps join without a pause.
        // Twenty of them carry the birds 800 design units, from x 1024 to 224, in 24 s.
        node->runAction(forever(Sequence::create(
            Repeat::create(Spawn::create(frames("BalloonPoping_WithObject_Birds_%d_kor.png", 6, 0.2f),
                                         MoveBy::create(1.2f, {-40 * s.sx, 0})),
                           20),
            Hide::create(), MoveTo::create(0, s.at(row.at.x, row.at.y)), Show::create())));
        break;
    case Motion::Sail:
        // The ship starts at x -100, reaches 1200 and returns: 2 + 40 + 1 + 35 = 78 s.
        node->runAction(forever(Sequence::create(FlipX::create(false), DelayTime::create(2),
                                                 MoveBy::create(40, {1300 * s.sx, 0}), FlipX::create(true),
                                                 DelayTime::create(1), MoveBy::create(35, {-1300 * s.sx, 0}))));
        // Runs beside the voyage as a second action. It changes only y and cancels itself every 2
        // s.
        node->runAction(forever(Sequence::create(MoveBy::create(1, {0, -5}), MoveBy::create(1, {0, 5}))));
        break;
    case Motion::Swim: {
        // The frames and the slide are in sequence, so the fish plays 2.4 s on the spot and then
        // moves for 1 s. Four slides of 275 take it from x 865 to -235.
        auto jump = [&](float dx) {
            return Repeat::create(Sequence::create(frames("Blue_Fish_Ani_0%d.png", 12, 0.2f),
                                                   MoveBy::create(1, {dx * s.sx, 0})),
                                  4);
        };
        node->runAction(forever(Sequence::create(jump(-275), FlipX::create(true), jump(275),
                                                 frames("Blue_Fish_Ani_0%d.png", 12, 0.2f), FlipX::create(false))));
        break;
    }
    case Motion::Sway:
        // RotateBy is relative: the stick leans 5 degrees from upright, then turns back by the
        // same amount.
        node->runAction(forever(Sequence::create(Spawn::create(ScaleTo::create(row.half, 1.0f), RotateBy::create(row.half, 5)),
                                                 Spawn::create(ScaleTo::create(row.half, 1.0f), RotateBy::create(row.half, -5)))));
        break;
    case Motion::Frames:
        node->runAction(
            forever(Sequence::create(frames("Color The Pic_Lion_Duck (%d)_torum.png", 8, 0.1f), DelayTime::create(2))));
        break;
    case Motion::Pulse:
        node->runAction(forever(
            Sequence::create(ScaleTo::create(0.5f, 1.1f * s.sx, 1.1f * s.sy), ScaleTo::create(1, s.sx, s.sy))));
        break;
    // buildRiverScenery deals with Mascot and Overlay rows before it would call this function.
    case Motion::None:
    case Motion::Mascot:
    case Motion::Overlay: break;
    }
}

// The leaves share one point, 87 from the stick's left edge, or from its right edge on the right
// stick: a picture 200 wide gives x 113. Positions are in the stick's own space, so the leaves
// lean with it. The row's place picks the picture, from MS_Leaf_01.png to MS_Leaf_08.png, so
// moving a row changes its leaf.
std::vector<Sprite*> addLeaves(Sprite* stick, bool right, float half, LayoutScale s) {
    std::vector<Sprite*> leaves;
    const float x = right ? stick->getContentSize().width - kLeafPoint.x : kLeafPoint.x;
    int k = 1;
    for (const LeafRow& row : stickLeafRows()) {
        Sprite* leaf = Sprite::create(formatFrameName("MS_Leaf_0%d.png", k++));
        leaf->setScale(s.sx, s.sy);
        leaf->setAnchorPoint(row.anchor);
        leaf->setPosition({x, kLeafPoint.y});
        leaf->runAction(forever(Sequence::create(RotateBy::create(half, row.angle), RotateBy::create(half, -row.angle))));
        if (right) {
            leaf->setFlippedX(true);
            // The leaf turns about its anchor, which flipping the picture does not move, so the
            // anchor is mirrored as well: 0.82 becomes 0.18.
            leaf->setAnchorPoint({1 - row.anchor.x, row.anchor.y});
        }
        stick->addChild(leaf, row.z);
        leaves.push_back(leaf);
    }
    return leaves;
}

// The setup pose and the cleared tracks come before Idle, so that it loops with nothing left over
// from earlier use of the figure.
Figure* addMascot(Node* layer, const SceneryRow& row, LayoutScale s) {
    Figure* mascot = figureFromCache(skeleRendererCache, "pelkoMain");
    mascot->setToSetupPose();
    mascot->clearTracks();
    mascot->setAnimation(0, "Idle", true);
    mascot->setPosition(s.at(row.at.x, row.at.y));
    mascot->setScale(row.scale * s.sx, row.scale * s.sy);
    layer->addChild(mascot, 0);
    return mascot;
}

} // namespace

// Mind the order when adding a row: each stick stands between the stone behind it and the one in
// front, and the panel comes last to lie over the other pictures. The river hangs by its top edge
// (anchor y 1), so it swells downwards and sideways.
const std::vector<SceneryRow>& riverSceneryRows() {
    static const std::vector<SceneryRow> rows = {
        {"MS_Sand.png", {512, 384}, 1.05f, kCentre},
        {"MS_River.png", {512, 768}, 1.05f, {0.5f, 1.0f}, false, false, Motion::Swell},
        {"MS_Sky.png", {512, 384}, 1, kCentre},
        {"MS_Cloude.png", {1200, 626}, 0.5f, kCentre, false, false, Motion::Drift},
        {"BalloonPoping_WithObject_Birds_1_kor.png", {1024, 630}, 0.3f, kCentre, false, false, Motion::Flock},
        {"MS_Hill.png", {512, 384}, 1, kCentre},
        {"bunny_hole_bg1_kor_New_Ship.png", {-100, 608}, 0.3f, kCentre, false, false, Motion::Sail},
        {"Blue_Fish_Ani_01.png", {865, 607}, 1, kCentre, false, false, Motion::Swim},
        {"MS_Stone_Behind_L.png", {42, 383}, 1, kCentre},
        {"MS_Strick.png", {27, 369}, 1, {0.3f, 0}, false, false, Motion::Sway, 3},
        {"MS_Stone_L.png", {43, 389}, 1, kCentre},
        {"MS_Stone_Behind_L.png", {980, 409}, 1, kCentre},
        {"MS_Strick.png", {984, 385}, 1, {0.7f, 0}, true, false, Motion::Sway, 4},
        {"MS_Stone_L.png", {988, 406}, 1, kCentre},
        {"Color The Pic_Lion_Duck (1)_torum.png", {889, 421}, 1, kCentre, false, true, Motion::Frames},
        {"", {150, 360}, 0.2f, kCentre, false, false, Motion::Mascot},
        {"", {0, 0}, 0, kCentre, false, false, Motion::Overlay},
        {"MS_House.png", {175, 472}, 1, kCentre},
        {"MS_Leaf.png", {20, 130}, 1, {0.58f, 0.5f}, true, false, Motion::Pulse},
        {"MS_Leaf.png", {974, 143}, 1, {0.42f, 0.5f}, false, false, Motion::Pulse},
        {"MS_Panel.png", {512, 67}, 1, kCentre},
    };
    return rows;
}

const std::array<LeafRow, 8>& stickLeafRows() {
    static const std::array<LeafRow, 8> rows = {{
        {{0.01f, 0.08f}, 10, 0},
        {{0.01f, 0.08f}, 10, 0},
        {{0.82f, 0}, -10, 0},
        {{1, 0}, -10, 0},
        {{1, 0.45f}, -7, 0},
        {{1, 0.81f}, -7, 0},
        {{0.7f, 0.95f}, -7, 1},
        {{0.02f, 0.95f}, 4, 0},
    }};
    return rows;
}

const std::array<const char*, 10>& mascotPoses() {
    static const std::array<const char*, 10> poses = {
        "Down", "Full_Happy", "Happy_EB", "Idle_Cross_Looking", "Right", "Left", "Left_Down_Cross", "Left_Up_Cross",
        "Right_Down_Cross", "Right_Up_Cross"};
    return poses;
}

// `overlayRow` must hold a function, since calling an empty std::function throws.
RiverScenery buildRiverScenery(Node* layer, LayoutScale s, const std::function<void()>& overlayRow) {
    RiverScenery built;
    for (const SceneryRow& row : riverSceneryRows()) {
        if (row.motion == Motion::Overlay) {
            overlayRow();
            // The null keeps `rows` index for index with the table.
            built.rows.push_back(nullptr);
            continue;
        }
        if (row.motion == Motion::Mascot) {
            built.mascot = addMascot(layer, row, s);
            built.rows.push_back(built.mascot);
            continue;
        }
        Sprite* node = Sprite::create(row.picture);
        node->setPosition(s.at(row.at.x, row.at.y));
        node->setScale((row.mirrored ? -1 : 1) * row.scale * s.sx, row.scale * s.sy);
        node->setAnchorPoint(row.anchor);
        node->setFlippedX(row.flipped);
        layer->addChild(node, 0);
        addMotion(node, row, s);
        // Only sticks have a half above zero. Their leaves swing with the same half, in time with
        // the stick.
        if (row.half > 0) {
            std::vector<Sprite*> leaves = addLeaves(node, row.flipped, row.half, s);
            (row.flipped ? built.rightLeaves : built.leftLeaves) = std::move(leaves);
        }
        built.rows.push_back(node);
    }
    return built;
}

} // namespace puzzles
