/*
 * Opens a RenderContext on a texture's surface so nodes can be drawn into it, and paints that
 * texture when the node itself is drawn. A non-null m_ctx means a drawing is open: visitNode and
 * clear join it, or else open and close their own. Closing destroys the context before the surface
 * is checked and the texture marked changed. Except in addDrawState, m_texture is used unchecked,
 * so initWithSize must have succeeded first.
 */
#include "engine/render/render_texture.h"

#include "engine/base/log.h"
#include "engine/render/cairo_check.h"
#include "engine/render/image_io.h"
#include "engine/render/picture_rows.h"
#include "engine/render/render_context.h"
#include "engine/scene/draw_state.h"

#include <cairo.h>

namespace engine {

RenderTexture::RenderTexture() = default;
// Defined here, where RenderContext is complete, because the unique_ptr member must be able to
// delete it.
RenderTexture::~RenderTexture() = default;

RenderTexture* RenderTexture::create(int width, int height) {
    auto* rt = new (std::nothrow) RenderTexture();
    if (rt && rt->initWithSize(width, height)) {
        rt->autorelease();
        return rt;
    }
    delete rt;
    return nullptr;
}

bool RenderTexture::initWithSize(int width, int height) {
    m_texture = Texture::createEmpty(width, height);
    if (!m_texture) return false;
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(m_texture->getContentSize());
    return true;
}

void RenderTexture::begin() {
    // A repeated begin keeps the open context and its cairo state.
    if (m_ctx) return;
    // Its pixels are about to change: what was worked out of them is gone.
    forgetRows(m_texture->surface());
    m_ctx = std::make_unique<RenderContext>(m_texture->surface(), m_texture->getContentSize());
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    begin();
    cairo_t* cr = m_ctx->cairo();
    cairo_save(cr);
    // SOURCE replaces pixels, alpha included, so (0, 0, 0, 0) empties the image; the default OVER
    // would leave it unchanged.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(cr, r, g, b, a);
    cairo_paint(cr);
    cairo_restore(cr);
}

void RenderTexture::visitNode(Node* node) {
    if (!node) return;
    const bool own = !m_ctx;
    if (own) begin();
    const Node* parent = node->getParent();
    node->visit(*m_ctx, parent ? parent->getNodeToWorldTransform() : Affine::identity());
    if (own) end();
}

void RenderTexture::end() {
    if (!m_ctx) return;
    m_ctx.reset();
    // What failed drawing left behind is lost; a fresh picture keeps later drawing.
    if (surfaceFailed(m_texture->surface(), "render texture")) m_texture->replacePixels();
    m_texture->markPixelsChanged();
}

void RenderTexture::clear(float r, float g, float b, float a) {
    // Read before beginWithClear, which sets m_ctx; a drawing the caller opened stays open.
    const bool own = !m_ctx;
    beginWithClear(r, g, b, a);
    if (own) end();
}

Color4B RenderTexture::pixel(int x, int y) const {
    // Cairo may still have drawing pending while the context is open.
    if (m_ctx) cairo_surface_flush(m_texture->surface());
    return m_texture->pixel(x, y);
}

bool RenderTexture::saveToFile(const std::string& path) const { return saveImagePNG(m_texture->surface(), path); }

void RenderTexture::addDrawState(DrawState& state) const {
    state.mixPointer(m_texture.get());
    state.mix(m_texture ? m_texture->generation() : 0);
}

void RenderTexture::draw(DrawContext& ctx, const Affine& nodeToWorld) {
    RenderContext* rc = RenderContext::from(ctx);
    // Drawing a render texture into itself would read the pixels being written.
    if (!rc || rc == m_ctx.get() || rc->drawsInto(m_texture->surface())) return;
    const Size s = m_texture->getContentSize();
    if (s.width <= 0 || s.height <= 0) return;
    rc->drawImage(nodeToWorld, m_texture->surface(), Rect(0, 0, s.width, s.height), getDisplayedOpacity());
}

} // namespace engine
