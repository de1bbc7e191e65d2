#pragma once
// How the capital crayon sheets are laid out from the letter-tracing chains: one
// part per stroke of a capital letter or a digit 1 .. 9, at most 30 guide dots
// spread along the strokes (every part ending on its stroke's last dot), and the
// design places of one picture canvas that the scene puts at (488, 425). The
// picture generator and the tests share it, so content and pictures agree.

#include "tracing/letters/glyph_table.h"

#include <string>
#include <vector>

namespace crayon {

inline constexpr int kCapitalMaxDots = 30;
inline constexpr int kCapitalMaxParts = 4;
// Every picture of a sheet is a canvas of this side centred on the glyph centre.
inline constexpr int kCapitalCanvas = 480;
inline constexpr float kCapitalPlaceX = 488, kCapitalPlaceY = 425;

// A guide dot lights when the pen's box (the 20 x 20 dot picture at 1.5) meets its own (the same at 2):
// both gaps between their centres at most 15 + 20 design units.
inline constexpr float kCapitalReach = 35;
// Room beyond the reach for a finger that wobbles or runs on as it lifts at a stroke's end.
inline constexpr float kCapitalLiftRoom = 10;

struct CapitalPart {
    int firstDot = 0; // chain dots of the stroke (dot 0, the start dot, belongs to part 1's picture)
    int lastDot = 0;
};

struct CapitalLayout {
    std::string key;    // "TRACE_1" .. "TRACE_9", "TRACE_A" .. "TRACE_Z"
    std::string symbol; // "1" .. "9", "A" .. "Z"
    const GlyphEntry* glyph = nullptr;
    std::vector<CapitalPart> parts;
    std::vector<int> guideChain; // the chain dot of each guide dot, in tracing order
    std::vector<int> ends;       // the guide dot ending each part
};

// The finger lights only a part's next dot, so once a part's last dot is lit the next part's first dot
// is the one the finger can light: where it does so on the way to the stroke's end, lifting there
// undoes the new part and costs a star. A part after the first starts on the first chain dot of its
// stroke beyond kCapitalReach + kCapitalLiftRoom of every place the finger passes from where the
// previous part's last dot can light to that stroke's end; the same holds where a stroke continues
// the previous one, so a clean trace may lift between the parts or go on.

// The first part (from 1) whose first guide dot lies within that reach of the previous part's end, or 0.
[[nodiscard]] int capitalStartTooClose(const CapitalLayout& l);

// The 35 sheets, digits first.
[[nodiscard]] std::vector<CapitalLayout> capitalLayouts();
[[nodiscard]] CapitalLayout layOutCapital(const std::string& symbol, const GlyphEntry& glyph);

// Design place (the scene's units) of a chain point.
[[nodiscard]] float designX(GlyphPoint p);
[[nodiscard]] float designY(GlyphPoint p);

// The picture names of a sheet.
[[nodiscard]] std::string capitalLetterPicture(const std::string& symbol);
[[nodiscard]] std::string capitalFillPicture(const std::string& symbol, int part);  // part from 1
[[nodiscard]] std::string capitalArrowPicture(const std::string& symbol, int part); // part from 1

} // namespace crayon
