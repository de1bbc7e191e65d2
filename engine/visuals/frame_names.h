#pragma once
// Frame picture names from printf-style patterns ("Fish_%d.png", "Cap_%02d.png").
// Only integer conversions (%d, %i, %u with flags, width and precision) and "%%"
// are expanded; any other '%' sequence is kept as written, so an outside
// pattern can never read beyond its one number. A literal character before a
// conversion stays literal: "Fish_0%d.png" with 10 gives "Fish_010.png".

#include <string>
#include <vector>

namespace engine {

// The pattern with `number` in place of its integer conversions.
[[nodiscard]] std::string formatFrameName(const std::string& pattern, int number);
// The names for first, first + 1, ..., last (empty when last < first or the
// range is absurdly long).
[[nodiscard]] std::vector<std::string> frameNames(const std::string& pattern, int first, int last);

} // namespace engine
