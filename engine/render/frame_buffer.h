#pragma once
// FrameBuffer: the RGBA8 picture a frame is drawn into (a cairo ARGB32 image,
// premultiplied, origin top-left).

#include "engine/base/types.h"

#include <string>

typedef struct _cairo_surface cairo_surface_t;

namespace engine {

class FrameBuffer {
public:
    FrameBuffer(int width, int height);
    ~FrameBuffer();
    FrameBuffer(const FrameBuffer&) = delete;
    FrameBuffer& operator=(const FrameBuffer&) = delete;

    [[nodiscard]] int width() const { return m_width; }
    [[nodiscard]] int height() const { return m_height; }
    // Straight-alpha colour of pixel (x, y), origin top-left; transparent outside.
    [[nodiscard]] Color4B pixel(int x, int y) const;
    // Writes the buffer as a PNG with alpha (atomically); false on failure.
    bool savePNG(const std::string& path) const;
    // Overwrites every pixel with `color`.
    void clear(const Color4B& color);
    // When a drawing left the buffer's surface failed (cairo keeps such an error
    // for good), makes a new one, cleared to `color`; whether it had to.
    bool repairIfFailed(const Color4B& color);

    // Raw premultiplied pixels: one native-endian 0xAARRGGBB word per pixel.
    [[nodiscard]] const unsigned char* data() const;
    [[nodiscard]] int stride() const;
    [[nodiscard]] cairo_surface_t* surface() const { return m_surface; }

private:
    cairo_surface_t* m_surface = nullptr;
    int m_width = 0;
    int m_height = 0;
};

} // namespace engine
