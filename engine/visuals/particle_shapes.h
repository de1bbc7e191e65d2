#pragma once
// The built-in particle pictures: white shapes on transparent, made once with
// cairo and kept for the life of the process. Their alpha is the particle's
// shape; the particle's colour fills it.

#include "engine/visuals/particle_config.h"

typedef struct _cairo_surface cairo_surface_t;

namespace engine {

// Side of every built-in shape picture, in pixels.
inline constexpr int kParticleShapePixels = 64;

// The shared picture for `shape`; never null (borrowed, do not destroy).
[[nodiscard]] cairo_surface_t* particleShapeSurface(ParticleShape shape);

} // namespace engine
