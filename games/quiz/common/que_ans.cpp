/*
 * Turns one entry of a question content dictionary into a QueEntry, or into a text saying why
 * there is none. readQueFile fetches the root dictionary and passes it to readQueEntry, which
 * finds the entry and has readEntry fill it with one small reader per kind of item. A value that
 * breaks the format throws Malformed; readQueEntry catches it, so callers look at QueRead instead
 * of handling exceptions. The `where` strings passed down serve only to name the spot in that
 * text.
 */
#include "games/quiz/common/que_ans.h"

#include "games/quiz/common/checked_content.h"

#include "engine/services/plist/plist_file.h"
#include "engine/services/value/value.h"

using engine::Value;

namespace quiz {

using namespace content;

namespace {

// Wraps an out-of-range number instead of rejecting the entry: 256 becomes 0, 300 becomes 44 and
// -1 becomes 255.
uint8_t needByte(const Value& d, const std::string& k, const std::string& w) {
    const Value& v = needNumber(d, k, w);
    return static_cast<uint8_t>(v.asInt() & 0xff);
}

// Red from "Red", green from "Blue", blue from "Green".
engine::Color3B colourOf(const Value& dict, const std::string& where) {
    // The initializers follow Color3B's order r, g, b: "Red" 255, "Blue" 128, "Green" 0 gives r
    // 255, g 128, b 0.
    return {needByte(dict, "Red", where), needByte(dict, "Blue", where), needByte(dict, "Green", where)};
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
    // Label errors get their own path, so a bad label key is told apart from the option's key of
    // the same name ("ScaleX", "PosX").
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

QueEntry readEntry(const Value& entry, const QueShape& shape) {
    QueEntry e;
    e.rightAns = needInt(entry, "RightAns", "entry");
    const Value& q = needMap(entry, "Question", "entry");
    e.question.text = needText(q, "Que", "Question");
    e.question.size = needInt(q, "QueSize", "Question");
    e.question.posX = needReal(q, "PosX", "Question");
    e.question.posY = needReal(q, "PosY", "Question");
    e.question.colour = colourOf(q, "Question");
    // With 60 fixed pictures, capPictures keeps the first 50; without it the whole entry is
    // refused.
    e.fixed = readGroup<QuePicture>(needMap(entry, "NormalObject", "entry"), "NormalObject", "Image",
                                    kMaxFixedPictures, readPicture,
                                    shape.capPictures ? OverLimit::FirstOnly : OverLimit::Malformed);
    // Without the panels flag "AnsPanal" is not even looked up, so an entry lacking it is accepted
    // and `panels` stays empty.
    if (shape.panels)
        e.panels = readGroup<QuePicture>(needMap(entry, "AnsPanal", "entry"), "AnsPanal", "Image", kMaxPanels,
                                         readPicture);
    e.options = readGroup<QueOption>(needMap(entry, "Answer", "entry"), "Answer", "Option", kMaxOptions, readOption);
    return e;
}

} // namespace

QueRead readQueEntry(const Value& root, const std::string& name, const QueShape& shape) {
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
        // Assigned only once readEntry has returned, so a throw half-way leaves `entry` empty
        // rather than partly filled.
        r.entry = readEntry(*entry, shape);
        const Value* fixed = entry->find("NormalObject");
        // Reached with an oversized group only under capPictures, since otherwise readEntry has
        // thrown. The size is taken from the source dictionary because e.fixed is already cut.
        if (fixed && static_cast<int>(fixed->size()) > kMaxFixedPictures)
            r.note = "NormalObject: " + std::to_string(fixed->size()) + " pictures, the first " +
                     std::to_string(kMaxFixedPictures) + " shown";
    } catch (const Malformed& m) {
        r.problem = "entry \"" + name + "\": " + m.what();
    }
    return r;
}

QueRead readQueFile(const std::string& file, const std::string& name, const QueShape& shape) {
    // The local shared pointer keeps the tree alive while `root` refers into it; the result holds
    // its own strings and numbers, so it may outlive the tree.
    const std::shared_ptr<const Value> content = engine::readPlistShared(file);
    const Value& root = *content;
    if (!root.isMap()) {
        QueRead r;
        r.problem = "no content file " + file;
        return r;
    }
    return readQueEntry(root, name, shape);
}

} // namespace quiz
