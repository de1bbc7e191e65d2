#pragma once
// The drawing pieces every build-time picture generator shares (the screens'
// pictures, the figures' pages, the tracing glyphs): an owned image, the
// rounded rectangle and round shapes, and writing a PNG file.

#include <cairo.h>

#include <memory>
#include <string>

namespace drawing {

inline constexpr double kPi = 3.14159265358979323846;

struct SurfaceRelease {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceRelease>;

struct ContextRelease {
    void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};
using Context = std::unique_ptr<cairo_t, ContextRelease>;

// A transparent premultiplied ARGB image; sides below 1 become 1.
[[nodiscard]] Surface newImage(int width, int height);

// A closed rounded-rectangle sub-path. The corner radius is clamped to
// 0 .. half the shorter side, so a too-large radius gives a capsule and
// a negative one square corners.
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void circle(cairo_t* cr, double cx, double cy, double r);
// Nothing for a radius of 0 or less.
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);

// Writes the image as PNG data to `path` (whatever its extension): to a
// temporary file beside it, then renamed, so a reader never sees half a file.
// False, with nothing left behind, on failure.
bool writePng(cairo_surface_t* image, const std::string& path);

} // namespace drawing
