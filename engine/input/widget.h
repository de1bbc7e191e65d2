#pragma once
// Base of the UI widgets (buttons, scroll views, text fields, edit boxes). A
// widget owns one swallowing touch listener. It claims a touch that begins on
// it while it is enabled, touch-enabled, visible with all its ancestors, and
// the point lies inside the view rect of every scroll view that encloses it.
//
// Touch events reach the callback as BEGAN, MOVED, ENDED or CANCELED. ENDED
// means the finger lifted inside the widget and the touch never became a
// scroll; otherwise the touch ends as CANCELED. Touches on a widget are also
// routed to its enclosing scroll views, which may take the drag over.

#include "engine/base/ref.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/event_listener_touch.h"
#include "engine/scene/node.h"

#include <functional>
#include <vector>

namespace engine {

class ScrollView;

class Widget : public Node {
public:
    enum class TouchEventType { BEGAN, MOVED, ENDED, CANCELED };
    using TouchCallback = std::function<void(Ref* sender, TouchEventType type)>;

    bool init() override;
    [[nodiscard]] const char* kind() const override { return "Widget"; }

    // Replaces the touch-event callback.
    void addTouchEventListener(TouchCallback callback) { m_callback = std::move(callback); }
    // Off: the widget claims no touch; a touch under way ends as CANCELED.
    virtual void setEnabled(bool on) { m_enabled = on; }
    [[nodiscard]] bool isEnabled() const { return m_enabled; }
    void setTouchEnabled(bool on) { m_touchEnabled = on; }
    [[nodiscard]] bool isTouchEnabled() const { return m_touchEnabled; }
    void setActionTag(int tag) { m_actionTag = tag; }
    [[nodiscard]] int getActionTag() const { return m_actionTag; }
    // True while a claimed finger is on the widget.
    [[nodiscard]] bool isHighlighted() const { return m_highlighted; }

    // The widget's own content rect holds the world point.
    [[nodiscard]] virtual bool hitTest(Vec2 world) const;
    // Every enclosing scroll view's view rect holds the world point.
    [[nodiscard]] bool isInsideEnclosingViews(Vec2 world) const;
    // Scroll views that a touch on this widget is routed to, innermost first.
    [[nodiscard]] virtual std::vector<ScrollView*> scrollChain() const;
    // A scroll took the touch over: CANCELED now, nothing more for that touch.
    void cancelByScroll(int touchId);

    [[nodiscard]] EventListenerTouchOneByOne* getTouchListener() const { return m_listener.get(); }

protected:
    // The claim test of a touch-began (see the class comment).
    [[nodiscard]] virtual bool acceptsTouch(const Touch& touch) const;
    // The touch lifted inside without becoming a scroll (after ENDED).
    virtual void onTapped(Touch* touch) {}
    void fire(TouchEventType type);

private:
    bool onTouchBegan(Touch* touch);
    void onTouchMoved(Touch* touch);
    void onTouchEnded(Touch* touch);
    void onTouchCancelled(Touch* touch);
    void route(TouchPhase phase, Touch* touch);

    TouchCallback m_callback;
    RefPtr<EventListenerTouchOneByOne> m_listener;
    bool m_enabled = true;
    bool m_touchEnabled = false;
    int m_actionTag = 0;
    bool m_highlighted = false;
    bool m_scrollTookOver = false;
    int m_touchId = -1;
};

} // namespace engine
