#include "games/target/ballon_content.h"

#include "games/target/common/letter_pictures.h"

#include <array>
#include <cstdio>
#include <string_view>

namespace {

constexpr int kSetCount = 18;
constexpr const char* kHeldBalloon = "corvel_use_image_balon_3.png";
constexpr const char* kBalloonPattern = "corvel_use_image_balon_%d.png";

std::string numbered(const char* pattern, int n) {
    char buf[128];
    std::snprintf(buf, sizeof buf, pattern, n);
    return buf;
}

struct Word {
    const char* text;
    int size;
    const char* voice;
};

// Sight words: the two-letter ones at 80, longer ones smaller.
constexpr std::array<Word, 40> kSightWords = {{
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
constexpr std::array<Word, 3> kArticles = {{{"the", 80, "the.ogg"}, {"a", 80, "a.ogg"}, {"an", 80, "an.ogg"}}};

constexpr std::array<std::string_view, 36> kHindiConsonants = {
    "\u0915", "\u0916", "\u0917", "\u0918", "\u091A", "\u091B", "\u091C", "\u091D", "\u091F", "\u0920",
    "\u0921", "\u0922", "\u0923", "\u0924", "\u0925", "\u0926", "\u0927", "\u0928", "\u092A", "\u092B",
    "\u092C", "\u092D", "\u092E", "\u092F", "\u0930", "\u0932", "\u0935", "\u0936", "\u0937", "\u0938",
    "\u0939", "\u0915\u094D\u0937", "\u0924\u094D\u0930", "\u091C\u094D\u091E", "\u091E", "\u0936\u094D\u0930"};

struct Named {
    const char* picture;
    const char* voice;
};

constexpr std::array<Named, 4> kFruits = {{{"Apple.png", "Apple.ogg"}, {"Mango.png", "mango.ogg"},
                                           {"Banana_Yellow.png", "banana.ogg"}, {"Chiku.png", "chiku.ogg"}}};

constexpr std::array<Named, 13> kBodyParts = {{
    {"Eye.png", "eyes.ogg"},       {"Ear.png", "ear.ogg"},       {"Mouth.png", "mouth.ogg"},
    {"Nose.png", "nose.ogg"},      {"Tongue_2.png", "tongue.ogg"}, {"Hand.png", "hand.ogg"},
    {"Brain.png", "brain.ogg"},    {"Heart.png", "heart.ogg"},   {"intestine.png", "intestine.ogg"},
    {"Kidney.png", "kidney.ogg"},  {"Lungs.png", "lungs.ogg"},   {"rib_cage.png", "rib-cage.ogg"},
    {"Skull.png", "skull.ogg"},
}};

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

constexpr std::array<BalloonClass, kSetCount + 1> kClasses = {
    BalloonClass::None,
    BalloonClass::Picture, BalloonClass::Picture, BalloonClass::Picture, BalloonClass::Picture,  // 1-4
    BalloonClass::Picture, BalloonClass::LetterPicture, BalloonClass::Picture, BalloonClass::Text, // 5-8
    BalloonClass::LetterPicture, BalloonClass::Size, BalloonClass::Size, BalloonClass::Text,       // 9-12
    BalloonClass::Picture, BalloonClass::Picture, BalloonClass::Text, BalloonClass::Text,          // 13-16
    BalloonClass::Picture, BalloonClass::Text,                                                     // 17-18
};

std::string letterVoice(int i) { return std::string("Latter_") + static_cast<char>('A' + i - 1) + ".ogg"; }

// Sizes the tables for `count` items and fills the names from `pattern` (i for %d).
void start(BalloonContent& c, int count, float itemScale, float boardScale) {
    c.count = count;
    c.itemScale = itemScale;
    c.boardScale = boardScale;
    c.names.assign(static_cast<size_t>(count) + 1, "");
    c.textSizes.assign(static_cast<size_t>(count) + 1, 0);
    c.voices.assign(static_cast<size_t>(count) + 1, "");
}

void namesFrom(BalloonContent& c, const char* pattern, int offset = 0) {
    for (int i = 1; i <= c.count; ++i) c.names[static_cast<size_t>(i)] = numbered(pattern, i + offset);
}

void voicesFrom(BalloonContent& c, const char* pattern, int offset = 0) {
    for (int i = 1; i <= c.count; ++i) c.voices[static_cast<size_t>(i)] = numbered(pattern, i + offset);
}

void letterVoices(BalloonContent& c) {
    for (int i = 1; i <= c.count; ++i) c.voices[static_cast<size_t>(i)] = letterVoice(i);
}

template <size_t N>
void words(BalloonContent& c, const std::array<Word, N>& table) {
    for (size_t i = 0; i < N; ++i) {
        c.names[i + 1] = table[i].text;
        c.textSizes[i + 1] = table[i].size;
        c.voices[i + 1] = table[i].voice;
    }
}

template <size_t N>
void pictures(BalloonContent& c, const std::array<Named, N>& table) {
    for (size_t i = 0; i < N; ++i) {
        c.names[i + 1] = table[i].picture;
        c.voices[i + 1] = table[i].voice;
    }
}

} // namespace

const std::string& BalloonContent::name(int i) const {
    static const std::string none;
    return i >= 1 && i <= count ? names[static_cast<size_t>(i)] : none;
}

int BalloonContent::textSize(int i) const { return i >= 1 && i <= count ? textSizes[static_cast<size_t>(i)] : 0; }

const std::string& BalloonContent::voice(int i) const {
    static const std::string none;
    return i >= 1 && i <= count ? voices[static_cast<size_t>(i)] : none;
}

BalloonClass balloonClassOf(int set) {
    return set >= 1 && set <= kSetCount ? kClasses[static_cast<size_t>(set)] : BalloonClass::None;
}

BalloonContent balloonContent(int set, int target) {
    BalloonContent c;
    c.kind = balloonClassOf(set);
    c.heldBalloon = kHeldBalloon;
    switch (set) {
    case 1:
        start(c, 26, 0.3f, 0.3f);
        namesFrom(c, "Alphabate_Capital_%d.png");
        letterVoices(c);
        break;
    case 2:
        start(c, 10, 0.22f, target == 10 ? 0.2f : 0.3f);
        namesFrom(c, "Number_%d.png");
        voicesFrom(c, "%d.ogg");
        break;
    case 3:
        start(c, target_kit::kColourCount, 1.0f, 0.0f);
        namesFrom(c, kBalloonPattern);
        for (int i = 1; i <= c.count; ++i) c.voices[static_cast<size_t>(i)] = target_kit::colourVoice(i);
        // The mascot holds a balloon of the target's colour; the board stays hidden.
        c.heldBalloon = numbered(kBalloonPattern, target);
        break;
    case 4:
        start(c, 10, 1.0f, 1.0f);
        namesFrom(c, "FC_Number_Hand_%d.png");
        voicesFrom(c, "%d.ogg");
        break;
    case 5:
    case 14:
        start(c, 26, 0.3f, 0.3f);
        namesFrom(c, "Alphabate_Small_%d.png");
        letterVoices(c);
        break;
    case 6:
    case 9:
        // The names are the board's letter; the balloons carry the kit's letter pictures.
        start(c, target_kit::kLetterCount, 1.0f, 0.3f);
        namesFrom(c, set == 6 ? "Alphabate_Capital_%d.png" : "Alphabate_Small_%d.png");
        letterVoices(c);
        break;
    case 7:
        // Every vowel speaks the voice of its own number (item 10 included).
        start(c, 13, 0.3f, 0.3f);
        namesFrom(c, "Hindi_alphabet_%d.png");
        voicesFrom(c, "hindi_vovel_%d.ogg");
        break;
    case 8:
        start(c, static_cast<int>(kSightWords.size()), 0.0f, 0.0f);
        words(c, kSightWords);
        break;
    case 10:
    case 11:
        start(c, 5, 0.0f, 0.0f);
        namesFrom(c, kBalloonPattern);
        break;
    case 12:
        start(c, static_cast<int>(kArticles.size()), 0.0f, 0.0f);
        words(c, kArticles);
        break;
    case 13:
        start(c, static_cast<int>(kFruits.size()), 0.3f, 0.3f);
        pictures(c, kFruits);
        break;
    case 15:
        start(c, 90, 1.0f, 0.3f);
        namesFrom(c, "%d", 10);
        voicesFrom(c, "%d.ogg", 10);
        break;
    case 16:
        // Every consonant speaks the voice of its own number (items 35 and 36 included).
        start(c, static_cast<int>(kHindiConsonants.size()), 0.0f, 0.0f);
        for (size_t i = 0; i < kHindiConsonants.size(); ++i) c.names[i + 1] = kHindiConsonants[i];
        voicesFrom(c, "hindi_sound_%d.ogg");
        break;
    case 17:
        start(c, static_cast<int>(kBodyParts.size()), 1.0f, 1.0f);
        pictures(c, kBodyParts);
        break;
    case 18:
        start(c, static_cast<int>(kNumberNames.size()), 0.0f, 0.0f);
        for (size_t i = 0; i < kNumberNames.size(); ++i) {
            c.names[i + 1] = kNumberNames[i].text;
            c.textSizes[i + 1] = kNumberNames[i].size;
            c.voices[i + 1] = numbered("%d.ogg", kNumberNames[i].number);
        }
        break;
    default: break;
    }
    return c;
}
