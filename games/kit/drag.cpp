/*
 * Drags one registered node at a time. The touch calls and the plain point calls both lead to
 * pick, follow and drop, which share the single held record. Every item has a start position, and
 * a drop sends it back there when the touch is cancelled, no onDrop is set or onDrop returns
 * false. LiftedOrder changes a node's z order for the time of a hold and also works without
 * DragAndDrop, as in the washing scene.
 */
#include "games/kit/drag.h"

#include "engine/actions/position_actions.h"

#include <algorithm>

namespace kit {

using engine::Node;
using engine::Vec2;

namespace {

// Tags the move back, so a pick-up during it stops that move and nothing else.
constexpr int kReturnTag = 0x6b697401;

Vec2 inParentOf(const Node* item, Vec2 world) {
    const Node* parent = item->getParent();
    return parent ? parent->convertToNodeSpace(world) : world;
}

} // namespace

void DragAndDrop::add(Node* item) {
    if (!item) return;
    // Adding a node twice keeps the first entry, with the start position noted then.
    if (std::any_of(m_items.begin(), m_items.end(), [item](const Item& i) { return i.node.get() == item; })) return;
    m_items.push_back({item, item->getPosition()});
}

void DragAndDrop::remove(Node* item) {
    if (m_held.node.get() == item) m_held = {};
    std::erase_if(m_items, [item](const Item& i) { return i.node.get() == item; });
}

void DragAndDrop::clear() {
    m_items.clear();
    m_held = {};
}

bool DragAndDrop::began(const engine::Touch* touch) { return touch && pick(touch->getLocation(), touch->getId()); }

void DragAndDrop::moved(const engine::Touch* touch) {
    // Only the finger that picked the item up moves it; the same test guards the lift and the
    // cancel.
    if (touch && touch->getId() == m_held.touchId) follow(touch->getLocation());
}

void DragAndDrop::ended(const engine::Touch* touch) {
    if (touch && touch->getId() == m_held.touchId) drop(touch->getLocation(), false);
}

void DragAndDrop::cancelled(const engine::Touch* touch) {
    if (touch && touch->getId() == m_held.touchId) drop(touch->getLocation(), true);
}

// Point calls carry no touch, so the hold is noted under id 0 and the two calls below ask only
// whether something is held.
bool DragAndDrop::beganAt(Vec2 world) { return pick(world, 0); }
void DragAndDrop::movedTo(Vec2 world) {
    if (m_held.node) follow(world);
}
void DragAndDrop::endedAt(Vec2 world) {
    if (m_held.node) drop(world, false);
}

// Call restore before the next raise of the same node. Raised from 4 to 100 and then raised again,
// it would note 100 and lose the 4.
void LiftedOrder::raise(Node* item, int z) {
    m_item = item;
    m_z = item ? item->getLocalZOrder() : 0;
    if (item) item->setLocalZOrder(z);
}

void LiftedOrder::restore() {
    if (Node* item = m_item.get()) item->setLocalZOrder(m_z);
    // Forgetting the node makes a second restore do nothing.
    m_item = nullptr;
}

void DragAndDrop::setStart(const Node* item, Vec2 at) {
    for (Item& i : m_items)
        if (i.node.get() == item) i.start = at;
}

Vec2 DragAndDrop::startOf(const Node* item) const {
    for (const Item& i : m_items)
        if (i.node.get() == item) return i.start;
    return item ? item->getPosition() : Vec2{};
}

bool DragAndDrop::pick(Vec2 world, int touchId) {
    if (m_held.node) return false; // one item at a time
    // Where items overlap, the one added first wins, whatever the drawing order.
    for (Item& i : m_items) {
        Node* item = i.node.get();
        const bool allowed = canPick ? canPick(item) : item->isVisible();
        if (!allowed) continue;
        const Vec2 at = inParentOf(item, world);
        if (!item->getBoundingBox().containsPoint(at)) continue;
        item->stopActionByTag(kReturnTag);
        // The offset runs from the finger to the start position: start (100, 100) touched at (110,
        // 95) gives (-10, 5), so a finger at (210, 195) puts the item at (200, 200).
        m_held = {i.node, i.start, {}, i.start - at, touchId};
        m_held.order.raise(item, raisedZ);
        if (onPick) onPick(item);
        return true;
    }
    return false;
}

void DragAndDrop::follow(Vec2 world) {
    Node* item = m_held.node.get();
    const Vec2 at = inParentOf(item, world);
    item->setPosition(keepGrabOffset ? at + m_held.grabOffset : at);
    if (onMove) onMove(item, at);
}

void DragAndDrop::drop(Vec2 world, bool cancelledTouch) {
    // A normal lift moves the item to the last point first, so onMove runs once more before
    // onDrop; a cancelled touch skips both.
    if (!cancelledTouch) follow(world);
    const Held h = m_held;
    m_held = {}; // let go first: the handlers may start a new drag or clear the list
    Node* item = h.node.get();
    const bool placed = !cancelledTouch && onDrop && onDrop(item, inParentOf(item, world));
    if (!placed) sendBack(h);
}

void DragAndDrop::returnHeld() {
    const Held h = m_held;
    m_held = {};
    if (h.node) sendBack(h);
}

void DragAndDrop::sendBack(Held h) {
    Node* item = h.node.get();
    // The old z order is back before the slide begins, so the item travels home at its usual
    // depth.
    h.order.restore();
    if (returnSeconds > 0) {
        engine::Action* back = engine::MoveTo::create(returnSeconds, h.start);
        back->setTag(kReturnTag);
        item->runAction(back);
    } else {
        item->setPosition(h.start);
    }
    // Called as soon as the move has been started; with returnSeconds above 0 the item is still on
    // its way.
    if (onReturn) onReturn(item);
}

} // namespace kit
