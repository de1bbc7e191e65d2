#include "engine/render/clipping_node.h"

#include "engine/render/cairo_check.h"
#include "engine/render/draw_node.h"
#include "engine/render/render_context.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/draw_state.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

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

namespace {
bool g_shortcuts = true;
}

void ClippingNode::setShortcutsEnabled(bool on) { g_shortcuts = on; }

ClippingNode::~ClippingNode() {
    if (m_mask) cairo_surface_destroy(m_mask);
}

void ClippingNode::addDrawState(DrawState& state) const {
    state.mix(m_inverted);
    state.mixFloat(m_alphaThreshold);
    if (m_stencil) m_stencil->addSubtreeDrawState(state);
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
// Mixes one value into a running hash.
void mix(uint64_t& h, uint64_t v) { h = (h ^ v) * 0x100000001b3ull; }
void mixDouble(uint64_t& h, double v) {
    uint64_t bits = 0;
    static_assert(sizeof bits == sizeof v);
    std::memcpy(&bits, &v, sizeof v);
    mix(h, bits);
}

// A hash of everything that decides what the stencil draws, through `parentToDevice`;
// false when the subtree holds a kind whose drawing it cannot tell (its mask is then
// made every frame).
bool stencilSignature(const Node* node, const Affine& parentToDevice, uint64_t& h) {
    mix(h, reinterpret_cast<uintptr_t>(node));
    mix(h, node->isVisible());
    if (!node->isVisible()) return true;
    const Affine t = parentToDevice * node->getNodeToParentTransform();
    for (double v : {t.a, t.b, t.c, t.d, t.tx, t.ty}) mixDouble(h, v);
    const Size s = node->getContentSize();
    mixDouble(h, s.width);
    mixDouble(h, s.height);
    mix(h, node->getDisplayedOpacity());
    const std::string_view kind = node->kind();
    if (kind == "Sprite") {
        const auto* sprite = static_cast<const Sprite*>(node);
        const Texture* tex = sprite->getTexture();
        mix(h, reinterpret_cast<uintptr_t>(tex));
        mix(h, tex ? tex->generation() : 0);
        const Rect& r = sprite->getTextureRect();
        for (float v : {r.origin.x, r.origin.y, r.size.width, r.size.height}) mixDouble(h, v);
        mix(h, sprite->isFlippedX());
    } else if (kind == "DrawNode") {
        mix(h, static_cast<const DrawNode*>(node)->revision());
    } else if (kind != "Node" && kind != "Layer" && kind != "Scene") {
        return false;
    }
    mix(h, node->getChildren().size());
    for (const Node* c : node->getChildren())
        if (!stencilSignature(c, t, h)) return false;
    return true;
}

// Whether `node` is a picture that paints every pixel of `box` with full alpha
// (`t`: its node to target pixels). One placed one to one is copied to whole
// pixels; a scaled one is filtered, so its edges need a margin as wide as a
// source pixel shows.
bool pictureCovers(const Node* node, const Affine& t, const PixelBox& box) {
    if (std::string_view(node->kind()) != "Sprite" || node->getDisplayedOpacity() != 255 || t.b != 0 || t.c != 0)
        return false;
    const auto* sprite = static_cast<const Sprite*>(node);
    const Texture* tex = sprite->getTexture();
    const Rect& rect = sprite->getTextureRect();
    if (!tex || rect.isEmpty() || !tex->isOpaque()) return false;
    // Sprite::draw paints the texture rect onto (0, 0, rect size) in node space.
    const double w = rect.size.width, h = rect.size.height;
    const bool whole = rect.origin.x == std::floor(rect.origin.x) && rect.origin.y == std::floor(rect.origin.y) &&
                       w == std::floor(w) && h == std::floor(h);
    if (t.a == 1 && t.d == -1 && !sprite->isFlippedX() && whole) {
        // Placed as RenderContext::paintImage snaps it: its top-left corner rounded.
        const double x0 = std::round(t.tx), y0 = std::round(t.ty - h);
        return std::isfinite(x0) && std::isfinite(y0) && x0 <= box.x0 && y0 <= box.y0 && x0 + w >= box.x1 &&
               y0 + h >= box.y1;
    }
    const Rect r = transformRect(Rect(0, 0, rect.size.width, rect.size.height), t);
    const double margin = 1 + std::ceil(std::max(std::fabs(t.a), std::fabs(t.d)));
    return std::isfinite(margin) && r.getMinX() <= box.x0 - margin && r.getMinY() <= box.y0 - margin &&
           r.getMaxX() >= box.x1 + margin && r.getMaxY() >= box.y1 + margin;
}

// Whether something the stencil draws surely covers every pixel of `box` with full
// alpha. Such a mask would be all inside.
bool stencilCovers(const Node* node, const Affine& parentToDevice, const PixelBox& box) {
    if (!node->isVisible()) return false;
    const Affine t = parentToDevice * node->getNodeToParentTransform();
    if (pictureCovers(node, t, box)) return true;
    for (const Node* c : node->getChildren())
        if (stencilCovers(c, t, box)) return true;
    return false;
}

// Whether the stencil draws nothing at all: only empty holders, hidden or transparent parts.
bool stencilDrawsNothing(const Node* node) {
    if (!node->isVisible()) return true;
    const std::string_view kind = node->kind();
    if (kind != "Node" && kind != "Layer" && kind != "Scene") {
        if (kind != "DrawNode" || !static_cast<const DrawNode*>(node)->primitives().empty()) return false;
    }
    for (const Node* c : node->getChildren())
        if (!stencilDrawsNothing(c)) return false;
    return true;
}

// What the first paint of a subtree does to the pixels of a box. Where a group
// would hold only pixels that are opaque or untouched, drawing straight onto the
// target gives the same bytes: an opaque first paint replaces what was there
// exactly in both, later paints then meet the same pixels, and the group's
// untouched pixels leave the target as it was.
enum class FirstPaint {
    Nothing,  // draws nothing
    Covers,   // the first paint makes every pixel of the box opaque
    Partly,   // every pixel opaque or untouched, if nothing paints after it
    Unknown,
};

FirstPaint firstPaint(const Node* node, const Affine& parentToDevice, const PixelBox& box);

// The children in the order Node::visit draws them, with the node's own drawing
// (`self`) between the negative and the other z orders.
FirstPaint firstPaintOfChildren(const Node* node, const Affine& t, const PixelBox& box, FirstPaint self) {
    node->sortAllChildren();
    const std::vector<Node*>& children = node->getChildren();
    size_t before = 0;
    while (before < children.size() && children[before]->getLocalZOrder() < 0) ++before;
    // Item k: the children before, then the node itself (k == before), then the rest.
    const size_t items = children.size() + 1;
    auto paintOf = [&](size_t k) {
        if (k == before) return self;
        return firstPaint(children[k < before ? k : k - 1], t, box);
    };
    for (size_t k = 0; k < items; ++k) {
        const FirstPaint p = paintOf(k);
        if (p == FirstPaint::Nothing) continue;
        if (p != FirstPaint::Partly) return p;
        for (size_t j = k + 1; j < items; ++j)
            if (j == before ? self != FirstPaint::Nothing : !stencilDrawsNothing(children[j < before ? j : j - 1]))
                return FirstPaint::Unknown;
        return p;
    }
    return FirstPaint::Nothing;
}

FirstPaint firstPaint(const Node* node, const Affine& parentToDevice, const PixelBox& box) {
    if (!node->isVisible()) return FirstPaint::Nothing;
    const Affine t = parentToDevice * node->getNodeToParentTransform();
    if (!t.isDrawable()) return FirstPaint::Unknown;
    const std::string_view kind = node->kind();
    if (kind == "Node" || kind == "Layer" || kind == "Scene") return firstPaintOfChildren(node, t, box, FirstPaint::Nothing);
    if (kind == "Sprite")
        return firstPaintOfChildren(node, t, box, pictureCovers(node, t, box) ? FirstPaint::Covers : FirstPaint::Unknown);
    if (kind == "ClippingNode") {
        // Its children go through a mask of whole inside or outside pixels (or a
        // clip), so children that cover the box leave each pixel opaque or untouched.
        const auto* clip = static_cast<const ClippingNode*>(node);
        const FirstPaint inner = firstPaintOfChildren(node, t, box, FirstPaint::Nothing);
        if (!clip->getStencil()) return inner;
        return inner == FirstPaint::Covers ? FirstPaint::Partly : inner == FirstPaint::Nothing ? inner : FirstPaint::Unknown;
    }
    return FirstPaint::Unknown;
}

// The target's pixels in a box that a mask keeps out, or all of them, kept
// before the children draw straight and put back after.
class KeptPixels {
public:
    explicit KeptPixels(std::vector<uint32_t>& pixels) : m_pixels(pixels) {}
    // `runs`: row, first column, count in the box (null: the whole box). False
    // when the pixels are out of reach: drawing into a group, or a target of
    // another kind.
    bool keep(cairo_t* cr, cairo_surface_t* target, const PixelBox& box, const std::vector<int>* runs) {
        if (cairo_get_group_target(cr) != target || cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE ||
            cairo_image_surface_get_format(target) != CAIRO_FORMAT_ARGB32)
            return false;
        double ox = 0, oy = 0;
        cairo_surface_get_device_offset(target, &ox, &oy);
        if (ox != 0 || oy != 0 || box.x0 < 0 || box.y0 < 0 || box.x1 > cairo_image_surface_get_width(target) ||
            box.y1 > cairo_image_surface_get_height(target))
            return false;
        m_target = target;
        m_box = box;
        m_runs = runs;
        cairo_surface_flush(target);
        walk([](uint32_t* at, uint32_t* kept, int n) { std::memcpy(kept, at, sizeof(uint32_t) * static_cast<size_t>(n)); });
        return true;
    }
    void putBack() {
        if (!m_target) return;
        cairo_surface_flush(m_target);
        walk([](uint32_t* at, uint32_t* kept, int n) { std::memcpy(at, kept, sizeof(uint32_t) * static_cast<size_t>(n)); });
        cairo_surface_mark_dirty_rectangle(m_target, m_box.x0, m_box.y0, m_box.x1 - m_box.x0, m_box.y1 - m_box.y0);
        m_target = nullptr;
    }

private:
    // Calls `f(target pixels, kept pixels, count)` for each run.
    template <typename F>
    void walk(F f) {
        auto* pixels = reinterpret_cast<unsigned char*>(cairo_image_surface_get_data(m_target));
        const int stride = cairo_image_surface_get_stride(m_target);
        auto at = [&](int y, int x) {
            return reinterpret_cast<uint32_t*>(pixels + static_cast<ptrdiff_t>(m_box.y0 + y) * stride) + m_box.x0 + x;
        };
        const int w = m_box.x1 - m_box.x0, h = m_box.y1 - m_box.y0;
        size_t total = 0;
        if (m_runs)
            for (size_t i = 2; i < m_runs->size(); i += 3) total += static_cast<size_t>((*m_runs)[i]);
        else
            total = static_cast<size_t>(w) * static_cast<size_t>(h);
        if (m_pixels.size() < total) m_pixels.resize(total);
        size_t used = 0;
        if (!m_runs) {
            for (int y = 0; y < h; ++y, used += static_cast<size_t>(w)) f(at(y, 0), m_pixels.data() + used, w);
            return;
        }
        for (size_t i = 0; i + 2 < m_runs->size(); i += 3) {
            const int n = (*m_runs)[i + 2];
            f(at((*m_runs)[i], (*m_runs)[i + 1]), m_pixels.data() + used, n);
            used += static_cast<size_t>(n);
        }
    }

    cairo_surface_t* m_target = nullptr;
    const std::vector<int>* m_runs = nullptr;
    PixelBox m_box;
    std::vector<uint32_t>& m_pixels;
};

} // namespace

void ClippingNode::visit(DrawContext& ctx, const Affine& parentToWorld) {
    if (!isVisible()) return;
    RenderContext* rc = RenderContext::from(ctx);
    if (!rc || !m_stencil || rc->pixelsWide() <= 0 || rc->pixelsHigh() <= 0) {
        Node::visit(ctx, parentToWorld);
        return;
    }
    const Affine world = parentToWorld * getNodeToParentTransform();
    const Affine device = rc->deviceTransform(world);
    if (!world.isDrawable() || !device.isDrawable()) return;

    // Only the stencil's box can show children; inverted, the whole target can.
    // Stencils are sized nodes (pictures, layers, holders of pictures), so their
    // boxes bound what they draw.
    const PixelBox full{0, 0, rc->pixelsWide(), rc->pixelsHigh()};
    PixelBox box = full;
    bool showsOutside = false; // inverted: the children also show outside `box`
    if (!m_inverted) {
        double b[4] = {1e30, 1e30, -1e30, -1e30};
        bool any = false, unbounded = false;
        addSubtreeBox(m_stencil.get(), device, b, any, unbounded);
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
    } else if (g_shortcuts) {
        // Inverted, everything outside the stencil's box shows: the children are
        // drawn there straight, and only the box needs a mask.
        double b[4] = {1e30, 1e30, -1e30, -1e30};
        bool any = false, unbounded = false;
        addSubtreeBox(m_stencil.get(), device, b, any, unbounded);
        const double w = rc->pixelsWide(), h = rc->pixelsHigh();
        const PixelBox inner{static_cast<int>(std::clamp(std::floor(b[0]) - 1, 0.0, w)),
                             static_cast<int>(std::clamp(std::floor(b[1]) - 1, 0.0, h)),
                             static_cast<int>(std::clamp(std::ceil(b[2]) + 1, 0.0, w)),
                             static_cast<int>(std::clamp(std::ceil(b[3]) + 1, 0.0, h))};
        if (any && !unbounded && !inner.empty() &&
            (inner.x0 > 0 || inner.y0 > 0 || inner.x1 < box.x1 || inner.y1 < box.y1)) {
            box = inner;
            showsOutside = true;
        }
    }
    const int bw = box.x1 - box.x0, bh = box.y1 - box.y0;

    // A mask that would be the same everywhere needs no mask: all inside shows the
    // children in the box, all outside shows nothing.
    bool allInside = false, hidden = false;
    if (!g_shortcuts)
        m_maskValid = false;
    else if (m_inverted ? stencilDrawsNothing(m_stencil.get()) : stencilCovers(m_stencil.get(), device, box))
        allInside = true;
    else if (m_inverted && stencilCovers(m_stencil.get(), device, box))
        hidden = true;
    if (hidden && !showsOutside) return;

    cairo_surface_t* mask = nullptr;
    if (!allInside && !hidden) {
        // The stencil's coverage in that box of the target's pixels, made again only
        // when the stencil or the box changed.
        uint64_t signature = 0xcbf29ce484222325ull;
        const bool known = stencilSignature(m_stencil.get(), device, signature);
        mix(signature, static_cast<uint64_t>(m_alphaThreshold * 1e6f));
        mix(signature, m_inverted);
        const bool sameBox = m_mask && m_maskX == box.x0 && m_maskY == box.y0 &&
                             cairo_image_surface_get_width(m_mask) == bw && cairo_image_surface_get_height(m_mask) == bh;
        if (!(g_shortcuts && known && m_maskValid && sameBox && signature == m_maskSignature)) {
            if (!sameBox) {
                if (m_mask) cairo_surface_destroy(m_mask);
                m_mask = cairo_image_surface_create(CAIRO_FORMAT_A8, bw, bh);
                m_maskX = box.x0;
                m_maskY = box.y0;
            } else {
                cairo_t* clear = cairo_create(m_mask);
                cairo_set_operator(clear, CAIRO_OPERATOR_CLEAR);
                cairo_paint(clear);
                cairo_destroy(clear);
            }
            if (!surfaceFailed(m_mask, "clipping mask")) {
                RenderContext stencilCtx(m_mask, rc->viewSize(), Affine::translation(-box.x0, -box.y0) * rc->view());
                m_stencil->visit(stencilCtx, world);
            }
            // A failed mask clips its box to nothing this frame and is made anew the next.
            if (surfaceFailed(m_mask, "clipping mask")) {
                cairo_surface_destroy(m_mask);
                m_mask = nullptr;
                m_maskValid = false;
                if (!showsOutside) return;
                hidden = true;
            } else {
                cairo_surface_flush(m_mask);
                unsigned char* data = cairo_image_surface_get_data(m_mask);
                const int stride = cairo_image_surface_get_stride(m_mask);
                const bool anyAlpha = !(m_alphaThreshold < 1);
                const int cut = anyAlpha ? 0 : static_cast<int>(std::floor(std::max(0.0f, m_alphaThreshold) * 255.0f));
                const unsigned char inside = m_inverted ? 0 : 255, outside = m_inverted ? 255 : 0;
                m_keptOut.clear();
                for (int y = 0; y < bh; ++y) {
                    unsigned char* row = data + y * stride;
                    for (int x = 0; x < bw; ++x) row[x] = row[x] > cut ? inside : outside;
                    for (int x = 0; x < bw;) {
                        if (row[x] != 0) {
                            ++x;
                            continue;
                        }
                        int end = x + 1;
                        while (end < bw && row[end] == 0) ++end;
                        m_keptOut.insert(m_keptOut.end(), {y, x, end - x});
                        x = end;
                    }
                }
                cairo_surface_mark_dirty(m_mask);
                m_maskSignature = signature;
                m_maskValid = known && g_shortcuts;
            }
        }
        mask = m_mask;
    }

    // Children whose first paint covers what they may show need no group: they
    // are drawn straight, and the pixels the mask keeps out are put back.
    cairo_t* cr = rc->cairo();
    auto covering = [&](const PixelBox& over) {
        if (!g_shortcuts) return false;
        const FirstPaint first = firstPaintOfChildren(this, device, over, FirstPaint::Nothing);
        return first == FirstPaint::Covers || first == FirstPaint::Partly;
    };
    KeptPixels kept(m_keptPixels);
    if (showsOutside) {
        if (covering(full) && ((!mask && !hidden) || kept.keep(cr, rc->target(), box, mask ? &m_keptOut : nullptr))) {
            Node::visit(ctx, parentToWorld);
            kept.putBack();
            return;
        }
        cairo_save(cr);
        cairo_identity_matrix(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_rectangle(cr, 0, 0, full.x1, full.y1);
        cairo_rectangle(cr, box.x0, box.y0, bw, bh);
        cairo_clip(cr);
        Node::visit(ctx, parentToWorld);
        cairo_restore(cr);
        if (hidden) return;
    }
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_rectangle(cr, box.x0, box.y0, bw, bh);
    cairo_clip(cr);
    if (covering(box) && (!mask || kept.keep(cr, rc->target(), box, &m_keptOut))) {
        Node::visit(ctx, parentToWorld);
        kept.putBack();
        cairo_restore(cr);
        return;
    }
    cairo_push_group(cr);
    Node::visit(ctx, parentToWorld);
    cairo_pop_group_to_source(cr);
    cairo_identity_matrix(cr);
    if (mask)
        cairo_mask_surface(cr, mask, box.x0, box.y0);
    else
        cairo_paint(cr);
    cairo_restore(cr);
}

} // namespace engine
