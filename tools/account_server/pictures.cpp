/*
 * Draws a small picture in memory with cairo and returns it encoded as PNG. drawPicture() paints a
 * background colour hashed from the name, draws a face or a house over it, then has cairo pass the
 * encoded bytes to appendBytes().
 */
#include "tools/account_server/pictures.h"

#include <cairo.h>

#include <cmath>
#include <cstdint>

namespace account_server {

namespace {

// cairo calls this as often as it needs while encoding; closure is drawPicture()'s string, which
// grows by one piece per call.
cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// A colour from the name (FNV-1a), kept light enough for dark strokes on top.
void setNameColour(cairo_t* cr, std::string_view name) {
    uint32_t h = 2166136261u;
    // The cast keeps a byte above 127 from being sign-extended into the upper bits, so the colour
    // is the same whether char is signed or not.
    for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    // Each channel uses one byte of the hash: 0 gives 0.45 and 255 gives 0.45 + 0.5 = 0.95.
    cairo_set_source_rgb(cr, 0.45 + (h & 0xFF) / 510.0, 0.45 + ((h >> 8) & 0xFF) / 510.0,
                         0.45 + ((h >> 16) & 0xFF) / 510.0);
}

void drawFace(cairo_t* cr) {
    cairo_set_source_rgb(cr, 1.0, 0.85, 0.7);
    cairo_arc(cr, 64, 64, 44, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.15, 0.15, 0.2);
    cairo_arc(cr, 48, 54, 6, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_arc(cr, 80, 54, 6, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_set_line_width(cr, 5);
    // y grows downwards in cairo, so the arc from 27 to 153 degrees runs through the bottom of the
    // circle and makes a smile.
    cairo_arc(cr, 64, 70, 22, 0.15 * M_PI, 0.85 * M_PI);
    cairo_stroke(cr);
}

void drawHouse(cairo_t* cr) {
    cairo_set_source_rgb(cr, 0.95, 0.95, 0.9);
    cairo_rectangle(cr, 30, 60, 68, 48);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.75, 0.2, 0.15);
    cairo_move_to(cr, 20, 62);
    cairo_line_to(cr, 64, 22);
    cairo_line_to(cr, 108, 62);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.3, 0.2, 0.1);
    cairo_rectangle(cr, 56, 80, 16, 28);
    cairo_fill(cr);
}

} // namespace

std::string drawPicture(PictureKind kind, std::string_view name) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 128, 128);
    cairo_t* cr = cairo_create(surface);
    setNameColour(cr, name);
    cairo_paint(cr);
    if (kind == PictureKind::Profile) drawFace(cr);
    else drawHouse(cr);
    cairo_destroy(cr);
    std::string png;
    cairo_surface_write_to_png_stream(surface, appendBytes, &png);
    cairo_surface_destroy(surface);
    return png;
}

} // namespace account_server
