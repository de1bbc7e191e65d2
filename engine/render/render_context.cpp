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

// A turned picture straight onto the target when nothing stands between (no
// group, a plain blend, a clip of at most one whole-pixel rectangle), at the
// nearest pixel (`nearest`, a moving one) or as cairo's bilinear filter paints it;
// false: cairo paints it.
bool paintTurnedDirectly(cairo_t* cr, cairo_surface_t* target, cairo_surface_t* src, const Rect& r, const Affine& m,
                         uint8_t opacity, const VisibleBlocks* clearParts, bool nearest) {
    const double rx = r.origin.x, ry = r.origin.y, rw = r.size.width, rh = r.size.height;
    if (rx != std::floor(rx) || ry != std::floor(ry) || rw != std::floor(rw) || rh != std::floor(rh)) return false;
    if (cairo_status(cr) != CAIRO_STATUS_SUCCESS || cairo_get_group_target(cr) != target ||
        cairo_get_operator(cr) != CAIRO_OPERATOR_OVER)
        return false;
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
    if (!(nearest ? paintNearestAffine(dst, clip, pic, box, m, opacity, clearParts)
                  : paintBilinearAffine(dst, clip, pic, box, m, opacity, clearParts)))
        return false;
    cairo_surface_mark_dirty(target);
    return true;
}
// The target pixels of source rectangle (x, y, w, h) through `m`: those it may
// change grown by `margin`, or (`inner`) those it covers whole, shrunk by
// -`margin`; x0, y0, x1, y1.
void deviceBox(const Affine& m, double x, double y, double w, double h, double margin, bool inner, int out[4]) {
    const double xs[4] = {x, x + w, x, x + w}, ys[4] = {y, y, y + h, y + h};
    double x0 = HUGE_VAL, y0 = HUGE_VAL, x1 = -HUGE_VAL, y1 = -HUGE_VAL;
    for (int i = 0; i < 4; ++i) {
        const double px = m.a * xs[i] + m.c * ys[i] + m.tx, py = m.b * xs[i] + m.d * ys[i] + m.ty;
        x0 = std::min(x0, px), x1 = std::max(x1, px), y0 = std::min(y0, py), y1 = std::max(y1, py);
    }
    constexpr double kFar = 1 << 24;
    auto in = [&](double v) { return static_cast<int>(std::clamp(v, -kFar, kFar)); };
    if (inner) {
        out[0] = in(std::ceil(x0) - margin), out[1] = in(std::ceil(y0) - margin);
        out[2] = in(std::floor(x1) + margin), out[3] = in(std::floor(y1) + margin);
    } else {
        out[0] = in(std::floor(x0) - margin), out[1] = in(std::floor(y0) - margin);
        out[2] = in(std::ceil(x1) + margin), out[3] = in(std::ceil(y1) + margin);
    }
}

void intersect(int box[4], const int with[4]) {
    box[0] = std::max(box[0], with[0]), box[1] = std::max(box[1], with[1]);
    box[2] = std::min(box[2], with[2]), box[3] = std::min(box[3], with[3]);
}
bool emptyBox(const int b[4]) { return b[0] >= b[2] || b[1] >= b[3]; }

bool g_shortcuts = true;

// Smaller opaque parts are not worth taking out of what is below.
constexpr int kMinCoverPixels = 32 * 32;
// A held paint left in more parts than this is painted whole.
constexpr int kMaxShownParts = 24;

// The contexts of this thread that hold paints: a surface about to change its
// pixels gets them painted first.
thread_local std::vector<RenderContext*> t_holding;
void paintHeldBeforePixelsChange(cairo_surface_t* s) {
    for (RenderContext* rc : t_holding)
        if (rc->holdsPaintOf(s)) rc->flush();
}


// Clips to the part of source rectangle (x, y, w, h) that `shown` (target pixels)
// holds, under the whole-pixel translation `m` already set; false when none of it.
bool clipToShown(cairo_t* cr, const cairo_region_t* shown, const Affine& m, double x, double y, double w, double h) {
    if (!shown) {
        cairo_rectangle(cr, x, y, w, h);
        cairo_clip(cr);
        return true;
    }
    const int x0 = static_cast<int>(x + m.tx), y0 = static_cast<int>(y + m.ty);
    const int x1 = static_cast<int>(x + w + m.tx), y1 = static_cast<int>(y + h + m.ty);
    bool any = false;
    for (int i = 0, n = cairo_region_num_rectangles(shown); i < n; ++i) {
        cairo_rectangle_int_t r;
        cairo_region_get_rectangle(shown, i, &r);
        const int ax = std::max(x0, r.x), ay = std::max(y0, r.y);
        const int bx = std::min(x1, r.x + r.width), by = std::min(y1, r.y + r.height);
        if (ax >= bx || ay >= by) continue;
        cairo_rectangle(cr, ax - m.tx, ay - m.ty, bx - ax, by - ay);
        any = true;
    }
    if (any) cairo_clip(cr);
    else cairo_new_path(cr);
    return any;
}

// The rows [first, last) of source rectangle `r` that a whole-pixel translation
// `m` puts on a target `targetHigh` pixels high (all of them when that is unknown).
void rowsOnTarget(const Rect& r, const Affine& m, int targetHigh, int& first, int& last) {
    const double ry = r.origin.y, rh = r.size.height;
    first = static_cast<int>(std::max(ry, targetHigh > 0 ? -m.ty : ry));
    last = static_cast<int>(std::min(ry + rh, targetHigh > 0 ? targetHigh - m.ty : ry + rh));
}

// A picture placed one to one on whole pixels (`m` a whole-pixel translation),
// painted in pieces (rowPieces): clear parts skipped, opaque ones copied from the
// RGB24 view, the rest blended; every pixel as one paint of it gives. False when
// it gives nothing to skip or copy.
bool paintInRows(cairo_t* cr, int targetHigh, cairo_surface_t* src, const PictureRows& rows, const Rect& r,
                 const Affine& m, uint8_t opacity, const cairo_region_t* shown) {
    const double rx = r.origin.x, ry = r.origin.y, rw = r.size.width, rh = r.size.height;
    if (rx != std::floor(rx) || ry != std::floor(ry) || rw != std::floor(rw) || rh != std::floor(rh)) return false;
    int first = 0, last = 0;
    rowsOnTarget(r, m, targetHigh, first, last);
    if (last > static_cast<int>(rows.rows.size()) || first < 0 || rx < 0 || rx + rw > rows.blockWide * 64) return false;
    const std::vector<PictureRows::Piece>& pieces =
        rows.pieces(first, last, static_cast<int>(rx), static_cast<int>(rx + rw));
    if (pieces.empty()) return true; // nothing of it on the target
    if (pieces.size() == 1 && !pieces[0].opaque && pieces[0].y0 == first && pieces[0].y1 == last &&
        pieces[0].x0 == rx && pieces[0].x1 == rx + rw && !shown)
        return false;
    for (const PictureRows::Piece& p : pieces) {
        cairo_save(cr);
        setMatrix(cr, m);
        if (!clipToShown(cr, shown, m, p.x0, p.y0, p.x1 - p.x0, p.y1 - p.y0)) {
            cairo_restore(cr);
            continue;
        }
        // Opaque pixels blended give the same bytes where the view cannot be made.
        cairo_surface_t* view = p.opaque ? rows.opaqueView() : nullptr;
        cairo_set_source_surface(cr, view ? view : src, 0, 0);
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

void RenderContext::setShortcutsEnabled(bool on) { g_shortcuts = on; }

void RenderContext::holdPaints() {
    if (m_holding || !g_shortcuts) return;
    m_holding = true;
    setPixelsChangingHook(paintHeldBeforePixelsChange);
    t_holding.push_back(this);
}

bool RenderContext::holdsPaintOf(const cairo_surface_t* s) const {
    return std::any_of(m_held.begin(), m_held.end(), [s](const Held& h) { return h.src == s; });
}

void RenderContext::stopHolding() {
    flush();
    if (!m_holding) return;
    m_holding = false;
    t_holding.erase(std::remove(t_holding.begin(), t_holding.end(), this), t_holding.end());
}

const RenderContext::Batch& RenderContext::batch() {
    if (m_batch.known) return m_batch;
    m_batch = Batch{};
    m_batch.known = true;
    m_batch.holds = cairo_status(m_cr) == CAIRO_STATUS_SUCCESS && cairo_get_operator(m_cr) == CAIRO_OPERATOR_OVER;
    if (!m_batch.holds || cairo_get_group_target(m_cr) != m_target || m_pixelsWide <= 0) return m_batch;
    cairo_save(m_cr);
    cairo_identity_matrix(m_cr);
    cairo_rectangle_list_t* list = cairo_copy_clip_rectangle_list(m_cr);
    cairo_restore(m_cr);
    if (list->status == CAIRO_STATUS_SUCCESS && list->num_rectangles <= 1) {
        m_batch.covers = true;
        if (list->num_rectangles == 1) {
            const cairo_rectangle_t& c = list->rectangles[0];
            m_batch.covers = c.x == std::floor(c.x) && c.y == std::floor(c.y) && c.width == std::floor(c.width) &&
                             c.height == std::floor(c.height);
            const int clip[4] = {static_cast<int>(c.x), static_cast<int>(c.y), static_cast<int>(c.x + c.width),
                                 static_cast<int>(c.y + c.height)};
            std::copy(clip, clip + 4, m_batch.clip);
        }
        const int all[4] = {0, 0, m_pixelsWide, m_pixelsHigh};
        intersect(m_batch.clip, all);
    }
    cairo_rectangle_list_destroy(list);
    return m_batch;
}

void RenderContext::cover(const std::vector<int>& boxes) {
    for (size_t i = 0; i + 3 < boxes.size(); i += 4) {
        int b[4] = {boxes[i], boxes[i + 1], boxes[i + 2], boxes[i + 3]};
        intersect(b, m_batch.clip);
        if (emptyBox(b) || static_cast<int64_t>(b[2] - b[0]) * (b[3] - b[1]) < kMinCoverPixels) continue;
        for (Held& h : m_held) {
            if (h.hidden || b[0] >= h.box[2] || b[2] <= h.box[0] || b[1] >= h.box[3] || b[3] <= h.box[1]) continue;
            if (b[0] <= h.box[0] && b[1] <= h.box[1] && b[2] >= h.box[2] && b[3] >= h.box[3]) {
                h.hidden = true;
                continue;
            }
            if (!h.shown) {
                const cairo_rectangle_int_t all{h.box[0], h.box[1], h.box[2] - h.box[0], h.box[3] - h.box[1]};
                h.shown = cairo_region_create_rectangle(&all);
            }
            const cairo_rectangle_int_t r{b[0], b[1], b[2] - b[0], b[3] - b[1]};
            cairo_region_subtract_rectangle(h.shown, &r);
            if (cairo_region_is_empty(h.shown)) h.hidden = true;
        }
    }
}

void RenderContext::hold(Held h, const std::vector<int>& opaque) {
    const int all[4] = {0, 0, m_pixelsWide, m_pixelsHigh};
    intersect(h.box, m_batch.covers ? m_batch.clip : all);
    if (m_pixelsWide > 0 && emptyBox(h.box)) {
        // Nothing of it on the target.
        if (h.src) cairo_surface_destroy(h.src);
        return;
    }
    if (m_batch.covers) cover(opaque);
    m_held.push_back(h);
}

void RenderContext::flush() {
    m_batch.known = false;
    if (m_held.empty()) return;
    std::vector<Held> held;
    held.swap(m_held);
    for (Held& h : held) {
        if (!h.hidden) {
            const cairo_region_t* shown =
                h.exact && h.shown && cairo_region_num_rectangles(h.shown) <= kMaxShownParts ? h.shown : nullptr;
            switch (h.kind) {
            case Held::Clear:
                cairo_save(m_cr);
                cairo_identity_matrix(m_cr);
                cairo_set_operator(m_cr, CAIRO_OPERATOR_SOURCE);
                cairo_set_source_rgba(m_cr, h.color.r / 255.0, h.color.g / 255.0, h.color.b / 255.0, h.color.a / 255.0);
                if (shown) {
                    for (int i = 0, n = cairo_region_num_rectangles(shown); i < n; ++i) {
                        cairo_rectangle_int_t r;
                        cairo_region_get_rectangle(shown, i, &r);
                        cairo_rectangle(m_cr, r.x, r.y, r.width, r.height);
                    }
                    cairo_fill(m_cr);
                } else {
                    cairo_paint(m_cr);
                }
                cairo_restore(m_cr);
                break;
            case Held::Fill:
                fillNow(h.m, h.rect, h.color, shown);
                break;
            case Held::Picture:
                paintNow(h.src, h.rect, h.m, h.opacity, h.moving, nullptr, shown);
                break;
            }
        }
        if (h.shown) cairo_region_destroy(h.shown);
        if (h.src) cairo_surface_destroy(h.src);
    }
    held.clear();
    if (m_held.empty()) m_held.swap(held); // keeps its storage for the next batch
}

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
    stopHolding();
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
    if (!m_holding || !batch().holds) {
        flush();
        fillNow(m, rect, color, nullptr);
        return;
    }
    Held h;
    h.kind = Held::Fill;
    h.rect = rect;
    h.m = m;
    h.color = color;
    const double x = rect.origin.x, y = rect.origin.y, w = rect.size.width, ht = rect.size.height;
    const bool upright = m.b == 0 && m.c == 0;
    // Edges on whole pixels: no pixel is partly covered.
    auto whole = [](double v) { return v == std::floor(v); };
    h.exact = upright && whole(m.a * x + m.tx) && whole(m.a * (x + w) + m.tx) && whole(m.d * y + m.ty) &&
              whole(m.d * (y + ht) + m.ty);
    deviceBox(m, x, y, w, ht, h.exact ? 0 : 1, false, h.box);
    std::vector<int> opaque;
    if (batch().covers && color.a == 255 && upright) {
        // The pixels it covers whole.
        int b[4];
        deviceBox(m, x, y, w, ht, 0, true, b);
        opaque.insert(opaque.end(), b, b + 4);
    }
    hold(h, opaque);
}

void RenderContext::fillNow(const Affine& m, const Rect& rect, const Color4B& color, const cairo_region_t* shown) {
    cairo_save(m_cr);
    if (shown) {
        cairo_identity_matrix(m_cr);
        for (int i = 0, n = cairo_region_num_rectangles(shown); i < n; ++i) {
            cairo_rectangle_int_t r;
            cairo_region_get_rectangle(shown, i, &r);
            cairo_rectangle(m_cr, r.x, r.y, r.width, r.height);
        }
        cairo_clip(m_cr);
    }
    setMatrix(m_cr, m);
    cairo_rectangle(m_cr, rect.origin.x, rect.origin.y, rect.size.width, rect.size.height);
    cairo_set_source_rgba(m_cr, color.r / 255.0, color.g / 255.0, color.b / 255.0, color.a / 255.0);
    cairo_fill(m_cr);
    cairo_restore(m_cr);
}

void RenderContext::clearTo(const Color4B& color) {
    Held h;
    h.kind = Held::Clear;
    h.color = color;
    h.exact = true;
    h.box[2] = m_pixelsWide;
    h.box[3] = m_pixelsHigh;
    if (m_holding && batch().holds) {
        hold(h, {});
        return;
    }
    flush();
    m_held.push_back(h);
    flush();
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
    // A turning one may be painted straight into the target's pixels.
    const bool turning = moving && (m.b != 0 || m.c != 0);
    if (!m_holding || turning || !batch().holds) {
        flush();
        paintNow(src, srcRect, m, opacity, moving, clearParts, nullptr);
        return;
    }
    Held h;
    h.kind = Held::Picture;
    h.rect = srcRect;
    h.opacity = opacity;
    h.moving = moving;
    const double rx = srcRect.origin.x, ry = srcRect.origin.y, rw = srcRect.size.width, rh = srcRect.size.height;
    h.exact = snapToPixels(m) && rx == std::floor(rx) && ry == std::floor(ry) && rw == std::floor(rw) &&
              rh == std::floor(rh);
    h.m = m;
    // A filtered picture reaches half a source pixel past its edges (half the
    // scale in target pixels, 10 at x20), and a pixel more where its fixed point rounds.
    if (h.exact)
        deviceBox(m, rx, ry, rw, rh, 0, false, h.box);
    else
        deviceBox(m, rx - 0.5, ry - 0.5, rw + 1, rh + 1, 1, false, h.box);
    std::vector<int> opaque;
    if (batch().covers && opacity == 255) {
        const PictureRows* rows = keptRows(src);
        if (h.exact && rows) {
            // Its opaque rows and blocks, in the part shown.
            // The same rows as painting it asks for, so that it is cut once.
            int first = 0, last = 0;
            rowsOnTarget(srcRect, m, m_pixelsHigh, first, last);
            static const std::vector<PictureRows::Piece> none;
            const std::vector<PictureRows::Piece>& pieces =
                first >= 0 && last <= static_cast<int>(rows->rows.size()) && rx >= 0 && rx + rw <= rows->blockWide * 64
                    ? rows->pieces(first, last, static_cast<int>(rx), static_cast<int>(rx + rw))
                    : none;
            for (const PictureRows::Piece& p : pieces) {
                if (!p.opaque) continue;
                int b[4];
                deviceBox(m, p.x0, p.y0, p.x1 - p.x0, p.y1 - p.y0, 0, true, b);
                opaque.insert(opaque.end(), b, b + 4);
            }
        } else if (!h.exact && rows && rows->allOpaque && m.b == 0 && m.c == 0) {
            // Pixels whose samples all fall inside the picture are opaque.
            int b[4];
            deviceBox(m, rx, ry, rw, rh, -(std::ceil(std::max(std::fabs(m.a), std::fabs(m.d))) + 1), true, b);
            opaque.insert(opaque.end(), b, b + 4);
        }
    }
    h.src = cairo_surface_reference(src);
    hold(h, opaque);
}

void RenderContext::paintNow(cairo_surface_t* src, const Rect& srcRect, Affine m, uint8_t opacity, bool moving,
                             const VisibleBlocks* clearParts, const cairo_region_t* shown) {
    const double rx = srcRect.origin.x, ry = srcRect.origin.y, rw = srcRect.size.width, rh = srcRect.size.height;
    const bool snapped = snapToPixels(m);
    if (!snapped) shown = nullptr; // a filtered one is painted whole
    // Only a turned one: the compositor's own paths for a scaled, upright picture are
    // faster, its general one for a turned picture several times slower.
    if ((m.b != 0 || m.c != 0) && paintTurnedDirectly(m_cr, m_target, src, srcRect, m, opacity, clearParts, moving))
        return;
    if (const PictureRows* rows = g_shortcuts ? keptRows(src) : nullptr) {
        if (snapped && paintInRows(m_cr, m_pixelsHigh, src, *rows, srcRect, m, opacity, shown)) return;
        // Sampled at the nearest pixel, a wholly opaque picture is copied the same.
        if (moving && !snapped && m.b == 0 && m.c == 0 && rows->allOpaque && rows->opaqueView()) src = rows->opaqueView();
    }
    const int w = cairo_image_surface_get_width(src), h = cairo_image_surface_get_height(src);
    const bool whole = rx == 0 && ry == 0 && rw == w && rh == h;
    cairo_surface_t* part = whole ? src : cairo_surface_create_for_rectangle(src, rx, ry, rw, rh);
    cairo_save(m_cr);
    setMatrix(m_cr, m);
    if (shown && !clipToShown(m_cr, shown, m, rx, ry, rw, rh)) {
        cairo_restore(m_cr);
        if (!whole) cairo_surface_destroy(part);
        return;
    }
    cairo_set_source_surface(m_cr, part, whole ? 0 : rx, whole ? 0 : ry);
    cairo_pattern_set_filter(cairo_get_source(m_cr), snapped || moving ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_BILINEAR);
    if (opacity == 255)
        cairo_paint(m_cr);
    else
        cairo_paint_with_alpha(m_cr, opacity / 255.0);
    cairo_restore(m_cr);
    if (!whole) cairo_surface_destroy(part);
}

void RenderContext::drawImageAt(const Affine& nodeToWorld, cairo_surface_t* src, Vec2 topLeft, uint8_t opacity) {
    if (!usableSource(src) || opacity == 0) return;
    const Affine texToNode{1, 0, 0, -1, topLeft.x, topLeft.y};
    const Affine m = deviceTransform(nodeToWorld) * texToNode;
    if (!usable(m)) return;
    if (cairo_surface_get_type(src) == CAIRO_SURFACE_TYPE_IMAGE && !keptRows(src)) {
        const int w = cairo_image_surface_get_width(src), h = cairo_image_surface_get_height(src);
        if (w > 0 && h > 0) paintImage(src, Rect(0, 0, static_cast<float>(w), static_cast<float>(h)), m, opacity);
        return;
    }
    flush();
    Affine placed = m;
    const bool snapped = snapToPixels(placed);
    cairo_save(m_cr);
    setMatrix(m_cr, placed);
    cairo_set_source_surface(m_cr, src, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(m_cr), snapped ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_BILINEAR);
    if (opacity == 255)
        cairo_paint(m_cr);
    else
        cairo_paint_with_alpha(m_cr, opacity / 255.0);
    cairo_restore(m_cr);
}

} // namespace engine
