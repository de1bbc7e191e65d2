#pragma once
// Scroll view: a view rect (its content size) over an inner container that is
// never smaller than the view; children go into the inner container. Touches
// on the view or on widgets inside it are routed to it. Once a drag passes a
// small threshold its dominant direction picks the innermost scroll view of
// that direction which can scroll; that view follows the finger, every other
// view ignores the touch, and the widget under the finger gets CANCELED.
// Offsets stay within the edges (bounce is recorded, not animated). Inertia
// glides on after the lift; timed scrolls can decelerate towards their end.
// Drawing and the hit tests of widgets inside are clipped to the view rect.

#include "engine/base/ticks.h"
#include "engine/base/types.h"
#include "engine/input/widget.h"
#include "engine/render/sprite.h"

#include <string>
#include <vector>

namespace engine {

class ScrollView : public Widget {
public:
    enum class Direction { NONE, VERTICAL, HORIZONTAL, BOTH };
    enum class BackGroundColorType { NONE, SOLID };

    // Drag distance (design units) after which a touch becomes a scroll.
    static constexpr float kScrollThreshold = 8;

    static ScrollView* create();
    bool init() override;
    [[nodiscard]] const char* kind() const override { return "ScrollView"; }

    void setDirection(Direction d) { m_direction = d; }
    [[nodiscard]] Direction getDirection() const { return m_direction; }

    // The view size; the inner container grows to at least this size.
    void setContentSize(Size size) override;
    // Inner size = the larger of `size` and the view, per axis. The top (left)
    // edge of the content stays where it was.
    void setInnerContainerSize(Size size);
    [[nodiscard]] Size getInnerContainerSize() const;
    [[nodiscard]] Node* getInnerContainer() const { return m_inner; }
    // Lower-left corner of the inner container in the view; clamped to the edges.
    void setInnerContainerPosition(Vec2 position);
    [[nodiscard]] Vec2 getInnerContainerPosition() const;

    // Children are added to the inner container.
    void addChild(Node* child) override;
    void addChild(Node* child, int localZOrder) override;
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

    void setBounceEnabled(bool on) { m_bounce = on; }
    [[nodiscard]] bool isBounceEnabled() const { return m_bounce; }
    void setInertiaScrollEnabled(bool on) { m_inertia = on; }
    [[nodiscard]] bool isInertiaScrollEnabled() const { return m_inertia; }

    // Background: a solid colour drawn over the view rect, and/or a picture at
    // the view's centre in its own size.
    void setBackGroundColorType(BackGroundColorType type) { m_colorType = type; }
    [[nodiscard]] BackGroundColorType getBackGroundColorType() const { return m_colorType; }
    void setBackGroundColor(const Color3B& color) { m_bgColor = color; }
    [[nodiscard]] const Color3B& getBackGroundColor() const { return m_bgColor; }
    void setBackGroundColorOpacity(uint8_t opacity) { m_bgOpacity = opacity; }
    [[nodiscard]] uint8_t getBackGroundColorOpacity() const { return m_bgOpacity; }
    void setBackGroundImage(const std::string& file);
    [[nodiscard]] const std::string& getBackGroundImageFile() const { return m_bgFile; }
    [[nodiscard]] Sprite* getBackGroundImage() const { return m_bgImage; }

    // Scroll bar: a thin bar along the scrolling edge, placed `offset` from the
    // lower-right corner (vertical) or lower-left corner (horizontal), shown
    // while the content is larger than the view.
    void setScrollBarEnabled(bool on) { m_barEnabled = on; }
    [[nodiscard]] bool isScrollBarEnabled() const { return m_barEnabled; }
    void setScrollBarOpacity(uint8_t opacity) { m_barOpacity = opacity; }
    [[nodiscard]] uint8_t getScrollBarOpacity() const { return m_barOpacity; }
    void setScrollBarColor(const Color3B& color) { m_barColor = color; }
    [[nodiscard]] const Color3B& getScrollBarColor() const { return m_barColor; }
    void setScrollBarPositionFromCorner(Vec2 offset) { m_barCorner = offset; }
    [[nodiscard]] Vec2 getScrollBarPositionFromCorner() const { return m_barCorner; }

    // Moves the content at once (ends any glide).
    void jumpToTop();
    void jumpToBottom();
    void jumpToLeft();
    void jumpToRight();
    // Glides to the edge in `seconds` (0: at once); `attenuated` decelerates.
    void scrollToTop(float seconds, bool attenuated);
    void scrollToBottom(float seconds, bool attenuated);
    void scrollToLeft(float seconds, bool attenuated);
    void scrollToRight(float seconds, bool attenuated);
    [[nodiscard]] bool isAutoScrolling() const { return m_auto.active; }
    [[nodiscard]] bool isInertiaScrolling() const { return m_glideVelocity != Vec2{}; }
    // True while a finger drags this view.
    [[nodiscard]] bool isDragging() const { return m_drag.active && m_drag.captured; }

    // The view rect holds the world point.
    [[nodiscard]] bool viewContains(Vec2 world) const;
    // True when the content is larger than the view along that axis.
    [[nodiscard]] bool canScroll(Direction along) const;
    [[nodiscard]] std::vector<ScrollView*> scrollChain() const override;
    // A touch that began on `origin` (a widget inside, or this view).
    void routeTouch(TouchPhase phase, const Touch& touch, Widget* origin);

    // Draws the background and the content cut to the view rect.
    void visit(DrawContext& ctx, const Affine& parentToWorld) override;
    void draw(DrawContext& ctx, const Affine& nodeToWorld) override;
    void addDrawState(DrawState& state) const override;

private:
    [[nodiscard]] Vec2 minPosition() const;
    [[nodiscard]] Vec2 clampPosition(Vec2 p) const;
    void startAutoScroll(Vec2 target, float seconds, bool attenuated);
    void stopGlides();
    void stepAuto();
    void stepInertia(float dt);
    void layoutInner(Size oldInner);
    void drawScrollBar(DrawContext& ctx, const Affine& world);

    Direction m_direction = Direction::VERTICAL;
    Node* m_inner = nullptr;   // child
    Size m_innerRequested;
    bool m_bounce = false;
    bool m_inertia = true;

    BackGroundColorType m_colorType = BackGroundColorType::NONE;
    Color3B m_bgColor = Color3B::WHITE;
    uint8_t m_bgOpacity = 255;
    std::string m_bgFile;
    Sprite* m_bgImage = nullptr; // child

    bool m_barEnabled = true;
    uint8_t m_barOpacity = 100;
    Color3B m_barColor = Color3B::WHITE;
    Vec2 m_barCorner;

    struct {
        bool active = false;
        Vec2 from, to;
        Ticks start = 0, duration = 0;
        bool attenuated = false;
    } m_auto;
    Vec2 m_glideVelocity;

    struct Sample {
        Ticks at;
        Vec2 point;
    };
    struct {
        bool active = false;
        int id = -1;
        Vec2 start, last;
        bool decided = false;
        bool captured = false;
        std::vector<Sample> samples;
    } m_drag;
};

} // namespace engine
