/*
 * Keeps the dot chains of three Latin letters as constants and finds them by letter index. Each
 * letter has an array of dots, one of stroke starts and one of badge places, and its table entry
 * ties them to the key. The data is fixed at compile time, so a lookup needs no setup and its
 * pointer stays good for the whole run.
 */
#include "tracing/letters/glyph_table.h"

// Latin letters by index: 1..26 capitals A..Z, 27..52 small letters a..z. Only
// the entries below have their chains yet; every other index has no glyph
// until its data lands.

namespace {

// capital E (index 5): last dot 54
constexpr GlyphPoint kDotsCAPITAL_E[] = {
    {426, 547}, {427, 532}, {425, 516}, {426, 499}, {426, 482}, {425, 466}, {426, 452}, {425, 437},
    {426, 421}, {426, 406}, {426, 388}, {426, 377}, {426, 360}, {425, 343}, {425, 329}, {425, 313},
    {425, 299}, {425, 286}, {425, 274}, {426, 259}, {425, 244}, {426, 228}, {427, 220}, {445, 548},
    {459, 548}, {474, 547}, {493, 547}, {509, 547}, {522, 547}, {535, 548}, {549, 547}, {565, 547},
    {580, 547}, {598, 548}, {459, 393}, {477, 391}, {492, 393}, {510, 393}, {530, 392}, {546, 392},
    {562, 393}, {580, 392}, {599, 392}, {454, 220}, {470, 220}, {482, 219}, {498, 221}, {515, 221},
    {531, 220}, {542, 220}, {554, 220}, {567, 220}, {581, 220}, {590, 221}, {598, 220},
};
// The strokes begin at dots 1, 23, 34 and 43, and the closing 54 is the last dot. Dot 23 at {445,
// 548}, for example, opens the top bar after the stem ends at dot 22.
constexpr int kStartsCAPITAL_E[] = {1, 23, 34, 43, 54};
constexpr GlyphPoint kBadgesCAPITAL_E[] = {{427, 547}, {452, 546}, {452, 392}, {452, 219}};

// small c (index 29): last dot 34
constexpr GlyphPoint kDotsSMALL_C[] = {
    {609, 521}, {596, 526}, {578, 530}, {562, 530}, {546, 530}, {531, 528}, {514, 524}, {498, 516},
    {480, 506}, {468, 498}, {454, 486}, {446, 472}, {436, 461}, {429, 446}, {423, 433}, {419, 415},
    {415, 397}, {416, 378}, {417, 357}, {419, 343}, {426, 330}, {434, 312}, {443, 296}, {453, 283},
    {466, 270}, {477, 262}, {491, 253}, {502, 250}, {516, 242}, {532, 238}, {551, 236}, {570, 237},
    {583, 239}, {598, 243}, {608, 248},
};
// One stroke from dot 1, then the last dot.
constexpr int kStartsSMALL_C[] = {1, 34};
constexpr GlyphPoint kBadgesSMALL_C[] = {{609, 521}};

// small i (index 35): last dot 17
constexpr GlyphPoint kDotsSMALL_I[] = {
    {512, 463}, {512, 448}, {512, 432}, {511, 415}, {512, 402}, {511, 387}, {512, 372}, {513, 356},
    {513, 342}, {512, 331}, {512, 319}, {512, 307}, {512, 288}, {513, 273}, {511, 258}, {512, 246},
    {512, 235}, {513, 532},
};
// The second stroke is the single dot 17 at {513, 532}, apart from the stem. It is also the last
// dot, hence 17 twice.
constexpr int kStartsSMALL_I[] = {1, 17, 17};
constexpr GlyphPoint kBadgesSMALL_I[] = {{514, 460}, {512, 534}};

// The index is stored because the list has gaps; a row's position says nothing about its letter.
struct IndexedGlyph {
    int index;
    GlyphEntry entry;
};

constexpr IndexedGlyph kLatin[] = {
    {5, {"CAPITAL_E", kDotsCAPITAL_E, kStartsCAPITAL_E, kBadgesCAPITAL_E}},
    {29, {"SMALL_C", kDotsSMALL_C, kStartsSMALL_C, kBadgesSMALL_C}},
    {35, {"SMALL_I", kDotsSMALL_I, kStartsSMALL_I, kBadgesSMALL_I}},
};

} // namespace

// Returns nullptr for an index that is not listed, 0 and negatives included, so callers must test
// the result.
const GlyphEntry* latinGlyph(int index) {
    for (const IndexedGlyph& g : kLatin)
        if (g.index == index) return &g.entry;
    return nullptr;
}
