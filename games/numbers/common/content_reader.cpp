/*
 * Turns lookups in a parsed plist into typed results and records faults instead of stopping at
 * them. The handles passed between the methods hold a bare pointer into the tree that the reader
 * shares, plus the path walked so far, so they must not be used after that tree is gone. A failed
 * dictionary or list lookup gives an empty handle, and lookups by key through it return nothing
 * and log nothing more. A caller can therefore read every field first and test ok() once at the
 * end.
 */
#include "games/numbers/common/content_reader.h"

#include "engine/base/log.h"
#include "engine/services/plist/plist_file.h"

namespace number_kit {

using engine::Value;

std::string contentPath(const std::string& parent, const std::string& key) {
    return parent.empty() ? key : parent + "/" + key;
}

// m_file is declared before m_root, so it is already filled when the plist is read from it; the
// parameter itself has been moved from by then.
ContentReader::ContentReader(std::string file) : m_file(std::move(file)), m_root(engine::readPlistShared(m_file)) {
    if (!m_root->isMap()) problem("", "no dictionary in the file");
}

ContentReader::ContentReader(std::string file, Value root) : m_file(std::move(file)), m_root(std::make_shared<const Value>(std::move(root))) {
    if (!m_root->isMap()) problem("", "no dictionary in the file");
}

// Nothing sets m_ok back to true, so one fault marks the reader for the rest of its life.
void ContentReader::problem(const std::string& path, const std::string& what) {
    m_ok = false;
    engine::log("content: %s %s: %s", m_file.c_str(), path.empty() ? "(root)" : path.c_str(), what.c_str());
}

ContentDict ContentReader::root() const {
    if (!m_root->isMap()) return {};
    return {&m_root->asMap(), ""};
}

// The path is written before the first exit, so callers can name the key in their own messages. An
// empty parent returns silently because its absence was logged when it was looked up.
const Value* ContentReader::member(const ContentDict& in, const std::string& key, std::string& path) {
    path = contentPath(in.path, key);
    if (!in) return nullptr;
    const Value* v = in.map->find(key);
    if (!v) problem(path, "missing");
    return v;
}

const Value* ContentReader::member(const ContentDict& in, const std::string& key, std::string& path, bool (Value::*is)() const,
                                   const char* otherwise) {
    const Value* v = member(in, key, path);
    if (v && !(v->*is)()) {
        problem(path, otherwise);
        return nullptr;
    }
    return v;
}

ContentDict ContentReader::dictionary(const ContentDict& in, const std::string& key) {
    std::string path;
    const Value* v = member(in, key, path, &Value::isMap, "not a dictionary");
    return v ? ContentDict{&v->asMap(), path} : ContentDict{};
}

ContentList ContentReader::list(const ContentDict& in, const std::string& key) {
    std::string path;
    const Value* v = member(in, key, path, &Value::isArray, "not an array");
    return v ? ContentList{&v->asVector(), path} : ContentList{};
}

namespace {
// Strict on purpose of type: a real 2.0 or a string "2" gives nothing and is not converted.
std::optional<int> asInteger(const Value& v) {
    if (v.getType() != Value::Type::Integer) return std::nullopt;
    return v.asInt();
}
} // namespace

std::optional<int> ContentReader::integer(const ContentDict& in, const std::string& key) {
    std::string path;
    const Value* v = member(in, key, path);
    if (!v) return std::nullopt;
    std::optional<int> n = asInteger(*v);
    if (!n) problem(path, "not an integer");
    return n;
}

std::optional<int> ContentReader::integer(const ContentList& in, size_t index) {
    // Index 2 of a list at "Level_2/Numbers" is reported as "Level_2/Numbers[2]".
    const std::string path = in.path + "[" + std::to_string(index) + "]";
    // The handle is tested first because items is null in an empty one. Unlike lookups by key, an
    // empty list logs a fault for each element asked for.
    if (!in || index >= in.items->size()) {
        problem(path, "missing");
        return std::nullopt;
    }
    std::optional<int> n = asInteger((*in.items)[index]);
    if (!n) problem(path, "not an integer");
    return n;
}

namespace {
bool isScalar(const Value& v) {
    return v.getType() == Value::Type::Integer || v.getType() == Value::Type::String || v.getType() == Value::Type::Real;
}
} // namespace

std::optional<std::string> ContentReader::text(const ContentDict& in, const std::string& key) {
    std::string path;
    const Value* v = member(in, key, path);
    if (!v) return std::nullopt;
    if (!isScalar(*v)) {
        problem(path, "neither a number nor a string");
        return std::nullopt;
    }
    return v->asString();
}

std::optional<std::string> ContentReader::text(const ContentList& in, size_t index) {
    const std::string path = in.path + "[" + std::to_string(index) + "]";
    if (!in || index >= in.items->size()) {
        problem(path, "missing");
        return std::nullopt;
    }
    const Value& v = (*in.items)[index];
    if (!isScalar(v)) {
        problem(path, "neither a number nor a string");
        return std::nullopt;
    }
    return v.asString();
}

} // namespace number_kit
