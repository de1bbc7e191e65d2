/*
 * Maps a set number and a target item to what the balloon scene draws and speaks. balloonClassOf
 * looks up how a set is drawn and judged; balloonContent stores that class, then fills names,
 * scales, text sizes and voices from a kit set or from the tables here. Items count from 1 while
 * the word tables count from 0, hence the i + 1 in the loops. Nothing is kept between calls.
 */
#include "games/target/ballon_content.h"

#include "games/target/common/item_set.h"
#include "games/target/common/letter_pictures.h"

#include <array>
#include <string_view>

using target_kit::StandardSet;

namespace {

// Sizes kClasses and bounds balloonClassOf. A new set needs this count, an entry in kClasses and a
// case in balloonContent.
constexpr int kSetCount = 18;
constexpr const char* kHeldBalloon = "corvel_use_image_balon_3.png";
constexpr const char* kBalloonPattern = "corvel_use_image_balon_%d.png";

// Sight words: the two-letter ones at 80, longer ones smaller.
constexpr std::array<target_kit::TextItem, 40> kSightWords = {{
    {"a", 80, "a.ogg"},       {"I", 80, "i.ogg"},       {"am", 80, "am.ogg"},     {"is", 80, "is.ogg"},
    {"an", 80, "an.ogg"},     {"be", 80, "be.ogg"},     {"to", 80, "to.ogg"},     {"me", 80, "me.ogg"},
    {"he", 80, "he.ogg"},     {"it", 80, "it.ogg"},     {"we", 80, "we.ogg"},     {"by", 80, "by.ogg"},
    {"in", 80, "in.ogg"},     {"on", 80, "on.ogg"},     {"up", 80, "up.ogg"},     {"at", 80, "at.ogg"},
    {"my", 80, "my.ogg"},     {"if", 80, "if.ogg"},     {"us", 80, "us.ogg"},     {"so", 80, "so.ogg"},
    {"of", 80, "of.ogg"},     {"or", 80, "or.ogg"},     {"no", 80, "No.ogg"},     {"go", 80, "go.ogg"},
    {"Than", 50, "Than.ogg"}, {"still", 50, "still.ogg"}, {"even", 50, "even.ogg"}, {"with", 50, "with.ogg"},
    {"till", 50, "till.ogg"}, {"untill", 40, "untill.ogg"}, {"like", 50, "like.ogg"}, {"she", 60, "she.ogg"},
    {"did", 60, "did.ogg"},   {"eat", 60, "eat.ogg"},   {"how", 60, "how.ogg"},   {"has", 60, "has.ogg"},
    {"Welcome", 27, "Welcome.ogg"}, {"you", 60, "you.ogg"}, {"was", 60, "was.ogg"}, {"Thank You", 22, "Thank You.ogg"},
}};

// Set 12 fills no sizes of its own; its short words get the largest size of the text sets.
constexpr std::array<target_kit::TextItem, 3> kArticles = {{{"the", 80, "the.ogg"}, {"a", 80, "a.ogg"}, {"an", 80, "an.ogg"}}};

// Each string is one item, though items 32, 33, 34 and 36 hold three code points. The position
// matters: set 16 builds its voice file from the item's number, so a reorder would shift the
// voices.
constexpr std::array<std::string_view, 36> kHindiConsonants = {
    "\u0915", "\u0916", "\u0917", "\u0918", "\u091A", "\u091B", "\u091C", "\u091D", "\u091F", "\u0920",
    "\u0921", "\u0922", "\u0923", "\u0924", "\u0925", "\u0926", "\u0927", "\u0928", "\u092A", "\u092B",
    "\u092C", "\u092D", "\u092E", "\u092F", "\u0930", "\u0932", "\u0935", "\u0936", "\u0937", "\u0938",
    "\u0939", "\u0915\u094D\u0937", "\u0924\u094D\u0930", "\u091C\u094D\u091E", "\u091E", "\u0936\u094D\u0930"};

constexpr std::array<target_kit::NamedPicture, 4> kFruits = {{{"Apple.png", "Apple.ogg"}, {"Mango.png", "mango.ogg"},
                                           {"Banana_Yellow.png", "banana.ogg"}, {"Chiku.png", "chiku.ogg"}}};

// The number picks the voice file and the size is the label's; neither is the item number. "Fifty"
// is item 8, speaks 50.ogg and is drawn at 40.
struct NumberName {
    const char* text;
    int number;
    int size;
};

// Not in numeric order: the worksheets were written against this order.
constexpr std::array<NumberName, 54> kNumberNames = {{
    {"Fourty three", 43, 40}, {"Fourty four", 44, 40},  {"Fourty five", 45, 40},   {"Fourty six", 46, 40},
    {"Fourty seven", 47, 35}, {"Fourty eight", 48, 40}, {"Fourty nine", 49, 40},   {"Fifty", 50, 40},
    {"Twenty one", 21, 40},   {"Twenty two", 22, 40},   {"Twenty three", 23, 40},  {"Twenty four", 24, 40},
    {"Twenty five", 25, 40},  {"Twenty six", 26, 40},   {"Twenty seven", 27, 35},  {"Twenty eight", 28, 40},
    {"Twenty nine", 29, 40},  {"Thirty", 30, 40},       {"Thirty one", 31, 40},    {"Thirty two", 32, 40},
    {"Thirty three", 33, 40}, {"Thirty four", 34, 40},  {"Thirty five", 35, 40},   {"Thirty six", 36, 40},
    {"Thirty seven", 37, 35}, {"Thirty eight", 38, 40}, {"Thirty nine", 39, 40},   {"Fourty", 40, 40},
    {"Fourty one", 41, 40},   {"Fourty two", 42, 40},   {"Fifty one", 51, 40},     {"Fifty two", 52, 40},
    {"Fifty four", 54, 40},   {"Fifty five", 55, 40},   {"Fifty eight", 58, 35},   {"Sixty", 60, 40},
    {"Sixty two", 62, 40},    {"Sixty four", 64, 40},   {"Sixty six", 66, 40},     {"Sixty eight", 68, 40},
    {"Seventy one", 71, 40},  {"Seventy three", 73, 35}, {"Seventy five", 75, 35}, {"Seventy seven", 77, 35},
    {"Seventy nine", 79, 35}, {"Eighty one", 81, 35},   {"Eighty three", 83, 35},  {"Eighty five", 85, 35},
    {"Eighty eight", 88, 35}, {"Ninety", 90, 40},       {"Ninety two", 92, 40},    {"Ninety five", 95, 40},
    {"Ninety seven", 97, 40}, {"Ninety nine", 99, 40},
}};

// Entry 0 pads the table so that a set number is its own index: set 6 reads entry 6,
// LetterPicture.
constexpr std::array<BalloonClass, kSetCount + 1> kClasses = {
    BalloonClass::None,
    BalloonClass::Picture, BalloonClass::Picture, BalloonClass::Picture, BalloonClass::Picture,  // 1-4
    BalloonClass::Picture, BalloonClass::LetterPicture, BalloonClass::Picture, BalloonClass::Text, // 5-8
    BalloonClass::LetterPicture, BalloonClass::Size, BalloonClass::Size, BalloonClass::Text,       // 9-12
    BalloonClass::Picture, BalloonClass::Picture, BalloonClass::Text, BalloonClass::Text,          // 13-16
    BalloonClass::Picture, BalloonClass::Text,                                                     // 17-18
};

} // namespace

BalloonClass balloonClassOf(int set) {
    // The range is tested before the cast, since a negative set would turn into a huge index.
    return set >= 1 && set <= kSetCount ? kClasses[static_cast<size_t>(set)] : BalloonClass::None;
}

BalloonContent balloonContent(int set, int target) {
    BalloonContent c;
    c.kind = balloonClassOf(set);
    // Filled before the switch, so that even an unknown set names a picture for the mascot's hand.
    // Only set 3 replaces it.
    c.heldBalloon = kHeldBalloon;
    switch (set) {
    case 1:
        c.fill(StandardSet::CapitalLetters, 0.3f, 0.3f);
        break;
    case 2:
        // The last number is the board's scale: target 10 is shown at 0.2, the others at 0.3. The
        // balloons' pictures stay at 0.22.
        c.fill(StandardSet::NumberPictures, 0.22f, target == 10 ? 0.2f : 0.3f);
        break;
    case 3:
        // start has to come first, as the loop below runs up to the count it sets.
        c.start(target_kit::kColourCount, 1.0f, 0.0f);
        c.namesFrom(kBalloonPattern);
        for (int i = 1; i <= c.count; ++i) c.voices[static_cast<size_t>(i)] = target_kit::colourVoice(i);
        // The mascot holds a balloon of the target's colour; the board stays hidden.
        c.heldBalloon = target_kit::numbered(kBalloonPattern, target);
        break;
    case 4:
        c.fill(StandardSet::Hands, 1.0f, 1.0f);
        break;
    case 5:
    case 14:
        c.fill(StandardSet::SmallLetters, 0.3f, 0.3f);
        break;
    case 6:
    case 9:
        // The names are the board's letter; the balloons carry the kit's letter pictures.
        c.fill(set == 6 ? StandardSet::CapitalLetters : StandardSet::SmallLetters, 1.0f, 0.3f);
        break;
    case 7:
        c.fill(StandardSet::HindiVowelPictures, 0.3f, 0.3f);
        break;
    case 8:
        // Both scales are 0 because a text set shows labels, whose size comes with each word.
        c.start(static_cast<int>(kSightWords.size()), 0.0f, 0.0f);
        c.words(kSightWords);
        break;
    case 10:
    case 11:
        // No item scale is given here: the scene picks 0.6 or 1.0 at each spawn. The draw from 1
        // to 5 chooses both the balloon picture and the size.
        c.start(5, 0.0f, 0.0f);
        c.namesFrom(kBalloonPattern);
        break;
    case 12:
        c.start(static_cast<int>(kArticles.size()), 0.0f, 0.0f);
        c.words(kArticles);
        break;
    case 13:
        c.start(static_cast<int>(kFruits.size()), 0.3f, 0.3f);
        c.pictures(kFruits);
        break;
    case 15:
        c.fill(StandardSet::NumbersAsText, 1.0f, 0.3f);
        break;
    case 16:
        // Every consonant speaks the voice of its own number (items 35 and 36 included).
        c.start(static_cast<int>(kHindiConsonants.size()), 0.0f, 0.0f);
        // No text sizes are stored, since the scene draws this set at fixed sizes: 70 on the board
        // and 80 on the balloons.
        for (size_t i = 0; i < kHindiConsonants.size(); ++i) c.names[i + 1] = kHindiConsonants[i];
        c.voicesFrom("hindi_sound_%d.ogg");
        break;
    case 17:
        // The scene goes below this scale of 1.0 for items from 7 on and draws them at 0.3.
        c.fill(StandardSet::BodyParts, 1.0f, 1.0f);
        break;
    case 18:
        c.start(static_cast<int>(kNumberNames.size()), 0.0f, 0.0f);
        // The target is a row of the table, not a numeral: target 1 shows "Fourty three" and
        // speaks 43.ogg.
        for (size_t i = 0; i < kNumberNames.size(); ++i) {
            c.names[i + 1] = kNumberNames[i].text;
            c.textSizes[i + 1] = kNumberNames[i].size;
            c.voices[i + 1] = target_kit::numbered("%d.ogg", kNumberNames[i].number);
        }
        break;
    default: break;
    }
    return c;
}
