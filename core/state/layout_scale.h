#pragma once
// Design positions are for a 1024 x 768 window; on another window size x and y
// scale on their own. Start-up fixes the design size, so both are 1 in practice.

#include "engine/base/types.h"
#include "engine/scene/director.h"

struct LayoutScale {
    float sx = 1;
    float sy = 1;

    [[nodiscard]] static LayoutScale current() {
        const engine::Size win = engine::Director::getInstance()->getWinSize();
        if (win.width <= 0 || win.height <= 0) return {};
        const bool landscape = win.width >= win.height;
        return {win.width / (landscape ? 1024.0f : 768.0f), win.height / (landscape ? 768.0f : 1024.0f)};
    }
    // A design point placed on this window.
    [[nodiscard]] engine::Vec2 at(float x, float y) const { return {sx * x, sy * y}; }
    [[nodiscard]] float mean() const { return (sx + sy) / 2; }
};
