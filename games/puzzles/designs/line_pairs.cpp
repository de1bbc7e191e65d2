/*
 * Turns one content array into two parallel lists of items and two picture sizes. Both public
 * readers end in readPairs, one with a root already in memory and one after opening the file, and
 * a failure noted in the lookup is returned in place of the pairs.
 */
#include "games/puzzles/designs/line_pairs.h"

namespace puzzles {

using engine::Value;

namespace {

Checked<LinePairs> readPairs(ContentLookup& look, const Value* root, int maxPairs) {
    const Value* items = look.array(look.entry(root), "the entry");
    if (items && items->size() < 2) look.fail("the entry has fewer than two elements");
    if (look.failed()) return look.error();
    // The check above keeps this unsigned subtraction from wrapping. Seven elements give n = 5 and
    // p = 2: items 0 and 1 go left, 2 and 3 go right, item 4 is skipped, and elements 5 and 6 are
    // the sizes.
    const size_t n = items->size() - 2;
    LinePairs out;
    if (std::optional<int> s = look.integer(&items->at(n), "element " + std::to_string(n))) out.leftSize = *s;
    if (std::optional<int> s = look.integer(&items->at(n + 1), "element " + std::to_string(n + 1))) out.rightSize = *s;
    const size_t p = n / 2;
    if (static_cast<int>(p) > maxPairs)
        look.fail(std::to_string(p) + " pairs, more than " + std::to_string(maxPairs));
    for (size_t i = 0; i < 2 * p && !look.failed(); ++i) {
        std::optional<std::string> item = look.text(&items->at(i), "element " + std::to_string(i));
        if (item) (i < p ? out.left : out.right).push_back(*item);
    }
    if (look.failed()) return look.error();
    return out;
}

} // namespace

Checked<LinePairs> readLinePairs(const Value& root, const std::string& file, const std::string& key, int maxPairs) {
    ContentLookup look(file, key);
    return readPairs(look, &root, maxPairs);
}

Checked<LinePairs> loadLinePairs(const std::string& file, const std::string& key, int maxPairs) {
    ContentLookup look(file, key);
    const Value* root = look.openFile();
    return readPairs(look, root, maxPairs);
}

} // namespace puzzles
