/*
 * Holds one constant table of letters and voice files and hands out a reference to it.
 */
#include "games/target/common/hindi_letters.h"

namespace target_kit {

// Callers find a row by its index, so the order must stay: vowel n sits at n - 1 and consonant n
// at n + 12, which makes index 13 the first consonant. Some texts begin with another row's text,
// as row 11 begins with the letter of row 0, so a search must compare whole texts. The size is
// fixed: a row too many does not compile, but a missing one does and leaves a last entry with
// empty text and a null voice.
const std::array<HindiLetter, kHindiLetterCount>& hindiLetters() {
    // "ऊं" is the long U with the nasal sign; "अ:" ends in an ASCII colon, not the visarga.
    static constexpr std::array<HindiLetter, kHindiLetterCount> kLetters = {{
        {"\u0905", "hindi_vovel_1.ogg"},   {"\u0906", "hindi_vovel_2.ogg"},   {"\u0907", "hindi_vovel_3.ogg"},
        {"\u0908", "hindi_vovel_4.ogg"},   {"\u0909", "hindi_vovel_5.ogg"},   {"\u090A\u0902", "hindi_vovel_6.ogg"},
        {"\u090B", "hindi_vovel_7.ogg"},   {"\u090F", "hindi_vovel_8.ogg"},   {"\u0910", "hindi_vovel_9.ogg"},
        {"\u0913", "hindi_vovel_10.ogg"},  {"\u0914", "hindi_vovel_11.ogg"},  {"\u0905\u0902", "hindi_vovel_12.ogg"},
        {"\u0905:", ""},
        {"\u0915", "hindi_sound_1.ogg"},   {"\u0916", "hindi_sound_2.ogg"},   {"\u0917", "hindi_sound_3.ogg"},
        {"\u0918", "hindi_sound_4.ogg"},   {"\u091A", "hindi_sound_5.ogg"},   {"\u091B", "hindi_sound_6.ogg"},
        {"\u091C", "hindi_sound_7.ogg"},   {"\u091D", "hindi_sound_8.ogg"},   {"\u091F", "hindi_sound_9.ogg"},
        {"\u0920", "hindi_sound_10.ogg"},  {"\u0921", "hindi_sound_11.ogg"},  {"\u0922", "hindi_sound_12.ogg"},
        {"\u0923", "hindi_sound_13.ogg"},  {"\u0924", "hindi_sound_14.ogg"},  {"\u0925", "hindi_sound_15.ogg"},
        {"\u0926", "hindi_sound_16.ogg"},  {"\u0927", "hindi_sound_17.ogg"},  {"\u0928", "hindi_sound_18.ogg"},
        {"\u092A", "hindi_sound_19.ogg"},  {"\u092B", "hindi_sound_20.ogg"},  {"\u092C", "hindi_sound_21.ogg"},
        {"\u092D", "hindi_sound_22.ogg"},  {"\u092E", "hindi_sound_23.ogg"},  {"\u092F", "hindi_sound_24.ogg"},
        {"\u0930", "hindi_sound_25.ogg"},  {"\u0932", "hindi_sound_26.ogg"},  {"\u0935", "hindi_sound_27.ogg"},
        {"\u0936", "hindi_sound_28.ogg"},  {"\u0937", "hindi_sound_29.ogg"},  {"\u0938", "hindi_sound_30.ogg"},
        {"\u0939", "hindi_sound_31.ogg"},  {"\u0915\u094D\u0937", "hindi_sound_32.ogg"},
        {"\u0924\u094D\u0930", "hindi_sound_33.ogg"}, {"\u091C\u094D\u091E", "hindi_sound_34.ogg"},
        {"\u091E", "hindi_sound_35.ogg"},
    }};
    // The table is static, so the reference stays valid after the return.
    return kLetters;
}

} // namespace target_kit
