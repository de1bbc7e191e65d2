/*
 * Implements a scene tree whose nodes retain their children and point back to the parent without
 * retaining it. Setters store a value and mark the local matrix or the child order dirty; both are
 * worked out on the next read. Running state spreads from parent to child. Actions and timers live
 * in the director's managers under the node's pointer, so cleanup and the destructor both have to
 * take them out. Drawing and the draw-state hash walk the children in the same sorted order. The
 * counters, observer list and box recorder are shared by all nodes, with no locking.
 */
#include "engine/scene/node.h"

#include "engine/base/log.h"
#include "engine/scene/action.h"
#include "engine/scene/director.h"
#include "engine/scene/draw_state.h"
#include "engine/scene/scene.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {
// Last insertion stamp handed out. It breaks ties between equal z orders, so a child that is
// removed and added again goes behind its equals.
uint64_t g_arrival = 0;
// Goes up when children are attached or detached or a z order changes; comparing two readings
// tells whether any tree changed in between.
uint64_t g_treeGeneration = 0;
// Null while no recording is on; the list belongs to the caller of recordBoxQueries.
std::vector<const Node*>* g_boxQueries = nullptr;

std::vector<NodeObserver*>& observers() {
    // Built on first use, so observers can register from static initialisers in other files.
    static std::vector<NodeObserver*> list;
    return list;
}

double radians(float degrees) { return degrees * std::numbers::pi / 180.0; }
} // namespace

Node* Node::create() { return createObject<Node>(); }

Node::~Node() {
    // Children may outlive us if someone else retains them; they lose their parent.
    if (!m_children.empty()) ++g_treeGeneration;
    for (Node* child : m_children) {
        child->m_parent = nullptr;
        child->release();
    }
    m_children.clear();
    Director* d = Director::getInstance();
    // The action manager keeps its target as a plain pointer, so entries for this node must be
    // gone before its memory is.
    d->getScheduler().unscheduleAll(this);
    d->getActionManager().removeAllActionsFromTarget(this);
    // Observers may hear of the same node twice, from cleanup and again from here. By now the
    // derived parts are destroyed, so virtual calls on the node end in Node's own versions.
    for (NodeObserver* o : observers()) o->onNodeCleanup(this);
}

// ---- tree

void Node::addChild(Node* child) { addChild(child, child ? child->m_localZ : 0); }

void Node::addChild(Node* child, int localZOrder) {
    if (!child) {
        log("addChild: null child ignored");
        return;
    }
    if (child->m_parent) {
        log("addChild: child already has a parent; ignored");
        return;
    }
    insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (child) child->m_tag = tag;
    addChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (child) child->m_name = name;
    addChild(child, localZOrder);
}

// Expects a non-null child without a parent, which addChild has checked. Sorting is left to the
// next reader, so adding many children costs one sort. Under a parent that isn't running, the
// child enters later, with the parent's own onEnter.
void Node::insertChild(Node* child, int z) {
    child->retain();
    child->m_parent = this;
    child->m_localZ = z;
    child->m_arrival = ++g_arrival;
    m_children.push_back(child);
    m_reorderDirty = true;
    ++g_treeGeneration;
    if (m_running) child->onEnter();
}

void Node::detachChild(Node* child, bool cleanup) {
    auto it = std::find(m_children.begin(), m_children.end(), child);
    if (it == m_children.end()) return;
    // Exit and cleanup come while the parent link still stands, so an onExit can still reach its
    // parent and scene.
    if (child->m_running) child->onExit();
    if (cleanup) child->cleanup();
    m_children.erase(it);
    child->m_parent = nullptr;
    ++g_treeGeneration;
    // Comes last, as it may destroy the child.
    child->release();
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (m_parent) m_parent->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup) {
    if (child && child->m_parent == this) detachChild(child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* c = getChildByTag(tag)) removeChild(c, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    if (Node* c = getChildByName(name)) removeChild(c, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    std::vector<Node*> children;
    // The list is emptied first, so hooks that add or remove children don't disturb the loop.
    // During onExit the child still has its parent, but the parent no longer lists it.
    children.swap(m_children);
    ++g_treeGeneration;
    for (Node* child : children) {
        if (child->m_running) child->onExit();
        if (cleanup) child->cleanup();
        child->m_parent = nullptr;
        child->release();
    }
}

void Node::changeParent(Node* newParent, int localZOrder) {
    if (!newParent) return;
    if (newParent == m_parent) {
        setLocalZOrder(localZOrder);
        return;
    }
    // Detaching drops the old parent's reference, which may be the last one. Cleanup is off, so
    // actions and timers survive the move, though a running node still goes through onExit and
    // then onEnter under a running parent.
    RefPtr<Node> keep(this);
    removeFromParentAndCleanup(false);
    newParent->addChild(this, localZOrder);
}

const std::vector<Node*>& Node::getChildren() const {
    sortAllChildren();
    return m_children;
}

void Node::sortAllChildren() const {
    if (!m_reorderDirty) return;
    // Lowest z first, then the earliest arrival: children with (z, arrival) of (0, 5), (0, 3) and
    // (-1, 9) end up as (-1, 9), (0, 3), (0, 5).
    std::stable_sort(m_children.begin(), m_children.end(), [](const Node* a, const Node* b) {
        if (a->m_localZ != b->m_localZ) return a->m_localZ < b->m_localZ;
        return a->m_arrival < b->m_arrival;
    });
    m_reorderDirty = false;
}

Node* Node::getChildByTag(int tag) const {
    // Among several matches the earliest added wins. Comparing arrivals makes the answer the same
    // whether or not the list has been sorted yet.
    Node* best = nullptr;
    for (Node* c : m_children)
        if (c->m_tag == tag && (!best || c->m_arrival < best->m_arrival)) best = c;
    return best;
}

Node* Node::getChildByName(const std::string& name) const {
    if (name.empty()) return nullptr; // unnamed children are not a match
    Node* best = nullptr;
    for (Node* c : m_children)
        if (c->m_name == name && (!best || c->m_arrival < best->m_arrival)) best = c;
    return best;
}

void Node::setLocalZOrder(int z) {
    if (m_localZ == z) return;
    m_localZ = z;
    ++g_treeGeneration;
    if (m_parent) m_parent->m_reorderDirty = true;
}

Scene* Node::getScene() const {
    const Node* n = this;
    while (n->m_parent) n = n->m_parent;
    // Null when the topmost node isn't a Scene, as in a tree not yet attached to one.
    return dynamic_cast<Scene*>(const_cast<Node*>(n));
}

// ---- transform

void Node::setPosition(Vec2 p) {
    m_position = p;
    m_transformDirty = true;
}

void Node::setAnchorPoint(Vec2 a) {
    m_anchor = a;
    m_transformDirty = true;
}

void Node::setContentSize(Size s) {
    m_contentSize = s;
    m_transformDirty = true;
}

void Node::setIgnoreAnchorPointForPosition(bool on) {
    m_ignoreAnchor = on;
    m_transformDirty = true;
}

void Node::setScale(float s) {
    m_scaleX = m_scaleY = s;
    m_transformDirty = true;
}

void Node::setScale(float sx, float sy) {
    setScaleX(sx);
    setScaleY(sy);
}

void Node::setScaleX(float sx) {
    m_scaleX = sx;
    m_transformDirty = true;
}

void Node::setScaleY(float sy) {
    m_scaleY = sy;
    m_transformDirty = true;
}

float Node::getScale() const {
    // With unequal scales there is no single answer; x is returned and the difference goes to the
    // debug log.
    if (m_scaleX != m_scaleY) logDebug("getScale: x %g and y %g differ; x returned", m_scaleX, m_scaleY);
    return m_scaleX;
}

void Node::setRotation(float degrees) {
    m_rotation = degrees;
    m_transformDirty = true;
}

void Node::setSkewX(float degrees) {
    m_skewX = degrees;
    m_transformDirty = true;
}

void Node::setSkewY(float degrees) {
    m_skewY = degrees;
    m_transformDirty = true;
}

void Node::setOrbitAngle(float degrees) {
    m_orbitAngle = degrees;
    m_transformDirty = true;
}

// ---- appearance

bool Node::isVisibleInTree() const {
    for (const Node* n = this; n; n = n->m_parent)
        if (!n->m_visible) return false;
    return true;
}

uint8_t Node::getDisplayedOpacity() const {
    // The walk stops at the first ancestor that doesn't cascade, and those above it no longer
    // count. Each step divides in integers and rounds down: an opacity of 200 under a cascading
    // parent of 128 gives 25600 / 255 = 100. Held as unsigned because the product doesn't fit in 8
    // bits.
    unsigned o = m_opacity;
    for (const Node* p = m_parent; p && p->m_cascadeOpacity; p = p->m_parent) o = o * p->m_opacity / 255;
    return static_cast<uint8_t>(o);
}

Color3B Node::getDisplayedColor() const {
    unsigned r = m_color.r, g = m_color.g, b = m_color.b;
    for (const Node* p = m_parent; p && p->m_cascadeColor; p = p->m_parent) {
        r = r * p->m_color.r / 255;
        g = g * p->m_color.g / 255;
        b = b * p->m_color.b / 255;
    }
    return {static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b)};
}

// ---- geometry

Affine Node::getNodeToParentTransform() const {
    // The cached matrix holds until a setter marks it dirty. A new field that feeds the matrix
    // needs a setter that does the same.
    if (!m_transformDirty) return m_transform;
    // p' = T(position [+ anchor when the position names the corner]) * R * K * S * T(-anchor) * p
    const Vec2 ap = getAnchorPointInPoints();
    double sx = m_scaleX;
    // The orbit is shown as a narrowing of the width: 60 degrees halves it, and beyond 90 the
    // cosine turns negative and mirrors the node.
    if (m_orbitAngle != 0) sx *= std::cos(radians(m_orbitAngle));
    const double sy = m_scaleY;
    const double r = radians(m_rotation);
    // At 90 degrees cr is about 0 and sr is 1, so the point (1, 0) lands on (0, -1).
    const double cr = std::cos(r), sr = std::sin(r);
    // Clockwise rotation in a y-up space.
    const Affine rot{cr, -sr, sr, cr, 0, 0};
    const Affine skew{1, std::tan(radians(m_skewY)), std::tan(radians(m_skewX)), 1, 0, 0};
    const Affine scale{sx, 0, 0, sy, 0, 0};
    // With an anchor offset of (50, 50), position (10, 10) and no scale, rotation or skew, the
    // node's corner lands on (-40, -40); when the anchor is ignored, it lands on (10, 10).
    const double px = m_position.x + (m_ignoreAnchor ? ap.x : 0);
    const double py = m_position.y + (m_ignoreAnchor ? ap.y : 0);
    m_transform = Affine::translation(px, py) * rot * skew * scale * Affine::translation(-ap.x, -ap.y);
    m_transformDirty = false;
    return m_transform;
}

Affine Node::getNodeToWorldTransform() const {
    Affine t = getNodeToParentTransform();
    // Ancestors multiply from the left, nearest first. The product isn't cached, so moving a
    // parent needs no marking of its descendants.
    for (const Node* p = m_parent; p; p = p->m_parent) t = p->getNodeToParentTransform() * t;
    return t;
}

Affine Node::getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }

// Recording goes on until null is passed, so the list has to outlive it. Nodes are noted as plain
// pointers, once per query, and so can appear repeatedly.
void Node::recordBoxQueries(std::vector<const Node*>* into) { g_boxQueries = into; }

void Node::noteBoxQuery() const {
    if (g_boxQueries) g_boxQueries->push_back(this);
}

Rect Node::getBoundingBox() const {
    noteBoxQuery();
    return transformRect(Rect(0, 0, m_contentSize.width, m_contentSize.height), getNodeToParentTransform());
}

Rect Node::getWorldBoundingBox() const {
    noteBoxQuery();
    return transformRect(Rect(0, 0, m_contentSize.width, m_contentSize.height), getNodeToWorldTransform());
}

Vec2 Node::convertToNodeSpace(Vec2 world) const {
    const Affine inv = getWorldToNodeTransform();
    // Without a usable inverse the result is a NaN point, which callers have to test for.
    if (std::isnan(inv.a)) return Vec2::nan();
    return inv.apply(world);
}

Vec2 Node::convertToWorldSpace(Vec2 local) const { return getNodeToWorldTransform().apply(local); }

Vec2 Node::convertToNodeSpaceAR(Vec2 world) const {
    Vec2 p = convertToNodeSpace(world);
    // Measured from the anchor: with an anchor offset of (50, 50), node point (70, 60) becomes
    // (20, 10).
    return p.isNaN() ? p : p - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(Vec2 local) const { return convertToWorldSpace(local + getAnchorPointInPoints()); }

// ---- actions

Action* Node::runAction(Action* action) {
    if (!action) {
        log("runAction: null action ignored");
        return nullptr;
    }
    Director::getInstance()->getActionManager().addAction(action, this);
    // Returned even when the manager ignored the action because it was already running. The caller
    // gets no reference of its own.
    return action;
}

void Node::stopAllActions() { Director::getInstance()->getActionManager().removeAllActionsFromTarget(this); }

void Node::stopAction(Action* action) {
    // Found by its pointer alone, whichever node it runs on.
    if (action) Director::getInstance()->getActionManager().removeAction(action);
}

void Node::stopActionByTag(int tag) { Director::getInstance()->getActionManager().removeActionByTag(tag, this); }

Action* Node::getActionByTag(int tag) const { return Director::getInstance()->getActionManager().getActionByTag(tag, this); }

size_t Node::getNumberOfRunningActions() const {
    return Director::getInstance()->getActionManager().getNumberOfRunningActionsInTarget(this);
}

// ---- timers

void Node::schedule(TimerCallback cb, const std::string& key, float interval, unsigned repeat, float delay) {
    Director::getInstance()->getScheduler().schedule(this, key, std::move(cb), interval, repeat, delay);
}

void Node::schedule(TimerCallback cb, const std::string& key, float interval) {
    schedule(std::move(cb), key, interval, kRepeatForever, 0);
}

void Node::scheduleOnce(TimerCallback cb, const std::string& key, float delay) {
    schedule(std::move(cb), key, 0, 0, delay);
}

bool Node::scheduleRuns(TimerCallback cb, const std::string& key, float interval, int64_t runs, float delay) {
    return Director::getInstance()->getScheduler().scheduleRuns(this, key, std::move(cb), interval, runs, delay);
}

void Node::unschedule(const std::string& key) { Director::getInstance()->getScheduler().unschedule(this, key); }

bool Node::isScheduled(const std::string& key) const {
    return Director::getInstance()->getScheduler().isScheduled(this, key);
}

void Node::scheduleUpdate() {
    // Takes the key "update" among this node's timers. The callback holds a plain pointer to the
    // node, so it relies on the timers being removed before the node is gone.
    schedule([this](float dt) { update(dt); }, "update", 0);
}

void Node::unscheduleUpdate() { unschedule("update"); }

void Node::unscheduleAllCallbacks() { Director::getInstance()->getScheduler().unscheduleAll(this); }

// ---- life cycle

void Node::onEnter() {
    // Set before the children are visited, so a child added by one of their hooks enters at once
    // through insertChild.
    m_running = true;
    // Copy: an onEnter may add or remove children.
    std::vector<RefPtr<Node>> children(m_children.begin(), m_children.end());
    // Skips children that an earlier hook moved away or that have already entered; without the
    // second test they would enter twice.
    for (auto& c : children)
        if (c->m_parent == this && !c->m_running) c->onEnter();
}

void Node::onExit() {
    // The copy holds references, so a hook that removes a sibling can't destroy it under the loop.
    std::vector<RefPtr<Node>> children(m_children.begin(), m_children.end());
    for (auto& c : children)
        if (c->m_parent == this && c->m_running) c->onExit();
    // Cleared after the children have left, so they still see a running parent in their onExit.
    m_running = false;
}

// Works on the whole subtree but leaves the tree and the running flags as they are; detaching is
// up to the caller.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    // The observer list is walked in place, so a handler must not add or remove observers.
    for (NodeObserver* o : observers()) o->onNodeCleanup(this);
    std::vector<RefPtr<Node>> children(m_children.begin(), m_children.end());
    for (auto& c : children) c->cleanup();
}

// ---- drawing

void Node::visit(DrawContext& ctx, const Affine& parentToWorld) {
    if (!m_visible) return;
    const Affine world = parentToWorld * getNodeToParentTransform();
    // Squashed flat, blown up or not finite: nothing of it shows, and drawing it
    // could leave the target failed.
    if (!world.isDrawable()) return;
    sortAllChildren();
    // Drawing never changes the tree, so the children are walked in place.
    size_t i = 0;
    // The index carries over between the loops: with z orders -2, -1, 0 and 3, the first two are
    // drawn, then this node's content, then the others.
    for (; i < m_children.size() && m_children[i]->m_localZ < 0; ++i) m_children[i]->visit(ctx, world);
    draw(ctx, world);
    for (; i < m_children.size(); ++i) m_children[i]->visit(ctx, world);
}

void Node::addSubtreeDrawState(DrawState& state) const {
    state.mixPointer(this);
    state.mix(m_visible);
    // Hidden nodes add nothing further, so changes below them leave the hash alone, just as visit
    // draws nothing there.
    if (!m_visible) return;
    const Affine t = getNodeToParentTransform();
    // The local matrix is enough, because an ancestor's movement enters through its own matrix
    // when the walk starts above it.
    for (double v : {t.a, t.b, t.c, t.d, t.tx, t.ty}) state.mixFloat(v);
    state.mixFloat(m_contentSize.width);
    state.mixFloat(m_contentSize.height);
    // Packed without overlap: opacity in bits 0 to 7, red, green and blue in the next three bytes,
    // the cascade flags in bits 32 and 33. Opacity 255 with red 1 and the rest 0 gives 511.
    state.mix(uint64_t{m_opacity} | uint64_t{m_color.r} << 8 | uint64_t{m_color.g} << 16 | uint64_t{m_color.b} << 24 |
              uint64_t{m_cascadeOpacity} << 32 | uint64_t{m_cascadeColor} << 33);
    addDrawState(state);
    sortAllChildren();
    // The count keeps tree shapes apart: two siblings hash differently from a child with one child
    // of its own.
    state.mix(m_children.size());
    for (const Node* c : m_children) {
        state.mix(c->m_localZ < 0); // drawn before or after this node's own content
        c->addSubtreeDrawState(state);
    }
}

uint64_t Node::treeGeneration() { return g_treeGeneration; }

// Observers aren't owned and must remove themselves before they are destroyed. One added twice is
// called twice, and a single removeObserver takes out both entries.
void Node::addObserver(NodeObserver* o) { observers().push_back(o); }

void Node::removeObserver(NodeObserver* o) {
    auto& list = observers();
    list.erase(std::remove(list.begin(), list.end(), o), list.end());
}

} // namespace engine
