#include "engine/render/clipping_node.h"

#include "engine/render/render_context.h"

#include <cairo.h>

#include <cmath>

namespace engine {

ClippingNode* ClippingNode::create(Node* stencil) {
    ClippingNode* c = create();
    if (c) c->setStencil(stencil);
    return c;
}

void ClippingNode::setStencil(Node* stencil) {
    if (stencil == m_stencil.get()) return;
    if (m_stencil && m_enteredStencil && m_stencil->isRunning()) m_stencil->onExit();
    m_enteredStencil = false;
    m_stencil = stencil;
    if (m_stencil && isRunning() && !m_stencil->isRunning() && !m_stencil->getParent()) {
        m_stencil->onEnter();
        m_enteredStencil = true;
    }
}

void ClippingNode::onEnter() {
    Node::onEnter();
    // A stencil with no parent of its own runs (actions, timers) with us.
    if (m_stencil && !m_stencil->isRunning() && !m_stencil->getParent()) {
        m_stencil->onEnter();
        m_enteredStencil = true;
    }
}

void ClippingNode::onExit() {
    if (m_stencil && m_enteredStencil && m_stencil->isRunning()) m_stencil->onExit();
    m_enteredStencil = false;
    Node::onExit();
}

void ClippingNode::visit(DrawContext& ctx, const Affine& parentToWorld) {
    if (!isVisible()) return;
    RenderContext* rc = RenderContext::from(ctx);
    if (!rc || !m_stencil || rc->pixelsWide() <= 0 || rc->pixelsHigh() <= 0) {
        Node::visit(ctx, parentToWorld);
        return;
    }
    const Affine world = parentToWorld * getNodeToParentTransform();

    // The stencil's coverage, in the target's pixels.
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, rc->pixelsWide(), rc->pixelsHigh());
    {
        RenderContext stencilCtx(mask, rc->viewSize());
        m_stencil->visit(stencilCtx, world);
    }
    cairo_surface_flush(mask);
    unsigned char* data = cairo_image_surface_get_data(mask);
    const int stride = cairo_image_surface_get_stride(mask);
    const bool anyAlpha = !(m_alphaThreshold < 1);
    const int cut = anyAlpha ? 0 : static_cast<int>(std::floor(std::max(0.0f, m_alphaThreshold) * 255.0f));
    const unsigned char inside = m_inverted ? 0 : 255, outside = m_inverted ? 255 : 0;
    for (int y = 0; y < rc->pixelsHigh(); ++y) {
        unsigned char* row = data + y * stride;
        for (int x = 0; x < rc->pixelsWide(); ++x) row[x] = row[x] > cut ? inside : outside;
    }
    cairo_surface_mark_dirty(mask);

    cairo_t* cr = rc->cairo();
    cairo_push_group(cr);
    Node::visit(ctx, parentToWorld);
    cairo_pop_group_to_source(cr);
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_mask_surface(cr, mask, 0, 0);
    cairo_restore(cr);
    cairo_surface_destroy(mask);
}

} // namespace engine
