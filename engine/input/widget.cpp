/*
 * Turns dispatcher touches into widget events and taps, following one touch at a time by its id.
 * Each phase goes first to the scroll views around the widget, then to the callback. When a scroll
 * takes the touch over, cancelByScroll() ends the widget's part; later phases still reach the
 * views but fire nothing here.
 */
#include "engine/input/widget.h"

#include "engine/input/scroll_view.h"

namespace engine {

bool Widget::init() {
    setAnchorPoint({0.5f, 0.5f});
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    m_listener = EventListenerTouchOneByOne::create();
    m_listener->setSwallowTouches(true);
    m_listener->onTouchBegan = [this](Touch* t, Event*) { return onTouchBegan(t); };
    m_listener->onTouchMoved = [this](Touch* t, Event*) { onTouchMoved(t); };
    m_listener->onTouchEnded = [this](Touch* t, Event*) { onTouchEnded(t); };
    m_listener->onTouchCancelled = [this](Touch* t, Event*) { onTouchCancelled(t); };
    EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(m_listener.get(), this);
    return true;
}

bool Widget::hitTest(Vec2 world) const {
    const Size s = getContentSize();
    return Rect(0, 0, s.width, s.height).containsPoint(convertToNodeSpace(world));
}

bool Widget::isInsideEnclosingViews(Vec2 world) const {
    for (const Node* n = getParent(); n; n = n->getParent())
        if (auto* view = dynamic_cast<const ScrollView*>(n); view && !view->viewContains(world)) return false;
    return true;
}

std::vector<ScrollView*> Widget::scrollChain() const {
    std::vector<ScrollView*> chain;
    for (Node* n = getParent(); n; n = n->getParent())
        if (auto* view = dynamic_cast<ScrollView*>(n)) chain.push_back(view);
    return chain;
}

bool Widget::acceptsTouch(const Touch& touch) const {
    if (!m_enabled || !m_touchEnabled || !isRunning() || !isVisibleInTree()) return false;
    return hitTest(touch.getLocation()) && isInsideEnclosingViews(touch.getLocation());
}

void Widget::fire(TouchEventType type) {
    if (!m_callback) return;
    RefPtr<Widget> keep(this);
    // Copied because the handler may replace m_callback while it runs.
    TouchCallback callback = m_callback;
    callback(this, type);
}

void Widget::route(TouchPhase phase, Touch* touch) {
    // Holds references so that a view removed while an earlier one handles the touch still exists
    // when its turn comes.
    std::vector<RefPtr<ScrollView>> chain;
    for (ScrollView* view : scrollChain()) chain.emplace_back(view);
    for (auto& view : chain) view->routeTouch(phase, *touch, this);
}

bool Widget::onTouchBegan(Touch* touch) {
    // A second finger is refused while the first is still active. An id that is no longer active
    // does not block, so a touch whose end never arrived cannot lock the widget.
    if (m_touchId >= 0 && m_touchId != touch->getId() && EventDispatcher::getInstance()->isTouchActive(m_touchId))
        return false;
    if (!acceptsTouch(*touch)) return false;
    RefPtr<Widget> keep(this);
    m_touchId = touch->getId();
    m_scrollTookOver = false;
    m_highlighted = true;
    route(TouchPhase::Began, touch);
    fire(TouchEventType::BEGAN);
    return true;
}

void Widget::onTouchMoved(Touch* touch) {
    if (touch->getId() != m_touchId) return;
    RefPtr<Widget> keep(this);
    route(TouchPhase::Moved, touch);
    // Routing may have called cancelByScroll() or run a handler that changed the tracked touch, so
    // both are checked again.
    if (m_scrollTookOver || m_touchId != touch->getId()) return;
    m_highlighted = hitTest(touch->getLocation()) && isInsideEnclosingViews(touch->getLocation());
    fire(TouchEventType::MOVED);
}

void Widget::onTouchEnded(Touch* touch) {
    if (touch->getId() != m_touchId) return;
    RefPtr<Widget> keep(this);
    route(TouchPhase::Ended, touch);
    const bool tookOver = m_scrollTookOver;
    // Cleared only after routing, because cancelByScroll() matches on m_touchId, and before the
    // events, so a handler finds the widget idle.
    m_touchId = -1;
    m_highlighted = false;
    m_scrollTookOver = false;
    if (tookOver) return;
    // Being disabled during the press also turns the release into CANCELED.
    const bool inside = m_enabled && hitTest(touch->getLocation()) && isInsideEnclosingViews(touch->getLocation());
    if (!inside) {
        fire(TouchEventType::CANCELED);
        return;
    }
    fire(TouchEventType::ENDED);
    onTapped(touch);
}

void Widget::onTouchCancelled(Touch* touch) {
    if (touch->getId() != m_touchId) return;
    RefPtr<Widget> keep(this);
    route(TouchPhase::Cancelled, touch);
    const bool tookOver = m_scrollTookOver;
    m_touchId = -1;
    m_highlighted = false;
    m_scrollTookOver = false;
    // After a takeover cancelByScroll() has already sent CANCELED.
    if (!tookOver) fire(TouchEventType::CANCELED);
}

void Widget::cancelByScroll(int touchId) {
    if (touchId != m_touchId || m_scrollTookOver) return;
    // m_touchId stays set so that later moves and the end keep reaching the scroll views.
    m_scrollTookOver = true;
    m_highlighted = false;
    fire(TouchEventType::CANCELED);
}

} // namespace engine
