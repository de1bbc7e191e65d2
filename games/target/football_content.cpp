/*
 * Builds the content of one football set as plain data from the constant tables below.
 * footballClassOf looks up the kind of thing a set shows; footballContent stores that kind first
 * and then, in a switch on the same set number, fills in names, voices, text sizes or colours.
 * Items count from 1, so table entry i lands at index i + 1. The kind table and the switch must
 * stay in step, because the worksheet spawns by kind but draws its item numbers from the count.
 */
#include "games/target/football_content.h"

#include "games/target/common/letter_pictures.h"

#include <array>
#include <string_view>

using target_kit::StandardSet;

namespace {

// The highest set number. kClasses has one entry more, so that a set number can index it directly.
constexpr int kSetCount = 19;

// Sight words of the football game (not the balloon's: other words, other sizes).
constexpr std::array<target_kit::TextItem, 40> kSightWords = {{
    {"a", 100, "a.ogg"},     {"I", 100, "i.ogg"},      {"am", 100, "am.ogg"},    {"is", 100, "is.ogg"},
    {"an", 100, "an.ogg"},   {"be", 100, "be.ogg"},    {"to", 100, "to.ogg"},    {"me", 100, "me.ogg"},
    {"he", 100, "he.ogg"},   {"it", 100, "it.ogg"},    {"we", 100, "we.ogg"},    {"by", 100, "by.ogg"},
    {"in", 100, "in.ogg"},   {"on", 100, "on.ogg"},    {"up", 100, "up.ogg"},    {"at", 100, "at.ogg"},
    {"my", 100, "my.ogg"},   {"if", 100, "if.ogg"},    {"us", 100, "us.ogg"},    {"so", 100, "so.ogg"},
    {"of", 100, "of.ogg"},   {"or", 100, "or.ogg"},    {"no", 100, "No.ogg"},    {"go", 100, "go.ogg"},
    {"and", 80, "and.ogg"},  {"nor", 80, "nor.ogg"},   {"for", 80, "for.ogg"},   {"as", 100, "as.ogg"},
    {"From", 40, "From.ogg"}, {"yet", 80, "yet.ogg"},  {"again", 40, "again.ogg"}, {"but", 80, "but.ogg"},
    {"also", 50, "also.ogg"}, {"our", 80, "our.ogg"},  {"did", 80, "did.ogg"},   {"eat", 80, "eat.ogg"},
    {"how", 75, "how.ogg"},  {"has", 75, "has.ogg"},   {"see", 80, "see.ogg"},   {"run", 80, "run.ogg"},
}};
// Words 39 and 40 are only ever the target.
constexpr int kSightWordDraws = 38;

// The articles fill no sizes of their own; they get the size of the short sight words.
constexpr std::array<target_kit::TextItem, 3> kArticles = {{{"the", 80, "the.ogg"}, {"a", 80, "a.ogg"}, {"an", 80, "an.ogg"}}};

// Items 32 to 34 are clusters of three code points joined by U+094D, so an entry is a string and
// not a single character. The position also picks the voice number, so a new entry in the middle
// would shift the voices after it.
constexpr std::array<std::string_view, 35> kHindiConsonants = {
    "\u0915", "\u0916", "\u0917", "\u0918", "\u091A", "\u091B", "\u091C", "\u091D", "\u091F", "\u0920",
    "\u0921", "\u0922", "\u0923", "\u0924", "\u0925", "\u0926", "\u0927", "\u0928", "\u092A", "\u092B",
    "\u092C", "\u092D", "\u092E", "\u092F", "\u0930", "\u0932", "\u0935", "\u0936", "\u0937", "\u0938",
    "\u0939", "\u0915\u094D\u0937", "\u0924\u094D\u0930", "\u091C\u094D\u091E", "\u091E"};

// Same order as the colour voices in the kit: entry 0 is colour 1. A change of order here must be
// made there too.
constexpr std::array<engine::Color3B, 10> kColours = {{{234, 0, 1},   {239, 218, 0},  {17, 71, 160},  {9, 255, 0},
                                                       {255, 127, 0}, {163, 18, 255}, {70, 70, 70},   {208, 208, 208},
                                                       {210, 45, 106}, {174, 102, 43}}};

// Item 1 has to stay the football: for set 17 the worksheet leaves item 1 at the normal item scale
// and gives the other balls a smaller one.
constexpr std::array<const char*, 4> kBalls = {"Football.png", "Ball_Cricket.png", "Ball_Orange.png", "Hockyball.png"};

// Keeps the spelled-out number beside its value, because the place in the list does not tell the
// value and the voice file is named by the value.
struct NumberName {
    const char* text;
    int number;
};

// Not in numeric order, and not the balloon's list (item 33 here is fifty-seven).
constexpr std::array<NumberName, 52> kNumberNames = {{
    {"Fourty three", 43}, {"Fourty four", 44},   {"Fourty five", 45},   {"Fourty six", 46},   {"Fourty seven", 47},
    {"Fourty eight", 48}, {"Fourty nine", 49},   {"Fifty", 50},         {"Twenty one", 21},   {"Twenty two", 22},
    {"Twenty three", 23}, {"Twenty four", 24},   {"Twenty five", 25},   {"Twenty six", 26},   {"Twenty seven", 27},
    {"Twenty eight", 28}, {"Twenty nine", 29},   {"Thirty", 30},        {"Thirty one", 31},   {"Thirty two", 32},
    {"Thirty three", 33}, {"Thirty four", 34},   {"Thirty five", 35},   {"Thirty six", 36},   {"Thirty seven", 37},
    {"Thirty eight", 38}, {"Thirty nine", 39},   {"Fourty", 40},        {"Fourty one", 41},   {"Fourty two", 42},
    {"Fifty one", 51},    {"Fifty four", 54},    {"Fifty seven", 57},   {"Fifty nine", 59},   {"Sixty two", 62},
    {"Sixty four", 64},   {"Sixty six", 66},     {"Sixty eight", 68},   {"Seventy", 70},      {"Seventy two", 72},
    {"Seventy four", 74}, {"Seventy seven", 77}, {"Seventy nine", 79},  {"Eighty two", 82},   {"Eighty four", 84},
    {"Eighty six", 86},   {"Eighty eight", 88},  {"Ninety", 90},        {"Ninety three", 93}, {"Ninety five", 95},
    {"Ninety seven", 97}, {"Ninety nine", 99},
}};

// Indexed by the set number itself; entry 0 only fills the slot below set 1. Set 13 is None and
// has no case in footballContent either.
constexpr std::array<FootballClass, kSetCount + 1> kClasses = {
    FootballClass::None,
    FootballClass::Picture, FootballClass::Picture, FootballClass::Colour, FootballClass::Picture,       // 1-4
    FootballClass::Picture, FootballClass::LetterPicture, FootballClass::Picture, FootballClass::Text,   // 5-8
    FootballClass::LetterPicture, FootballClass::Size, FootballClass::Size, FootballClass::Text,         // 9-12
    FootballClass::None, FootballClass::Picture, FootballClass::Text, FootballClass::Text,               // 13-16
    FootballClass::Ball, FootballClass::Picture, FootballClass::Text,                                    // 17-19
};

} // namespace

FootballClass footballClassOf(int set) {
    // The range is tested before the cast, so zero, negative and too large set numbers give None.
    // The worksheet's footballShrink relies on this as well.
    return set >= 1 && set <= kSetCount ? kClasses[static_cast<size_t>(set)] : FootballClass::None;
}

FootballContent footballContent(int set) {
    FootballContent c;
    // Set before the switch, so a set without a case still returns with a kind, which is None for
    // 13 and for numbers outside the range.
    c.kind = footballClassOf(set);
    switch (set) {
    case 1:
        c.fill(StandardSet::CapitalLetters, 0.3f, 0.3f);
        break;
    case 2:
        c.fill(StandardSet::NumberPictures, 0.3f, 0.3f);
        break;
    case 3:
        c.start(target_kit::kColourCount, 1.0f, 1.0f);
        // The colours share one picture and differ only by tint. The assignment also fills index
        // 0, which is no item, so the next line empties it again.
        c.names.assign(c.names.size(), "Football.png");
        c.names[0].clear();
        for (int i = 1; i <= c.count; ++i) c.voices[static_cast<size_t>(i)] = target_kit::colourVoice(i);
        // One entry longer than the table: index 0 is white filler and colours 1 to 10 sit at
        // their own numbers. The worksheet checks an index against this size before it tints.
        c.colours.assign(kColours.size() + 1, engine::Color3B::WHITE);
        for (size_t i = 0; i < kColours.size(); ++i) c.colours[i + 1] = kColours[i];
        break;
    case 4:
        c.fill(StandardSet::Hands, 1.0f, 1.0f);
        break;
    case 5:
    case 14:
        c.fill(StandardSet::SmallLetters, set == 5 ? 0.4f : 0.3f, 0.3f);
        break;
    case 6:
    case 9:
        // The balls carry the kit's letter pictures; the board shows the letter.
        c.fill(StandardSet::SmallLetters, 1.0f, 0.3f);
        break;
    case 7:
        c.fill(StandardSet::HindiVowelPictures, 0.25f, 0.25f);
        break;
    case 8:
        // Draws stop at 38 while room is made for all 40 words. Words 39 and 40 can then reach a
        // ball only through shownItem, which puts the target in place of a drawn multiple of 3.
        c.start(kSightWordDraws, 0.0f, 0.0f, static_cast<int>(kSightWords.size()));
        c.words(kSightWords);
        break;
    case 10:
    case 11:
        // The three draws stand for no three items: the worksheet uses the drawn number only to
        // choose a size, where 1 is the wrong size and 2 and 3 are the right one. That is why a
        // single name is enough.
        c.start(3, 0.0f, set == 10 ? 0.4f : 1.0f);
        c.names[1] = "Football.png";
        break;
    case 12:
        c.start(static_cast<int>(kArticles.size()), 0.0f, 0.0f);
        c.words(kArticles);
        break;
    case 15:
        c.fill(StandardSet::NumbersAsText, 0.0f, 0.0f);
        break;
    case 16:
        // Every consonant speaks the voice of its own number (item 35 included).
        c.start(static_cast<int>(kHindiConsonants.size()), 0.0f, 0.0f);
        for (size_t i = 0; i < kHindiConsonants.size(); ++i) c.names[i + 1] = kHindiConsonants[i];
        c.voicesFrom("hindi_sound_%d.ogg");
        break;
    case 17:
        c.start(static_cast<int>(kBalls.size()), 1.0f, 0.35f);
        for (size_t i = 0; i < kBalls.size(); ++i) c.names[i + 1] = kBalls[i];
        break;
    case 18:
        c.fill(StandardSet::BodyParts, 1.0f, 1.0f);
        break;
    case 19:
        c.start(static_cast<int>(kNumberNames.size()), 0.0f, 0.0f);
        for (size_t i = 0; i < kNumberNames.size(); ++i) {
            const int item = static_cast<int>(i) + 1;
            c.names[i + 1] = kNumberNames[i].text;
            // The size goes by the place in the list and not by the length of the name: items 5,
            // 15, 25, 35 and 45 get 35, the rest 40. Item 5 has the text for 47, so its size is 35
            // and its voice is "47.ogg".
            c.textSizes[i + 1] = item % 10 == 5 ? 35 : 40;
            c.voices[i + 1] = target_kit::numbered("%d.ogg", kNumberNames[i].number);
        }
        break;
    default: break; // 13 and anything else: nothing
    }
    return c;
}
