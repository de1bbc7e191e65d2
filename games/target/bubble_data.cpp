/*
 * Turns one entry of a plist file into a BubbleEntry, or into an empty entry with the reason it
 * was refused. The reader kind selects the file and one of three layouts, grid, spawner or cloud,
 * and FieldReader pulls out the fields with type checks. List lengths are checked last, so code
 * that uses an accepted entry can index up to the checked size. Two further functions work without
 * the file: bubbleLookOf derives display settings from the key alone, and winnableItems counts the
 * right items that can turn up.
 */
#include "games/target/bubble_data.h"

#include "games/target/common/target_rules.h"

#include "engine/services/plist/plist_file.h"

#include <algorithm>
#include <set>

using engine::Value;
using engine::ValueMap;
using target_kit::ContentCheck;
using target_kit::startsWith;

namespace {

constexpr int kGridBubbles = 16;
constexpr int kClouds = 12;
constexpr int kShellDraws = 5; // a redraw takes 0..4
constexpr int kStageDraws = 2; // a multiple of 3 becomes 1
constexpr int kRightTag = 1;
constexpr int kRightOpacity = 255;

// Reads the fields of one entry, stopping at the first that is missing or of the wrong kind.
class FieldReader {
public:
    // Keeps a reference to the entry but copies of the key and file name, so the map must outlive
    // the reader.
    FieldReader(const ValueMap& entry, std::string key, std::string file)
        : m_entry(entry), m_key(std::move(key)), m_file(std::move(file)) {}

    // Accepts only the Integer type; a real such as 2.0 is refused here, while number() and
    // numbers() take it.
    bool integer(const char* name, int& out) {
        const Value* v = field(name);
        if (!v) return false;
        if (v->getType() != Value::Type::Integer) return fail(std::string("\"") + name + "\" is no integer");
        out = v->asInt();
        return true;
    }
    bool number(const char* name, float& out) {
        const Value* v = field(name);
        if (!v) return false;
        if (!v->isNumber()) return fail(std::string("\"") + name + "\" is no number");
        out = v->asFloat();
        return true;
    }
    bool text(const char* name, std::string& out) {
        const Value* v = field(name);
        if (!v) return false;
        if (!v->isString()) return fail(std::string("\"") + name + "\" is no string");
        out = v->asString();
        return true;
    }
    // Accepts only 0 and 1; out may already hold the refused value when this returns false.
    bool form(const char* name, int& out) {
        if (!integer(name, out)) return false;
        if (out != 0 && out != 1) return fail(std::string("\"") + name + "\" is " + std::to_string(out) + ", not 0 or 1");
        return true;
    }
    // Appends as it goes, so a bad element leaves the earlier ones in out. bubbleEntryOf clears
    // the entry after a failure.
    bool texts(const char* name, std::vector<std::string>& out) {
        const engine::ValueVector* a = array(name);
        if (!a) return false;
        for (const Value& v : *a) {
            if (!v.isString()) return fail(std::string("\"") + name + "\" holds a value that is no string");
            out.push_back(v.asString());
        }
        return true;
    }
    // Serves int and float lists alike. For int any numeric element passes and is converted with
    // asInt, so tags are checked less strictly than integer() would.
    template <class T>
    bool numbers(const char* name, std::vector<T>& out) {
        const engine::ValueVector* a = array(name);
        if (!a) return false;
        for (const Value& v : *a) {
            if (!v.isNumber()) return fail(std::string("\"") + name + "\" holds a value that is no number");
            if constexpr (std::is_same_v<T, int>) out.push_back(v.asInt());
            else out.push_back(v.asFloat());
        }
        return true;
    }
    // "Final_ans" as [text, number].
    bool sample(std::string& text, float& scale) {
        const engine::ValueVector* a = array("Final_ans");
        if (!a) return false;
        // The size is checked before the two elements are read by index.
        if (a->size() != 2) return fail("\"Final_ans\" holds " + std::to_string(a->size()) + " elements, not 2");
        if (!(*a)[0].isString() || !(*a)[1].isNumber()) return fail("\"Final_ans\" is not [text, number]");
        text = (*a)[0].asString();
        scale = (*a)[1].asFloat();
        return true;
    }
    bool atLeast(const char* name, size_t have, size_t need) {
        if (have >= need) return true;
        return fail(std::string("\"") + name + "\" holds " + std::to_string(have) + " items, needs " + std::to_string(need));
    }
    // Always returns false, so a caller can record the reason and leave in one statement. Callers
    // stop at the first false, which keeps the first reason from being overwritten.
    bool fail(const std::string& why) {
        m_check = ContentCheck::bad(m_key, m_file, why);
        return false;
    }
    [[nodiscard]] const ContentCheck& check() const { return m_check; }

private:
    // Records the missing field itself, so callers only need to pass the failure on.
    const Value* field(const char* name) {
        const Value* v = m_entry.find(name);
        if (!v) fail(std::string("no \"") + name + "\"");
        return v;
    }
    const engine::ValueVector* array(const char* name) {
        const Value* v = field(name);
        if (!v) return nullptr;
        if (!v->isArray()) {
            fail(std::string("\"") + name + "\" is no array");
            return nullptr;
        }
        return &v->asVector();
    }

    const ValueMap& m_entry;
    std::string m_key;
    std::string m_file;
    ContentCheck m_check;
};

// Reads the fixed grid of 16. The || chain stops at the first failing field, and "hint_sound" is
// required only for phonics keys. Tags, scales and font sizes may be longer than the grid, but the
// names may not.
bool readGrid(FieldReader& r, BubbleEntry& e, bool phonics) {
    if (!r.form("which_type", e.itemForm) || !r.texts("image_name", e.names) || !r.numbers("tag", e.tags) ||
        !r.numbers("scale", e.scales) || !r.numbers("fontsize", e.fontSizes) || !r.sample(e.target, e.targetScale) ||
        !r.text("Sound", e.voice) || (phonics && !r.text("hint_sound", e.hintVoice)))
        return false;
    e.targetForm = e.itemForm;
    // The name list bounds the loop that hides the form not shown: it must be the grid exactly.
    if (e.names.size() != kGridBubbles)
        return r.fail("\"image_name\" holds " + std::to_string(e.names.size()) + " items, not 16");
    return r.atLeast("tag", e.tags.size(), kGridBubbles) && r.atLeast("scale", e.scales.size(), kGridBubbles) &&
           r.atLeast("fontsize", e.fontSizes.size(), kGridBubbles);
}

// Reads an entry whose items are drawn by index up to max_image. fewest is the number of items the
// reader's redraw rule can reach even when max_image is small.
bool readSpawner(FieldReader& r, BubbleEntry& e, bool phonics, size_t fewest) {
    if (!r.form("which_type", e.itemForm) || !r.integer("max_image", e.maxImage) || !r.texts("image_name", e.names) ||
        !r.numbers("scale", e.scales) || !r.sample(e.target, e.targetScale) || !r.numbers("tag", e.tags) ||
        !r.text("Sound", e.voice) || (phonics && !r.text("hint_sound", e.hintVoice)))
        return false;
    e.targetForm = e.itemForm;
    // Must come before the cast below: -1 would become the largest size_t, wrap to 0 when 1 is
    // added, and slip through as a small need.
    if (e.maxImage < 0) return r.fail("\"max_image\" is below 0");
    // max_image is itself a valid index, hence the + 1. For Shell, a max_image of 2 needs max(3,
    // 5) = 5 items, and 9 needs 10.
    const size_t need = std::max(static_cast<size_t>(e.maxImage) + 1, fewest);
    return r.atLeast("image_name", e.names.size(), need) && r.atLeast("scale", e.scales.size(), need) &&
           r.atLeast("tag", e.tags.size(), need);
}

// Here the target is plain text with its scale in a field of its own, and target and items each
// have their own form. The field names differ from the other layouts even in case, such as "sound"
// against "Sound".
bool readCloud(FieldReader& r, BubbleEntry& e, bool phonics) {
    if (!r.texts("image_name", e.names) || !r.numbers("scale", e.scales) || !r.numbers("tag", e.tags) ||
        !r.text("Final_ans", e.target) || !r.number("Final_scale", e.targetScale) || !r.form("whichtype", e.targetForm) ||
        !r.text("sound", e.voice) || !r.form("whichtype_image", e.itemForm) ||
        (phonics && !r.text("hint_sound", e.hintVoice)))
        return false;
    return r.atLeast("image_name", e.names.size(), kClouds) && r.atLeast("scale", e.scales.size(), kClouds) &&
           r.atLeast("tag", e.tags.size(), kClouds);
}

} // namespace

const char* bubbleFileOf(BubbleReader reader) {
    switch (reader) {
    case BubbleReader::Bubble: return "bubble_data.plist";
    case BubbleReader::Shell: return "bubble_shankh.plist";
    case BubbleReader::Cloud: return "cloude_data.plist";
    case BubbleReader::Stage: return "bubble_pulka_mouth.plist";
    }
    return "";
}

BubbleRead readBubbleEntry(BubbleReader reader, const std::string& key) {
    const char* file = bubbleFileOf(reader);
    // The dictionary may be a temporary; it lives until this statement ends, and the result keeps
    // no reference to it.
    return bubbleEntryOf(reader, engine::readPlistDictionary(file), key, file);
}

BubbleRead bubbleEntryOf(BubbleReader reader, const ValueMap& root, const std::string& key, const std::string& file) {
    BubbleRead read;
    const Value* found = root.find(key);
    if (!found || !found->isMap()) {
        read.check = ContentCheck::bad(key, file, found ? "the entry is no dictionary" : "no such entry");
        return read;
    }
    FieldReader r(found->asMap(), key, file);
    // The key's prefix, not a field in the entry, decides whether a hint voice is required.
    const bool phonics = startsWith(key, "phonics_");
    bool ok = false;
    switch (reader) {
    case BubbleReader::Bubble: ok = readGrid(r, read.entry, phonics); break;
    case BubbleReader::Cloud: ok = readCloud(r, read.entry, phonics); break;
    case BubbleReader::Shell: ok = readSpawner(r, read.entry, phonics, kShellDraws); break;
    case BubbleReader::Stage: ok = readSpawner(r, read.entry, phonics, kStageDraws); break;
    }
    read.check = ok ? ContentCheck::fine() : r.check();
    // Drops the fields read before the failure, so a refused entry is never half filled.
    if (!ok) read.entry = {};
    return read;
}

// Each reader has its own spelling of the number-name prefix: "number_name", "Number_Name" or
// "NUMBER_NAME_". They must match the keys of that reader's file.
BubbleLook bubbleLookOf(BubbleReader reader, std::string_view key) {
    BubbleLook look;
    look.phonics = startsWith(key, "phonics_");
    look.soundButton = reader != BubbleReader::Stage && startsWith(key, "sound_");
    switch (reader) {
    case BubbleReader::Bubble:
        if (startsWith(key, "number_name")) {
            look.textSize = 35;
            look.wrapWidth = 110;
        }
        break;
    case BubbleReader::Cloud:
        if (startsWith(key, "Number_Name")) look.wrapWidth = 120;
        break;
    case BubbleReader::Shell:
        // Only Shell sets this; it then falls through to share the wrap width rule with Stage.
        look.textSample = startsWith(key, "even_number");
        [[fallthrough]];
    case BubbleReader::Stage:
        if (startsWith(key, "NUMBER_NAME_")) look.wrapWidth = 120;
        break;
    }
    return look;
}

// Counts different items, not how often they appear, so 0 means the entry cannot be won. In the
// grid and the clouds an item needs both tag 1 and the target's name; in the spawners a tag of 255
// is enough.
int winnableItems(BubbleReader reader, const BubbleEntry& e) {
    // Gives -1 outside the list, which matches neither right value, so short or empty tag lists
    // add nothing.
    const auto tag = [&](int i) { return i >= 0 && static_cast<size_t>(i) < e.tags.size() ? e.tags[static_cast<size_t>(i)] : -1; };
    int n = 0;
    switch (reader) {
    case BubbleReader::Bubble:
    case BubbleReader::Cloud: {
        const int items = reader == BubbleReader::Bubble ? kGridBubbles : kClouds;
        for (int i = 0; i < items && i < e.count(); ++i)
            n += tag(i) == kRightTag && e.names[static_cast<size_t>(i)] == e.target;
        return n;
    }
    case BubbleReader::Shell:
    case BubbleReader::Stage: {
        // A set, because the redraw indexes overlap the direct ones and must count once. With
        // max_image 7 the direct draws are 1, 2, 4, 5 and 7; Shell adds 0 and 3, while Stage adds
        // nothing new.
        std::set<int> drawable;
        for (int i = 0; i <= e.maxImage; ++i)
            if (i % 3 != 0) drawable.insert(i);
        if (reader == BubbleReader::Shell)
            for (int i = 0; i < kShellDraws; ++i) drawable.insert(i);
        else drawable.insert(1);
        for (int i : drawable) n += tag(i) == kRightOpacity;
        return n;
    }
    }
    return n;
}
