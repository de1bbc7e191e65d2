/*
 * Splits a letter key into its kind, character number and vertical offset, and maps Hindi letters
 * to indexes and back. The key's prefix chooses how the rest is read: by character code for Latin,
 * as decimal digits for numbers, by table search for Hindi. Unusable input raises no error; the
 * lookups answer with 0, an empty view or the first background.
 */
#include "tracing/letters/letter_keys.h"

#include "engine/base/log.h"

#include <array>
#include <charconv>

namespace {

// Row n is index n + 1. The conjuncts are letter, virama, letter; row 46 is
// "अ" with an ASCII colon, not the visarga. The 47 rows of the letter table, then
// श्र (48), which the worksheets trace after them.
constexpr std::array<std::string_view, 48> kHindiLetters = {
    "क", "ख", "ग", "घ", "च", "छ", "ज", "झ", "ट", "ठ",
    "ड", "ढ", "ण", "त", "थ", "द", "ध", "न", "प", "फ",
    "ब", "भ", "म", "य", "र", "ल", "व", "श", "ष", "स",
    "ह", "क्ष", "ज्ञ", "अ", "आ", "इ", "ई", "उ", "ऊ", "ऋ",
    "ए", "ऐ", "ओ", "औ", "अं", "अ:", "त्र", "श्र",
};

constexpr std::array<const char*, 4> kBackgrounds = {
    "Letter_Tracing_BG.png", "Identify_Color_BG.png", "A_BG.png", "tracing_three_line_bg.jpg"};

constexpr int kCapitalLift = 83;   // capitals stand higher on the sheet
constexpr int kCapitalALift = 88;
constexpr int kLargestNumber = 90;

bool startsWith(const std::string& s, std::string_view prefix) { return s.compare(0, prefix.size(), prefix) == 0; }

// The base turns a capital's code into a letter index: 64 gives 1 to 26 and 38 gives 27 to 52. So
// "E" after CAPITAL_ is 69 - 64 = 5, and "C" after SMALL_ is 67 - 38 = 29.
void parseLatin(LetterKey& k, int kind, int codeBase) {
    k.glyphKind = kind;
    engine::log("find Result  %lu", 0ul);
    // Only the first byte counts. The cast keeps bytes above 127 from turning negative, and an
    // empty rest gives 0, which is outside A to Z.
    const int code = k.rest.empty() ? 0 : static_cast<unsigned char>(k.rest[0]);
    engine::log("new String %d", code);
    // Small letters are keyed by capitals too.
    if (code >= 'A' && code <= 'Z') k.character = code - codeBase;
    if (kind == 1) k.offsetY = k.character == 1 ? kCapitalALift : kCapitalLift;
    engine::log("whichCharacter -> %d", k.character);
}

void parseNumber(LetterKey& k) {
    k.glyphKind = 3;
    engine::log("find Result  %lu", 0ul);
    engine::log("new String %s", k.rest.c_str());
    int n = 0;
    const char* end = k.rest.data() + k.rest.size();
    const auto [ptr, ec] = std::from_chars(k.rest.data(), end, n);
    // Empty text, a value too large for int and anything outside 1 to 90 all become 0. Reading
    // stops at the first non-digit, so "12x" counts as 12.
    if (ec != std::errc() || ptr == k.rest.data() || n < 1 || n > kLargestNumber) n = 0;
    engine::log("Before whichCharacter -> %d", n);
    k.character = n;
    k.isTwoDigit = n >= 10;
    engine::log("whichCharacter -> %d", k.character);
}

} // namespace

LetterKey parseLetterKey(const std::string& key) {
    LetterKey k;
    struct Prefix {
        std::string_view text;
        int kind;
    };
    static constexpr std::array<Prefix, 4> kPrefixes = {{
        {"CAPITAL_", 1}, {"SMALL_", 2}, {"NUMBER_", 3}, {"HINDI_", 4}}};
    // No prefix begins another, so at most one can match and their order is free. A key without a
    // match returns with its fields as constructed.
    for (const Prefix& p : kPrefixes) {
        if (!startsWith(key, p.text)) continue;
        // Must be set before the switch, since the parsers read the rest from k.
        k.rest = key.substr(p.text.size());
        switch (p.kind) {
        case 1: parseLatin(k, 1, 64); break;
        case 2: parseLatin(k, 2, 38); break;
        case 3: parseNumber(k); break;
        default:
            k.glyphKind = 4;
            engine::log("new String %s", k.rest.c_str());
            k.character = hindiLetterIndex(k.rest);
            engine::log("whichCharacter -> %d", k.character);
            break;
        }
        return k;
    }
    return k;
}

// Compares bytes, so a letter must be encoded exactly as in the table. Indexes start at 1, which
// leaves 0 free for "not found".
int hindiLetterIndex(std::string_view letter) {
    for (size_t i = 0; i < kHindiLetters.size(); ++i)
        if (kHindiLetters[i] == letter) return static_cast<int>(i) + 1;
    return 0;
}

// The inverse of hindiLetterIndex. The view points into constant data and does not expire.
std::string_view hindiLetter(int index) {
    if (index < 1 || index > static_cast<int>(kHindiLetters.size())) return {};
    return kHindiLetters[static_cast<size_t>(index - 1)];
}

// Numbers outside 1 to 4 fall back to the first picture, so the result is never null.
const char* tracingBackground(int bgType) {
    if (bgType < 1 || bgType > 4) bgType = 1;
    return kBackgrounds[static_cast<size_t>(bgType - 1)];
}
