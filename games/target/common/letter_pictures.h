#pragma once
// Content several find-the-target games share word for word: three pictures of
// things that begin with each letter A..Z, and the voices of the ten colours.

#include <string>

namespace target_kit {

inline constexpr int kLetterCount = 26;
inline constexpr int kLetterVariants = 3;
inline constexpr int kColourCount = 10;

// The picture of `variant` (1..3) for `letter` (1 = A .. 26 = Z); "" outside.
[[nodiscard]] std::string letterPicture(int letter, int variant);

// The voice of colour `colour` (1 red .. 10 brown); "" outside.
[[nodiscard]] std::string colourVoice(int colour);

} // namespace target_kit
