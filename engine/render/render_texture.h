#pragma once
// RenderTexture: an image buffer nodes can be drawn into (stamping), itself a node
// showing that image. The image covers (0, 0, width, height) of world space while
// drawing into it, y up; it is transparent when created.

#include "engine/render/texture.h"
#include "engine/scene/node.h"

#include <memory>
#include <string>

namespace engine {

class RenderContext;

class RenderTexture : public Node {
public:
    // A transparent image of `width` x `height` pixels (whole units).
    static RenderTexture* create(int width, int height);
    bool initWithSize(int width, int height);
    [[nodiscard]] const char* kind() const override { return "RenderTexture"; }

    // Starts drawing into the image, keeping what it holds.
    void begin();
    // Starts drawing after filling the image with the colour (components 0..1).
    void beginWithClear(float r, float g, float b, float a);
    // Draws `node` and its subtree into the image through its parent's world
    // transform (none when it is not in a tree). Outside begin/end it starts and
    // ends a drawing of its own.
    void visitNode(Node* node);
    // Finishes drawing; the node shows the new pixels.
    void end();
    // Fills the image with the colour at once.
    void clear(float r, float g, float b, float a);
    [[nodiscard]] bool isDrawing() const { return m_ctx != nullptr; }

    [[nodiscard]] Texture* getTexture() const { return m_texture.get(); }
    // Straight-alpha pixel (x, y) of the image, origin top-left.
    [[nodiscard]] Color4B pixel(int x, int y) const;
    // Writes the image as a PNG with alpha into `path`; false on failure.
    bool saveToFile(const std::string& path) const;

    void draw(DrawContext& ctx, const Affine& nodeToWorld) override;
    void addDrawState(DrawState& state) const override;

    RenderTexture();
    ~RenderTexture() override;

private:
    RefPtr<Texture> m_texture;
    std::unique_ptr<RenderContext> m_ctx;
};

} // namespace engine
