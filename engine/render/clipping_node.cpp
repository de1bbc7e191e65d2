#include "engine/render/clipping_node.h"

#include "engine/render/render_context.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <string_view>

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

namespace {
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    [[nodiscard]] bool empty() const { return x1 <= x0 || y1 <= y0; }
};

// Grows `box` by the device-space boxes of `node`'s visible subtree drawn through
// `parentToDevice`. Kinds that draw without a content size (draw nodes, particles)
// have no box: `unbounded` is set.
void addSubtreeBox(const Node* node, const Affine& parentToDevice, double box[4], bool& any, bool& unbounded) {
    if (!node->isVisible()) return;
    const Affine t = parentToDevice * node->getNodeToParentTransform();
    const Size s = node->getContentSize();
    const std::string_view kind = node->kind();
    if (!(s.width > 0 && s.height > 0) && kind != "Node" && kind != "Sprite" && kind != "Label") unbounded = true;
    if (s.width > 0 && s.height > 0) {
        const Rect r = transformRect(Rect(0, 0, s.width, s.height), t);
        if (std::isfinite(r.origin.x) && std::isfinite(r.origin.y) && std::isfinite(r.size.width) && std::isfinite(r.size.height)) {
            box[0] = std::min<double>(box[0], r.getMinX());
            box[1] = std::min<double>(box[1], r.getMinY());
            box[2] = std::max<double>(box[2], r.getMaxX());
            box[3] = std::max<double>(box[3], r.getMaxY());
            any = true;
        }
    }
    for (const Node* c : node->getChildren()) addSubtreeBox(c, t, box, any, unbounded);
}
} // namespace

void ClippingNode::visit(DrawContext& ctx, const Affine& parentToWorld) {
    if (!isVisible()) return;
    RenderContext* rc = RenderContext::from(ctx);
    if (!rc || !m_stencil || rc->pixelsWide() <= 0 || rc->pixelsHigh() <= 0) {
        Node::visit(ctx, parentToWorld);
        return;
    }
    const Affine world = parentToWorld * getNodeToParentTransform();

    // Only the stencil's box can show children; inverted, the whole target can.
    // Stencils are sized nodes (pictures, layers, holders of pictures), so their
    // boxes bound what they draw.
    PixelBox box{0, 0, rc->pixelsWide(), rc->pixelsHigh()};
    if (!m_inverted) {
        double b[4] = {1e30, 1e30, -1e30, -1e30};
        bool any = false, unbounded = false;
        addSubtreeBox(m_stencil.get(), rc->deviceTransform(world), b, any, unbounded);
        if (unbounded) {
            b[0] = b[1] = 0;
            b[2] = rc->pixelsWide();
            b[3] = rc->pixelsHigh();
        } else if (!any) {
            return;
        }
        const double w = rc->pixelsWide(), h = rc->pixelsHigh();
        box.x0 = static_cast<int>(std::clamp(std::floor(b[0]) - 1, 0.0, w));
        box.y0 = static_cast<int>(std::clamp(std::floor(b[1]) - 1, 0.0, h));
        box.x1 = static_cast<int>(std::clamp(std::ceil(b[2]) + 1, 0.0, w));
        box.y1 = static_cast<int>(std::clamp(std::ceil(b[3]) + 1, 0.0, h));
        if (box.empty()) return;
    }
    const int bw = box.x1 - box.x0, bh = box.y1 - box.y0;

    // The stencil's coverage in that box of the target's pixels.
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, bw, bh);
    {
        RenderContext stencilCtx(mask, rc->viewSize(), Affine::translation(-box.x0, -box.y0) * rc->view());
        m_stencil->visit(stencilCtx, world);
    }
    cairo_surface_flush(mask);
    unsigned char* data = cairo_image_surface_get_data(mask);
    const int stride = cairo_image_surface_get_stride(mask);
    const bool anyAlpha = !(m_alphaThreshold < 1);
    const int cut = anyAlpha ? 0 : static_cast<int>(std::floor(std::max(0.0f, m_alphaThreshold) * 255.0f));
    const unsigned char inside = m_inverted ? 0 : 255, outside = m_inverted ? 255 : 0;
    for (int y = 0; y < bh; ++y) {
        unsigned char* row = data + y * stride;
        for (int x = 0; x < bw; ++x) row[x] = row[x] > cut ? inside : outside;
    }
    cairo_surface_mark_dirty(mask);

    cairo_t* cr = rc->cairo();
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_rectangle(cr, box.x0, box.y0, bw, bh);
    cairo_clip(cr);
    cairo_push_group(cr);
    Node::visit(ctx, parentToWorld);
    cairo_pop_group_to_source(cr);
    cairo_identity_matrix(cr);
    cairo_mask_surface(cr, mask, box.x0, box.y0);
    cairo_restore(cr);
    cairo_surface_destroy(mask);
}

} // namespace engine
