#pragma once
// DrawNode: vector primitives in node space (rectangle outlines, round-capped
// segments, filled dots) kept until cleared and drawn every frame.

#include "engine/scene/draw_state.h"
#include "engine/scene/node.h"

#include <vector>

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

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
    void clear();

    // Primitives in the order they were added.
    [[nodiscard]] const std::vector<DrawPrimitive>& primitives() const { return m_primitives; }
    // Changes whenever what it draws changes (primitives are only added or cleared).
    [[nodiscard]] uint64_t revision() const { return m_generation * 1000003u + m_primitives.size(); }

    void draw(DrawContext& ctx, const Affine& nodeToWorld) override;
    // By content: clearing and adding the same primitives again draws the same.
    void addDrawState(DrawState& state) const override;

    DrawNode() = default;
    ~DrawNode() override;

private:
    void drawPrimitives(cairo_t* cr, size_t from, size_t to, double opacity) const;
    void dropCache();
    void add(const DrawPrimitive& p);

    float m_lineWidth = 2;
    std::vector<DrawPrimitive> m_primitives;
    uint64_t m_generation = 0; // bumped by clear()
    DrawState m_content;       // the primitives since the last clear()

    // Long lists (traced strokes) are kept drawn in target pixels; only new
    // primitives are added while the node's place on the target stays the same.
    cairo_surface_t* m_cache = nullptr;
    Affine m_cacheDevice;
    int m_cacheWide = 0, m_cacheHigh = 0;
    size_t m_cacheCount = 0;
    uint64_t m_cacheGeneration = 0;
    double m_cacheBox[4] = {0, 0, 0, 0}; // pixels touched: x0, y0, x1, y1
};

} // namespace engine
