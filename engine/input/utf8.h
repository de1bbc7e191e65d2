#pragma once
// Code-point helpers for typed text (field limits count characters, not bytes).

#include <cstddef>
#include <string>
#include <vector>

namespace engine::utf8 {

// Number of code points; a stray continuation byte counts as one.
[[nodiscard]] size_t length(const std::string& text);
// The text split into code points (each a short UTF-8 string).
[[nodiscard]] std::vector<std::string> split(const std::string& text);
// The text without its last code point (empty stays empty).
[[nodiscard]] std::string dropLast(const std::string& text);
// The first `count` code points.
[[nodiscard]] std::string prefix(const std::string& text, size_t count);

} // namespace engine::utf8
