/*
 * Builds cairo paths and images for the picture generators: the shape functions add a sub-path
 * that the caller then fills or strokes, and writePng stores the finished surface.
 */
#include "assets/drawing/drawing_kit.h"

#include <algorithm>
#include <cstdio>
#include <unistd.h>

namespace drawing {

Surface newImage(int width, int height) {
    return Surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(1, width), std::max(1, height)));
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    r = std::clamp(r, 0.0, std::max(0.0, std::min(w, h) / 2));
    // Without a new sub-path, cairo would draw a line from the current point to the first arc.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

void circle(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, std::max(0.0, r), 0, 2 * kPi);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    if (rx <= 0 || ry <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    // Restoring here keeps the path but drops the scale, so a later stroke has an even width.
    cairo_restore(cr);
}

bool writePng(cairo_surface_t* image, const std::string& path) {
    if (!image || path.empty()) return false;
    cairo_surface_flush(image);
    // The process id keeps two generators writing the same path off each other's temporary file.
    const std::string temporary = path + ".part" + std::to_string(::getpid());
    if (cairo_surface_write_to_png(image, temporary.c_str()) != CAIRO_STATUS_SUCCESS ||
        std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

} // namespace drawing
