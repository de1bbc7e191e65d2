#pragma once
// Reading and saving the pixels of cairo ARGB32 images.

#include "engine/base/types.h"

#include <string>

typedef struct _cairo_surface cairo_surface_t;

namespace engine {

// Straight-alpha colour of pixel (x, y), origin top-left; transparent outside.
[[nodiscard]] Color4B readImagePixel(cairo_surface_t* image, int x, int y);
// Writes the image as a PNG with alpha; a temporary file is renamed over `path`
// so readers never see half a file. False (logged) on failure.
bool saveImagePNG(cairo_surface_t* image, const std::string& path);

} // namespace engine
