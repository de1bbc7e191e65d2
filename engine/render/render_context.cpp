#include "engine/render/render_context.h"

#include "engine/render/affine_paint.h"
#include "engine/render/cairo_check.h"
#include "engine/render/picture_rows.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {
bool usable(const Affine& m) { return m.isDrawable(); }

// A failed source would fail the context it is painted with.
bool usableSource(cairo_surface_t* s) { return s && cairo_surface_status(s) == CAIRO_STATUS_SUCCESS; }

// An unscaled, unturned picture is placed on whole pixels and copied without
// filtering: the same look, and cairo's fastest path.
bool snapToPixels(Affine& m) {
    if (m.a != 1 || m.d != 1 || m.b != 0 || m.c != 0) return false;
    m.tx = std::round(m.tx);
    m.ty = std::round(m.ty);
    return true;
}

void setMatrix(cairo_t* cr, const Affine& m) {
    cairo_matrix_t cm;
    cairo_matrix_init(&cm, m.a, m.b, m.c, m.d, m.tx, m.ty);
    cairo_set_matrix(cr, &cm);
}

PixelImage pixelsOf(cairo_surface_t* s) {
    if (cairo_surface_get_type(s) != CAIRO_SURFACE_TYPE_IMAGE || cairo_image_surface_get_format(s) != CAIRO_FORMAT_ARGB32)
        return {};
    cairo_surface_flush(s);
    return {reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s)), cairo_image_surface_get_width(s),
            cairo_image_surface_get_height(s), cairo_image_surface_get_stride(s) / 4};
}

// A moving picture straight onto the target when nothing stands between (no
// group, a clip of at most one whole-pixel rectangle); false: cairo paints it.
bool paintMovingDirectly(cairo_t* cr, cairo_surface_t* target, cairo_surface_t* src, const Rect& r, const Affine& m,
                         uint8_t opacity, const VisibleBlocks* clearParts) {
    const double rx = r.origin.x, ry = r.origin.y, rw = r.size.width, rh = r.size.height;
    if (rx != std::floor(rx) || ry != std::floor(ry) || rw != std::floor(rw) || rh != std::floor(rh)) return false;
    if (cairo_status(cr) != CAIRO_STATUS_SUCCESS || cairo_get_group_target(cr) != target) return false;
    const PixelImage dst = pixelsOf(target), pic = pixelsOf(src);
    if (!dst.pixels || !pic.pixels) return false;
    int clip[4] = {0, 0, dst.width, dst.height};
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_rectangle_list_t* list = cairo_copy_clip_rectangle_list(cr);
    cairo_restore(cr);
    bool fits = list->status == CAIRO_STATUS_SUCCESS && list->num_rectangles <= 1;
    if (fits && list->num_rectangles == 1) {
        const cairo_rectangle_t& c = list->rectangles[0];
        fits = c.x == std::floor(c.x) && c.y == std::floor(c.y) && c.width == std::floor(c.width) &&
                 c.height == std::floor(c.height);
        clip[0] = static_cast<int>(c.x), clip[1] = static_cast<int>(c.y);
        clip[2] = static_cast<int>(c.x + c.width), clip[3] = static_cast<int>(c.y + c.height);
    } else if (fits) {
        clip[2] = clip[3] = 0; // clipped away
    }
    cairo_rectangle_list_destroy(list);
    if (!fits) return false;
    const int box[4] = {static_cast<int>(rx), static_cast<int>(ry), static_cast<int>(rx + rw), static_cast<int>(ry + rh)};
    if (!paintNearestAffine(dst, clip, pic, box, m, opacity, clearParts)) return false;
    cairo_surface_mark_dirty(target);
    return true;
}
// Runs of clear or opaque rows shorter than this are blended with their
// neighbours: each run is a paint of its own.
constexpr int kMinRowRun = 4;

// A picture placed one to one on whole pixels (`m` a whole-pixel translation),
// painted in runs of rows: clear ones skipped, opaque ones copied from the RGB24
// view, the rest blended; every pixel as one paint of it gives. False when the
// rows give nothing to skip or copy.
bool paintInRows(cairo_t* cr, int targetHigh, cairo_surface_t* src, const PictureRows& rows, const Rect& r,
                 const Affine& m, uint8_t opacity) {
    const double rx = r.origin.x, ry = r.origin.y, rw = r.size.width, rh = r.size.height;
    if (rx != std::floor(rx) || ry != std::floor(ry) || rw != std::floor(rw) || rh != std::floor(rh)) return false;
    const int first = static_cast<int>(std::max(ry, targetHigh > 0 ? -m.ty : ry));
    const int last = static_cast<int>(std::min(ry + rh, targetHigh > 0 ? targetHigh - m.ty : ry + rh));
    if (last > static_cast<int>(rows.rows.size()) || first < 0) return false;
    struct Run {
        int from, to;
        PictureRows::Kind kind;
    };
    std::vector<Run> runs;
    auto add = [&](int from, int to, PictureRows::Kind kind) {
        if (kind != PictureRows::Mixed && to - from < kMinRowRun) kind = PictureRows::Mixed;
        if (kind == PictureRows::Opaque && !rows.opaqueView()) kind = PictureRows::Mixed;
        if (!runs.empty() && runs.back().kind == kind) runs.back().to = to;
        else runs.push_back({from, to, kind});
    };
    for (int y = first; y < last;) {
        int end = y + 1;
        while (end < last && rows.rows[static_cast<size_t>(end)] == rows.rows[static_cast<size_t>(y)]) ++end;
        add(y, end, rows.rows[static_cast<size_t>(y)]);
        y = end;
    }
    if (runs.empty()) return true; // nothing of it on the target
    if (runs.size() == 1 && runs[0].kind == PictureRows::Mixed) return false;
    for (const Run& run : runs) {
        if (run.kind == PictureRows::Clear) continue;
        cairo_save(cr);
        setMatrix(cr, m);
        cairo_rectangle(cr, rx, run.from, rw, run.to - run.from);
        cairo_clip(cr);
        cairo_set_source_surface(cr, run.kind == PictureRows::Opaque ? rows.opaqueView() : src, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
        if (opacity == 255)
            cairo_paint(cr);
        else
            cairo_paint_with_alpha(cr, opacity / 255.0);
        cairo_restore(cr);
    }
    return true;
}
} // namespace

RenderContext::RenderContext(cairo_surface_t* target, Size viewSize) : m_target(target), m_viewSize(viewSize) {
    m_cr = cairo_create(target);
    if (cairo_surface_get_type(target) == CAIRO_SURFACE_TYPE_IMAGE) {
        m_pixelsWide = cairo_image_surface_get_width(target);
        m_pixelsHigh = cairo_image_surface_get_height(target);
    }
    const double sx = viewSize.width > 0 ? m_pixelsWide / viewSize.width : 1;
    const double sy = viewSize.height > 0 ? m_pixelsHigh / viewSize.height : 1;
    m_view = Affine{sx, 0, 0, -sy, 0, static_cast<double>(m_pixelsHigh)};
}

RenderContext::RenderContext(cairo_surface_t* target, Size viewSize, const Affine& view)
    : RenderContext(target, viewSize) {
    m_view = view;
}

RenderContext::~RenderContext() {
    contextFailed(m_cr, "drawing context");
    cairo_destroy(m_cr);
    cairo_surface_flush(m_target);
}

Affine RenderContext::deviceTransform(const Affine& nodeToWorld) const { return m_view * nodeToWorld; }

bool RenderContext::setNodeMatrix(const Affine& nodeToWorld) {
    const Affine m = deviceTransform(nodeToWorld);
    if (!usable(m)) return false;
    setMatrix(m_cr, m);
    return true;
}

void RenderContext::fillRect(const Affine& nodeToWorld, const Rect& rect, const Color4B& color) {
    if (color.a == 0 || rect.isEmpty()) return;
    const Affine m = deviceTransform(nodeToWorld);
    // A singular matrix would put cairo in an error state for good; a flat node shows nothing anyway.
    if (!usable(m)) return;
    cairo_save(m_cr);
    setMatrix(m_cr, m);
    cairo_rectangle(m_cr, rect.origin.x, rect.origin.y, rect.size.width, rect.size.height);
    cairo_set_source_rgba(m_cr, color.r / 255.0, color.g / 255.0, color.b / 255.0, color.a / 255.0);
    cairo_fill(m_cr);
    cairo_restore(m_cr);
}

// Images go out as a paint of the transformed source with no path: pixman then
// composites straight from the picture, much faster than a filled polygon.
Affine RenderContext::imageTransform(const Affine& nodeToWorld, const Rect& srcRect, bool flipX) const {
    const double rx = srcRect.origin.x, ry = srcRect.origin.y, rw = srcRect.size.width, rh = srcRect.size.height;
    // Texture pixels (y down from the rect's top) to node space (y up from the rect's bottom).
    const Affine texToNode{flipX ? -1.0 : 1.0, 0, 0, -1, flipX ? rx + rw : -rx, ry + rh};
    return deviceTransform(nodeToWorld) * texToNode;
}

void RenderContext::drawImage(const Affine& nodeToWorld, cairo_surface_t* src, const Rect& srcRect, uint8_t opacity,
                              bool flipX) {
    if (!src || opacity == 0 || srcRect.isEmpty()) return;
    paintImage(src, srcRect, imageTransform(nodeToWorld, srcRect, flipX), opacity);
}

void RenderContext::paintImage(cairo_surface_t* src, const Rect& srcRect, Affine m, uint8_t opacity, bool moving,
                               const VisibleBlocks* clearParts) {
    if (!usableSource(src) || opacity == 0 || srcRect.isEmpty() || !usable(m)) return;
    const double rx = srcRect.origin.x, ry = srcRect.origin.y, rw = srcRect.size.width, rh = srcRect.size.height;
    const bool snapped = snapToPixels(m);
    // Only a turned one: the compositor's own path for a scaled, upright picture is faster.
    if (moving && (m.b != 0 || m.c != 0) && paintMovingDirectly(m_cr, m_target, src, srcRect, m, opacity, clearParts))
        return;
    if (const PictureRows* rows = keptRows(src)) {
        if (snapped && paintInRows(m_cr, m_pixelsHigh, src, *rows, srcRect, m, opacity)) return;
        // Sampled at the nearest pixel, a wholly opaque picture is copied the same.
        if (moving && !snapped && m.b == 0 && m.c == 0 && rows->allOpaque && rows->opaqueView()) src = rows->opaqueView();
    }
    const int w = cairo_image_surface_get_width(src), h = cairo_image_surface_get_height(src);
    const bool whole = rx == 0 && ry == 0 && rw == w && rh == h;
    cairo_surface_t* shown = whole ? src : cairo_surface_create_for_rectangle(src, rx, ry, rw, rh);
    cairo_save(m_cr);
    setMatrix(m_cr, m);
    cairo_set_source_surface(m_cr, shown, whole ? 0 : rx, whole ? 0 : ry);
    cairo_pattern_set_filter(cairo_get_source(m_cr), snapped || moving ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_BILINEAR);
    if (opacity == 255)
        cairo_paint(m_cr);
    else
        cairo_paint_with_alpha(m_cr, opacity / 255.0);
    cairo_restore(m_cr);
    if (!whole) cairo_surface_destroy(shown);
}

void RenderContext::drawImageAt(const Affine& nodeToWorld, cairo_surface_t* src, Vec2 topLeft, uint8_t opacity) {
    if (!usableSource(src) || opacity == 0) return;
    const Affine texToNode{1, 0, 0, -1, topLeft.x, topLeft.y};
    Affine m = deviceTransform(nodeToWorld) * texToNode;
    if (!usable(m)) return;
    const bool snapped = snapToPixels(m);
    cairo_save(m_cr);
    setMatrix(m_cr, m);
    cairo_set_source_surface(m_cr, src, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(m_cr), snapped ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_BILINEAR);
    if (opacity == 255)
        cairo_paint(m_cr);
    else
        cairo_paint_with_alpha(m_cr, opacity / 255.0);
    cairo_restore(m_cr);
}

} // namespace engine
