#pragma once
// One content set of a spawning game: the items a spawn draws from, their text
// sizes and voices, and the scales of the items and the target board. Item i
// sits at index i (index 0 is empty); a set may fill more items than it draws
// from, so that some appear only as the target.

#include <iterator>
#include <string>
#include <vector>

namespace target_kit {

// Sets that several games hold item for item (their scales differ).
enum class StandardSet {
    CapitalLetters,     // "Alphabate_Capital_%d.png" 1..26, "Latter_A.ogg" ..
    SmallLetters,       // "Alphabate_Small_%d.png" 1..26, the same voices
    NumberPictures,     // "Number_%d.png" 1..10, "1.ogg" ..
    Hands,              // "FC_Number_Hand_%d.png" 1..10, "1.ogg" ..
    HindiVowelPictures, // "Hindi_alphabet_%d.png" 1..13, "hindi_vovel_%d.ogg" by number (10 included)
    NumbersAsText,      // "11" .. "100", "11.ogg" ..
    BodyParts,          // the thirteen body parts
};

struct ItemSet {
    int count = 0;         // spawns draw 1..count
    float itemScale = 0;   // before the layout scale; 0 where the set sets none
    float boardScale = 0;
    std::vector<std::string> names;
    std::vector<int> textSizes;
    std::vector<std::string> voices;

    // Item i's name, text size and voice; empty or 0 where nothing is filled.
    [[nodiscard]] const std::string& name(int i) const;
    [[nodiscard]] int textSize(int i) const;
    [[nodiscard]] const std::string& voice(int i) const;

    // Fills one of the standard sets with these scales.
    void fill(StandardSet set, float item, float board);
    // Room for items 1..filled (at least count), all empty.
    void start(int drawCount, float item, float board, int filled = 0);
    // Names or voices of items 1..filled from a pattern taking i + offset.
    void namesFrom(const char* pattern, int offset = 0);
    void voicesFrom(const char* pattern, int offset = 0);
    // "Latter_A.ogg" .. "Latter_Z.ogg" for items 1..26.
    void letterVoices();
    // Item i + 1 from entry i of a table of {text, size, voice} or {picture, voice}.
    template <class Table>
    void words(const Table& table) {
        for (size_t i = 0; i < std::size(table) && i + 1 < names.size(); ++i) {
            names[i + 1] = table[i].text;
            textSizes[i + 1] = table[i].size;
            voices[i + 1] = table[i].voice;
        }
    }
    template <class Table>
    void pictures(const Table& table) {
        for (size_t i = 0; i < std::size(table) && i + 1 < names.size(); ++i) {
            names[i + 1] = table[i].picture;
            voices[i + 1] = table[i].voice;
        }
    }
};

// A printf pattern with one number.
[[nodiscard]] std::string numbered(const char* pattern, int n);

struct TextItem {
    const char* text;
    int size;
    const char* voice;
};
struct NamedPicture {
    const char* picture;
    const char* voice;
};
// The thirteen body parts (eye .. skull) with their voices, as the balloon and football games show them.
[[nodiscard]] const std::vector<NamedPicture>& bodyParts();

} // namespace target_kit
