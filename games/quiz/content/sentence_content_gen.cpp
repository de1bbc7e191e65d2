// Writes "sentence_Making.plist" and "school_sentenceSpeling.plist" into the
// folder given as the only argument (which already holds the stand-in fonts),
// from the sentence table: each text measured in the font its scene draws it
// in, at the largest size that fits, with a drop place on every gap.

#include "games/quiz/content/sentence_layout.h"
#include "games/quiz/content/sentence_table.h"

#include "engine/services/files/file_utils.h"
#include "engine/services/plist/plist_file.h"
#include "engine/services/value/value.h"

#include <cstdio>
#include <iterator>
#include <string>

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;
using namespace quiz_content;

namespace {

// The sentence game's text fills at most the board's width, centred on it, at the line's height.
constexpr int kTypedSizes[] = {70, 64, 60, 56, 52, 48, 44, 40, 36};
constexpr float kTypedWidth = 860, kTypedCentre = 512, kTypedY = 330;
// The classroom's text stays on one line of the board's 500 points where it can.
constexpr int kBoardSizes[] = {50, 46, 42, 38, 34, 30};
constexpr float kBoardWidth = 480, kBoardWrap = 500;
constexpr engine::Vec2 kBoardCentre{515, 450};

Value one(Value v) { return Value(ValueVector{std::move(v)}); }

ValueVector ints(const std::vector<int>& values) {
    ValueVector out;
    for (int v : values) out.emplace_back(v);
    return out;
}

// The entry as the scenes read it, or a null value (and a message) when a text does not fit.
Value entryOf(const SentenceRow& row, bool typed) {
    int size = 0;
    TypedText layout;
    for (int s : typed ? std::vector<int>(std::begin(kTypedSizes), std::end(kTypedSizes))
                       : std::vector<int>(std::begin(kBoardSizes), std::end(kBoardSizes))) {
        layout = typed ? typedText(row.text, s, 0) : boardText(row.text, s, kBoardCentre, kBoardWrap);
        size = s;
        if (layout.lines == 1 && layout.width <= (typed ? kTypedWidth : kBoardWidth)) break;
    }
    float x0 = 0;
    if (typed) {
        x0 = static_cast<float>(static_cast<long>(kTypedCentre - layout.width / 2));
        layout = typedText(row.text, size, x0);
    }
    if (layout.gaps.size() != row.answers.size()) {
        std::fprintf(stderr, "%s: %zu gaps for %zu answers\n", row.key.c_str(), layout.gaps.size(), row.answers.size());
        return Value();
    }
    std::vector<int> places;
    for (const GapSpan& g : layout.gaps) {
        places.push_back(static_cast<int>(g.centre() + 0.5f));
        places.push_back(static_cast<int>((typed ? kTypedY : g.y) + 0.5f));
    }
    ValueVector words;
    for (const std::string& w : row.words) words.emplace_back(w);
    ValueVector e = {one(Value(row.text)), one(Value(static_cast<int>(row.answers.size()))), one(Value(size)),
                     Value(std::move(words)), Value(ints(places)), Value(ints(row.answers))};
    if (typed) e.emplace_back(ints({static_cast<int>(x0), static_cast<int>(kTypedY)}));
    return Value(std::move(e));
}

bool write(const std::vector<SentenceRow>& rows, bool typed, const std::string& path) {
    ValueMap root;
    for (const SentenceRow& row : rows) {
        Value e = entryOf(row, typed);
        if (e.isNull()) return false;
        root.set(row.key, std::move(e));
    }
    return engine::writePlist(Value(std::move(root)), path);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: sentence_content_gen <asset folder>\n");
        return 2;
    }
    const std::string out = argv[1];
    engine::FileUtils::getInstance().setSearchPaths({out});
    if (!write(sentenceMakingRows(), true, out + "/sentence_Making.plist") ||
        !write(schoolSentenceRows(), false, out + "/school_sentenceSpeling.plist")) {
        std::fprintf(stderr, "sentence_content_gen: the sentence files could not be written\n");
        return 1;
    }
    return 0;
}
