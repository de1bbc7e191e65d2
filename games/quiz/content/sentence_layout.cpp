/*
 * Finds where the underscore gaps of a sentence fall on screen, for text drawn letter by letter
 * and for a single wrapped label. Both routes split the text into letters and let gapRuns find the
 * gaps; typedText then takes positions from the letter starts, boardText from the label's letter
 * rectangles. The word-size functions measure with the same font.
 */
#include "games/quiz/content/sentence_layout.h"

#include "games/quiz/common/sentence_blanks.h"

#include "engine/input/utf8.h"
#include "engine/render/label.h"

#include <utility>

namespace quiz_content {

namespace {
constexpr const char* kFont = "arial.ttf";

float measure(const engine::Label* l) { return l->getContentSize().width; }
float ttfWidth(const std::string& s, int size) {
    return measure(engine::Label::createWithTTF(s, kFont, static_cast<float>(size)));
}

// The runs of "_" among the code points: first and past-last index of each.
std::vector<std::pair<size_t, size_t>> gapRuns(const std::vector<std::string>& letters) {
    std::vector<std::pair<size_t, size_t>> runs;
    for (size_t i = 0; i < letters.size();) {
        if (letters[i] != "_") {
            ++i;
            continue;
        }
        size_t j = i;
        while (j < letters.size() && letters[j] == "_") ++j;
        // A run of any length is one gap: "a __ b" gives the single pair (2, 4).
        runs.emplace_back(i, j);
        i = j;
    }
    return runs;
}
} // namespace

TypedText typedText(const std::string& text, int fontSize, float x0) {
    const std::vector<std::string> letters = engine::utf8::split(text);
    const std::vector<float> starts =
        quiz::letterStarts(letters, x0, [&](const std::string& l) { return ttfWidth(l, fontSize); });
    // The right edge of the last letter, cut to a whole number. Empty text takes x0 instead, as
    // there is no last letter to measure.
    const float end = letters.empty() ? x0 : static_cast<float>(static_cast<long>(starts.back() + ttfWidth(letters.back(), fontSize)));
    TypedText out{end - x0, {}, 1};
    // A gap ends where the next letter starts, or at the text's end when nothing follows.
    for (const auto& [first, past] : gapRuns(letters))
        out.gaps.push_back({starts[first], past < starts.size() ? starts[past] : end});
    return out;
}

TypedText boardText(const std::string& text, int fontSize, engine::Vec2 centre, float wrap) {
    engine::Label* l = engine::Label::createWithSystemFont(text, kFont, static_cast<float>(fontSize));
    // The wrap width must be set before measuring, since line breaks change the size and the
    // letter rectangles.
    l->setMaxLineWidth(wrap);
    l->setAlignment(engine::TextHAlignment::CENTER);
    const engine::Size size = l->getContentSize();
    const engine::Vec2 origin{centre.x - size.width / 2, centre.y - size.height / 2};
    const std::vector<std::string> letters = engine::utf8::split(text);
    TypedText out{size.width, {}, l->getLineCount()};
    for (const auto& [first, past] : gapRuns(letters)) {
        const engine::Rect a = l->getLetterRect(first), b = l->getLetterRect(past - 1);
        out.gaps.push_back({origin.x + a.getMinX(), origin.x + b.getMaxX(), origin.y + a.getMidY()});
    }
    return out;
}

engine::Size typedWordSize(const std::string& word, int fontSize) {
    engine::Label* l = engine::Label::createWithTTF(word, kFont, static_cast<float>(fontSize));
    return l->getContentSize();
}

engine::Size boardWordSize(const std::string& word, int fontSize) {
    engine::Label* l = engine::Label::createWithSystemFont(word, kFont, static_cast<float>(fontSize));
    return l->getContentSize();
}

} // namespace quiz_content
