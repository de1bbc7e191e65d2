#pragma once
// Renderer: draws a scene (or any node subtree) into its frame buffer on the CPU,
// then the director's fade over it. The buffer shows the design space (the
// director's window size, y up) stretched to its pixels.

#include "engine/render/frame_buffer.h"
#include "engine/scene/draw_state.h"

#include <string>

namespace engine {

class Node;
class Scene;

class Renderer {
public:
    explicit Renderer(int width = 1024, int height = 768);

    // Clears the buffer, draws `scene` (the running scene when null) and the fade
    // overlay while a fade runs; returns the buffer.
    const FrameBuffer& renderScene(Scene* scene = nullptr);
    // What renderScene(scene) would draw now, without drawing: equal states
    // (DrawState::drawsLike) give equal pixels.
    [[nodiscard]] DrawState frameState(Scene* scene = nullptr) const;
    // Draws `node` and its subtree through its parent's world transform (none when
    // it has no parent), over the buffer or after clearing it.
    const FrameBuffer& renderNode(Node* node, bool clearFirst = true);

    [[nodiscard]] const FrameBuffer& frameBuffer() const { return m_buffer; }
    [[nodiscard]] Color4B pixel(int x, int y) const { return m_buffer.pixel(x, y); }
    bool savePNG(const std::string& path) const { return m_buffer.savePNG(path); }
    // Colour under everything (opaque black unless changed).
    void setClearColor(const Color4B& c) { m_clear = c; }
    [[nodiscard]] const Color4B& getClearColor() const { return m_clear; }

    // Alpha of the fade overlay at fade progress `p` (0..1): up to full at the
    // middle, back to none at the end.
    [[nodiscard]] static double fadeAlpha(double p);

private:
    void drawScene(Scene* scene);
    void drawFade();

    FrameBuffer m_buffer;
    Color4B m_clear{0, 0, 0, 255};
    // The last frame left the buffer failed: the next state never draws like the shown one.
    bool m_lastFrameFailed = false;
};

} // namespace engine
