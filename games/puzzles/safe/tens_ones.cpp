/*
 * Lays out counted pictures by walking a cursor: countedPlaces stores the cursor as the next
 * picture, steps it right, then lets the helper for the whole count move it at the end of a row or
 * block. Helpers look back at pictures already placed, so each point must be stored before its
 * helper runs.
 */
#include "games/puzzles/safe/tens_ones.h"

namespace puzzles {

namespace {

struct Point {
    int x = 0, y = 0;
};

// The next start after picture n, for counts 11 to 20 (two blocks of ten side by side).
void upToTwenty(int n, const std::vector<Point>& p, const CountLayout& t, Point& at) {
    if (n % 5 == 0 && n != 15) at = {t[0], at.y - t[5]};
    if (n == 15) at = {p[11].x, t[1] - t[5]};
    // Must come last: at 10 it replaces the row wrap just set. With start (100, 600) and x step
    // 50, picture 5 is at x 300 and picture 11 starts at (400, 600).
    if (n % 10 == 0) at = {p[5].x + 2 * t[4], t[1]};
}

// Counts 21 to 40: four blocks of ten in two block rows.
void upToForty(int n, const std::vector<Point>& p, const CountLayout& t, Point& at) {
    if (n % 5 == 0 && n != 15 && n != 35) at = {t[0], at.y - t[5]};
    if (n == 15) at = {p[11].x, t[1] - t[5]};
    if (n == 35) at = {p[31].x, p[31].y - t[5]};
    if (n % 10 != 0) return;
    if (n == 20) at = {p[1].x, p[1].y - 2 * t[5] - 30};
    else if (n == 30) at = {p[5].x + 2 * t[4], p[1].y - 2 * t[5] - 30};
    else at = {p[5].x + 2 * t[4], t[1]};
}

// Counts 41 to 100: three blocks to a block row, then two.
void upToHundred(int n, const std::vector<Point>& p, const CountLayout& t, Point& at) {
    // One and a half steps in whole units, rounded down: step 45 gives 45 + 22 = 67.
    const int gap = t[4] + t[4] / 2;
    if (n % 5 == 0) {
        if (n == 15) at = {p[11].x, t[1] - t[5]};
        else if (n == 25) at = {p[21].x, t[1] - t[5]};
        else if (n >= 45 && n <= 95 && n % 10 == 5) at = {p[n - 4].x, p[n - 4].y - t[5]};
        else at = {t[0], at.y - t[5]};
    }
    if (n % 10 != 0) return;
    switch (n) {
    case 10: at = {p[5].x + gap, t[1]}; break;
    case 20: at = {p[15].x + gap, t[1]}; break;
    case 30: at = {p[1].x, p[1].y - 2 * t[5] - 30}; break;
    case 40: at = {p[35].x + gap, p[35].y}; break;
    case 50: at = {p[45].x + gap, p[45].y}; break;
    // Picture 36 opens the lower row of the second block row, so 61 starts below it.
    case 60: at = {p[1].x, p[36].y - t[5] - 20}; break;
    case 70: at = {p[65].x + gap, p[65].y}; break;
    case 80: at = {p[1].x, p[66].y - t[5] - 20}; break;
    case 90: at = {p[85].x + gap, p[85].y}; break;
    default: break;
    }
}

} // namespace

int countLayoutKey(int n) {
    if (n >= 6 && n <= 10) return 6;
    if (n >= 11 && n <= 20) return 7;
    if (n >= 21 && n <= 40) return 8;
    return 9;
}

std::vector<engine::Vec2> countedPlaces(int n, const CountLayout& t) {
    std::vector<Point> p(1); // p[k] is picture k
    Point at{t[0], t[1]};
    for (int k = 1; k <= n && k <= 100; ++k) {
        p.push_back(at);
        at.x += t[4];
        // The total n picks the branch, so picture 5 may be followed differently in different
        // counts.
        if (n >= 11 && n <= 20) upToTwenty(k, p, t, at);
        else if (n >= 21 && n <= 40) upToForty(k, p, t, at);
        else if (n >= 41) upToHundred(k, p, t, at);
        else if (t[3] >= 3 && k >= 3 && k % t[3] == 0) at = {t[0], at.y - t[5]};
    }
    std::vector<engine::Vec2> out;
    for (size_t k = 1; k < p.size(); ++k) out.emplace_back(static_cast<float>(p[k].x), static_cast<float>(p[k].y));
    return out;
}

} // namespace puzzles
