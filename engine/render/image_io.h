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
// Takes the picture's decoded copy instead when a current one lies beside it.
[[nodiscard]] cairo_surface_t* readPlainPNG(const std::string& path, int maxSide);
// The same, always from the PNG itself.
[[nodiscard]] cairo_surface_t* decodePlainPNG(const std::string& path, int maxSide);

// A decoded copy ("<path>.argb", made by the asset build beside each plain PNG)
// holds the premultiplied rows decodePlainPNG gives, deflated without row filters
// (smaller than the PNG and several times faster to read), with the size and
// checksum of the PNG it was made from: a copy whose PNG changed is passed over.
[[nodiscard]] std::string decodedCopyPath(const std::string& pngPath);
// The picture from its copy; null when the copy is missing, damaged, stale or
// has sides past `maxSide`.
[[nodiscard]] cairo_surface_t* readDecodedCopy(const std::string& pngPath, int maxSide);
// Writes the copy of a plain PNG (atomically). False, leaving no new file, for a
// PNG decodePlainPNG refuses or when writing fails.
bool writeDecodedCopy(const std::string& pngPath);
// Premultiplies straight-alpha 0xAARRGGBB words in place: colour * alpha / 255,
// rounded down.
void premultiplyPixels(uint32_t* pixels, size_t count);

} // namespace engine
