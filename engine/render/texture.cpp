/*
 * Builds textures from files, blank sizes or ready surfaces, and tracks changes to their pixels.
 * The factories hand their surface to createWithSurface, which owns it from then on, even when it
 * refuses it. Files go to the plain PNG reader first and to SDL_image second, whose result is
 * premultiplied for cairo. m_generation ties the rest together: isOpaque and keepRows compare it
 * with the number they last worked from, so whoever repaints a surface must call
 * markPixelsChanged.
 */
#include "engine/render/texture.h"

#include "engine/base/lazy_library.h"
#include "engine/base/log.h"
#include "engine/render/image_io.h"
#include "engine/render/picture_rows.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <cairo.h>
#include <glib.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace engine {

namespace {
// Larger pictures are refused rather than allocated (content files are outside input).
constexpr int kMaxSide = 8192;

Texture* adopt(cairo_surface_t* s, const std::string& key) { return Texture::createWithSurface(s, key); }

// The general picture reader (and the JPEG, TIFF and WebP libraries it pulls in)
// only for what the plain PNG reader leaves: loaded on first use, not with the program.
struct ImageLibs {
    decltype(&::IMG_Load) IMG_Load = nullptr;
};
bool loadImageLibs(ImageLibs& libs, std::string& error) {
    const char* soname = "libSDL2_image-2.0.so.0";
    void* image = openLibrary(soname, error);
    const bool found = image && resolveSymbol(image, soname, "IMG_Load", libs.IMG_Load, error);
    if (!found) log("pictures: %s", error.c_str()); // once: this runs once a process
    return found;
}
decltype(&::IMG_Load) generalLoader() {
    // A library that fails to load gives null here, which createFromFile reports as an unreadable
    // picture; plain PNGs do not depend on it.
    const ImageLibs* libs = librariesOnce<ImageLibs, loadImageLibs>(nullptr);
    return libs ? libs->IMG_Load : nullptr;
}
} // namespace

Texture::~Texture() {
    if (m_surface) cairo_surface_destroy(m_surface);
}

Texture* Texture::createWithSurface(cairo_surface_t* surface, const std::string& key) {
    if (!surface) return nullptr;
    // Pixel loops here read 32-bit ARGB words, so other surfaces are refused. The reference is
    // dropped on refusal too: a caller must not destroy the surface after this call, whatever it
    // returns.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    auto* t = new (std::nothrow) Texture();
    if (!t) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    t->m_surface = surface;
    t->m_width = cairo_image_surface_get_width(surface);
    t->m_height = cairo_image_surface_get_height(surface);
    t->m_key = key;
    t->autorelease();
    return t;
}

void Texture::markPixelsChanged() {
    // Without this call after drawing into the surface, the row facts and the opacity answer would
    // still describe the old pixels.
    forgetRows(m_surface);
    ++m_generation;
}

void Texture::keepRows() const {
    if (!m_surface || m_width <= 0 || m_height <= 0) return;
    // Also covers replacePixels, which moves the generation on without forgetting rows itself. The
    // stored number starts at the largest value, so the first call counts as stale.
    if (m_rowsGeneration != m_generation) forgetRows(m_surface);
    m_rowsGeneration = m_generation;
    profileRows(m_surface);
}

void Texture::replacePixels() {
    cairo_surface_t* fresh = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(1, m_width), std::max(1, m_height));
    if (cairo_surface_status(fresh) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(fresh);
        return;
    }
    // The old surface goes only once the new one is good, so a failed allocation leaves picture
    // and generation as they were. Fetch surface() again afterwards, since an earlier pointer may
    // no longer be valid.
    cairo_surface_destroy(m_surface);
    m_surface = fresh;
    ++m_generation;
}

Texture* Texture::createEmpty(int width, int height, const std::string& key) {
    if (width < 0 || height < 0 || width > kMaxSide || height > kMaxSide) {
        log("texture: size %d x %d refused", width, height);
        width = height = 0;
    }
    // cairo gives an error surface for 0 x 0; one transparent pixel stands in, and
    // the reported size stays 0 x 0.
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width > 0 ? width : 1, height > 0 ? height : 1);
    Texture* t = adopt(s, key);
    // One zero side is enough: 0 x 5 gets a 1 x 5 surface but reports 0 x 0. A refused size such
    // as 9000 x 10 ends the same way, not as null.
    if (t && (width == 0 || height == 0)) t->m_width = t->m_height = 0;
    return t;
}

Texture* Texture::createFromFile(const std::string& path, const std::string& key) {
    // Null only means the plain reader did not take the file, so it is no error yet.
    if (cairo_surface_t* plain = readPlainPNG(path, kMaxSide)) return adopt(plain, key);
    const auto load = generalLoader();
    SDL_Surface* loaded = load ? load(path.c_str()) : nullptr;
    if (!loaded) {
        log("picture unreadable: %s", key.c_str());
        return nullptr;
    }
    // The conversion makes a separate surface, so the loaded one can be freed before the result is
    // checked.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!argb) {
        log("picture unreadable: %s", key.c_str());
        return nullptr;
    }
    const int w = argb->w, h = argb->h;
    if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) {
        SDL_FreeSurface(argb);
        log("picture too large or empty: %s", key.c_str());
        return nullptr;
    }
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        SDL_FreeSurface(argb);
        return nullptr;
    }
    cairo_surface_flush(s);
    unsigned char* dst = cairo_image_surface_get_data(s);
    const int dstStride = cairo_image_surface_get_stride(s);
    SDL_LockSurface(argb);
    for (int y = 0; y < h; ++y) {
        // Both are native-endian 0xAARRGGBB words; cairo wants the colour premultiplied.
        auto* out = reinterpret_cast<uint32_t*>(dst + y * dstStride);
        // Rows are copied one at a time because pitch and stride may differ through padding.
        std::memcpy(out, static_cast<const unsigned char*>(argb->pixels) + y * argb->pitch, static_cast<size_t>(w) * 4);
        premultiplyPixels(out, static_cast<size_t>(w));
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    cairo_surface_mark_dirty(s);
    return adopt(s, key);
}

bool Texture::isOpaque() const {
    if (m_opaqueGeneration == m_generation) return m_opaque;
    // Recorded before the scan, so an early return leaves a false answer that is reused until the
    // generation moves.
    m_opaqueGeneration = m_generation;
    m_opaque = false;
    if (!m_surface) return false;
    if (cairo_image_surface_get_format(m_surface) != CAIRO_FORMAT_ARGB32)
        return m_opaque = cairo_image_surface_get_format(m_surface) == CAIRO_FORMAT_RGB24;
    cairo_surface_flush(m_surface);
    const unsigned char* data = cairo_image_surface_get_data(m_surface);
    const int stride = cairo_image_surface_get_stride(m_surface);
    for (int y = 0; y < m_height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        uint32_t all = 0xff000000u;
        // The AND keeps alpha at 0xff only if every pixel has it: 0xff & 0x80 is 0x80, so one
        // translucent pixel fails the row and ends the scan.
        for (int x = 0; x < m_width; ++x) all &= row[x];
        if ((all & 0xff000000u) != 0xff000000u) return false;
    }
    return m_opaque = true;
}

Texture* Texture::createPlaceholder(const std::string& name, Size size) {
    // Holds each side between 1 and 4096, within kMaxSide, so createEmpty does not refuse it: 0.5
    // becomes 1 and 5000 becomes 4096.
    const int w = size.width >= 1 ? static_cast<int>(std::min(size.width, 4096.0f)) : 1;
    const int h = size.height >= 1 ? static_cast<int>(std::min(size.height, 4096.0f)) : 1;
    Texture* t = createEmpty(w, h, name);
    if (!t) return nullptr;
    t->m_placeholder = true;
    cairo_t* cr = cairo_create(t->m_surface);
    cairo_set_source_rgba(cr, 0.55, 0.55, 0.6, 0.85);
    cairo_paint(cr);
    cairo_set_source_rgba(cr, 0.2, 0.2, 0.25, 1);
    cairo_set_line_width(cr, 2);
    cairo_rectangle(cr, 1, 1, w - 2, h - 2);
    cairo_stroke(cr);
    // The file name, wrapped inside the box.
    PangoLayout* layout = pango_cairo_create_layout(cr);
    // A name may hold arbitrary bytes, while Pango expects valid UTF-8. The layout keeps its own
    // copy, so the string is freed right after.
    gchar* valid = g_utf8_make_valid(name.c_str(), static_cast<gssize>(name.size()));
    pango_layout_set_text(layout, valid, -1);
    g_free(valid);
    PangoFontDescription* fd = pango_font_description_from_string("DejaVu Sans");
    // A sixth of the height, held between 6 and 14 pixels: a box 60 high gives 10, one 200 high
    // gives 14.
    pango_font_description_set_absolute_size(fd, std::max(6.0, std::min(14.0, h / 6.0)) * PANGO_SCALE);
    pango_layout_set_font_description(layout, fd);
    pango_font_description_free(fd);
    pango_layout_set_width(layout, std::max(1, w - 6) * PANGO_SCALE);
    // Breaks inside a word when needed, since a file name may have no spaces.
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
    int lw = 0, lh = 0;
    pango_layout_get_pixel_size(layout, &lw, &lh);
    // Centres the text vertically: 40 pixels of text in a box of 100 start at 30. Text taller than
    // the box starts at the top, so the beginning of the name stays visible.
    cairo_move_to(cr, 3, std::max(0, (h - lh) / 2));
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    pango_cairo_show_layout(cr, layout);
    g_object_unref(layout);
    cairo_destroy(cr);
    cairo_surface_flush(t->m_surface);
    return t;
}

Color4B Texture::pixel(int x, int y) const {
    if (x >= m_width || y >= m_height) return {0, 0, 0, 0};
    return readImagePixel(m_surface, x, y);
}

} // namespace engine
