#pragma once
// The renderer's drawing context: a cairo context on an RGBA target plus the map
// from the y-up design space to the target's top-left-origin pixels. Node kinds
// cast the DrawContext they are handed to this to reach cairo.

#include "engine/base/types.h"
#include "engine/scene/draw_context.h"

#include <vector>

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;
typedef struct _cairo_region cairo_region_t;

namespace engine {

class Node;
class VisibleBlocks;

class RenderContext : public DrawContext {
public:
    // Draws into `target` (an image surface of `pixelsWide` x `pixelsHigh`) whose
    // full extent shows the design-space rectangle (0, 0, viewSize).
    RenderContext(cairo_surface_t* target, Size viewSize);
    // Draws into `target` with an explicit map from design space to its pixels
    // (a window onto a larger picture: masks of part of the frame).
    RenderContext(cairo_surface_t* target, Size viewSize, const Affine& view);
    ~RenderContext() override;
    RenderContext(const RenderContext&) = delete;
    RenderContext& operator=(const RenderContext&) = delete;

    // The context a node is drawn with, or null when `ctx` is another kind.
    [[nodiscard]] static RenderContext* from(DrawContext& ctx) { return dynamic_cast<RenderContext*>(&ctx); }

    void fillRect(const Affine& nodeToWorld, const Rect& rect, const Color4B& color) override;

    // Paints `src` (pixels `srcRect`, origin top-left) onto the node's content
    // rectangle (0, 0, srcRect.size) in node space, y up; mirrored when flipX.
    void drawImage(const Affine& nodeToWorld, cairo_surface_t* src, const Rect& srcRect, uint8_t opacity,
                   bool flipX = false);
    // The map from the pixels of `srcRect` (texture pixels, y down) to target
    // pixels that drawImage uses.
    [[nodiscard]] Affine imageTransform(const Affine& nodeToWorld, const Rect& srcRect, bool flipX = false) const;
    // Paints `srcRect` of `src` through `textureToDevice` (see imageTransform).
    // `moving`: the picture turns or scales from frame to frame, where a sharper
    // filter than the nearest pixel is not seen; `clearParts` (made from `src`)
    // lets a turning one pass over its clear parts.
    void paintImage(cairo_surface_t* src, const Rect& srcRect, Affine textureToDevice, uint8_t opacity,
                    bool moving = false, const VisibleBlocks* clearParts = nullptr);
    // Paints an image whose pixel (0, 0) lies at node point `topLeft` (y up), one
    // pixel per node unit.
    void drawImageAt(const Affine& nodeToWorld, cairo_surface_t* src, Vec2 topLeft, uint8_t opacity);

    // From now on picture paints and fills are held and painted in order later,
    // so that what a later opaque picture or fill covers is not painted at all:
    // for a frame drawn whole, its clear included (clearTo). It lasts until
    // something draws through cairo() or reads target() (what is held is painted
    // first, and from then on everything is painted at once: whoever has cairo's
    // context may change its clip or group at any time) or the context ends.
    void holdPaints();
    // Off: every paint is made at once and whole (nothing held or left out under
    // later opaque ones, no picture copied in rows or through its opaque view),
    // which tests compare the fast way with. Turned pictures keep their own loops.
    static void setShortcutsEnabled(bool on);
    // Fills the whole target with `color` (the frame's clear); held like a paint.
    void clearTo(const Color4B& color);
    // Paints what is held.
    void flush();
    [[nodiscard]] bool holdsPaintOf(const cairo_surface_t* s) const;

    // Sets cairo's matrix to map node space to the target's pixels; false (and
    // the matrix left as it was) when that map is not drawable.
    bool setNodeMatrix(const Affine& nodeToWorld);
    // The full map from node space to target pixels.
    [[nodiscard]] Affine deviceTransform(const Affine& nodeToWorld) const;
    [[nodiscard]] cairo_t* cairo() {
        stopHolding();
        return m_cr;
    }
    [[nodiscard]] cairo_surface_t* target() {
        stopHolding();
        return m_target;
    }
    [[nodiscard]] bool drawsInto(const cairo_surface_t* s) const { return s == m_target; }
    [[nodiscard]] Size viewSize() const { return m_viewSize; }
    [[nodiscard]] int pixelsWide() const { return m_pixelsWide; }
    [[nodiscard]] int pixelsHigh() const { return m_pixelsHigh; }
    // Design space -> target pixels (y flipped).
    [[nodiscard]] const Affine& view() const { return m_view; }

private:
    // A paint or fill held for later (see holdPaints).
    struct Held {
        enum Kind : uint8_t { Clear, Fill, Picture } kind = Picture;
        cairo_surface_t* src = nullptr; // referenced while held
        Rect rect;                      // source pixels, or the fill's node-space rectangle
        Affine m;                       // to target pixels
        Color4B color;
        uint8_t opacity = 255;
        bool moving = false;
        bool exact = false;              // may be painted in whole-pixel parts with the same bytes
        bool hidden = false;             // later opaque ones cover all of box
        int box[4] = {0, 0, 0, 0};       // target pixels it may change
        cairo_region_t* shown = nullptr; // what later opaque ones leave of box; null: all of it
    };
    // What held paints share: cairo's state stays as it is while paints are held
    // (nobody else has the context).
    struct Batch {
        bool known = false;
        bool holds = false;    // paints can be held (plain OVER, no failure)
        bool covers = false;   // straight onto the target, so opaque ones cover what is below
        int clip[4] = {0, 0, 0, 0};
    };
    const Batch& batch();
    void stopHolding();
    void paintNow(cairo_surface_t* src, const Rect& srcRect, Affine m, uint8_t opacity, bool moving,
                  const VisibleBlocks* clearParts, const cairo_region_t* shown);
    void fillNow(const Affine& m, const Rect& rect, const Color4B& color, const cairo_region_t* shown);
    // Takes the target pixels in `boxes` (x0, y0, x1, y1 each) out of what held paints show.
    void cover(const std::vector<int>& boxes);
    void hold(Held h, const std::vector<int>& opaque);

    bool m_holding = false;
    std::vector<Held> m_held;
    Batch m_batch;
    cairo_surface_t* m_target = nullptr;
    cairo_t* m_cr = nullptr;
    Size m_viewSize;
    int m_pixelsWide = 0;
    int m_pixelsHigh = 0;
    Affine m_view;
};

} // namespace engine
