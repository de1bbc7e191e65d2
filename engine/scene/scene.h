#pragma once
// Scene: the root of what is on screen; exactly one runs at a time. Layer: the
// base of every screen and game; window-sized, placed by its lower-left corner,
// scaled and turned about its centre.

#include "engine/scene/node.h"

namespace engine {

class Scene : public Node {
public:
    ENGINE_CREATE_FUNC(Scene)
    bool init() override;
    [[nodiscard]] const char* kind() const override { return "Scene"; }
};

class Layer : public Node {
public:
    ENGINE_CREATE_FUNC(Layer)
    bool init() override;
    [[nodiscard]] const char* kind() const override { return "Layer"; }

    // On: key releases reach onKeyReleased through a listener owned by the layer,
    // registered when the flag is switched on (its sequence orders ties).
    void setKeyboardEnabled(bool on);
    [[nodiscard]] bool isKeyboardEnabled() const { return m_keyboardEnabled; }
    [[nodiscard]] uint64_t keyboardSequence() const { return m_keyboardSeq; }
    virtual void onKeyReleased(int keyCode) {}

private:
    bool m_keyboardEnabled = false;
    uint64_t m_keyboardSeq = 0;
};

// A solid rectangle of one colour (window-sized by default).
class LayerColor : public Layer {
public:
    static LayerColor* create(const Color4B& color);
    bool init() override { return Layer::init(); }
    bool initWithColor(const Color4B& color);
    [[nodiscard]] const char* kind() const override { return "LayerColor"; }
    [[nodiscard]] const Color4B& getFillColor() const { return m_fill; }
    void draw(DrawContext& ctx, const Affine& nodeToWorld) override;
    void addDrawState(DrawState& state) const override;

private:
    Color4B m_fill;
};

// Sequence numbers shared by every listener kind, so ties between listeners of
// different kinds keep registration order.
uint64_t nextListenerSequence();

} // namespace engine
