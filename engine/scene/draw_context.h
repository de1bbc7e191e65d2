#pragma once
// What a node may ask of the renderer while drawing. The render module supplies
// the real context (drawing into an RGBA buffer); nodes of other modules reach
// its full interface through it.

#include "engine/base/types.h"

namespace engine {

class DrawContext {
public:
    virtual ~DrawContext() = default;
    // Fills `rect` (in node space) through `nodeToWorld`.
    virtual void fillRect(const Affine& nodeToWorld, const Rect& rect, const Color4B& color) = 0;
};

} // namespace engine
