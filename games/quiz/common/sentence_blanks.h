#pragma once
// The content format of the two drag-the-word sentence games: per key an array
// of elements, [0] the text with its gaps shown, [1] the blank count, [2] the
// font size, [3] the words on the cards, [4] the blanks' centres (x, y pairs),
// [5] the word number (from 1) that belongs in each blank and, for the sentence
// file only, [6] where the text starts.
//
// Every element and item read is checked: a missing key or element, a value of
// the wrong kind, a blank count outside 1..4, a word number outside the words or
// too few words gives no entry and a reason, so the scene can show itself
// without the exercise.

#include "engine/base/types.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Value;
}

namespace quiz {

// Which of the two files an entry comes from; they differ in the elements required,
// the cards and the drop areas.
enum class SentenceFile {
    Making, // "sentence_Making.plist": the text typed out letter by letter
    School, // "school_sentenceSpeling.plist": the classroom's board
};
inline constexpr const char* kSentenceMakingFile = "sentence_Making.plist";
inline constexpr const char* kSchoolSentenceFile = "school_sentenceSpeling.plist";

inline constexpr int kMaxBlanks = 4;
inline constexpr int kMaxRunKeys = 20;        // the room of a run's stored key list
inline constexpr int kMaxSentenceLetters = 600; // labels of one typed-out text
inline constexpr int kSchoolCards = 4;
inline constexpr int kMakingCardPlaces = 4;

struct SentenceEntry {
    std::string text;
    int blanks = 0;
    int fontSize = 0;
    std::vector<std::string> words;  // Making: every card; School: the four cards
    std::vector<engine::Vec2> places; // one design point per blank
    std::vector<int> expected;        // per blank, the word number from 1
    engine::Vec2 textStart;           // Making only
};
struct SentenceRead {
    std::optional<SentenceEntry> entry;
    std::string problem;
};
[[nodiscard]] SentenceRead readSentenceBlanks(const engine::Value& root, const std::string& key, SentenceFile file);

// A key beginning with the four capitals "WORD" gets the small drop areas.
[[nodiscard]] bool smallDropAreas(const std::string& key);
// The marker picture's scale (the classroom's is further multiplied by sx and sy).
[[nodiscard]] float markerScale(const std::string& key, SentenceFile file);
// The sentence game's card row: x of place `place` (from 0) for `words` cards.
[[nodiscard]] float cardPlaceX(int words, int place);

// The typed-out text's running x: label n starts at starts[n]; the next starts at
// the integer part of this start plus the letter's width.
template <class Width>
std::vector<float> letterStarts(const std::vector<std::string>& letters, float x0, Width width) {
    std::vector<float> starts;
    starts.reserve(letters.size());
    float x = x0;
    for (const std::string& l : letters) {
        starts.push_back(x);
        x = static_cast<float>(static_cast<long>(x + width(l)));
    }
    return starts;
}

} // namespace quiz
