/*
 * Maps a rectangle's four corners and returns the upright box around them, since rotation or skew
 * can make any corner the extreme one; a 2 x 1 rectangle turned 90 degrees comes back 1 x 2.
 */
#include "engine/base/types.h"

#include <algorithm>

namespace engine {

Rect transformRect(const Rect& r, const Affine& t) {
    const Vec2 corners[4] = {t.apply(r.origin), t.apply({r.getMaxX(), r.getMinY()}),
                             t.apply({r.getMinX(), r.getMaxY()}), t.apply({r.getMaxX(), r.getMaxY()})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

} // namespace engine
