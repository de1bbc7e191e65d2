#pragma once
// Reading and saving the pixels of cairo ARGB32 images.

#include "engine/base/types.h"

#include <cstddef>
#include <cstdint>
#include <string>

typedef struct _cairo_surface cairo_surface_t;

namespace engine {

// Straight-alpha colour of pixel (x, y), origin top-left; transparent outside.
[[nodiscard]] Color4B readImagePixel(cairo_surface_t* image, int x, int y);
// Writes the image as a PNG with alpha; a temporary file is renamed over `path`
// so readers never see half a file. False (logged) on failure.
bool saveImagePNG(cairo_surface_t* image, const std::string& path);

// Decodes an 8-bit RGB or RGBA PNG without a transparent colour (what the
// asset tables make) straight into a premultiplied ARGB32 image. Null for any
// other file, a damaged one or sides past `maxSide`: a general loader takes those.
[[nodiscard]] cairo_surface_t* readPlainPNG(const std::string& path, int maxSide);
// Premultiplies straight-alpha 0xAARRGGBB words in place: colour * alpha / 255,
// rounded down.
void premultiplyPixels(uint32_t* pixels, size_t count);

} // namespace engine
