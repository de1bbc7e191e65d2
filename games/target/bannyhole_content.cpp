/*
 * Maps a set number to the class of object that pops up and to the item names, voices and scales
 * the game works with. bunnyContent looks the class up in kClasses, then either lets the shared
 * kit fill a standard set or writes its own word lists. Item numbers start at 1, so slot 0 of
 * those lists stays unused.
 */
#include "games/target/bannyhole_content.h"

#include <array>
#include <string>

using target_kit::StandardSet;

namespace {

constexpr int kSetCount = 15;

// The sight words of this game: 32 filled, the last three only ever the target.
constexpr std::array<const char*, 32> kSightWords = {
    "a",  "I",  "am", "is", "an", "be", "to", "me",  "he",  "it",  "we",  "by",  "in",     "on",  "up",  "at",
    "my", "if", "us", "so", "of", "or", "no", "go",  "not", "did", "eat", "how", "has", "Please", "are", "our"};
// Draws cover items 1 to 29, "a" to "has". bannyhole_worksheet gives item 30, "Please", a smaller
// font by its number, so the word order must stay.
constexpr int kSightWordDraws = 29;

// Indexed by the set number itself, so entry 0 only fills the gap. A class here and the matching
// case in bunnyContent must change together.
constexpr std::array<BunnyClass, kSetCount + 1> kClasses = {
    BunnyClass::None,
    BunnyClass::Picture, BunnyClass::Picture, BunnyClass::None, BunnyClass::Picture,          // 1-4
    BunnyClass::Picture, BunnyClass::LetterPicture, BunnyClass::Picture, BunnyClass::Text,     // 5-8
    BunnyClass::LetterPicture, BunnyClass::None, BunnyClass::None, BunnyClass::Text,           // 9-12
    BunnyClass::None, BunnyClass::Picture, BunnyClass::Text,                                   // 13-15
};

} // namespace

BunnyClass bunnyClassOf(int set) {
    return set >= 1 && set <= kSetCount ? kClasses[static_cast<size_t>(set)] : BunnyClass::None;
}

BunnyContent bunnyContent(int set) {
    BunnyContent c;
    c.kind = bunnyClassOf(set);
    switch (set) {
    case 1: c.fill(StandardSet::CapitalLetters, 0.3f, 0.4f); break;
    case 2: c.fill(StandardSet::NumberPictures, 0.3f, 0.4f); break;
    case 4: c.fill(StandardSet::Hands, 1.0f, 1.2f); break;
    case 5: c.fill(StandardSet::SmallLetters, 0.4f, 0.5f); break;
    case 6:
    case 9: c.fill(StandardSet::SmallLetters, 1.0f, 0.4f); break; // the objects are the kit's letter pictures
    case 7: c.fill(StandardSet::HindiVowelPictures, 0.0f, 0.0f); break;
    case 8:
        c.start(kSightWordDraws, 0.0f, 0.0f, static_cast<int>(kSightWords.size()));
        for (size_t i = 0; i < kSightWords.size(); ++i) {
            const std::string word = kSightWords[i];
            c.names[i + 1] = word;
            // "I" plays i.ogg and "no" plays No.ogg; "Please" keeps its capital in the file name.
            c.voices[i + 1] = word == "I" ? "i.ogg" : word == "no" ? "No.ogg" : word + ".ogg";
        }
        break;
    case 12:
        c.start(3, 0.0f, 0.0f);
        c.names = {"", "the", "a", "an"};
        c.voices = {"", "the.ogg", "a.ogg", "an.ogg"};
        break;
    case 14: c.fill(StandardSet::SmallLetters, 0.3f, 0.4f); break;
    case 15: c.fill(StandardSet::NumbersAsText, 0.0f, 0.0f); break;
    default: break; // 3, 10, 11, 13 and anything else: nothing
    }
    return c;
}
