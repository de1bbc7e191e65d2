#pragma once
// The picture names of each glyph set, shared by the scene and the picture
// generator so that both always agree.

#include <string>

struct GlyphPictureNames {
    const char* white = "";
    const char* dotted = "";
    const char* border = "";
};

// glyphKind 1 capitals, 2 small letters, 3 digits, 4 Hindi letters; null otherwise.
[[nodiscard]] const GlyphPictureNames* glyphPictureNames(int glyphKind);

// `pattern` (one %d) with `index`.
[[nodiscard]] std::string glyphPictureName(const char* pattern, int index);

// Pieces every glyph shares.
inline constexpr const char* kTracingDotPicture = "TracingDot.png";
inline constexpr const char* kHintHandPicture = "Brastel Hand.png";
inline constexpr const char* kBadgePicture = "playarea_number%d.png"; // 1 .. 14
inline constexpr int kBadgeCount = 14;
