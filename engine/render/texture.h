#pragma once
// Texture: a decoded picture held as a cairo ARGB32 image (premultiplied alpha),
// shared by reference between the cache, sprites and render textures.

#include "engine/base/ref.h"
#include "engine/base/types.h"

#include <string>

typedef struct _cairo_surface cairo_surface_t;

namespace engine {

class Texture : public Ref {
public:
    // Decodes a PNG or JPEG file at `path`; null (logged) when it cannot be read.
    static Texture* createFromFile(const std::string& path, const std::string& key);
    // Adopts a cairo image surface (takes the caller's reference); null when the
    // surface is unusable.
    static Texture* createWithSurface(cairo_surface_t* surface, const std::string& key);
    // A blank transparent picture of `width` x `height` pixels.
    static Texture* createEmpty(int width, int height, const std::string& key = "");
    // The stand-in for a picture no search path holds: a framed box naming the file.
    static Texture* createPlaceholder(const std::string& name, Size size);

    [[nodiscard]] int getPixelsWide() const { return m_width; }
    [[nodiscard]] int getPixelsHigh() const { return m_height; }
    [[nodiscard]] Size getContentSize() const { return {static_cast<float>(m_width), static_cast<float>(m_height)}; }
    // The name it was loaded under (a file name, or "" for made pictures).
    [[nodiscard]] const std::string& getKey() const { return m_key; }
    [[nodiscard]] bool isPlaceholder() const { return m_placeholder; }
    // The image; never null for a live texture.
    [[nodiscard]] cairo_surface_t* surface() const { return m_surface; }
    // Straight-alpha colour of one pixel (origin top-left); transparent outside.
    [[nodiscard]] Color4B pixel(int x, int y) const;
    // Bumped whenever the pixels change (render textures), so cached tints refresh.
    [[nodiscard]] uint64_t generation() const { return m_generation; }
    // Every pixel fully opaque (worked out once per generation).
    [[nodiscard]] bool isOpaque() const;
    void markPixelsChanged();
    // Works out which rows are clear or opaque, kept with the surface for the
    // painting shortcuts (once per generation).
    void keepRows() const;
    // Drops the pixels for a fresh transparent picture of the same size (a
    // render texture whose surface failed).
    void replacePixels();

    Texture() = default;
    ~Texture() override;

private:
    cairo_surface_t* m_surface = nullptr;
    int m_width = 0;
    int m_height = 0;
    std::string m_key;
    bool m_placeholder = false;
    uint64_t m_generation = 0;
    mutable uint64_t m_opaqueGeneration = ~uint64_t{0};
    mutable bool m_opaque = false;
    mutable uint64_t m_rowsGeneration = ~uint64_t{0};
};

} // namespace engine
