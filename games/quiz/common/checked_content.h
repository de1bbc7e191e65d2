#pragma once
// Checked reading of the quiz family's content dictionaries: each helper throws
// `Malformed` naming the key path at the first missing key or value of the wrong
// kind, so a reader stops there and hands its scene a short reason.

#include "engine/services/value/value.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace quiz::content {

struct Malformed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

inline const engine::Value& need(const engine::Value& dict, const std::string& key, const std::string& where) {
    const engine::Value* v = dict.find(key);
    if (!v) throw Malformed(where + ": no \"" + key + "\"");
    return *v;
}

inline const engine::Value& needMap(const engine::Value& dict, const std::string& key, const std::string& where) {
    const engine::Value& v = need(dict, key, where);
    if (!v.isMap()) throw Malformed(where + ": \"" + key + "\" is not a dictionary");
    return v;
}

inline std::string needText(const engine::Value& dict, const std::string& key, const std::string& where) {
    const engine::Value& v = need(dict, key, where);
    if (!v.isString()) throw Malformed(where + ": \"" + key + "\" is not text");
    return v.asString();
}

// Integers, reals and numeric text all count as numbers.
inline const engine::Value& needNumber(const engine::Value& dict, const std::string& key, const std::string& where) {
    const engine::Value& v = need(dict, key, where);
    if (!v.isNumber() && !v.isString()) throw Malformed(where + ": \"" + key + "\" is not a number");
    return v;
}
inline int needInt(const engine::Value& d, const std::string& k, const std::string& w) {
    return needNumber(d, k, w).asInt();
}
inline float needReal(const engine::Value& d, const std::string& k, const std::string& w) {
    return needNumber(d, k, w).asFloat();
}

inline std::string numberedKey(const char* stem, int n) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%s%d", stem, n);
    return buf;
}

// What a group over its limit is: malformed, or read up to the limit.
enum class OverLimit { Malformed, FirstOnly };

// The items of a group keyed stem1..stemN, N the number of keys, at most `limit`.
template <class Item, class ReadItem>
std::vector<Item> readGroup(const engine::Value& group, const char* groupName, const char* stem, int limit,
                            ReadItem read, OverLimit over = OverLimit::Malformed) {
    int count = static_cast<int>(group.size());
    if (count > limit && over == OverLimit::Malformed)
        throw Malformed(std::string(groupName) + ": " + std::to_string(count) + " items, at most " +
                        std::to_string(limit));
    count = std::min(count, limit);
    std::vector<Item> items;
    items.reserve(static_cast<size_t>(count));
    for (int n = 1; n <= count; ++n) {
        const std::string key = numberedKey(stem, n);
        const std::string where = std::string(groupName) + "/" + key;
        const engine::Value* item = group.find(key);
        if (!item)
            throw Malformed(std::string(groupName) + ": no \"" + key + "\" among its " + std::to_string(count) +
                            " keys");
        if (!item->isMap()) throw Malformed(where + " is not a dictionary");
        items.push_back(read(*item, where));
    }
    return items;
}

} // namespace quiz::content
