#pragma once
// Where the gaps of a sentence text lie on the screen, measured with the fonts
// the two sentence scenes draw it in: the letter-by-letter text from its start
// point, or the one centred classroom label.

#include "engine/base/types.h"

#include <string>
#include <vector>

namespace quiz_content {

struct GapSpan {
    float left = 0, right = 0; // design x of the gap's first and past its last "_"
    float y = 0;               // the line's middle (the board's text only; the typed text's is its start y)
    [[nodiscard]] float centre() const { return (left + right) / 2; }
};

// The typed-out text: its width at `fontSize` and its gaps from x0.
struct TypedText {
    float width = 0;
    std::vector<GapSpan> gaps;
    int lines = 1;
};
[[nodiscard]] TypedText typedText(const std::string& text, int fontSize, float x0);

// The classroom's label centred at `centre`, wrapped at `wrap`: its width and its gaps.
[[nodiscard]] TypedText boardText(const std::string& text, int fontSize, engine::Vec2 centre, float wrap);

// The content size of a word as a scene drags it (the sentence game's TrueType copy,
// the classroom's system-font copy).
[[nodiscard]] engine::Size typedWordSize(const std::string& word, int fontSize);
[[nodiscard]] engine::Size boardWordSize(const std::string& word, int fontSize);

} // namespace quiz_content
