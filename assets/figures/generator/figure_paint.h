#pragma once
// How a figure's painted region looks: the atlas pages and the intro video draw
// the same parts with this.

#include "figure_model.h"

#include <string>

typedef struct _cairo cairo_t;

namespace figures {

struct Region {
    std::string name;
    Paint paint;
    Rgb colour;
    int w, h;
    int x = 0, y = 0;
};

// Paints one region into its cell (pixels, y down); 1 px of margin keeps outlines inside.
void paint(cairo_t* cr, const Region& r);

} // namespace figures
