#pragma once
// The engine's value tree for property lists and content files: null, bool,
// integer, real, string, data, array and a dictionary that keeps document order.
// Every value converts to int, float, text and bool by one set of rules, so a
// reader never cares which kind the file used.

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Value;
struct ValueMapEntry;
using ValueVector = std::vector<Value>;

// Dictionary in insertion (document) order with exact, case-sensitive keys.
class ValueMap {
public:
    ValueMap();
    ValueMap(const ValueMap&);
    ValueMap(ValueMap&&) noexcept;
    ValueMap& operator=(const ValueMap&);
    ValueMap& operator=(ValueMap&&) noexcept;
    ~ValueMap();

    [[nodiscard]] size_t size() const;
    [[nodiscard]] bool empty() const;
    // The value under `key`, or null when absent (checked lookup).
    [[nodiscard]] const Value* find(const std::string& key) const;
    [[nodiscard]] Value* find(const std::string& key);
    [[nodiscard]] bool contains(const std::string& key) const { return find(key) != nullptr; }
    // The value under `key`; a null value when absent.
    [[nodiscard]] const Value& at(const std::string& key) const;
    // Sets `key`: an existing key keeps its place, a new key goes last.
    void set(const std::string& key, Value value);
    // Reference to the value under `key`, adding a null value last when absent.
    Value& operator[](const std::string& key);
    // Removes `key`; false when it was absent.
    bool erase(const std::string& key);
    void clear();

    [[nodiscard]] const std::vector<ValueMapEntry>& entries() const;
    [[nodiscard]] std::vector<ValueMapEntry>::const_iterator begin() const;
    [[nodiscard]] std::vector<ValueMapEntry>::const_iterator end() const;
    bool operator==(const ValueMap& o) const;

private:
    void reindex();
    std::vector<ValueMapEntry> m_entries;
    std::unordered_map<std::string, size_t> m_index;
};

class Value {
public:
    enum class Type { Null, Bool, Integer, Real, String, Data, Array, Map };

    Value();
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    Value(bool v);
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    Value(T v) : Value(Type::Integer) { m_int = static_cast<int64_t>(v); }
    template <std::floating_point T>
    Value(T v) : Value(Type::Real) { m_real = static_cast<double>(v); }
    Value(const char* text);
    Value(std::string text);
    Value(ValueVector items);
    Value(ValueMap map);
    // Raw bytes (plist <data>); reads as text of those bytes.
    static Value data(std::string bytes);

    [[nodiscard]] Type getType() const { return m_type; }
    [[nodiscard]] bool isNull() const { return m_type == Type::Null; }
    [[nodiscard]] bool isMap() const { return m_type == Type::Map; }
    [[nodiscard]] bool isArray() const { return m_type == Type::Array; }
    [[nodiscard]] bool isString() const { return m_type == Type::String; }
    [[nodiscard]] bool isNumber() const { return m_type == Type::Integer || m_type == Type::Real; }

    // Integer as is; real truncated toward zero; text by its leading integer; bool 0/1.
    [[nodiscard]] int asInt() const;
    [[nodiscard]] int64_t asInt64() const;
    // Integer, real; text by its leading decimal; bool 0/1.
    [[nodiscard]] double asDouble() const;
    [[nodiscard]] float asFloat() const { return static_cast<float>(asDouble()); }
    // Integer as digits, real as the shortest decimal, bool "true"/"false", null "".
    [[nodiscard]] std::string asString() const;
    // Bool; non-zero number; text "true", "yes" or a non-zero leading integer.
    [[nodiscard]] bool asBool() const;
    // Colour and opacity bytes: the low 8 bits of the int (300 -> 44).
    [[nodiscard]] uint8_t asByte() const;

    // Containers; an empty one for other kinds.
    [[nodiscard]] const ValueVector& asVector() const;
    [[nodiscard]] const ValueMap& asMap() const;
    ValueVector& vectorRef();  // turns this value into an array when it is not one
    ValueMap& mapRef();        // turns this value into a dictionary when it is not one

    // Element count of an array or dictionary; 0 otherwise.
    [[nodiscard]] size_t size() const;
    // Checked lookup: null when absent or when this is no dictionary.
    [[nodiscard]] const Value* find(const std::string& key) const;
    // Plain lookups: a null value when absent.
    [[nodiscard]] const Value& at(const std::string& key) const;
    [[nodiscard]] const Value& at(size_t index) const;
    [[nodiscard]] const Value& operator[](const std::string& key) const { return at(key); }
    [[nodiscard]] const Value& operator[](size_t index) const { return at(index); }

    bool operator==(const Value& o) const;

    static const Value& null();

private:
    explicit Value(Type t) : m_type(t) {}

    Type m_type = Type::Null;
    bool m_bool = false;
    int64_t m_int = 0;
    double m_real = 0;
    std::string m_text;
    ValueVector m_items;
    ValueMap m_map;
};

struct ValueMapEntry {
    std::string key;
    Value value;
    bool operator==(const ValueMapEntry& o) const = default;
};

} // namespace engine
