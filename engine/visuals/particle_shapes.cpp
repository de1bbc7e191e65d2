/*
 * Draws each built-in shape with cairo when it is first asked for and hands out the same surface
 * afterwards. particleShapeSurface looks in a static set, and an empty slot is filled by
 * makeShape, which picks the paint routine. The routines use white with varying alpha, because the
 * picture serves as a mask for the particle's colour. The set owns the surfaces until the process
 * exits.
 */
#include "engine/visuals/particle_shapes.h"

#include <cairo.h>

#include <array>
#include <cmath>

namespace engine {

namespace {
constexpr double kSide = kParticleShapePixels;
constexpr double kPi = 3.14159265358979323846;

// Soft round dot: solid core fading out to the edge.
void paintDot(cairo_t* cr) {
    cairo_pattern_t* g = cairo_pattern_create_radial(kSide / 2, kSide / 2, 0, kSide / 2, kSide / 2, kSide / 2);
    cairo_pattern_add_color_stop_rgba(g, 0.0, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(g, 0.4, 1, 1, 1, 0.85);
    cairo_pattern_add_color_stop_rgba(g, 1.0, 1, 1, 1, 0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
}

// Five-pointed star with a faint glow around it.
void paintStar(cairo_t* cr) {
    cairo_pattern_t* g = cairo_pattern_create_radial(kSide / 2, kSide / 2, 0, kSide / 2, kSide / 2, kSide / 2);
    cairo_pattern_add_color_stop_rgba(g, 0.0, 1, 1, 1, 0.35);
    cairo_pattern_add_color_stop_rgba(g, 1.0, 1, 1, 1, 0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    const double outer = kSide * 0.46, inner = kSide * 0.19;
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 ? inner : outer;
        // Starts at -90 degrees, which is up since cairo's y runs down, and turns 36 degrees a
        // step. Even steps are tips at radius 29.44 pixels, odd ones notches at 12.16.
        const double a = -kPi / 2 + i * kPi / 5;
        const double x = kSide / 2 + r * std::cos(a), y = kSide / 2 + r * std::sin(a);
        if (i == 0) cairo_move_to(cr, x, y);
        else cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_fill(cr);
}

// Soap bubble: a clear middle, a bright rim and a highlight.
void paintBubble(cairo_t* cr) {
    // The gradient starts at radius 0.2 of the side; inside that cairo pads with the first stop,
    // so the middle stays at alpha 0.08.
    cairo_pattern_t* g = cairo_pattern_create_radial(kSide / 2, kSide / 2, kSide * 0.2, kSide / 2, kSide / 2, kSide * 0.47);
    cairo_pattern_add_color_stop_rgba(g, 0.0, 1, 1, 1, 0.08);
    cairo_pattern_add_color_stop_rgba(g, 0.8, 1, 1, 1, 0.35);
    cairo_pattern_add_color_stop_rgba(g, 1.0, 1, 1, 1, 0.95);
    cairo_arc(cr, kSide / 2, kSide / 2, kSide * 0.47, 0, 2 * kPi);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_arc(cr, kSide * 0.36, kSide * 0.34, kSide * 0.08, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
    cairo_fill(cr);
}

// A thin vertical drop trail, drawn turned along the particle's motion.
void paintStreak(cairo_t* cr) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, kSide);
    cairo_pattern_add_color_stop_rgba(g, 0.0, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(g, 0.7, 1, 1, 1, 0.8);
    cairo_pattern_add_color_stop_rgba(g, 1.0, 1, 1, 1, 1);
    // The scale applies only while the path is built, turning a unit circle into an ellipse 4.48
    // pixels by 32 in half-axes. Restoring before the fill keeps the gradient in picture pixels,
    // from 0 at the top to 64.
    cairo_save(cr);
    cairo_translate(cr, kSide / 2, kSide / 2);
    cairo_scale(cr, kSide * 0.07, kSide * 0.5);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// Four-pointed twinkle.
void paintSpark(cairo_t* cr) {
    paintDot(cr);
    const double c = kSide / 2, l = kSide * 0.5, w = kSide * 0.07;
    cairo_move_to(cr, c, c - l);
    // Both control points sit close to the centre, which pulls each side inwards and leaves thin
    // points.
    cairo_curve_to(cr, c + w, c - w, c + w, c - w, c + l, c);
    cairo_curve_to(cr, c + w, c + w, c + w, c + w, c, c + l);
    cairo_curve_to(cr, c - w, c + w, c - w, c + w, c - l, c);
    cairo_curve_to(cr, c - w, c - w, c - w, c - w, c, c - l);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_fill(cr);
}

cairo_surface_t* makeShape(ParticleShape shape) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kParticleShapePixels, kParticleShapePixels);
    cairo_t* cr = cairo_create(s);
    switch (shape) {
    case ParticleShape::Dot: paintDot(cr); break;
    case ParticleShape::Star: paintStar(cr); break;
    case ParticleShape::Bubble: paintBubble(cr); break;
    case ParticleShape::Streak: paintStreak(cr); break;
    case ParticleShape::Spark: paintSpark(cr); break;
    }
    cairo_destroy(cr);
    // Finishes pending drawing before the pixels are used as a source elsewhere.
    cairo_surface_flush(s);
    return s;
}

struct ShapeSet {
    // One slot per ParticleShape value, indexed by it. A new shape needs a larger array here, or
    // it falls back to the dot, and a case in makeShape, or its picture stays transparent.
    std::array<cairo_surface_t*, 5> surfaces{};
    ~ShapeSet() {
        for (cairo_surface_t* s : surfaces)
            if (s) cairo_surface_destroy(s);
    }
};
} // namespace

cairo_surface_t* particleShapeSurface(ParticleShape shape) {
    static ShapeSet set;
    const auto i = static_cast<size_t>(shape);
    if (i >= set.surfaces.size()) return particleShapeSurface(ParticleShape::Dot);
    if (!set.surfaces[i]) set.surfaces[i] = makeShape(shape);
    return set.surfaces[i];
}

} // namespace engine
