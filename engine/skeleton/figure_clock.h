#pragma once
// Advances every running figure once per frame, in the director's skeleton
// phase, by the frame's ticks.

#include "engine/base/ticks.h"

namespace engine {

class Figure;

class FigureClock {
public:
    // Registers the frame phase with the director (idempotent).
    static void install();
    static void attach(Figure* figure);
    static void detach(Figure* figure);
    // One frame for every attached figure (the phase hook).
    static void tick(Ticks dt);
    [[nodiscard]] static size_t attachedCount();
};

} // namespace engine
