#pragma once
// Lengths of UTF-8 text for the rules that count characters.

#include <cstddef>
#include <string_view>

namespace engine {

// Code points in `text`; each byte of a broken sequence counts as one.
[[nodiscard]] size_t codePointCount(std::string_view text);
// Bytes in `text`.
[[nodiscard]] constexpr size_t byteLength(std::string_view text) { return text.size(); }

} // namespace engine
