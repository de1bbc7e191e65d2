/*
 * Maps a glyph kind to its row of printf patterns in a constant table, then fills a pattern with
 * an index to give a picture's file name.
 */
#include "tracing/letters/glyph_pictures.h"

#include <array>
#include <cstdio>

namespace {
// The names of the asset set, spelling included.
constexpr std::array<GlyphPictureNames, 4> kNames = {{
    {"PA_CaptialLetterWhite_%d.png", "PA_CaptialLetterdotted_%d.png", "PA_CaptialLetterBorder_%d.png"},
    {"PA_SmallLetterWhite_%d.png", "PA_SmallLetterdotted_%d.png", "PA_SmallLetterBorder_%d.png"},
    {"DigitWhite_%d.png", "Digitdotted_%d.png", "DigitBorder_%d.png"},
    {"Hindi_White_%d.png", "Hindi_Dotted_%d.png", "Hindi_Border_%d.png"},
}};
} // namespace

const GlyphPictureNames* glyphPictureNames(int glyphKind) {
    if (glyphKind < 1 || glyphKind > 4) return nullptr;
    // Kinds count from 1, rows from 0: kind 3 gives row 2, the digits. The row is static, so
    // callers never free it.
    return &kNames[static_cast<size_t>(glyphKind - 1)];
}

std::string glyphPictureName(const char* pattern, int index) {
    char buf[96];
    // Cuts any result beyond 95 characters; "DigitWhite_%d.png" with 7 gives "DigitWhite_7.png".
    std::snprintf(buf, sizeof buf, pattern, index);
    return buf;
}
