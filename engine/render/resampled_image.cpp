#include "engine/render/resampled_image.h"

#include "engine/render/affine_paint.h"
#include "engine/render/cairo_check.h"
#include "engine/render/picture_rows.h"
#include "engine/render/render_context.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Larger copies would cost more memory than the resampling saves, unless cut to
// the target's edges.
constexpr double kMaxCopyPixels = 512.0 * 512.0;
// A picture covering more of the target than this that turns or scales frame after
// frame is sampled at the nearest pixel: filtering it costs most of a frame (the
// turning rays behind the result screen and the menu), and its edges move too fast
// to be seen sharper.
constexpr double kMovingNearestPixels = 320.0 * 320.0;
} // namespace

ResampledImage::ResampledImage() = default;
ResampledImage::~ResampledImage() {
    drop();
    forgetClearParts();
}

void ResampledImage::forgetClearParts() {
    m_clearParts.reset();
    if (m_clearSurface) cairo_surface_destroy(m_clearSurface);
    m_clearSurface = nullptr;
}

const VisibleBlocks* ResampledImage::clearPartsOf(cairo_surface_t* src, const ResampleKey& key) {
    // The surface is held while its map is kept, so no other picture takes its
    // address; its pixels change only with the texture's generation. The map
    // covers the whole surface, whichever part shows.
    ResampleKey whole = key;
    whole.rect = Rect();
    if (m_clearParts && m_clearSurface == src && m_clearKey == whole) return m_clearParts.get();
    forgetClearParts();
    if (cairo_surface_get_type(src) != CAIRO_SURFACE_TYPE_IMAGE || cairo_image_surface_get_format(src) != CAIRO_FORMAT_ARGB32)
        return nullptr;
    cairo_surface_flush(src);
    const PixelImage pixels{reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(src)), cairo_image_surface_get_width(src),
                            cairo_image_surface_get_height(src), cairo_image_surface_get_stride(src) / 4};
    if (!pixels.pixels) return nullptr;
    m_clearParts = std::make_unique<VisibleBlocks>(pixels);
    m_clearSurface = cairo_surface_reference(src);
    m_clearKey = whole;
    return m_clearParts.get();
}

void ResampledImage::drop() {
    if (m_image) cairo_surface_destroy(m_image);
    m_image = nullptr;
}

void ResampledImage::paint(RenderContext& rc, cairo_surface_t* src, const Rect& srcRect, const Affine& m,
                           uint8_t opacity, const ResampleKey& key) {
    m_paintedMoving = false;
    const bool plain = m.a == 1 && m.b == 0 && m.c == 0 && m.d == 1;
    if (plain || !std::isfinite(m.tx) || !std::isfinite(m.ty) || std::fabs(m.tx) > 1e6 || std::fabs(m.ty) > 1e6) {
        drop();
        rc.paintImage(src, srcRect, m, opacity);
        return;
    }
    const double baseX = std::floor(m.tx), baseY = std::floor(m.ty);
    const bool still = baseX == m_lastBaseX && baseY == m_lastBaseY;
    m_lastBaseX = baseX;
    m_lastBaseY = baseY;
    const bool same = key == m_key && m.a == m_linear[0] && m.b == m_linear[1] && m.c == m_linear[2] && m.d == m_linear[3];
    if (!same) {
        // The same picture turning or scaling frame after frame: a large one is
        // sampled at the nearest pixel while it moves.
        const bool sameLook = key == m_key;
        m_movedFrames = sameLook ? m_movedFrames + 1 : 0;
        drop();
        m_key = key;
        m_linear[0] = m.a;
        m_linear[1] = m.b;
        m_linear[2] = m.c;
        m_linear[3] = m.d;
        const bool large = static_cast<double>(srcRect.size.width) * srcRect.size.height * std::fabs(m.a * m.d - m.b * m.c) >
                           kMovingNearestPixels;
        m_paintedMoving = large && m_movedFrames >= 2;
        const bool turning = m_paintedMoving && (m.b != 0 || m.c != 0);
        rc.paintImage(src, srcRect, m, opacity, m_paintedMoving, turning ? clearPartsOf(src, key) : nullptr);
        return;
    }
    m_movedFrames = 0;
    // The rect's corners through the turn/scale part, placed at the current fraction.
    const Affine local{m.a, m.b, m.c, m.d, m.tx - baseX, m.ty - baseY};
    const Rect box = transformRect(srcRect, local);
    double x0 = std::floor(box.getMinX()) - 1, y0 = std::floor(box.getMinY()) - 1;
    double x1 = std::ceil(box.getMaxX()) + 1, y1 = std::ceil(box.getMaxY()) + 1;
    // Too large a copy is cut to the target's edges, starting at the target's
    // origin even where the picture starts further in (its pixels then line up with
    // the target's: the same bytes as painting the picture; the clear rows above it
    // are skipped). It cannot follow a move, and a faded one is painted straight:
    // fading the copy's soft pixels rounds them apart from fading the picture's.
    bool cut = false;
    if (!((x1 - x0) * (y1 - y0) <= kMaxCopyPixels)) {
        const double tw = rc.pixelsWide(), th = rc.pixelsHigh();
        const double cx0 = -baseX, cy0 = -baseY;
        const double cx1 = std::min(x1, tw - baseX), cy1 = std::min(y1, th - baseY);
        if (tw <= 0 || th <= 0 || cx1 <= std::max(x0, cx0) || cy1 <= std::max(y0, cy0) || !still || opacity != 255) {
            drop();
            rc.paintImage(src, srcRect, m, opacity);
            return;
        }
        cut = true;
        x0 = cx0, y0 = cy0, x1 = cx1, y1 = cy1;
    }
    // The same look as last time: make the copy, or make it again when a move
    // shows a part a cut copy does not hold.
    const bool holds = m_image && (!m_copyCut || (x0 >= m_offsetX && y0 >= m_offsetY &&
                                                  x1 <= m_offsetX + cairo_image_surface_get_width(m_image) &&
                                                  y1 <= m_offsetY + cairo_image_surface_get_height(m_image)));
    if (!holds) {
        drop();
        cairo_surface_t* copy = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(x1 - x0), static_cast<int>(y1 - y0));
        {
            RenderContext copyCtx(copy, rc.viewSize());
            copyCtx.paintImage(src, srcRect, Affine::translation(-x0, -y0) * local, 255);
        }
        if (surfaceFailed(copy, "resampled picture")) {
            cairo_surface_destroy(copy);
            rc.paintImage(src, srcRect, m, opacity);
            return;
        }
        m_image = copy;
        m_copyCut = cut;
        profileRows(copy); // its opaque rows are copied, its clear ones skipped
        m_offsetX = static_cast<int>(x0);
        m_offsetY = static_cast<int>(y0);
    }
    const int w = cairo_image_surface_get_width(m_image), h = cairo_image_surface_get_height(m_image);
    rc.paintImage(m_image, Rect(0, 0, static_cast<float>(w), static_cast<float>(h)),
                  Affine::translation(baseX + m_offsetX, baseY + m_offsetY), opacity);
}

} // namespace engine
