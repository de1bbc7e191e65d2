#pragma once
// A picture of a scene's scenery: at a design place, stretched by the layout's
// factors (x by the x factor, y by the y factor), added to `parent` at `z`.

#include "engine/base/types.h"

namespace engine {
class Node;
class Sprite;
} // namespace engine

struct LayoutScale;

namespace sorting {

engine::Sprite* stretchedPicture(const char* picture, engine::Node* parent, engine::Vec2 designAt, int z,
                                 const LayoutScale& s);

} // namespace sorting
