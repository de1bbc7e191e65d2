/*
 * Draws a growing list of vector primitives with cairo, either straight onto the target or through
 * a cached image of it. Each add appends to the list and mixes the primitive's values into a
 * running content state, which is what the node reports as its draw state. Short lists are stroked
 * and filled afresh on each draw. Longer ones are painted once into an image of the target's size,
 * and later draws add only the new tail and copy the touched area across. Clearing bumps a
 * generation number, which makes the next cached draw start again.
 */
#include "engine/render/draw_node.h"

#include "engine/render/cairo_check.h"
#include "engine/render/render_context.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

void DrawNode::add(const DrawPrimitive& p) {
    m_primitives.push_back(p);
    m_content.mix(static_cast<uint64_t>(p.type));
    // A field added to DrawPrimitive that affects drawing must be mixed in here too, or a change
    // in it goes unnoticed in the draw state.
    for (float v : {p.from.x, p.from.y, p.to.x, p.to.y, p.radius, p.lineWidth, p.color.r, p.color.g, p.color.b, p.color.a})
        m_content.mixFloat(v);
}

void DrawNode::drawRect(Vec2 origin, Vec2 dest, const Color4F& color) {
    // The line width is stored with the primitive, so a later setLineWidth leaves earlier
    // rectangles as they were.
    add({DrawPrimitive::Type::RectOutline, origin, dest, 0, m_lineWidth, color});
}

void DrawNode::drawSegment(Vec2 from, Vec2 to, float radius, const Color4F& color) {
    add({DrawPrimitive::Type::Segment, from, to, radius, 0, color});
}

void DrawNode::drawDot(Vec2 centre, float radius, const Color4F& color) {
    // Both points hold the centre, so primitiveBox needs no special case for dots.
    add({DrawPrimitive::Type::Dot, centre, centre, radius, 0, color});
}

void DrawNode::addDrawState(DrawState& state) const {
    state.mix(m_content.value());
    state.mix(m_primitives.size());
}

DrawNode::~DrawNode() { dropCache(); }

void DrawNode::clear() {
    m_primitives.clear();
    m_content = {};
    // The count alone can't reveal a clear: with 100 primitives cached, then a clear and 120 new
    // ones, only the last 20 would be drawn over the old image.
    ++m_generation;
}

void DrawNode::dropCache() {
    if (m_cache) cairo_surface_destroy(m_cache);
    m_cache = nullptr;
}

void DrawNode::drawPrimitives(cairo_t* cr, size_t from, size_t to, double opacity) const {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The path isn't part of what cairo_save keeps, so anything left over is discarded first.
    cairo_new_path(cr);
    auto setColour = [&](const Color4F& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a * opacity); };
    // No increment here: each case moves i on itself, a run of dots by its whole length.
    for (size_t i = from; i < to;) {
        const DrawPrimitive& p = m_primitives[i];
        switch (p.type) {
        case DrawPrimitive::Type::Dot: {
            // Runs of dots of one colour (a traced stroke) go out as one fill.
            size_t j = i;
            while (j < to && m_primitives[j].type == DrawPrimitive::Type::Dot && m_primitives[j].color == p.color) {
                const DrawPrimitive& d = m_primitives[j];
                if (d.radius > 0) {
                    // Without a new sub-path, cairo_arc would join this dot to the previous one
                    // with a straight line.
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
                // Corners may come in any order, as a negative width or height traces the same
                // outline.
                cairo_rectangle(cr, p.from.x, p.from.y, p.to.x - p.from.x, p.to.y - p.from.y);
                cairo_set_line_width(cr, p.lineWidth);
                setColour(p.color);
                cairo_stroke(cr);
            }
            ++i;
            break;
        }
    }
}

namespace {
// Below this many primitives drawing them each frame is cheaper than a cache.
constexpr size_t kCacheFrom = 64;

// Exact comparison: even a shift by part of a pixel counts as a new place, since the cached pixels
// would no longer match.
bool sameAffine(const Affine& x, const Affine& y) {
    return x.a == y.a && x.b == y.b && x.c == y.c && x.d == y.d && x.tx == y.tx && x.ty == y.ty;
}

void setMatrix(cairo_t* cr, const Affine& m) {
    cairo_matrix_t cm;
    cairo_matrix_init(&cm, m.a, m.b, m.c, m.d, m.tx, m.ty);
    cairo_set_matrix(cr, &cm);
}

// Bounds in node space including the stroke: an outline from (10, 10) to (50, 30) with line width
// 2 gives origin (9, 9) and size 42 by 22.
Rect primitiveBox(const DrawPrimitive& p) {
    const float grow = p.type == DrawPrimitive::Type::RectOutline ? p.lineWidth / 2 : p.radius;
    const float x0 = std::min(p.from.x, p.to.x) - grow, y0 = std::min(p.from.y, p.to.y) - grow;
    const float x1 = std::max(p.from.x, p.to.x) + grow, y1 = std::max(p.from.y, p.to.y) + grow;
    return Rect(x0, y0, x1 - x0, y1 - y0);
}
} // namespace

void DrawNode::draw(DrawContext& ctx, const Affine& nodeToWorld) {
    RenderContext* rc = RenderContext::from(ctx);
    if (!rc || m_primitives.empty()) return;
    const Affine device = rc->deviceTransform(nodeToWorld);
    if (!device.isDrawable()) return;
    const double opacity = getDisplayedOpacity() / 255.0;
    if (opacity <= 0) return;
    cairo_t* cr = rc->cairo();
    const size_t n = m_primitives.size();
    if (n < kCacheFrom || rc->pixelsWide() <= 0 || rc->pixelsHigh() <= 0) {
        // A list that was cleared and is now short gives its image back here.
        dropCache();
        cairo_save(cr);
        setMatrix(cr, device);
        drawPrimitives(cr, 0, n, opacity);
        cairo_restore(cr);
        return;
    }

    const bool valid = m_cache && m_cacheWide == rc->pixelsWide() && m_cacheHigh == rc->pixelsHigh() &&
                       sameAffine(m_cacheDevice, device) && m_cacheGeneration == m_generation && m_cacheCount <= n;
    if (!valid) {
        dropCache();
        m_cache = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, rc->pixelsWide(), rc->pixelsHigh());
        m_cacheWide = rc->pixelsWide();
        m_cacheHigh = rc->pixelsHigh();
        m_cacheDevice = device;
        m_cacheGeneration = m_generation;
        m_cacheCount = 0;
        // An inside-out box, so the first primitive's bounds replace all four values.
        m_cacheBox[0] = m_cacheBox[1] = 1e30;
        m_cacheBox[2] = m_cacheBox[3] = -1e30;
    }
    if (m_cacheCount < n) {
        cairo_t* c = cairo_create(m_cache);
        setMatrix(c, device);
        // Drawn at full opacity; the node's own is applied when the image is copied, so a fade
        // reuses the cache.
        drawPrimitives(c, m_cacheCount, n, 1.0);
        // The context's status has to be read before it is destroyed.
        const bool drawn = !contextFailed(c, "drawing cache");
        cairo_destroy(c);
        if (!drawn || surfaceFailed(m_cache, "drawing cache")) {
            dropCache();
            return;
        }
        for (size_t i = m_cacheCount; i < n; ++i) {
            const Rect r = transformRect(primitiveBox(m_primitives[i]), device);
            m_cacheBox[0] = std::min<double>(m_cacheBox[0], r.getMinX());
            m_cacheBox[1] = std::min<double>(m_cacheBox[1], r.getMinY());
            m_cacheBox[2] = std::max<double>(m_cacheBox[2], r.getMaxX());
            m_cacheBox[3] = std::max<double>(m_cacheBox[3], r.getMaxY());
        }
        m_cacheCount = n;
    }
    // Rounded outwards with one more pixel for antialiased edges, then cut to the target: 10.4 to
    // 20.2 becomes 9 to 22.
    const double x0 = std::max(0.0, std::floor(m_cacheBox[0]) - 1), y0 = std::max(0.0, std::floor(m_cacheBox[1]) - 1);
    const double x1 = std::min<double>(m_cacheWide, std::ceil(m_cacheBox[2]) + 1);
    const double y1 = std::min<double>(m_cacheHigh, std::ceil(m_cacheBox[3]) + 1);
    if (x1 <= x0 || y1 <= y0) return;
    cairo_save(cr);
    // The cache already holds target pixels, so the node's transform must not be applied again.
    cairo_identity_matrix(cr);
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    cairo_clip(cr);
    cairo_set_source_surface(cr, m_cache, 0, 0);
    if (opacity >= 1)
        cairo_paint(cr);
    else
        cairo_paint_with_alpha(cr, opacity);
    cairo_restore(cr);
}

} // namespace engine
