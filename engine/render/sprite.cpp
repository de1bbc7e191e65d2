/*
 * Shows a rectangle of a shared texture as a scene node. Every path that swaps the picture ends in
 * showTexture, which keeps texture, rectangle, name and content size in step; setTextureRect
 * changes only the rectangle and size. At draw time an untinted sprite hands the texture's own
 * surface to m_resampled, while a tinted one goes through tintedSurface, which reuses one
 * multiplied copy until tint, rectangle, texture or pixel generation changes.
 */
#include "engine/render/sprite.h"

#include "engine/render/render_context.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/draw_state.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

Sprite* Sprite::create(const std::string& file) {
    auto* s = new (std::nothrow) Sprite();
    // A missing picture does not fail here: initWithFile returns false only when init does, so the
    // result may be an empty sprite. Deleting a null s does nothing, so both kinds of failure
    // share the exit below.
    if (s && s->initWithFile(file)) {
        s->autorelease();
        return s;
    }
    delete s;
    return nullptr;
}

Sprite* Sprite::create() { return createObject<Sprite>(); }

Sprite* Sprite::createWithTexture(Texture* texture) {
    return createWithTexture(texture, texture ? Rect({0, 0}, texture->getContentSize()) : Rect());
}

Sprite* Sprite::createWithTexture(Texture* texture, const Rect& rect) {
    auto* s = new (std::nothrow) Sprite();
    if (s && s->initWithTexture(texture, rect)) {
        s->autorelease();
        return s;
    }
    delete s;
    return nullptr;
}

Sprite::~Sprite() {
    if (m_tinted) cairo_surface_destroy(m_tinted);
}

bool Sprite::init() {
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

bool Sprite::initWithFile(const std::string& file) {
    if (!init()) return false;
    setTexture(file);
    return true;
}

bool Sprite::initWithTexture(Texture* texture, const Rect& rect) {
    if (!init()) return false;
    showTexture(texture, rect, texture ? texture->getKey() : "");
    return true;
}

void Sprite::showTexture(Texture* texture, const Rect& rect, const std::string& fileName) {
    m_texture = texture;
    // A null texture forces an empty rectangle whatever the caller passed, so the content size
    // follows it and draw stops early.
    m_rect = texture ? rect : Rect();
    m_fileName = fileName;
    setContentSize(m_rect.size);
}

void Sprite::setTexture(const std::string& file) {
    Texture* tex = TextureCache::getInstance().addImage(file);
    showTexture(tex, tex ? Rect({0, 0}, tex->getContentSize()) : Rect(), file);
}

void Sprite::setTexture(Texture* texture) {
    showTexture(texture, texture ? Rect({0, 0}, texture->getContentSize()) : Rect(), texture ? texture->getKey() : "");
}

void Sprite::setSpriteFrame(Texture* texture, const Rect& rect) { showTexture(texture, rect, texture ? texture->getKey() : ""); }

void Sprite::setTextureRect(const Rect& rect) {
    // Without a texture the call is ignored; the rectangle is not remembered for a later picture.
    if (!m_texture) return;
    m_rect = rect;
    setContentSize(rect.size);
}

cairo_surface_t* Sprite::tintedSurface(Color3B tint) {
    // The visible rectangle, clipped to the picture.
    const int tw = m_texture->getPixelsWide(), th = m_texture->getPixelsHigh();
    auto pixel = [](float v, int limit) { return static_cast<int>(std::clamp(v, 0.0f, static_cast<float>(limit))); };
    // Floor and ceil widen a fractional rectangle to whole pixels, so partly covered edges are
    // tinted too: x from 10.4 to 20.2 gives x0 = 10 and x1 = 21, exclusive.
    const int x0 = pixel(std::floor(m_rect.origin.x), tw), y0 = pixel(std::floor(m_rect.origin.y), th);
    const int x1 = pixel(std::ceil(m_rect.getMaxX()), tw), y1 = pixel(std::ceil(m_rect.getMaxY()), th);
    // The generation catches pixels repainted inside the same texture, which pointer, rectangle
    // and tint would not reveal.
    if (m_tinted && m_tintedColor == tint && m_tintedRect == m_rect && m_tintedTexture == m_texture.get() &&
        m_tintedGeneration == m_texture->generation())
        return m_tinted;
    if (m_tinted) cairo_surface_destroy(m_tinted);
    m_tinted = nullptr;
    // A rectangle wholly outside the picture clamps to nothing; draw takes the null as nothing to
    // paint.
    if (x1 <= x0 || y1 <= y0) return nullptr;
    // The copy keeps the texture's pixel coordinates so the same source rect applies.
    cairo_surface_t* src = m_texture->surface();
    // Cairo wants a flush before its pixels are touched directly and a mark_dirty after they are
    // written.
    cairo_surface_flush(src);
    cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, x1, y1);
    if (cairo_surface_status(out) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(out);
        return nullptr;
    }
    cairo_surface_flush(out);
    const unsigned char* in = cairo_image_surface_get_data(src);
    unsigned char* dst = cairo_image_surface_get_data(out);
    const int inStride = cairo_image_surface_get_stride(src), outStride = cairo_image_surface_get_stride(out);
    for (int y = y0; y < y1; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(in + y * inStride);
        auto* orow = reinterpret_cast<uint32_t*>(dst + y * outStride);
        for (int x = x0; x < x1; ++x) {
            const uint32_t p = row[x];
            // Pixels are premultiplied, so scaling the colour and leaving alpha alone keeps each
            // channel at or below alpha. A channel of 200 under a tint of 128 becomes 200 * 128 /
            // 255 = 100.
            const uint32_t r = ((p >> 16) & 0xff) * tint.r / 255, g = ((p >> 8) & 0xff) * tint.g / 255,
                           b = (p & 0xff) * tint.b / 255;
            orow[x] = (p & 0xff000000u) | (r << 16) | (g << 8) | b;
        }
    }
    cairo_surface_mark_dirty(out);
    m_tinted = out;
    m_tintedColor = tint;
    m_tintedRect = m_rect;
    m_tintedTexture = m_texture.get();
    m_tintedGeneration = m_texture->generation();
    return m_tinted;
}

void Sprite::addDrawState(DrawState& state) const {
    state.mixPointer(m_texture.get());
    state.mix(m_texture ? m_texture->generation() : 0);
    for (float v : {m_rect.origin.x, m_rect.origin.y, m_rect.size.width, m_rect.size.height}) state.mixFloat(v);
    state.mix(m_flipX);
    // Mirrors the tests in draw, so a sprite that would paint nothing does not mark the state as
    // changing.
    if (m_texture && !m_rect.isEmpty() && getDisplayedOpacity() > 0 && m_resampled.paintedMoving()) state.markChanging();
}

void Sprite::draw(DrawContext& ctx, const Affine& nodeToWorld) {
    if (!m_texture || m_rect.isEmpty()) return;
    RenderContext* rc = RenderContext::from(ctx);
    if (!rc) return;
    const uint8_t opacity = getDisplayedOpacity();
    if (opacity == 0) return;
    const Color3B tint = getDisplayedColor();
    // Row facts belong to the texture's surface, so they help only when that surface itself is
    // painted, not a tinted copy.
    if (tint == Color3B::WHITE) m_texture->keepRows();
    cairo_surface_t* src = tint == Color3B::WHITE ? m_texture->surface() : tintedSurface(tint);
    if (!src) return;
    m_resampled.paint(*rc, src, m_rect, rc->imageTransform(nodeToWorld, m_rect, m_flipX), opacity,
                      {m_texture.get(), m_texture->generation(), m_rect, tint});
}

} // namespace engine
