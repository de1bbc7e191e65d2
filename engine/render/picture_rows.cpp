#include "engine/render/picture_rows.h"

#include <cairo.h>

#include <cstddef>
#include <new>

namespace engine {

namespace {
const cairo_user_data_key_t kRows{};
void (*g_pixelsChanging)(cairo_surface_t*) = nullptr;
} // namespace

PictureRows::~PictureRows() {
    // The surface's bytes may be gone already; destroying the view never reads them.
    if (m_view) cairo_surface_destroy(m_view);
}

cairo_surface_t* PictureRows::opaqueView() const {
    if (!anyOpaque || !m_surface) return nullptr;
    if (!m_view) {
        cairo_surface_t* v = cairo_image_surface_create_for_data(
            cairo_image_surface_get_data(m_surface), CAIRO_FORMAT_RGB24, cairo_image_surface_get_width(m_surface),
            cairo_image_surface_get_height(m_surface), cairo_image_surface_get_stride(m_surface));
        if (cairo_surface_status(v) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(v);
            return nullptr;
        }
        m_view = v;
    }
    return m_view;
}

const PictureRows* profileRows(cairo_surface_t* s) {
    if (!s || cairo_surface_status(s) != CAIRO_STATUS_SUCCESS || cairo_surface_get_type(s) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_image_surface_get_format(s) != CAIRO_FORMAT_ARGB32)
        return nullptr;
    if (const PictureRows* kept = keptRows(s)) return kept;
    auto* p = new (std::nothrow) PictureRows();
    if (!p) return nullptr;
    cairo_surface_flush(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    p->rows.resize(static_cast<size_t>(h), PictureRows::Mixed);
    p->allOpaque = w > 0 && h > 0;
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        uint32_t all = 0xffffffffu, any = 0;
        for (int x = 0; x < w; ++x) all &= row[x], any |= row[x];
        // Premultiplied: a clear pixel is all zero.
        const PictureRows::Kind k = any == 0 ? PictureRows::Clear
                                    : (all >> 24) == 0xff ? PictureRows::Opaque
                                                          : PictureRows::Mixed;
        p->rows[static_cast<size_t>(y)] = k;
        p->allOpaque = p->allOpaque && k == PictureRows::Opaque;
        p->anyOpaque = p->anyOpaque || k == PictureRows::Opaque;
    }
    p->m_surface = s;
    if (cairo_surface_set_user_data(s, &kRows, p, [](void* d) { delete static_cast<PictureRows*>(d); }) !=
        CAIRO_STATUS_SUCCESS) {
        delete p;
        return nullptr;
    }
    return p;
}

const PictureRows* keptRows(cairo_surface_t* s) {
    return s ? static_cast<const PictureRows*>(cairo_surface_get_user_data(s, &kRows)) : nullptr;
}

void setPixelsChangingHook(void (*hook)(cairo_surface_t*)) { g_pixelsChanging = hook; }

void forgetRows(cairo_surface_t* s) {
    if (g_pixelsChanging && s) g_pixelsChanging(s);
    if (s && keptRows(s)) cairo_surface_set_user_data(s, &kRows, nullptr, nullptr);
}

} // namespace engine
