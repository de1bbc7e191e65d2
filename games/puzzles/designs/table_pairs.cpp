/*
 * Builds dot sprites for pairs on a layer the caller passes in, follows a finger from a free dot
 * and decides on release whether the line reached its partner. Touches run began, moved, ended and
 * share the side flags, the chosen pair and the marker; the outcome goes out through the two
 * hooks. begin must come first, because the add methods put their nodes on the stored layer, and
 * the marker and drag line must exist before a line is started or a hint runs.
 */
#include "games/puzzles/designs/table_pairs.h"

#include "core/screen/voices.h"
#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/render/draw_node.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"

namespace puzzles {

using namespace engine;

namespace {

constexpr const char* kDot = "Circle_Water Activity_Picture_Main Screen_wam_pemrod.png";
constexpr const char* kMarker = "dummy_dot.png";
constexpr float kLineRadius = 4;
constexpr int kJoinedLineZ = 40;
const Color4F kInk{0, 0, 0, 1};

} // namespace

void TablePairs::begin(Layer* layer, TablePairsHooks hooks) {
    m_layer = layer;
    m_hooks = std::move(hooks);
}

void TablePairs::addPair(Vec2 leftDot, Vec2 rightDot, int z) {
    const LayoutScale s = LayoutScale::current();
    // Taken before the push_back, so it equals the new pair's index in dots: the first call tags
    // both its dots 0, the second 1. startsLine compares the tag with that index.
    const int i = pairs();
    Dots d;
    for (auto [dot, at] : {std::pair{&d.left, leftDot}, std::pair{&d.right, rightDot}}) {
        *dot = Sprite::create(kDot);
        (*dot)->setScale(s.sx, s.sy);
        (*dot)->setPosition(s.at(at.x, at.y));
        (*dot)->setTag(i);
        m_layer->addChild(*dot, z);
    }
    dots.push_back(d);
}

void TablePairs::addDragLine(int z) {
    dragLine = DrawNode::create();
    m_layer->addChild(dragLine, z);
}

void TablePairs::addMarker(int z) {
    const LayoutScale s = LayoutScale::current();
    marker = Sprite::create(kMarker);
    marker->setColor({255, 0, 0});
    marker->setScale(s.sx, s.sy);
    // Pair 0 has to be added before this for the marker to get its start; with no dots it keeps
    // its default position.
    if (!dots.empty()) marker->setPosition(dots[0].left->getPosition() - Vec2{10 * s.sx, 0});
    marker->setVisible(false);
    m_layer->addChild(marker, z);
}

bool TablePairs::joinedPair(int i) const {
    const Dots& d = dots[static_cast<size_t>(i)];
    return d.left->getOpacity() == kJoined && d.right->getOpacity() == kJoined;
}

bool TablePairs::startsLine(const Sprite* dot, int i, Vec2 at) const {
    return dot->getBoundingBox().containsPoint(at) && dot->getTag() == i && dot->getOpacity() == kFree;
}

void TablePairs::began(Vec2 at) {
    for (int i = 0; i < pairs(); ++i) {
        const Dots& d = dots[static_cast<size_t>(i)];
        if (startsLine(d.left, i, at)) {
            selected = i;
            fromLeft = true;
            kit::playTap();
        } else if (startsLine(d.right, i, at)) {
            selected = i;
            fromRight = true;
            kit::playTap();
        }
    }
}

void TablePairs::drawFrom(const Sprite* dot, Vec2 to) {
    dragLine->clear();
    dragLine->drawSegment(dot->getPosition(), to, kLineRadius * LayoutScale::current().mean(), kInk);
}

void TablePairs::moved(Vec2 at) {
    if (!fromLeft && !fromRight) return;
    const Dots& d = dots[static_cast<size_t>(selected)];
    drawFrom(fromLeft ? d.left : d.right, at);
    marker->setPosition(at);
}

void TablePairs::resetDrag() {
    fromLeft = fromRight = false;
    selected = 0;
    if (dragLine) dragLine->clear();
}

void TablePairs::ended() {
    if (!fromLeft && !fromRight) return;
    const Dots& d = dots[static_cast<size_t>(selected)];
    Sprite* start = fromLeft ? d.left : d.right;
    Sprite* end = fromLeft ? d.right : d.left;
    // Any overlap of the two boxes counts, so the marker's centre may lie outside the end dot.
    // Both dots must still be free, which keeps a pair from being counted in joined twice.
    const bool hit = marker->getBoundingBox().intersectsRect(end->getBoundingBox()) &&
                     d.left->getOpacity() == kFree && d.right->getOpacity() == kFree;
    if (!hit) {
        resetDrag();
        if (m_hooks.missed) m_hooks.missed();
        return;
    }
    ++joined;
    log("_count %d", joined);
    start->setTag(kStartTag);
    d.left->setOpacity(kJoined);
    d.right->setOpacity(kJoined);
    dragLine->clear();
    // Only the flags are cleared: selected must still hold the pair for the hook below, whereas
    // resetDrag would set it to 0.
    fromLeft = fromRight = false;
    DrawNode* line = DrawNode::create();
    m_layer->addChild(line, kJoinedLineZ);
    line->drawSegment(d.left->getPosition(), d.right->getPosition(), kLineRadius * LayoutScale::current().mean(),
                      kInk);
    if (m_hooks.joined) m_hooks.joined(selected, end);
}

void TablePairs::startHint(float wait, float travel) {
    if (dots.empty()) return;
    marker->runAction(
        Sequence::create(DelayTime::create(wait), MoveTo::create(travel, dots[0].right->getPosition())));
}

void TablePairs::hintStep(Node* hand) {
    if (dots.empty()) return;
    const LayoutScale s = LayoutScale::current();
    drawFrom(dots[0].left, marker->getPosition());
    const Vec2 m = marker->getPosition();
    if (hand) hand->setPosition({m.x - 15 - s.sx, m.y - 40 * s.sy});
}

void TablePairs::endHint(int z) {
    if (dragLine) {
        dragLine->clear();
        dragLine->removeFromParent();
    }
    // Comes after the removal because it overwrites the pointer; the other way round the old node
    // would stay in the layer with no handle left here.
    addDragLine(z);
}

} // namespace puzzles
