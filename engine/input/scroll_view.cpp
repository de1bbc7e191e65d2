/*
 * Shows a clipped window onto a larger inner container and scrolls by moving that container.
 * Callers' children go into the container, while the background picture and the container are
 * direct children of the view. The container moves through jumps, timed scrolls (stepAuto), drags
 * (routeTouch) and the glide after a drag (stepInertia), each kept in range by clampPosition().
 * Timed scrolls and glides run as keyed schedules, and stopGlides() ends both before a jump, a new
 * timed scroll or a new touch takes over.
 */
#include "engine/input/scroll_view.h"

#include "engine/actions/easing.h"

#include "engine/render/render_context.h"
#include "engine/scene/director.h"
#include "engine/scene/draw_state.h"
#include "engine/scene/draw_context.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr const char* kAutoKey = "scrollview.auto";
constexpr const char* kInertiaKey = "scrollview.inertia";
// Velocity is measured over the last tenth of a second of the drag.
constexpr Ticks kVelocityWindow = kTicksPerSecond / 10;
// Glide speeds are in node units per second: faster releases are cut to the upper bound, and below
// the lower one the glide ends.
constexpr float kMaxGlideSpeed = 6000;
constexpr float kMinGlideSpeed = 10;
// Share of the glide speed kept after one frame.
constexpr double kGlideKeepPerFrame = 0.92;

Ticks now() { return Director::getInstance()->now(); }
} // namespace

ScrollView* ScrollView::create() { return createObject<ScrollView>(); }

bool ScrollView::init() {
    if (!Widget::init()) return false;
    setTouchEnabled(true);
    setAnchorPoint({0, 0});
    m_inner = Node::create();
    m_inner->setAnchorPoint({0, 0});
    // The Node version is called on purpose: this class's own addChild() forwards to m_inner and
    // would add the container to itself.
    Node::addChild(m_inner, 1);
    return true;
}

// ---- sizes and positions

void ScrollView::setContentSize(Size size) {
    // The size may be set before init() has made the container, hence the null checks here and
    // below.
    const Size oldInner = m_inner ? m_inner->getContentSize() : Size{};
    Node::setContentSize(size);
    if (m_inner) layoutInner(oldInner);
}

void ScrollView::setInnerContainerSize(Size size) {
    // The request is kept apart from the size in use, so a view that grows past it and shrinks
    // again returns to the requested size.
    m_innerRequested = size;
    layoutInner(m_inner->getContentSize());
}

Size ScrollView::getInnerContainerSize() const { return m_inner->getContentSize(); }

// Resizes the container while holding its top edge still, as content is read from the top. With a
// view 100 high and the container at y = -200 growing from 300 to 500, the top stays at 100 and y
// becomes -400, which still shows the top of the content.
void ScrollView::layoutInner(Size oldInner) {
    const Size view = getContentSize();
    // The container is at least as large as the view on both axes, even when a smaller size was
    // requested.
    const Size inner{std::max(view.width, m_innerRequested.width), std::max(view.height, m_innerRequested.height)};
    const Vec2 pos = m_inner->getPosition();
    const float top = pos.y + oldInner.height;
    m_inner->setContentSize(inner);
    m_inner->setPosition(clampPosition({pos.x, top - inner.height}));
}

// Lowest allowed container position; the highest is 0. For a view 100 high and a container 300
// high, y runs from -200 (content top shown) to 0 (content bottom shown). An axis with nothing to
// scroll gives 0.
Vec2 ScrollView::minPosition() const {
    const Size view = getContentSize();
    const Size inner = m_inner->getContentSize();
    return {std::min(0.f, view.width - inner.width), std::min(0.f, view.height - inner.height)};
}

Vec2 ScrollView::clampPosition(Vec2 p) const {
    const Vec2 lo = minPosition();
    // minPosition() is never above 0, which std::clamp needs for its bounds to be in order.
    return {std::clamp(p.x, lo.x, 0.f), std::clamp(p.y, lo.y, 0.f)};
}

void ScrollView::setInnerContainerPosition(Vec2 position) { m_inner->setPosition(clampPosition(position)); }

Vec2 ScrollView::getInnerContainerPosition() const { return m_inner->getPosition(); }

bool ScrollView::canScroll(Direction along) const {
    const Size view = getContentSize();
    const Size inner = m_inner->getContentSize();
    switch (along) {
    case Direction::VERTICAL: return inner.height > view.height;
    case Direction::HORIZONTAL: return inner.width > view.width;
    case Direction::BOTH: return inner.height > view.height || inner.width > view.width;
    case Direction::NONE: return false;
    }
    return false;
}

bool ScrollView::viewContains(Vec2 world) const {
    const Size s = getContentSize();
    // Testing in the view's own space lets the check follow its rotation and scale.
    return Rect(0, 0, s.width, s.height).containsPoint(convertToNodeSpace(world));
}

// ---- children

void ScrollView::addChild(Node* child) { m_inner->addChild(child); }
void ScrollView::addChild(Node* child, int localZOrder) { m_inner->addChild(child, localZOrder); }
void ScrollView::addChild(Node* child, int localZOrder, int tag) { m_inner->addChild(child, localZOrder, tag); }
void ScrollView::addChild(Node* child, int localZOrder, const std::string& name) { m_inner->addChild(child, localZOrder, name); }

// Content lives in the container, so the child's parent decides which node removes it; the
// container and the background picture are direct children of the view.
void ScrollView::removeChild(Node* child, bool cleanup) {
    if (child && child->getParent() == m_inner)
        m_inner->removeChild(child, cleanup);
    else
        Node::removeChild(child, cleanup);
}

// Clears the content only; the container and the background picture stay.
void ScrollView::removeAllChildrenWithCleanup(bool cleanup) { m_inner->removeAllChildrenWithCleanup(cleanup); }

// ---- background

void ScrollView::setBackGroundImage(const std::string& file) {
    m_bgFile = file;
    if (!m_bgImage) {
        m_bgImage = Sprite::create(file);
        m_bgImage->setAnchorPoint({0.5f, 0.5f});
        // Over the colour, under the content.
        Node::addChild(m_bgImage, 0);
    } else {
        m_bgImage->setTexture(file);
    }
    const Size s = getContentSize();
    m_bgImage->setPosition(s.width / 2, s.height / 2);
}

void ScrollView::visit(DrawContext& ctx, const Affine& parentToWorld) {
    if (!isVisible()) return;
    const Affine world = parentToWorld * getNodeToParentTransform();
    RenderContext* rc = RenderContext::from(ctx);
    if (!rc) {
        // Without a cairo-backed context the children are visited with no clip set here.
        Node::visit(ctx, parentToWorld);
        drawScrollBar(ctx, world);
        return;
    }
    // A flat view shows nothing (and a singular matrix would break cairo).
    if (!world.isDrawable()) return;
    const Size s = getContentSize();
    cairo_t* cr = rc->cairo();
    // The save is paired with a restore on each way out below, so neither the clip nor the matrix
    // leaks into nodes drawn later.
    cairo_save(cr);
    if (!rc->setNodeMatrix(world)) {
        cairo_restore(cr);
        return;
    }
    // A path left over from earlier drawing would otherwise become part of the clip.
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 0, s.width, s.height);
    cairo_clip(cr);
    Node::visit(ctx, parentToWorld);
    // Comes after the children so that the bar lies over the content, and before the restore so
    // that it is clipped too.
    drawScrollBar(ctx, world);
    cairo_restore(cr);
}

void ScrollView::drawScrollBar(DrawContext& ctx, const Affine& world) {
    constexpr float kThickness = 4;
    constexpr float kMinLength = 20;
    const bool vertical = m_direction == Direction::VERTICAL;
    const bool horizontal = m_direction == Direction::HORIZONTAL;
    // A bar is drawn for a single scroll axis only, and only when the content overflows on it.
    // That also keeps the divisions below away from a zero container size.
    if (!m_barEnabled || !(vertical || horizontal) || !canScroll(m_direction)) return;
    const Size view = getContentSize();
    const Size inner = m_inner->getContentSize();
    const Vec2 lo = minPosition();
    const Vec2 at = m_inner->getPosition();
    // The bar's opacity is scaled by the node's displayed one: 200 with 128 gives 200 * 128 / 255
    // = 100.
    const auto alpha = static_cast<uint8_t>(m_barOpacity * getDisplayedOpacity() / 255);
    const Color4B colour{m_barColor.r, m_barColor.g, m_barColor.b, alpha};
    if (vertical) {
        const float track = view.height - 2 * m_barCorner.y;
        // The bar takes the share of the track that the view takes of the content: track 100, view
        // 100 and content 400 give 25, while content 1000 gives 10, raised to 20. The inner min
        // keeps the lower bound from passing the upper one on a track shorter than 20.
        const float length = std::clamp(track * view.height / inner.height, std::min(kMinLength, track), track);
        // Content top shown: bar at the top.
        const float shown = lo.y < 0 ? (at.y - lo.y) / -lo.y : 0;
        // `shown` is 0 at the content's top and 1 at its bottom, and y points up, so it is
        // inverted: with track 100, length 25 and no corner margin, y goes from 75 down to 0.
        const float y = m_barCorner.y + (1 - shown) * (track - length);
        ctx.fillRect(world, Rect(view.width - m_barCorner.x - kThickness, y, kThickness, length), colour);
    } else {
        const float track = view.width - 2 * m_barCorner.x;
        const float length = std::clamp(track * view.width / inner.width, std::min(kMinLength, track), track);
        // Both values are zero or negative, so the ratio runs from 0 at the left edge to 1 at the
        // right: -150 / -300 = 0.5.
        const float shown = lo.x < 0 ? at.x / lo.x : 0;
        const float x = m_barCorner.x + shown * (track - length);
        ctx.fillRect(world, Rect(x, m_barCorner.y, length, kThickness), colour);
    }
}

// Mixes in the settings that draw() and drawScrollBar() read from this class. Each packed value
// has its own bits (red 0-7, green 8-15, blue 16-23, opacity 24-31, bar flag 32), so two different
// settings do not pack to the same number.
void ScrollView::addDrawState(DrawState& state) const {
    state.mix(static_cast<uint64_t>(m_direction));
    state.mix(static_cast<uint64_t>(m_colorType));
    state.mix(uint64_t{m_bgColor.r} | uint64_t{m_bgColor.g} << 8 | uint64_t{m_bgColor.b} << 16 | uint64_t{m_bgOpacity} << 24);
    state.mix(uint64_t{m_barColor.r} | uint64_t{m_barColor.g} << 8 | uint64_t{m_barColor.b} << 16 |
              uint64_t{m_barOpacity} << 24 | uint64_t{m_barEnabled} << 32);
    state.mixFloat(m_barCorner.x);
    state.mixFloat(m_barCorner.y);
}

void ScrollView::draw(DrawContext& ctx, const Affine& nodeToWorld) {
    if (m_colorType != BackGroundColorType::SOLID) return;
    const Size s = getContentSize();
    const auto alpha = static_cast<uint8_t>(m_bgOpacity * getDisplayedOpacity() / 255);
    ctx.fillRect(nodeToWorld, Rect(0, 0, s.width, s.height), Color4B{m_bgColor.r, m_bgColor.g, m_bgColor.b, alpha});
}

// ---- jumps and glides

void ScrollView::stopGlides() {
    // Clearing the state as well as the schedules makes a stepAuto() that still runs return at
    // once.
    m_auto.active = false;
    m_glideVelocity = {};
    unschedule(kAutoKey);
    unschedule(kInertiaKey);
}

void ScrollView::jumpToTop() {
    // A glide left running would move the container away again on its next step.
    stopGlides();
    setInnerContainerPosition({m_inner->getPositionX(), minPosition().y});
}

void ScrollView::jumpToBottom() {
    stopGlides();
    setInnerContainerPosition({m_inner->getPositionX(), 0});
}

void ScrollView::jumpToLeft() {
    stopGlides();
    setInnerContainerPosition({0, m_inner->getPositionY()});
}

void ScrollView::jumpToRight() {
    stopGlides();
    setInnerContainerPosition({minPosition().x, m_inner->getPositionY()});
}

void ScrollView::scrollToTop(float seconds, bool attenuated) {
    startAutoScroll({m_inner->getPositionX(), minPosition().y}, seconds, attenuated);
}

void ScrollView::scrollToBottom(float seconds, bool attenuated) {
    startAutoScroll({m_inner->getPositionX(), 0}, seconds, attenuated);
}

void ScrollView::scrollToLeft(float seconds, bool attenuated) {
    startAutoScroll({0, m_inner->getPositionY()}, seconds, attenuated);
}

void ScrollView::scrollToRight(float seconds, bool attenuated) {
    startAutoScroll({minPosition().x, m_inner->getPositionY()}, seconds, attenuated);
}

// Common path of the scrollTo calls. The start point, the clamped target and the start time are
// fixed here, and stepAuto() derives each position from them.
void ScrollView::startAutoScroll(Vec2 target, float seconds, bool attenuated) {
    stopGlides();
    const Ticks duration = secondsToTicks(seconds);
    // No time to scroll means a jump, which also keeps a zero duration out of the division in
    // stepAuto().
    if (duration <= 0) {
        setInnerContainerPosition(target);
        return;
    }
    m_auto.active = true;
    m_auto.from = m_inner->getPosition();
    m_auto.to = clampPosition(target);
    m_auto.start = now();
    m_auto.duration = duration;
    m_auto.attenuated = attenuated;
    schedule([this](float) { stepAuto(); }, kAutoKey, 0);
}

void ScrollView::stepAuto() {
    if (!m_auto.active) return;
    // Progress comes from the clock and not from summed frame times, so a slow frame does not
    // lengthen the scroll.
    const double t = std::clamp(static_cast<double>(now() - m_auto.start) / static_cast<double>(m_auto.duration), 0.0, 1.0);
    if (t >= 1) {
        // The last step sets the target itself, free of rounding from the interpolation.
        m_inner->setPosition(m_auto.to);
        m_auto.active = false;
        unschedule(kAutoKey);
        return;
    }
    // Decelerating: fast at first, gently into the end.
    const double e = m_auto.attenuated ? Easing::decelerate().apply(static_cast<float>(t)) : t;
    const Vec2 d = m_auto.to - m_auto.from;
    m_inner->setPosition(clampPosition(m_auto.from + d * static_cast<float>(e)));
}

// One frame of the glide after a drag: move, stop at the edges, then slow down.
void ScrollView::stepInertia(float dt) {
    const Vec2 before = m_inner->getPosition();
    const Vec2 wanted = before + m_glideVelocity * dt;
    const Vec2 placed = clampPosition(wanted);
    m_inner->setPosition(placed);
    // An edge stops the glide along that axis.
    if (placed.x != wanted.x) m_glideVelocity.x = 0;
    if (placed.y != wanted.y) m_glideVelocity.y = 0;
    // The exponent makes the slowdown independent of the frame rate: 1/60 s keeps 0.92 of the
    // speed, 1/30 s keeps 0.92 squared, about 0.846. From the top speed of 6000 it takes about 77
    // frames of 1/60 s to fall below 10.
    m_glideVelocity = m_glideVelocity * static_cast<float>(std::pow(kGlideKeepPerFrame, dt * 60.0));
    if (m_glideVelocity.length() < kMinGlideSpeed) {
        m_glideVelocity = {};
        unschedule(kInertiaKey);
    }
}

// ---- touches

std::vector<ScrollView*> ScrollView::scrollChain() const {
    // Innermost first: this view, then the scroll views around it. routeTouch() relies on this
    // order.
    std::vector<ScrollView*> chain{const_cast<ScrollView*>(this)};
    const auto outer = Widget::scrollChain();
    chain.insert(chain.end(), outer.begin(), outer.end());
    return chain;
}

// Follows one touch from press to release. A drag stays undecided until it passes the threshold;
// then this view either captures it or lets go of it for good, and only a captured drag can end in
// a glide. `origin` is the widget whose scroll chain settles which view takes the drag.
void ScrollView::routeTouch(TouchPhase phase, const Touch& touch, Widget* origin) {
    const Vec2 p = touch.getLocation();
    if (phase == TouchPhase::Began) {
        // Touching the view halts content that is still moving.
        stopGlides();
        m_drag.active = true;
        m_drag.id = touch.getId();
        m_drag.start = m_drag.last = p;
        m_drag.decided = false;
        m_drag.captured = false;
        m_drag.samples = {{now(), p}};
        return;
    }
    // Other fingers, and a touch this view has already given up, are ignored.
    if (!m_drag.active || touch.getId() != m_drag.id) return;
    if (phase == TouchPhase::Cancelled) {
        m_drag.active = false;
        return;
    }
    if (phase == TouchPhase::Moved) {
        if (!m_drag.decided) {
            const Vec2 d = p - m_drag.start;
            // Small movements scroll nothing, which leaves room for a tap.
            if (d.length() < kScrollThreshold) return;
            m_drag.decided = true;
            // The larger component wins and a tie counts as vertical: (6, -10) and (8, 8) are both
            // vertical.
            const Direction dominant = std::fabs(d.x) > std::fabs(d.y) ? Direction::HORIZONTAL : Direction::VERTICAL;
            // Every view of the chain makes the same choice: the innermost that
            // scrolls that way takes the drag.
            ScrollView* taker = nullptr;
            for (ScrollView* v : origin->scrollChain()) {
                const bool sameWay = v->m_direction == dominant || v->m_direction == Direction::BOTH;
                // A view whose content fits along this axis is passed over, so the drag reaches an
                // outer view that can move.
                if (sameWay && v->isEnabled() && v->isTouchEnabled() && v->canScroll(dominant)) {
                    taker = v;
                    break;
                }
            }
            m_drag.captured = taker == this;
            if (!m_drag.captured) {
                // Another view takes the drag, or none does; later events of this touch stop at
                // the check above.
                m_drag.active = false;
                return;
            }
            // A widget inside the view, such as a button, must learn that its touch has turned
            // into a scroll.
            if (origin != this) origin->cancelByScroll(touch.getId());
        }
        // On the deciding move `last` is still the start point, so the content catches up the
        // distance spent below the threshold.
        Vec2 delta = p - m_drag.last;
        if (m_direction == Direction::VERTICAL) delta.x = 0;
        if (m_direction == Direction::HORIZONTAL) delta.y = 0;
        m_drag.last = p;
        m_inner->setPosition(clampPosition(m_inner->getPosition() + delta));
        m_drag.samples.push_back({now(), p});
        // Old samples are dropped so that the speed reflects the end of the drag; two always stay,
        // as a speed needs two points.
        while (m_drag.samples.size() > 2 && m_drag.samples.back().at - m_drag.samples.front().at > kVelocityWindow)
            m_drag.samples.erase(m_drag.samples.begin());
        return;
    }
    // Ended.
    const bool glide = m_drag.captured && m_inertia && m_drag.samples.size() >= 2;
    // A tap never sets `captured`, so it ends here without a glide.
    m_drag.active = false;
    if (!glide) return;
    const Sample& a = m_drag.samples.front();
    const Sample& b = m_drag.samples.back();
    // At least one frame is assumed, so samples taken at the same tick cause neither a division by
    // zero nor an extreme speed.
    const double seconds = ticksToSeconds(std::max<Ticks>(b.at - a.at, kTicksPerFrame));
    // Distance over time: 60 units in 0.1 s give 600 per second.
    Vec2 v = (b.point - a.point) * static_cast<float>(1.0 / seconds);
    if (m_direction == Direction::VERTICAL) v.x = 0;
    if (m_direction == Direction::HORIZONTAL) v.y = 0;
    // Scaling the whole vector caps the speed but keeps its direction.
    if (v.length() > kMaxGlideSpeed) v = v * (kMaxGlideSpeed / v.length());
    if (v.length() < kMinGlideSpeed) return;
    m_glideVelocity = v;
    schedule([this](float dt) { stepInertia(dt); }, kInertiaKey, 0);
}

} // namespace engine
