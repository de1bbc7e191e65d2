/*
 * Reads single values out of a parsed content tree and keeps the first thing found wrong. A read
 * by name goes through field(), which looks the name up, then typed(), which tests the kind;
 * element reads have no name and go straight to typed(). Once a reason is kept, each read returns
 * null or nullopt, so a chain of reads runs on harmlessly and the message still names the first
 * cause. Results may be dereferenced only after the caller has seen failed() return false.
 */
#include "tracing/crayon/kit/entry_check.h"

using engine::Value;

namespace crayon {

namespace {

// Worded to end typed()'s sentence: a string under POS_X gives "POS_X is not an integer".
const char* typeName(Value::Type t) {
    switch (t) {
    case Value::Type::Bool: return "a bool";
    case Value::Type::Integer: return "an integer";
    case Value::Type::Real: return "a number";
    case Value::Type::String: return "a string";
    case Value::Type::Array: return "an array";
    case Value::Type::Map: return "a dictionary";
    default: return "a value";
    }
}

} // namespace

// A reason needs some text, since failed() tests whether one is stored.
void ContentCheck::fail(const std::string& reason) {
    if (!failed()) m_reason = reason;
}

const Value* ContentCheck::entry(const Value& root, const std::string& key) {
    if (failed()) return nullptr;
    const Value* e = root.find(key);
    if (!e) {
        fail("no entry");
        return nullptr;
    }
    return typed(e, Value::Type::Map, "the entry");
}

// A null `dict` gives null without adding a reason; when an earlier read made it null, that read
// has already recorded why.
const Value* ContentCheck::field(const Value* dict, const std::string& name, const std::string& where) {
    if (failed() || !dict) return nullptr;
    const Value* v = dict->find(name);
    if (!v) fail(where + name + " missing");
    return v;
}

// Null passes through quietly, so a lookup that field() has already reported is not reported a
// second time as a wrong type.
const Value* ContentCheck::typed(const Value* v, Value::Type type, const std::string& what) {
    if (failed() || !v) return nullptr;
    // A real number stands for a number; nothing else stands in for another kind.
    const bool fits = v->getType() == type || (type == Value::Type::Real && v->getType() == Value::Type::Integer);
    if (fits) return v;
    fail(what + " is not " + typeName(type));
    return nullptr;
}

std::optional<int> ContentCheck::integer(const Value* dict, const std::string& name, const std::string& where) {
    const Value* v = typed(field(dict, name, where), Value::Type::Integer, where + name);
    return v ? std::optional<int>(v->asInt()) : std::nullopt;
}

// Asking for Real lets a whole number through as well, so a scale stored as 2 reads as 2.0.
std::optional<float> ContentCheck::number(const Value* dict, const std::string& name, const std::string& where) {
    const Value* v = typed(field(dict, name, where), Value::Type::Real, where + name);
    return v ? std::optional<float>(v->asFloat()) : std::nullopt;
}

std::optional<bool> ContentCheck::flag(const Value* dict, const std::string& name, const std::string& where) {
    const Value* v = typed(field(dict, name, where), Value::Type::Bool, where + name);
    return v ? std::optional<bool>(v->asBool()) : std::nullopt;
}

std::optional<std::string> ContentCheck::text(const Value* dict, const std::string& name, const std::string& where) {
    const Value* v = typed(field(dict, name, where), Value::Type::String, where + name);
    return v ? std::optional<std::string>(v->asString()) : std::nullopt;
}

const Value* ContentCheck::dictionary(const Value* dict, const std::string& name, const std::string& where) {
    return typed(field(dict, name, where), Value::Type::Map, where + name);
}

const Value* ContentCheck::array(const Value* dict, const std::string& name, size_t count, const std::string& where) {
    const Value* v = typed(field(dict, name, where), Value::Type::Array, where + name);
    // Extra elements are accepted; only a shortage fails. With two elements where three are
    // needed, the reason ends in "has 2 of 3 elements".
    if (v && v->size() < count) {
        fail(where + name + " has " + std::to_string(v->size()) + " of " + std::to_string(count) + " elements");
        return nullptr;
    }
    return v;
}

std::optional<int> ContentCheck::integerAt(const Value* array, size_t i, const std::string& where) {
    if (failed() || !array) return std::nullopt;
    // The index counts from 0 but the message from 1, so a bad array->at(0) is reported as
    // "element 1".
    const Value* v = typed(&array->at(i), Value::Type::Integer, where + " element " + std::to_string(i + 1));
    return v ? std::optional<int>(v->asInt()) : std::nullopt;
}

std::optional<std::string> ContentCheck::textAt(const Value* array, size_t i, const std::string& where) {
    if (failed() || !array) return std::nullopt;
    const Value* v = typed(&array->at(i), Value::Type::String, where + " element " + std::to_string(i + 1));
    return v ? std::optional<std::string>(v->asString()) : std::nullopt;
}

} // namespace crayon
