/*
 * Turns one dictionary entry of a flash-card file into a FlashCardSheet and notes what does not
 * fit. readFlashCardSheet looks the entry up, takes the fixed fields, derives the object count
 * from the number of keys and passes each array to readObject. checkKinds runs last, since it asks
 * the filled slots through picture() and label(). Problems go to the caller's list and reading
 * goes on, unless the entry itself is missing or no dictionary.
 */
#include "games/cards_play/flash_card_sheet.h"

#include <algorithm>
#include <cstdint>

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

namespace {

// Fields 0 to 7 are read for both kinds, so a picture's index 8 has to exist but is not looked at;
// a label goes on to 9 for the font size and 10 to 12 for the colour.
constexpr size_t kPictureFields = 9;
constexpr size_t kLabelFields = 13;
// "BG", "isAction" and "Pylka"; every other key is an object.
constexpr int kFixedKeys = 3;

// Keeps the low eight bits, so a value outside 0 to 255 wraps instead of clamping: 300 becomes 44
// and -1 becomes 255.
uint8_t lowByte(const Value& v) { return static_cast<uint8_t>(v.asInt() & 0xff); }

std::optional<FlashCardObject> readObject(const ValueVector& a, const std::string& name,
                                          std::vector<std::string>& problems) {
    if (a.empty()) {
        problems.push_back(name + " is empty");
        return std::nullopt;
    }
    FlashCardObject o;
    // Read before the size check because it decides how many fields are needed; the empty test
    // above makes this read valid.
    o.isLabel = a[0].asBool();
    const size_t needed = o.isLabel ? kLabelFields : kPictureFields;
    if (a.size() < needed) {
        problems.push_back(name + " has " + std::to_string(a.size()) + " fields, a " +
                           (o.isLabel ? "label" : "picture") + " needs " + std::to_string(needed));
        return std::nullopt;
    }
    o.name = a[1].asString();
    o.position = {static_cast<float>(a[2].asInt()), static_cast<float>(a[3].asInt())};
    o.scale = a[4].asFloat();
    o.z = a[5].asInt();
    o.tappable = a[6].asBool();
    o.sound = a[7].asString();
    if (o.isLabel) {
        o.fontSize = a[9].asInt();
        o.colour = {lowByte(a[10]), lowByte(a[11]), lowByte(a[12])};
    }
    return o;
}

// The kinds the sheet's special behaviours count on.
void checkKinds(const std::string& key, const FlashCardSheet& s, std::vector<std::string>& problems) {
    auto need = [&](int from, int to, bool label, const char* why) {
        for (int k = from; k <= to; ++k)
            if (!(label ? s.label(k) : s.picture(k)))
                problems.push_back("Object_" + std::to_string(k) + " is no " + (label ? "label" : "picture") + " (" +
                                   why + ")");
    };
    if (key.rfind("FC_COLOR_", 0) == 0 && key != "FC_COLOR_WHITE") need(1, 1, false, "it is tinted");
    if (s.isAction) {
        need(1, 3, false, "the three cards");
        need(4, 6, true, "their captions");
    }
    if (isBodyPartSheet(key)) need(5, 10, false, "the figure's spots");
}

} // namespace

// Numbers start at 1 and slots at 0, so number 1 is objects[0]. A number out of range, an empty
// slot and the wrong kind give nullptr. The pointer aims into `objects`, so it lasts only while
// that vector is unchanged.
const FlashCardObject* FlashCardSheet::ofKind(int number, bool isLabel) const {
    if (number < 1 || number > static_cast<int>(objects.size())) return nullptr;
    const auto& o = objects[static_cast<size_t>(number - 1)];
    return o && o->isLabel == isLabel ? &*o : nullptr;
}

bool isBodyPartSheet(const std::string& key) { return key == "FC_GIRL_EYE" || key == "FC_BOY_HAIR"; }

FlashCardSheet readFlashCardSheet(const ValueMap& root, const std::string& key, std::vector<std::string>& problems) {
    FlashCardSheet s;
    const Value* entry = root.find(key);
    if (!entry || !entry->isMap()) {
        problems.push_back(entry ? "the entry is no dictionary" : "no entry");
        return s;
    }
    s.found = true;
    const ValueMap& e = entry->asMap();
    s.background = e.at("BG").asString();
    s.isAction = e.at("isAction").asBool();
    if (!e.contains("BG")) problems.push_back("no BG");
    const Value& mascot = e.at("Pylka");
    if (mascot.isArray() && mascot.asVector().size() >= 3) {
        for (size_t i = 0; i < 3; ++i) s.mascotPlace[i] = mascot.asVector()[i].asFloat();
    } else {
        problems.push_back("Pylka is no array of 3 numbers");
    }

    // With 8 keys this gives 5 objects; with 60 it gives 57, which the cap below cuts to 50.
    int n = static_cast<int>(e.size()) - kFixedKeys;
    if (n < 1) problems.push_back("no object");
    if (n > kFlashCardMaxObjects) {
        problems.push_back(std::to_string(n) + " objects, at most " + std::to_string(kFlashCardMaxObjects) +
                           " are shown");
        n = kFlashCardMaxObjects;
    }
    // An entry with fewer keys than the fixed ones gives a negative n, which must not reach resize
    // as a huge unsigned size.
    s.objectCount = std::max(n, 0);
    s.objects.resize(static_cast<size_t>(s.objectCount));
    for (int k = 1; k <= s.objectCount; ++k) {
        const std::string name = "Object_" + std::to_string(k);
        const Value* o = e.find(name);
        if (!o || !o->isArray()) {
            problems.push_back(o ? name + " is no array" : "no " + name);
            continue;
        }
        s.objects[static_cast<size_t>(k - 1)] = readObject(o->asVector(), name, problems);
    }
    checkKinds(key, s, problems);
    return s;
}
