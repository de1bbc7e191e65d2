/*
 * Splits a letter's points into parts, takes an arrow from the start of each and sizes a frame
 * around all the points; a key without points returns early with empty lists and zero sizes.
 */
#include "tracing/crayon/tools/small_layout.h"

#include "tracing/crayon/small_points.h"

#include <algorithm>
#include <cmath>

namespace crayon {

SmallLayout layOutSmall(const std::string& key) {
    SmallLayout l;
    l.key = key;
    const auto points = smallLetterPoints(key);
    if (points.empty()) return l;
    const auto breaks = smallLetterBreaks(key);
    l.ends.assign(breaks.begin(), breaks.end());
    l.ends.push_back(static_cast<int>(points.size()) - 1);
    int first = 0;
    for (int end : l.ends) {
        const SmallPoint a = points[static_cast<size_t>(first)];
        const SmallPoint b = points[static_cast<size_t>(std::min(first + 1, end))];
        // The minus sign turns atan2's anticlockwise angle clockwise: a step of (0, -10) gives 90.
        // In a part of one point both ends coincide, which gives 0.
        const double degrees = -std::atan2(double(b.y - a.y), double(b.x - a.x)) * 180.0 / 3.14159265358979323846;
        l.arrows.push_back({a.x, a.y, static_cast<int>(std::lround(degrees)), std::min(first + 1, end)});
        first = end + 1;
    }
    int minX = points[0].x, maxX = minX, minY = points[0].y, maxY = minY;
    for (const SmallPoint& p : points) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    const int margin = static_cast<int>(std::ceil(kSmallStroke / 2 + kSmallEdge)) + 2;
    l.centreX = (minX + maxX) / 2;
    l.centreY = (minY + maxY) / 2;
    // Integer halving can miss the middle, so the longer side counts: x from 10 to 21 gives centre
    // 15, sides 5 and 6, margin 30 and width 72.
    l.width = 2 * (std::max(l.centreX - minX, maxX - l.centreX) + margin);
    l.height = 2 * (std::max(l.centreY - minY, maxY - l.centreY) + margin);
    return l;
}

std::string smallLetterPicture(const std::string& key) { return "CrayonSmall_" + key + ".png"; }
std::string smallLetterSound(const std::string& key) { return "Small_" + key + ".ogg"; }

} // namespace crayon
