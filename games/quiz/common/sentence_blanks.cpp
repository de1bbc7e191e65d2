/*
 * Checks and unpacks one sentence entry, and supplies the sizes and places that depend on its key
 * or word count. readSentenceBlanks goes through the elements in file order; the small accessors
 * throw Bad at the first mismatch, and its catch turns that into `problem`, headed by the key. The
 * order matters, since the blank count and the words read early set the limits for the places and
 * word numbers read later.
 */
#include "games/quiz/common/sentence_blanks.h"

#include "engine/services/value/value.h"

#include <string>

using engine::Value;

namespace quiz {

namespace {

struct Bad {
    std::string why;
};

// Does not check `i` itself: the caller compares the entry's size with the required count first.
// `item` below does its own check, as the lengths of the inner arrays vary.
const Value& element(const Value& entry, size_t i) {
    const Value& e = entry.at(i);
    if (!e.isArray()) throw Bad{"element [" + std::to_string(i) + "] is not an array"};
    return e;
}

// `e` is the element's number and is used only in the error text.
const Value& item(const Value& element, size_t e, size_t i) {
    if (i >= element.size())
        throw Bad{"element [" + std::to_string(e) + "] has no item " + std::to_string(i)};
    return element.at(i);
}

int whole(const Value& element, size_t e, size_t i) {
    const Value& v = item(element, e, i);
    if (!v.isNumber()) throw Bad{"item " + std::to_string(i) + " of [" + std::to_string(e) + "] is not a number"};
    return v.asInt();
}

std::string text(const Value& element, size_t e, size_t i) {
    const Value& v = item(element, e, i);
    if (!v.isString()) throw Bad{"item " + std::to_string(i) + " of [" + std::to_string(e) + "] is not text"};
    return v.asString();
}

} // namespace

SentenceRead readSentenceBlanks(const Value& root, const std::string& key, SentenceFile file) {
    SentenceRead r;
    try {
        if (!root.isMap()) throw Bad{"the file holds no dictionary"};
        const Value* found = root.find(key);
        if (!found) throw Bad{"no entry"};
        if (!found->isArray()) throw Bad{"the entry is not an array"};
        const Value& entry = *found;
        // The seventh element is the text's start, which only the Making file has. Further
        // elements are ignored.
        const size_t required = file == SentenceFile::Making ? 7 : 6;
        if (entry.size() < required)
            throw Bad{std::to_string(entry.size()) + " elements, " + std::to_string(required) + " needed"};

        SentenceEntry s;
        s.text = text(element(entry, 0), 0, 0);
        s.blanks = whole(element(entry, 1), 1, 0);
        // This bound also limits the loop over places and word numbers further down.
        if (s.blanks < 1 || s.blanks > kMaxBlanks) throw Bad{std::to_string(s.blanks) + " blanks, 1 to 4 allowed"};
        s.fontSize = whole(element(entry, 2), 2, 0);
        if (s.fontSize < 1 || s.fontSize > 300) throw Bad{"font size " + std::to_string(s.fontSize)};

        const Value& words = element(entry, 3);
        const size_t least = file == SentenceFile::Making ? 1 : kSchoolCards;
        const size_t most = file == SentenceFile::Making ? kMakingCardPlaces : kSchoolCards;
        if (words.size() < least) throw Bad{std::to_string(words.size()) + " words, " + std::to_string(least) + " needed"};
        for (size_t i = 0; i < words.size() && i < most; ++i) s.words.push_back(text(words, 3, i));
        // Making accepts 1 to 4 words and refuses a fifth, as it would have no card place. School
        // needs four and silently drops the rest.
        if (words.size() > most && file == SentenceFile::Making)
            throw Bad{std::to_string(words.size()) + " words for " + std::to_string(most) + " card places"};

        const Value& places = element(entry, 4);
        const Value& belongs = element(entry, 5);
        for (int b = 0; b < s.blanks; ++b) {
            const auto i = static_cast<size_t>(b);
            // The places are a flat list of pairs: the second blank (b = 1) takes x from item 2
            // and y from item 3.
            s.places.push_back({static_cast<float>(whole(places, 4, 2 * i)), static_cast<float>(whole(places, 4, 2 * i + 1))});
            const int w = whole(belongs, 5, i);
            // Checked against the words kept, not those in the file: a School entry listing six
            // words cannot expect word 5. Each expected number w thus has its text at words[w -
            // 1].
            if (w < 1 || w > static_cast<int>(s.words.size()))
                throw Bad{"blank " + std::to_string(b + 1) + " takes word " + std::to_string(w) + " of " +
                          std::to_string(s.words.size())};
            s.expected.push_back(w);
        }
        if (file == SentenceFile::Making) {
            const Value& start = element(entry, 6);
            s.textStart = {static_cast<float>(whole(start, 6, 0)), static_cast<float>(whole(start, 6, 1))};
        }
        r.entry = std::move(s);
    } catch (const Bad& bad) {
        r.problem = "\"" + key + "\": " + bad.why;
    }
    return r;
}

// A key shorter than four characters compares unequal and gives false.
bool smallDropAreas(const std::string& key) { return key.compare(0, 4, "WORD") == 0; }

float markerScale(const std::string& key, SentenceFile file) {
    // The key decides before the file does, so a "WORD" key gets 0.45 in either game.
    if (smallDropAreas(key)) return 0.45f;
    return file == SentenceFile::Making ? 1.0f : 0.6f;
}

// Four words stand at 165, 395, 625 and 855; two stand at 395 and 625, the middle pair of those
// places.
float cardPlaceX(int words, int place) { return (words == 2 ? 395.0f : 165.0f) + 230.0f * static_cast<float>(place); }

} // namespace quiz
