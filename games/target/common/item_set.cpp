/*
 * Fills and reads parallel lists of names, text sizes and voices that share one index. start sizes
 * the lists and must come first, since the filling methods run only up to the size they find; fill
 * does this for the standard sets.
 */
#include "games/target/common/item_set.h"

#include <cstdio>

namespace target_kit {
namespace {

const std::string kNone;

// Index 0, negative and too large indexes give none instead of failing. none is returned by
// reference, so name and voice pass the lasting kNone, while textSize copies its 0 at once.
template <class T>
const T& at(const std::vector<T>& table, int i, const T& none) {
    return i >= 1 && static_cast<size_t>(i) < table.size() ? table[static_cast<size_t>(i)] : none;
}

} // namespace

const std::string& ItemSet::name(int i) const { return at(names, i, kNone); }
int ItemSet::textSize(int i) const { return at(textSizes, i, 0); }
const std::string& ItemSet::voice(int i) const { return at(voices, i, kNone); }

void ItemSet::start(int drawCount, float item, float board, int filled) {
    count = drawCount;
    itemScale = item;
    boardScale = board;
    // One row more than the larger count, because index 0 is unused: 26 draws with 30 filled give
    // 31 rows.
    const size_t rows = static_cast<size_t>(filled > drawCount ? filled : drawCount) + 1;
    names.assign(rows, "");
    textSizes.assign(rows, 0);
    voices.assign(rows, "");
}

void ItemSet::fill(StandardSet set, float item, float board) {
    switch (set) {
    case StandardSet::CapitalLetters:
    case StandardSet::SmallLetters:
        start(26, item, board);
        namesFrom(set == StandardSet::CapitalLetters ? "Alphabate_Capital_%d.png" : "Alphabate_Small_%d.png");
        letterVoices();
        break;
    case StandardSet::NumberPictures:
    case StandardSet::Hands:
        start(10, item, board);
        namesFrom(set == StandardSet::NumberPictures ? "Number_%d.png" : "FC_Number_Hand_%d.png");
        voicesFrom("%d.ogg");
        break;
    case StandardSet::HindiVowelPictures:
        start(13, item, board);
        namesFrom("Hindi_alphabet_%d.png");
        voicesFrom("hindi_vovel_%d.ogg");
        break;
    case StandardSet::NumbersAsText:
        start(90, item, board);
        // The offset of 10 turns item 1 into "11" and item 90 into "100", for names and voices
        // alike.
        namesFrom("%d", 10);
        voicesFrom("%d.ogg", 10);
        break;
    case StandardSet::BodyParts:
        start(static_cast<int>(bodyParts().size()), item, board);
        pictures(bodyParts());
        break;
    }
}

void ItemSet::namesFrom(const char* pattern, int offset) {
    for (size_t i = 1; i < names.size(); ++i) names[i] = numbered(pattern, static_cast<int>(i) + offset);
}

void ItemSet::voicesFrom(const char* pattern, int offset) {
    for (size_t i = 1; i < voices.size(); ++i) voices[i] = numbered(pattern, static_cast<int>(i) + offset);
}

void ItemSet::letterVoices() {
    // Item 1 gives A and item 26 gives Z; items past 26 keep the voice they had.
    for (size_t i = 1; i < voices.size() && i <= 26; ++i)
        voices[i] = std::string("Latter_") + static_cast<char>('A' + i - 1) + ".ogg";
}

std::string numbered(const char* pattern, int n) {
    char buf[160];
    // The pattern must take exactly one int. snprintf cuts a longer result to 159 characters plus
    // the terminator.
    std::snprintf(buf, sizeof buf, pattern, n);
    return buf;
}

const std::vector<NamedPicture>& bodyParts() {
    static const std::vector<NamedPicture> parts = {
        {"Eye.png", "eyes.ogg"},       {"Ear.png", "ear.ogg"},         {"Mouth.png", "mouth.ogg"},
        {"Nose.png", "nose.ogg"},      {"Tongue_2.png", "tongue.ogg"}, {"Hand.png", "hand.ogg"},
        {"Brain.png", "brain.ogg"},    {"Heart.png", "heart.ogg"},     {"intestine.png", "intestine.ogg"},
        {"Kidney.png", "kidney.ogg"},  {"Lungs.png", "lungs.ogg"},     {"rib_cage.png", "rib-cage.ogg"},
        {"Skull.png", "skull.ogg"},
    };
    return parts;
}

} // namespace target_kit
