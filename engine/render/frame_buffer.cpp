/*
 * Owns one cairo ARGB32 surface for its whole life and draws into or reads from it; pixel reads
 * and PNG saving go to the image helpers.
 */
#include "engine/render/frame_buffer.h"

#include "engine/render/cairo_check.h"
#include "engine/render/image_io.h"

#include <cairo.h>

#include <algorithm>

namespace engine {

// Each side is clamped to 1..8192, so 0 x 9000 becomes 1 x 8192. The stored sizes are the clamped
// ones, which repairIfFailed uses again.
FrameBuffer::FrameBuffer(int width, int height)
    : m_width(std::clamp(width, 1, 8192)), m_height(std::clamp(height, 1, 8192)) {
    m_surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, m_width, m_height);
}

FrameBuffer::~FrameBuffer() { cairo_surface_destroy(m_surface); }

Color4B FrameBuffer::pixel(int x, int y) const { return readImagePixel(m_surface, x, y); }

bool FrameBuffer::savePNG(const std::string& path) const { return saveImagePNG(m_surface, path); }

bool FrameBuffer::repairIfFailed(const Color4B& color) {
    if (!surfaceFailed(m_surface, "frame buffer")) return false;
    // The old surface is gone after this, so pointers taken earlier from surface() or data() must
    // be fetched again.
    cairo_surface_destroy(m_surface);
    m_surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, m_width, m_height);
    clear(color);
    return true;
}

void FrameBuffer::clear(const Color4B& color) {
    cairo_t* cr = cairo_create(m_surface);
    // SOURCE replaces colour and alpha; the default operator would blend a translucent colour over
    // the old picture.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(cr, color.r / 255.0, color.g / 255.0, color.b / 255.0, color.a / 255.0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(m_surface);
}

const unsigned char* FrameBuffer::data() const {
    cairo_surface_flush(m_surface);
    return cairo_image_surface_get_data(m_surface);
}

int FrameBuffer::stride() const { return cairo_image_surface_get_stride(m_surface); }

} // namespace engine
