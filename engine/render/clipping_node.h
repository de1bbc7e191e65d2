#pragma once
// ClippingNode: draws its children only where its stencil drew (or only where it
// did not, when inverted). The stencil is any node, drawn in the clipping node's
// space into an alpha mask; it is retained but is not a child, and it may also
// sit elsewhere in the tree.

#include "engine/scene/node.h"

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

    void visit(DrawContext& ctx, const Affine& parentToWorld) override;
    void onEnter() override;
    void onExit() override;

private:
    RefPtr<Node> m_stencil;
    bool m_inverted = false;
    float m_alphaThreshold = 1;
    bool m_enteredStencil = false; // the stencil was started by us, not by its own parent
};

} // namespace engine
