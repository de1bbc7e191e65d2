/*
 * Holds one dynamically typed value and an insertion-ordered dictionary of such values. The
 * dictionary keeps its entries in a vector for order, plus a hash index from key to vector
 * position, and every edit must leave the two in step. A value is a type tag with separate storage
 * for the payload kinds, and its readers branch on the tag before touching that storage. A read of
 * an unsuitable kind gives zero, false, empty text, an empty container or the shared null instead
 * of failing.
 */
#include "engine/services/value/value.h"

#include "engine/base/types.h"
#include "engine/services/value/text_convert.h"

#include <limits>

namespace engine {

// ---- ValueMap ----

ValueMap::ValueMap() = default;
// The index stores positions, not pointers, so a plain memberwise copy stays correct for the
// copied vector. These members are defaulted here because ValueMapEntry is still incomplete where
// the class is declared.
ValueMap::ValueMap(const ValueMap&) = default;
ValueMap::ValueMap(ValueMap&&) noexcept = default;
ValueMap& ValueMap::operator=(const ValueMap&) = default;
ValueMap& ValueMap::operator=(ValueMap&&) noexcept = default;
ValueMap::~ValueMap() = default;

size_t ValueMap::size() const { return m_entries.size(); }
bool ValueMap::empty() const { return m_entries.empty(); }

const Value* ValueMap::find(const std::string& key) const {
    auto it = m_index.find(key);
    return it == m_index.end() ? nullptr : &m_entries[it->second].value;
}

Value* ValueMap::find(const std::string& key) {
    auto it = m_index.find(key);
    return it == m_index.end() ? nullptr : &m_entries[it->second].value;
}

// An absent key and a stored null look the same through this call; use find() to tell them apart.
const Value& ValueMap::at(const std::string& key) const {
    const Value* v = find(key);
    return v ? *v : Value::null();
}

void ValueMap::set(const std::string& key, Value value) {
    if (Value* v = find(key)) {
        *v = std::move(value);
        return;
    }
    // The size is read before the push, so it is the new entry's position: with two entries
    // present, the new key maps to 2.
    m_index.emplace(key, m_entries.size());
    m_entries.push_back({key, std::move(value)});
}

// Adding an entry can reallocate the vector, so a reference or pointer obtained earlier from this
// map must not be used after a new key goes in.
Value& ValueMap::operator[](const std::string& key) {
    if (Value* v = find(key)) return *v;
    m_index.emplace(key, m_entries.size());
    m_entries.push_back({key, Value()});
    return m_entries.back().value;
}

bool ValueMap::erase(const std::string& key) {
    auto it = m_index.find(key);
    if (it == m_index.end()) return false;
    m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(it->second));
    // Entries behind the erased one moved down a place, so their stored positions are stale.
    // Erasing "b" from a, b, c moves c from 2 to 1. The rebuild makes each successful erase linear
    // in the map's size.
    reindex();
    return true;
}

void ValueMap::clear() {
    m_entries.clear();
    m_index.clear();
}

void ValueMap::reindex() {
    m_index.clear();
    for (size_t i = 0; i < m_entries.size(); ++i) m_index.emplace(m_entries[i].key, i);
}

const std::vector<ValueMapEntry>& ValueMap::entries() const { return m_entries; }
std::vector<ValueMapEntry>::const_iterator ValueMap::begin() const { return m_entries.begin(); }
std::vector<ValueMapEntry>::const_iterator ValueMap::end() const { return m_entries.end(); }
// Order counts: the same pairs inserted in a different order compare unequal. The index follows
// from the entries and needs no comparison.
bool ValueMap::operator==(const ValueMap& o) const { return m_entries == o.m_entries; }

// ---- Value ----

Value::Value() = default;
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

Value::Value(bool v) : m_type(Type::Bool), m_bool(v) {}
// A null pointer becomes an empty String value, not a Null one.
Value::Value(const char* text) : m_type(Type::String), m_text(text ? text : "") {}
Value::Value(std::string text) : m_type(Type::String), m_text(std::move(text)) {}
Value::Value(ValueVector items) : m_type(Type::Array), m_items(std::move(items)) {}
Value::Value(ValueMap map) : m_type(Type::Map), m_map(std::move(map)) {}

// Bytes share m_text with strings; only the tag separates them, so equal contents of the two kinds
// still compare unequal.
Value Value::data(std::string bytes) {
    Value v(Type::Data);
    v.m_text = std::move(bytes);
    return v;
}

const Value& Value::null() {
    static const Value kNull;
    return kNull;
}

int64_t Value::asInt64() const {
    switch (m_type) {
    case Type::Bool: return m_bool ? 1 : 0;
    case Type::Integer: return m_int;
    case Type::Real:
        // NaN is the one value that differs from itself.
        if (m_real != m_real) return 0;
        // Casting a real outside the int64 range is undefined. The limit sits slightly below 2^63
        // (about 9.223e18), so whatever passes both tests fits.
        if (m_real >= 9.2e18) return std::numeric_limits<int64_t>::max();
        if (m_real <= -9.2e18) return std::numeric_limits<int64_t>::min();
        return static_cast<int64_t>(m_real);
    case Type::String:
    case Type::Data: return leadingInt64(m_text);
    default: return 0;
    }
}

int Value::asInt() const {
    switch (m_type) {
    case Type::Real: return truncateToInt(m_real);
    case Type::String:
    case Type::Data: return leadingInt(m_text);
    default: {
        // Null, bool, integer and containers go through the 64-bit reading and are then clamped:
        // 3000000000 gives 2147483647.
        int64_t v = asInt64();
        if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
        if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
        return static_cast<int>(v);
    }
    }
}

double Value::asDouble() const {
    switch (m_type) {
    case Type::Bool: return m_bool ? 1.0 : 0.0;
    case Type::Integer: return static_cast<double>(m_int);
    case Type::Real: return m_real;
    case Type::String:
    case Type::Data: return leadingDecimal(m_text);
    default: return 0.0;
    }
}

std::string Value::asString() const {
    switch (m_type) {
    case Type::Bool: return m_bool ? "true" : "false";
    case Type::Integer: return std::to_string(m_int);
    case Type::Real: return shortestDecimal(m_real);
    case Type::String:
    case Type::Data: return m_text;
    default: return {};
    }
}

bool Value::asBool() const {
    switch (m_type) {
    case Type::Bool: return m_bool;
    case Type::Integer: return m_int != 0;
    case Type::Real: return m_real != 0.0;
    case Type::String:
    case Type::Data: return textToBool(m_text);
    default: return false;
    }
}

// Masks the 64-bit reading, not asInt(), which would saturate first and lose the low bits. -1
// gives 255 and 4294967297 gives 1.
uint8_t Value::asByte() const { return lowByte(static_cast<int>(asInt64() & 0xff)); }

const ValueVector& Value::asVector() const {
    static const ValueVector kEmpty;
    return m_type == Type::Array ? m_items : kEmpty;
}

const ValueMap& Value::asMap() const {
    static const ValueMap kEmpty;
    return m_type == Type::Map ? m_map : kEmpty;
}

ValueVector& Value::vectorRef() {
    // Any other kind is replaced whole, so its former content is lost; an existing array is
    // returned untouched.
    if (m_type != Type::Array) *this = Value(ValueVector{});
    return m_items;
}

ValueMap& Value::mapRef() {
    if (m_type != Type::Map) *this = Value(ValueMap{});
    return m_map;
}

size_t Value::size() const {
    if (m_type == Type::Array) return m_items.size();
    if (m_type == Type::Map) return m_map.size();
    return 0;
}

const Value* Value::find(const std::string& key) const { return m_type == Type::Map ? m_map.find(key) : nullptr; }

const Value& Value::at(const std::string& key) const {
    const Value* v = find(key);
    return v ? *v : null();
}

const Value& Value::at(size_t index) const {
    return (m_type == Type::Array && index < m_items.size()) ? m_items[index] : null();
}

// Kinds are compared before contents, with no conversion: Integer 1 and Real 1.0 are unequal.
bool Value::operator==(const Value& o) const {
    if (m_type != o.m_type) return false;
    switch (m_type) {
    case Type::Null: return true;
    case Type::Bool: return m_bool == o.m_bool;
    case Type::Integer: return m_int == o.m_int;
    case Type::Real: return m_real == o.m_real;
    case Type::String:
    case Type::Data: return m_text == o.m_text;
    case Type::Array: return m_items == o.m_items;
    case Type::Map: return m_map == o.m_map;
    }
    // Reached only if the tag holds none of the listed kinds.
    return false;
}

} // namespace engine
