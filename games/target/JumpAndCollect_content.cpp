/*
 * Turns a content type and a key into the tables from which the stone-jump game takes its stones
 * and voices. jumpContent hands the key to one fill function per type; those functions test it
 * first and, on a bad key, return with a failed check before adding any item, so check has to be
 * read before the tables. The accessors then look items up by index and give an empty string or
 * white outside the tables. Fruit goes another way: jumpContent merely copies the key,
 * readFruitEntry loads and validates the pictures, and fruitStoneOrder arranges them by column.
 */
#include "games/target/JumpAndCollect_content.h"

#include "games/target/common/hindi_letters.h"
#include "games/target/common/item_set.h"

#include "engine/render/text_length.h"
#include "engine/services/plist/plist_file.h"

#include <algorithm>
#include <charconv>

using engine::Color3B;
using engine::Value;
using engine::ValueMap;
using target_kit::ContentCheck;

namespace {

constexpr const char* kSceneName = "JumpAndCollect";
// Also the offset of the small-letter half in kWords.
constexpr int kLetters = 26;
constexpr int kDigits = 10;

struct Colour {
    Color3B rgb;
    const char* voice;
};
// The position is the key: "3" selects red. Reordering the rows changes what existing keys mean.
constexpr std::array<Colour, 8> kColours = {{{{255, 255, 0}, "yellow.ogg"},
                                             {{0, 0, 255}, "blue.ogg"},
                                             {{0, 255, 0}, "green.ogg"},
                                             {{255, 0, 0}, "red.ogg"},
                                             {{255, 127, 0}, "orange.ogg"},
                                             {{255, 20, 147}, "pink.ogg"},
                                             {{255, 0, 255}, "papurle.ogg"},
                                             {{51, 0, 0}, "braun.ogg"}}};

// The voice is stored because it does not follow from the text: "I" speaks i.ogg and "no" speaks
// No.ogg.
struct Word {
    const char* text;
    const char* voice;
};
// A capital key names words 0..25, a small one 26..51.
constexpr std::array<Word, 52> kWords = {{
    {"a", "a.ogg"},         {"I", "i.ogg"},         {"am", "am.ogg"},       {"is", "is.ogg"},
    {"an", "an.ogg"},       {"be", "be.ogg"},       {"to", "to.ogg"},       {"me", "me.ogg"},
    {"he", "he.ogg"},       {"it", "it.ogg"},       {"we", "we.ogg"},       {"by", "by.ogg"},
    {"in", "in.ogg"},       {"on", "on.ogg"},       {"up", "up.ogg"},       {"at", "at.ogg"},
    {"my", "my.ogg"},       {"if", "if.ogg"},       {"us", "us.ogg"},       {"so", "so.ogg"},
    {"of", "of.ogg"},       {"or", "or.ogg"},       {"no", "No.ogg"},       {"go", "go.ogg"},
    {"and", "and.ogg"},     {"nor", "nor.ogg"},     {"for", "for.ogg"},     {"as", "as.ogg"},
    {"From", "From.ogg"},   {"yet", "yet.ogg"},     {"again", "again.ogg"}, {"but", "but.ogg"},
    {"also", "also.ogg"},   {"than", "than.ogg"},   {"still", "still.ogg"}, {"even", "even.ogg"},
    {"with", "with.ogg"},   {"till", "till.ogg"},   {"until", "until.ogg"}, {"like", "like.ogg"},
    {"run", "run.ogg"},     {"did", "did.ogg"},     {"eat", "eat.ogg"},     {"how", "how.ogg"},
    {"has", "has.ogg"},     {"welcome", "welcome.ogg"}, {"sorry", "sorry.ogg"}, {"you", "you.ogg"},
    {"the", "the.ogg"},     {"she", "she.ogg"},     {"not", "not.ogg"},     {"was", "was.ogg"},
}};

const std::string& at(const std::vector<std::string>& table, int i) {
    // The caller gets a reference, so the fallback must outlive the call; a plain local would
    // leave it dangling.
    static const std::string kNone;
    return i >= 0 && static_cast<size_t>(i) < table.size() ? table[static_cast<size_t>(i)] : kNone;
}

// The key's leading digits as a number; nothing when it does not start with one.
bool leadingNumber(const std::string& key, int& out) {
    const char* end = key.data() + key.size();
    // Parsing stops at the first non-digit, so "12ab" gives 12, while an empty key or a number too
    // large for int sets ec. A minus sign is parsed too, which is why out >= 0 is tested: "-3"
    // fails although out then holds -3.
    const auto [ptr, ec] = std::from_chars(key.data(), end, out);
    return ec == std::errc() && ptr != key.data() && out >= 0;
}

// The '\0' of an empty key is neither capital nor small, so the letter and word types reject it.
char firstOf(const std::string& key) { return key.empty() ? '\0' : key[0]; }
bool isCapital(char c) { return c >= 'A' && c <= 'Z'; }
bool isSmall(char c) { return c >= 'a' && c <= 'z'; }

ContentCheck badKey(const std::string& key, const char* why) { return ContentCheck::bad("key \"" + key + "\"", kSceneName, why); }

// Only the first character picks the item, while targetText takes the whole key. "C" and "c" both
// give target 2, but with itemKind 1 and 2 and stones in their own case.
void fillLetters(JumpContent& c, const std::string& key) {
    const char first = firstOf(key);
    if (!isCapital(first) && !isSmall(first)) {
        c.check = badKey(key, "no letter");
        return;
    }
    const char base = isCapital(first) ? 'A' : 'a';
    c.itemKind = isCapital(first) ? 1 : 2;
    c.highestIndex = kLetters - 1;
    c.targetIndex = first - base;
    c.targetText = key;
    for (int i = 0; i < kLetters; ++i) {
        // Count-and-character form: a one-character string, "c" for base 'a' and i = 2.
        c.itemTexts.emplace_back(1, static_cast<char>(base + i));
        // Both cases speak the capital's file.
        c.voices.push_back(target_kit::numbered("Latter_%c.ogg", 'A' + i));
        c.phonicVoices.push_back(target_kit::numbered("Latter_%c_phonic.ogg", 'A' + i));
    }
}

void fillDigits(JumpContent& c, const std::string& key) {
    int number = 0;
    if (!leadingNumber(key, number)) {
        c.check = badKey(key, "no number");
        return;
    }
    c.itemKind = 3;
    c.highestIndex = kDigits - 1;
    // No upper bound here, unlike indexKey: key "12" is accepted with target 12. Its text comes
    // from the key, voice(12) is "", and decoys still range over 0..9.
    c.targetIndex = number;
    c.targetText = key;
    for (int i = 0; i < kDigits; ++i) {
        c.itemTexts.emplace_back(1, static_cast<char>('0' + i));
        c.voices.push_back(target_kit::numbered("%d.ogg", i));
    }
}

// Colours and Hindi letters: the key is the item's index.
bool indexKey(JumpContent& c, const std::string& key, int count) {
    int index = 0;
    // The target must lie in the table: with 8 colours "7" is the last good key and "8" fails.
    if (!leadingNumber(key, index) || index >= count) {
        c.check = badKey(key, "names no item");
        return false;
    }
    c.targetIndex = index;
    c.highestIndex = count - 1;
    return true;
}

void fillColours(JumpContent& c, const std::string& key) {
    if (!indexKey(c, key, static_cast<int>(kColours.size()))) return;
    // itemTexts stays empty for colours, so itemText gives "" for them and targetText is the index
    // as written in the key.
    c.targetText = key;
    for (const Colour& colour : kColours) {
        c.colours.push_back(colour.rgb);
        c.voices.emplace_back(colour.voice);
    }
}

void fillHindi(JumpContent& c, const std::string& key) {
    if (!indexKey(c, key, target_kit::kHindiLetterCount)) return;
    for (const target_kit::HindiLetter& letter : target_kit::hindiLetters()) {
        c.itemTexts.emplace_back(letter.text);
        c.voices.emplace_back(letter.voice);
    }
    // Must follow the loop: itemText reads the table just filled and would give "" before it.
    c.targetText = c.itemText(c.targetIndex);
}

void fillWords(JumpContent& c, const std::string& key) {
    const char first = firstOf(key);
    if (!isCapital(first) && !isSmall(first)) {
        c.check = badKey(key, "no letter");
        return;
    }
    // Capitals map to 0..25 and small letters to 26..51: 'C' gives 2, "am", and 'c' gives 2 + 26 =
    // 28, "From".
    c.targetIndex = isCapital(first) ? first - 'A' : first - 'a' + kLetters;
    c.highestIndex = static_cast<int>(kWords.size()) - 1;
    for (const Word& w : kWords) {
        c.itemTexts.emplace_back(w.text);
        c.voices.emplace_back(w.voice);
    }
    c.targetText = c.itemText(c.targetIndex);
}

} // namespace

const std::string& JumpContent::itemText(int i) const { return at(itemTexts, i); }
const std::string& JumpContent::voice(int i) const { return at(voices, i); }
const std::string& JumpContent::phonicVoice(int i) const { return at(phonicVoices, i); }

// White is also the answer for every type but 3, since only fillColours fills this table.
Color3B JumpContent::colour(int i) const {
    return i >= 0 && static_cast<size_t>(i) < colours.size() ? colours[static_cast<size_t>(i)] : Color3B::WHITE;
}

JumpContent jumpContent(int type, const std::string& key) {
    JumpContent c;
    c.type = type;
    switch (type) {
    case 1: fillLetters(c, key); break;
    case 2: fillDigits(c, key); break;
    case 3: fillColours(c, key); break;
    case 4: fillHindi(c, key); break;
    case 5: fillWords(c, key); break;
    // The key is not checked here; a wrong one shows up only in readFruitEntry.
    case kJumpFruitType: c.targetText = key; break; // the fruit file names the target
    default:
        c.type = 0;
        c.check = ContentCheck::bad("type " + std::to_string(type), kSceneName, "no content type 1..6");
        break;
    }
    return c;
}

// Counts code points, not bytes, so a Devanagari letter of three UTF-8 bytes counts as one.
// "welcome" has 7 and gets 50, "again" has 5 and gets 75.
float jumpStartTextSize(const std::string& text) { return engine::codePointCount(text) >= 7 ? 50.0f : 75.0f; }

float jumpStoneTextSize(const std::string& text) {
    const size_t n = engine::codePointCount(text);
    // "welcome", the one word in kWords with 7, gets 40 here; the 50 applies from 8 on.
    return n == 7 ? 40.0f : n > 7 ? 50.0f : 75.0f;
}

// ---- the fruit file

namespace {

constexpr std::array<const char*, 3> kRowKeys = {"StonLine1", "StonLine2", "StonLine3"};
// Pictures per row, parallel to kRowKeys. The counts equal JumpAndCollect::columnsOf, one picture
// for each stone, so change them together.
constexpr std::array<int, 3> kRowImages = {2, 3, 2};

} // namespace

// Stops at the first fault, so the reported reason names just that one.
FruitRead readFruitEntry(const ValueMap& root, const std::string& key, const std::string& file) {
    FruitRead read;
    // Returns a fresh result with an empty entry, so rows already read never reach the caller
    // beside a failed check.
    auto bad = [&](const std::string& why) { return FruitRead{ContentCheck::bad(key, file, why), {}}; };
    const Value* entry = root.find(key);
    if (!entry) return bad("no entry");
    if (!entry->isMap()) return bad("the entry is no dictionary");
    const ValueMap& fields = entry->asMap();
    const Value* hint = fields.find("Hint");
    if (!hint || !hint->isString() || hint->asString().empty()) return bad("no \"Hint\" picture");
    read.entry.hint = hint->asString();
    for (size_t row = 0; row < kRowKeys.size(); ++row) {
        const Value* line = fields.find(kRowKeys[row]);
        if (!line || !line->isMap()) return bad(std::string("no \"") + kRowKeys[row] + "\" dictionary");
        std::vector<std::string>& pictures = read.entry.rows[row];
        // The picture keys count from 1: "Image1", "Image2" and, in the middle row, "Image3".
        for (int i = 1; i <= kRowImages[row]; ++i) {
            const std::string name = "Image" + std::to_string(i);
            const Value* image = line->asMap().find(name);
            if (!image || !image->isString() || image->asString().empty())
                return bad(std::string("\"") + kRowKeys[row] + "\" has no picture \"" + name + "\"");
            pictures.push_back(image->asString());
        }
        // Exact string comparison with the hint. No match would leave the row without a target
        // stone, and two would give it more than one.
        if (std::count(pictures.begin(), pictures.end(), read.entry.hint) != 1)
            return bad(std::string("\"") + kRowKeys[row] + "\" does not hold the hint exactly once");
    }
    return read;
}

FruitRead readFruitEntry(const std::string& key) {
    // Reads the plist on every call. The result holds its own strings, so it stays valid after the
    // temporary dictionary is gone.
    return readFruitEntry(engine::readPlistDictionary(kJumpFruitFile), key, kJumpFruitFile);
}

std::array<std::vector<std::string>, 3> fruitStoneOrder(const FruitEntry& entry, bool b) {
    // Works on a copy; the entry keeps its file order.
    std::array<std::vector<std::string>, 3> rows = entry.rows;
    // A row A, B, C becomes B, C, A, and a row of two is swapped. An empty row is skipped because
    // begin() + 1 would pass its end.
    if (b)
        for (std::vector<std::string>& row : rows)
            if (!row.empty()) std::rotate(row.begin(), row.begin() + 1, row.end());
    return rows;
}
