#pragma once
// The content format of the line-pairs puzzles: an array of N items followed by
// the left and the right picture size. Item i (i < P = N / 2) pairs with item
// P + i; with an odd N the last item is never shown.

#include "games/puzzles/kit/content_error.h"

#include <string>
#include <vector>

namespace puzzles {

struct LinePairs {
    std::vector<std::string> left;  // P items
    std::vector<std::string> right; // P items, right[i] partners left[i]
    int leftSize = 0;               // S_L: a left picture is fitted into S_L x S_L
    int rightSize = 0;              // S_R
    [[nodiscard]] int pairs() const { return static_cast<int>(left.size()); }
};

// The array `key` of `root`. An array under two elements, a size that is no
// number, an item that is no text or more than `maxPairs` pairs is a content error.
[[nodiscard]] Checked<LinePairs> readLinePairs(const engine::Value& root, const std::string& file,
                                               const std::string& key, int maxPairs);
[[nodiscard]] Checked<LinePairs> loadLinePairs(const std::string& file, const std::string& key, int maxPairs);

} // namespace puzzles
