#pragma once
// ClippingNode: draws its children only where its stencil drew (or only where it
// did not, when inverted). The stencil is any node, drawn in the clipping node's
// space into an alpha mask; it is retained but is not a child, and it may also
// sit elsewhere in the tree.

#include "engine/scene/node.h"

#include <cstdint>
#include <vector>

typedef struct _cairo_surface cairo_surface_t;

namespace engine {

class ClippingNode : public Node {
public:
    ENGINE_CREATE_FUNC(ClippingNode)
    static ClippingNode* create(Node* stencil);
    [[nodiscard]] const char* kind() const override { return "ClippingNode"; }

    // Replaces the stencil (retained; null shows the children unclipped).
    void setStencil(Node* stencil);
    [[nodiscard]] Node* getStencil() const { return m_stencil.get(); }
    void setInverted(bool on) { m_inverted = on; }
    [[nodiscard]] bool isInverted() const { return m_inverted; }
    // 1 (default): every stencil pixel drawn at all counts; below 1: only pixels
    // whose alpha is above the threshold.
    void setAlphaThreshold(float t) { m_alphaThreshold = t; }
    [[nodiscard]] float getAlphaThreshold() const { return m_alphaThreshold; }

    // Off: every frame takes the plain way (a new mask from the stencil, no short
    // cuts for covering or empty stencils), which tests compare the fast way with.
    static void setShortcutsEnabled(bool on);

    void visit(DrawContext& ctx, const Affine& parentToWorld) override;
    void addDrawState(DrawState& state) const override;
    void onEnter() override;
    void onExit() override;

    ClippingNode() = default;
    ~ClippingNode() override;

private:
    RefPtr<Node> m_stencil;
    bool m_inverted = false;
    float m_alphaThreshold = 1;
    bool m_enteredStencil = false; // the stencil was started by us, not by its own parent

    // The last mask, kept while the stencil draws the same (see stencilSignature).
    cairo_surface_t* m_mask = nullptr;
    int m_maskX = 0, m_maskY = 0;
    uint64_t m_maskSignature = 0;
    bool m_maskValid = false;
    // The mask's runs of pixels it keeps out: row, first column, count; and the
    // target's pixels there while the children draw straight.
    std::vector<int> m_keptOut;
    std::vector<uint32_t> m_keptPixels;
};

} // namespace engine
