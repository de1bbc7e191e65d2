#pragma once
// Sprite: a picture (or a rectangle of one) drawn through the node's transform,
// tinted by the node colour (multiply) and faded by its opacity. The content size
// is the size of the shown rectangle; children sit in that content space.

#include "engine/render/resampled_image.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"

#include <string>

namespace engine {

class Sprite : public Node {
public:
    // A sprite showing picture `file` (see TextureCache::addImage for missing
    // names); an empty name gives an empty sprite. Never null.
    static Sprite* create(const std::string& file);
    // An empty sprite (0 x 0, draws nothing) until it is given a picture.
    static Sprite* create();
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithTexture(Texture* texture, const Rect& rect);

    bool init() override;
    bool initWithFile(const std::string& file);
    bool initWithTexture(Texture* texture, const Rect& rect);
    [[nodiscard]] const char* kind() const override { return "Sprite"; }

    // Replaces the picture by file name and takes its size; an empty or missing
    // name follows the cache's rules (empty sprite or placeholder), never the old picture.
    void setTexture(const std::string& file);
    // Shows all of `texture` (shared, retained) and takes its size; null empties the sprite.
    void setTexture(Texture* texture);
    // Shows `rect` of `texture` (texture pixels, origin top-left) and takes the rect's size.
    void setSpriteFrame(Texture* texture, const Rect& rect);
    // Shows `rect` of the current texture and takes its size; an empty rect shows nothing.
    void setTextureRect(const Rect& rect);
    [[nodiscard]] Texture* getTexture() const { return m_texture.get(); }
    [[nodiscard]] const Rect& getTextureRect() const { return m_rect; }
    // The picture file the sprite shows now ("" for an empty or made picture).
    [[nodiscard]] const std::string& getFileName() const { return m_fileName; }

    // Mirrors the picture about its vertical centre line (children are not mirrored).
    void setFlippedX(bool on) { m_flipX = on; }
    [[nodiscard]] bool isFlippedX() const { return m_flipX; }

    void draw(DrawContext& ctx, const Affine& nodeToWorld) override;
    void addDrawState(DrawState& state) const override;

    Sprite() = default;
    ~Sprite() override;

private:
    void showTexture(Texture* texture, const Rect& rect, const std::string& fileName);
    [[nodiscard]] cairo_surface_t* tintedSurface(Color3B tint);

    RefPtr<Texture> m_texture;
    Rect m_rect;
    std::string m_fileName;
    bool m_flipX = false;

    // The shown rectangle multiplied by the tint, rebuilt when either changes.
    cairo_surface_t* m_tinted = nullptr;
    Color3B m_tintedColor;
    Rect m_tintedRect;
    const Texture* m_tintedTexture = nullptr;
    uint64_t m_tintedGeneration = 0;

    ResampledImage m_resampled;
};

} // namespace engine
