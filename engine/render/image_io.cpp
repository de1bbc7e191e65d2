#include "engine/render/image_io.h"

#include "engine/base/log.h"

#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace engine {

Color4B readImagePixel(cairo_surface_t* image, int x, int y) {
    if (!image || cairo_surface_get_type(image) != CAIRO_SURFACE_TYPE_IMAGE) return {0, 0, 0, 0};
    const int w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
    if (x < 0 || y < 0 || x >= w || y >= h) return {0, 0, 0, 0};
    cairo_surface_flush(image);
    const unsigned char* data = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    if (cairo_image_surface_get_format(image) == CAIRO_FORMAT_A8) return {0, 0, 0, data[y * stride + x]};
    uint32_t p;
    std::memcpy(&p, data + y * stride + x * 4, 4);
    const uint32_t a = cairo_image_surface_get_format(image) == CAIRO_FORMAT_RGB24 ? 255 : p >> 24;
    if (a == 0) return {0, 0, 0, 0};
    auto un = [a](uint32_t c) { return static_cast<uint8_t>(std::min<uint32_t>(255, (c * 255 + a / 2) / a)); };
    return {un((p >> 16) & 0xff), un((p >> 8) & 0xff), un(p & 0xff), static_cast<uint8_t>(a)};
}

bool saveImagePNG(cairo_surface_t* image, const std::string& path) {
    if (!image || path.empty()) return false;
    const size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    std::string tmp = folder + "." + base + ".XXXXXX";
    const int fd = ::mkstemp(tmp.data());
    if (fd < 0) {
        log("png not saved: %s", path.c_str());
        return false;
    }
    ::close(fd);
    cairo_surface_flush(image);
    if (cairo_surface_write_to_png(image, tmp.c_str()) != CAIRO_STATUS_SUCCESS || std::rename(tmp.c_str(), path.c_str()) != 0) {
        std::remove(tmp.c_str());
        log("png not saved: %s", path.c_str());
        return false;
    }
    return true;
}

} // namespace engine
