#pragma once
// A picture kept already turned and scaled to the target's pixels, so a sprite
// whose size and angle stay put is copied each frame instead of resampled. It is
// made on the second frame with the same look and dropped when the look changes.
// Sub-pixel moves are rounded to whole pixels while it is in use. Of a picture
// larger than the target only the part on the target is kept.

#include "engine/base/types.h"

#include <cstdint>
#include <memory>

typedef struct _cairo_surface cairo_surface_t;

namespace engine {

class RenderContext;
class VisibleBlocks;

// What the picture shows; any change makes a new resampled copy.
struct ResampleKey {
    const void* source = nullptr;
    uint64_t generation = 0;
    Rect rect;
    Color3B tint;
    bool operator==(const ResampleKey&) const = default;
};

class ResampledImage {
public:
    ResampledImage();
    ~ResampledImage();
    ResampledImage(const ResampledImage&) = delete;
    ResampledImage& operator=(const ResampledImage&) = delete;

    // Paints `srcRect` of `src` through `textureToDevice` onto the context, from
    // the kept copy when the key and the turn/scale part are unchanged.
    void paint(RenderContext& rc, cairo_surface_t* src, const Rect& srcRect, const Affine& textureToDevice,
               uint8_t opacity, const ResampleKey& key);
    // Forgets the copy.
    void drop();
    [[nodiscard]] bool holdsCopy() const { return m_image != nullptr; }
    // The last paint took the coarse filter of a moving picture: once it stops,
    // the next paint looks different even though nothing moved.
    [[nodiscard]] bool paintedMoving() const { return m_paintedMoving; }

private:
    // Which parts of the picture are clear, for a turning one (kept while it shows the same pixels).
    const VisibleBlocks* clearPartsOf(cairo_surface_t* src, const ResampleKey& key);
    void forgetClearParts();

    cairo_surface_t* m_image = nullptr;
    ResampleKey m_key;
    double m_linear[4] = {1, 0, 0, 1};
    int m_offsetX = 0, m_offsetY = 0; // copy's top-left relative to the whole-pixel translation
    bool m_copyCut = false;                  // the copy holds only what was on the target
    double m_lastBaseX = 0, m_lastBaseY = 0; // last paint's whole-pixel translation
    int m_movedFrames = 0;             // frames in a row whose turn or scale changed
    bool m_paintedMoving = false;
    std::unique_ptr<VisibleBlocks> m_clearParts;
    cairo_surface_t* m_clearSurface = nullptr; // held while the map is kept
    ResampleKey m_clearKey;
};

} // namespace engine
