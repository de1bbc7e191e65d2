#pragma once
// The number games' own layout scale. Unlike the rest of the system, a window
// that is neither wider nor taller (a square) divides both axes by 1024.

#include "engine/base/types.h"

namespace number_kit {

struct NumberLayout {
    float sx = 1;
    float sy = 1;

    [[nodiscard]] static NumberLayout forWindow(engine::Size win) {
        if (!(win.width > 0) || !(win.height > 0)) return {};
        return {win.width / (win.width < win.height ? 768.0f : 1024.0f),
                win.height / (win.width > win.height ? 768.0f : 1024.0f)};
    }
    // The running window's scale.
    [[nodiscard]] static NumberLayout current();

    // A design point placed on this window.
    [[nodiscard]] engine::Vec2 at(float x, float y) const { return {x * sx, y * sy}; }
    // For nodes that take one uniform scale (pulses, hands, text).
    [[nodiscard]] float mean() const { return (sx + sy) / 2; }
};

} // namespace number_kit
