#pragma once
// The Hindi letters as the find-the-target games show and voice them: the 13
// vowels (0..12) and then the 35 consonants (13..47), the conjuncts as three
// code points. Vowel n speaks "hindi_vovel_<n>.ogg" and consonant n
// "hindi_sound_<n>.ogg", by their places from 1; "अ:" (12) speaks nothing.

#include <array>
#include <string_view>

namespace target_kit {

struct HindiLetter {
    std::string_view text;
    const char* voice;
};

inline constexpr int kHindiVowelCount = 13;
inline constexpr int kHindiLetterCount = 48;

[[nodiscard]] const std::array<HindiLetter, kHindiLetterCount>& hindiLetters();

} // namespace target_kit
