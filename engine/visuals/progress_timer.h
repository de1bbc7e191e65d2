#pragma once
// ProgressTimer: a bar that shows part of a sprite's picture. The shown part
// grows from the midpoint (content fractions) along the axes whose change rate is
// non-zero; an axis with rate 0 always shows in full. The percentage is 0..100.
//
//   horizontal from the left:  midpoint (0, 0),   rate (1, 0)
//   vertical from the bottom:  midpoint (0.5, 0), rate (0, 1)
//   horizontal from the right: midpoint (1, 0.5), rate (1, 0)
//
// The picture is drawn with the sprite's own colour and opacity multiplied by
// the timer's displayed ones (so a fading parent that cascades fades the bar).

#include "engine/base/ref.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"

namespace engine {

class ProgressTimer : public Node {
public:
    // Only bars are drawn; a radial timer is drawn in full.
    enum class Type { Bar, Radial };

    // A bar showing `sprite` (retained; it is drawn by the timer, not added as a
    // child). Null gives an empty timer that draws nothing.
    [[nodiscard]] static ProgressTimer* create(Sprite* sprite);
    bool init(Sprite* sprite);
    [[nodiscard]] const char* kind() const override { return "ProgressTimer"; }

    // Replaces the shown sprite and takes its content size.
    void setSprite(Sprite* sprite);
    [[nodiscard]] Sprite* getSprite() const { return m_sprite.get(); }

    void setType(Type type) { m_type = type; }
    [[nodiscard]] Type getType() const { return m_type; }
    // Each component is clamped to 0..1.
    void setMidpoint(Vec2 midpoint);
    [[nodiscard]] Vec2 getMidpoint() const { return m_midpoint; }
    void setBarChangeRate(Vec2 rate);
    [[nodiscard]] Vec2 getBarChangeRate() const { return m_rate; }
    // Overwrites the percentage, clamped to 0..100 (NaN is ignored).
    void setPercentage(float percent);
    [[nodiscard]] float getPercentage() const { return m_percentage; }

    // The shown part of the content rectangle (node space, y up).
    [[nodiscard]] Rect shownRect() const;

    void draw(DrawContext& ctx, const Affine& nodeToWorld) override;
    void addDrawState(DrawState& state) const override;

    ProgressTimer() = default;

private:
    RefPtr<Sprite> m_sprite;
    Type m_type = Type::Bar;
    Vec2 m_midpoint{0.5f, 0.5f};
    Vec2 m_rate{1, 1};
    float m_percentage = 0;
};

} // namespace engine
