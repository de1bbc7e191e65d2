#pragma once
// DrawNode: vector primitives in node space (rectangle outlines, round-capped
// segments, filled dots) kept until cleared and drawn every frame.

#include "engine/scene/node.h"

#include <vector>

namespace engine {

struct DrawPrimitive {
    enum class Type { RectOutline, Segment, Dot };
    Type type = Type::Dot;
    Vec2 from;          // rectangle corner, segment start, dot centre
    Vec2 to;            // opposite corner, segment end
    float radius = 0;   // segment half width, dot radius
    float lineWidth = 0; // rectangle outlines: the line width when added
    Color4F color;
};

class DrawNode : public Node {
public:
    ENGINE_CREATE_FUNC(DrawNode)
    [[nodiscard]] const char* kind() const override { return "DrawNode"; }

    // Width of rectangle outlines added from now on (node units; default 2).
    void setLineWidth(float width) { m_lineWidth = width; }
    [[nodiscard]] float getLineWidth() const { return m_lineWidth; }

    // Adds the outline of the rectangle with corners `origin` and `dest`.
    void drawRect(Vec2 origin, Vec2 dest, const Color4F& color);
    // Adds a segment `radius` wide on each side, with round ends.
    void drawSegment(Vec2 from, Vec2 to, float radius, const Color4F& color);
    // Adds a filled disc.
    void drawDot(Vec2 centre, float radius, const Color4F& color);
    // Removes every primitive.
    void clear() { m_primitives.clear(); }

    // Primitives in the order they were added.
    [[nodiscard]] const std::vector<DrawPrimitive>& primitives() const { return m_primitives; }

    void draw(DrawContext& ctx, const Affine& nodeToWorld) override;

private:
    float m_lineWidth = 2;
    std::vector<DrawPrimitive> m_primitives;
};

} // namespace engine
