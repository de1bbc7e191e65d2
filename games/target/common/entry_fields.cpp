/*
 * Looks up fields by name, checks their kind and hands the value out, answering true or false. The
 * readers go through field for the missing case and through fail for a wrong kind, which logs the
 * problem and stores it for check().
 */
#include "games/target/common/entry_fields.h"

using engine::Value;
using engine::ValueMap;

namespace target_kit {

// On success out points into root, so root must outlive its use; on failure out is left alone.
bool EntryFields::entryOf(const ValueMap& root, const std::string& key, const std::string& file, const ValueMap*& out,
                          ContentCheck& check) {
    const Value* found = root.find(key);
    if (!found || !found->isMap()) {
        check = ContentCheck::bad(key, file, found ? "the entry is no dictionary" : "no such entry");
        return false;
    }
    out = &found->asMap();
    return true;
}

const Value* EntryFields::field(const std::string& name) {
    const Value* v = m_entry->find(name);
    if (!v) fail("no \"" + name + "\"");
    return v;
}

bool EntryFields::text(const std::string& name, std::string& out) {
    const Value* v = field(name);
    if (!v) return false;
    if (!v->isString()) return fail("\"" + name + "\" is no string");
    out = v->asString();
    return true;
}

bool EntryFields::integer(const std::string& name, int& out) {
    const Value* v = field(name);
    if (!v) return false;
    if (!v->isNumber()) return fail("\"" + name + "\" is no number");
    out = v->asInt();
    return true;
}

bool EntryFields::number(const std::string& name, float& out) {
    const Value* v = field(name);
    if (!v) return false;
    if (!v->isNumber()) return fail("\"" + name + "\" is no number");
    out = v->asFloat();
    return true;
}

bool EntryFields::dictionary(const std::string& name, const ValueMap*& out) {
    const Value* v = field(name);
    if (!v) return false;
    if (!v->isMap()) return fail("\"" + name + "\" is no dictionary");
    out = &v->asMap();
    return true;
}

bool EntryFields::within(const std::string& name, int value, int low, int high) {
    if (value >= low && value <= high) return true;
    return fail("\"" + name + "\" is " + std::to_string(value) + ", not " + std::to_string(low) + " to " +
                std::to_string(high));
}

bool EntryFields::fail(const std::string& why) {
    // Each failure replaces the stored one, so a caller keeps the first problem only by stopping
    // at the first false.
    m_check = ContentCheck::bad(m_key, m_file, m_inside + why);
    return false;
}

// Later reads look only in inner, which must stay alive. The prefix is replaced, not extended, so
// after a second enter the messages name the innermost dictionary alone.
void EntryFields::enter(const ValueMap& inner, const std::string& name) {
    m_entry = &inner;
    m_inside = "\"" + name + "\": ";
}

} // namespace target_kit
