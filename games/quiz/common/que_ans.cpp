#include "games/quiz/common/que_ans.h"

#include "engine/services/plist/plist_file.h"
#include "engine/services/value/value.h"

#include <cstdio>
#include <stdexcept>

using engine::Value;

namespace quiz {

namespace {

// Reading stops at the first problem; the message names the key path.
struct Malformed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

const Value& need(const Value& dict, const std::string& key, const std::string& where) {
    const Value* v = dict.find(key);
    if (!v) throw Malformed(where + ": no \"" + key + "\"");
    return *v;
}

const Value& needMap(const Value& dict, const std::string& key, const std::string& where) {
    const Value& v = need(dict, key, where);
    if (!v.isMap()) throw Malformed(where + ": \"" + key + "\" is not a dictionary");
    return v;
}

std::string needText(const Value& dict, const std::string& key, const std::string& where) {
    const Value& v = need(dict, key, where);
    if (!v.isString()) throw Malformed(where + ": \"" + key + "\" is not text");
    return v.asString();
}

// Integers, reals and numeric text all count as numbers.
const Value& needNumber(const Value& dict, const std::string& key, const std::string& where) {
    const Value& v = need(dict, key, where);
    if (!v.isNumber() && !v.isString()) throw Malformed(where + ": \"" + key + "\" is not a number");
    return v;
}
int needInt(const Value& d, const std::string& k, const std::string& w) { return needNumber(d, k, w).asInt(); }
float needReal(const Value& d, const std::string& k, const std::string& w) { return needNumber(d, k, w).asFloat(); }
uint8_t needByte(const Value& d, const std::string& k, const std::string& w) {
    const Value& v = needNumber(d, k, w);
    return static_cast<uint8_t>(v.asInt() & 0xff);
}

// Red from "Red", green from "Blue", blue from "Green".
engine::Color3B colourOf(const Value& dict, const std::string& where) {
    return {needByte(dict, "Red", where), needByte(dict, "Blue", where), needByte(dict, "Green", where)};
}

std::string numberedKey(const char* stem, int n) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%s%d", stem, n);
    return buf;
}

// The items of a group keyed stem1..stemN, N the number of keys.
template <class Item, class ReadItem>
std::vector<Item> readGroup(const Value& group, const char* groupName, const char* stem, int limit, ReadItem read) {
    const int count = static_cast<int>(group.size());
    if (count > limit)
        throw Malformed(std::string(groupName) + ": " + std::to_string(count) + " items, at most " +
                        std::to_string(limit));
    std::vector<Item> items;
    items.reserve(static_cast<size_t>(count));
    for (int n = 1; n <= count; ++n) {
        const std::string key = numberedKey(stem, n);
        const std::string where = std::string(groupName) + "/" + key;
        const Value* item = group.find(key);
        if (!item) throw Malformed(std::string(groupName) + ": no \"" + key + "\" among its " +
                                   std::to_string(count) + " keys");
        if (!item->isMap()) throw Malformed(where + " is not a dictionary");
        items.push_back(read(*item, where));
    }
    return items;
}

QuePicture readPicture(const Value& item, const std::string& where) {
    QuePicture p;
    p.imageName = needText(item, "imageName", where);
    p.scaleX = needReal(item, "ScaleX", where);
    p.scaleY = needReal(item, "ScaleY", where);
    p.posX = needReal(item, "PosX", where);
    p.posY = needReal(item, "PosY", where);
    return p;
}

QueOption readOption(const Value& item, const std::string& where) {
    QueOption o;
    o.picture.imageName = needText(item, "imageName", where);
    o.soundName = needText(item, "SoundName", where);
    o.picture.scaleX = needReal(item, "ScaleX", where);
    o.picture.scaleY = needReal(item, "ScaleY", where);
    o.picture.posX = needReal(item, "PosX", where);
    o.picture.posY = needReal(item, "PosY", where);
    const std::string at = where + "/Label";
    const Value& label = needMap(item, "Label", where);
    o.label.text = needText(label, "LabelName", at);
    o.label.scaleX = needReal(label, "ScaleX", at);
    o.label.scaleY = needReal(label, "ScaleY", at);
    o.label.posX = needReal(label, "PosX", at);
    o.label.posY = needReal(label, "PosY", at);
    o.label.colour = colourOf(label, at);
    o.label.size = needInt(label, "LabelSize", at);
    return o;
}

QueEntry readEntry(const Value& entry) {
    QueEntry e;
    e.rightAns = needInt(entry, "RightAns", "entry");
    const Value& q = needMap(entry, "Question", "entry");
    e.question.text = needText(q, "Que", "Question");
    e.question.size = needInt(q, "QueSize", "Question");
    e.question.posX = needReal(q, "PosX", "Question");
    e.question.posY = needReal(q, "PosY", "Question");
    e.question.colour = colourOf(q, "Question");
    e.fixed = readGroup<QuePicture>(needMap(entry, "NormalObject", "entry"), "NormalObject", "Image",
                                    kMaxFixedPictures, readPicture);
    e.panels = readGroup<QuePicture>(needMap(entry, "AnsPanal", "entry"), "AnsPanal", "Image", kMaxPanels,
                                     readPicture);
    e.options = readGroup<QueOption>(needMap(entry, "Answer", "entry"), "Answer", "Option", kMaxOptions, readOption);
    return e;
}

} // namespace

QueRead readQueEntry(const Value& root, const std::string& name) {
    QueRead r;
    const Value* entry = root.find(name);
    if (!entry) {
        r.problem = "no entry \"" + name + "\"";
        return r;
    }
    if (!entry->isMap()) {
        r.problem = "entry \"" + name + "\" is not a dictionary";
        return r;
    }
    try {
        r.entry = readEntry(*entry);
    } catch (const Malformed& m) {
        r.problem = "entry \"" + name + "\": " + m.what();
    }
    return r;
}

QueRead readQueFile(const std::string& file, const std::string& name) {
    const Value root = engine::readPlist(file);
    if (!root.isMap()) {
        QueRead r;
        r.problem = "no content file " + file;
        return r;
    }
    return readQueEntry(root, name);
}

} // namespace quiz
