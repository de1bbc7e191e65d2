#include "engine/render/draw_node.h"

#include "engine/render/render_context.h"

#include <cairo.h>

#include <cmath>
#include <numbers>

namespace engine {

void DrawNode::drawRect(Vec2 origin, Vec2 dest, const Color4F& color) {
    m_primitives.push_back({DrawPrimitive::Type::RectOutline, origin, dest, 0, m_lineWidth, color});
}

void DrawNode::drawSegment(Vec2 from, Vec2 to, float radius, const Color4F& color) {
    m_primitives.push_back({DrawPrimitive::Type::Segment, from, to, radius, 0, color});
}

void DrawNode::drawDot(Vec2 centre, float radius, const Color4F& color) {
    m_primitives.push_back({DrawPrimitive::Type::Dot, centre, centre, radius, 0, color});
}

void DrawNode::draw(DrawContext& ctx, const Affine& nodeToWorld) {
    RenderContext* rc = RenderContext::from(ctx);
    if (!rc || m_primitives.empty()) return;
    const Affine device = rc->deviceTransform(nodeToWorld);
    if (device.isSingular() || !std::isfinite(device.a + device.b + device.c + device.d + device.tx + device.ty)) return;
    const double opacity = getDisplayedOpacity() / 255.0;
    if (opacity <= 0) return;
    cairo_t* cr = rc->cairo();
    cairo_save(cr);
    rc->setNodeMatrix(nodeToWorld);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_new_path(cr);
    auto setColour = [&](const Color4F& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a * opacity); };
    const size_t n = m_primitives.size();
    for (size_t i = 0; i < n;) {
        const DrawPrimitive& p = m_primitives[i];
        switch (p.type) {
        case DrawPrimitive::Type::Dot: {
            // Runs of dots of one colour (a traced stroke) go out as one fill.
            size_t j = i;
            while (j < n && m_primitives[j].type == DrawPrimitive::Type::Dot && m_primitives[j].color == p.color) {
                const DrawPrimitive& d = m_primitives[j];
                if (d.radius > 0) {
                    cairo_new_sub_path(cr);
                    cairo_arc(cr, d.from.x, d.from.y, d.radius, 0, 2 * std::numbers::pi);
                }
                ++j;
            }
            setColour(p.color);
            cairo_fill(cr);
            i = j;
            break;
        }
        case DrawPrimitive::Type::Segment:
            if (p.radius > 0) {
                cairo_move_to(cr, p.from.x, p.from.y);
                cairo_line_to(cr, p.to.x, p.to.y);
                cairo_set_line_width(cr, 2.0 * p.radius);
                setColour(p.color);
                cairo_stroke(cr);
            }
            ++i;
            break;
        case DrawPrimitive::Type::RectOutline:
            if (p.lineWidth > 0) {
                cairo_rectangle(cr, p.from.x, p.from.y, p.to.x - p.from.x, p.to.y - p.from.y);
                cairo_set_line_width(cr, p.lineWidth);
                setColour(p.color);
                cairo_stroke(cr);
            }
            ++i;
            break;
        }
    }
    cairo_restore(cr);
}

} // namespace engine
