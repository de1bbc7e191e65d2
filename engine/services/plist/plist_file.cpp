#include "engine/services/plist/plist_file.h"

#include "engine/base/log.h"
#include "engine/services/files/file_utils.h"
#include "engine/services/plist/plist_guard.h"

#include "engine/base/reset_hooks.h"

#include <sys/stat.h>

#include <cstdio>
#include <ctime>
#include <list>
#include <memory>
#include <mutex>
#include <plist/plist.h>

namespace engine {

namespace {

struct PlistDeleter {
    void operator()(void* p) const { plist_free(static_cast<plist_t>(p)); }
};
using PlistPtr = std::unique_ptr<void, PlistDeleter>;

// Plist dates count seconds from 2001-01-01; written as ISO 8601 text.
std::string dateText(int32_t sec) {
    std::time_t t = static_cast<std::time_t>(sec) + 978307200;
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return buf;
}

// Builds the value tree; `refused` is set when a string holds a zero byte, which
// no value of the app may (text is cut there on every later step).
Value fromNode(plist_t node, int depth, bool& refused) {
    if (!node || depth > kMaxPlistDepth || refused) return {};
    switch (plist_get_node_type(node)) {
    case PLIST_BOOLEAN: {
        uint8_t b = 0;
        plist_get_bool_val(node, &b);
        return Value(b != 0);
    }
    case PLIST_UINT: {
        // Stored unsigned; integers written with a minus sign come back two's complement.
        uint64_t u = 0;
        plist_get_uint_val(node, &u);
        return Value(static_cast<int64_t>(u));
    }
    case PLIST_REAL: {
        double d = 0;
        plist_get_real_val(node, &d);
        return Value(d);
    }
    case PLIST_STRING: {
        uint64_t n = 0;
        const char* s = plist_get_string_ptr(node, &n);
        std::string text(s ? s : "", s ? n : 0);
        if (text.find('\0') != std::string::npos) refused = true;
        return Value(std::move(text));
    }
    case PLIST_DATA: {
        char* d = nullptr;
        uint64_t n = 0;
        plist_get_data_val(node, &d, &n);
        Value v = Value::data(std::string(d ? d : "", d ? n : 0));
        std::free(d);
        return v;
    }
    case PLIST_DATE: {
        int32_t sec = 0, usec = 0;
        plist_get_date_val(node, &sec, &usec);
        return Value(dateText(sec));
    }
    case PLIST_ARRAY: {
        ValueVector items;
        uint32_t n = plist_array_get_size(node);
        items.reserve(n);
        for (uint32_t i = 0; i < n; ++i) items.push_back(fromNode(plist_array_get_item(node, i), depth + 1, refused));
        return Value(std::move(items));
    }
    case PLIST_DICT: {
        ValueMap map;
        plist_dict_iter it = nullptr;
        plist_dict_new_iter(node, &it);
        if (!it) return Value(std::move(map));
        for (;;) {
            char* key = nullptr;
            plist_t val = nullptr;
            plist_dict_next_item(node, it, &key, &val);
            if (!val) {
                std::free(key);
                break;
            }
            // A repeated key keeps its first place and takes the later value.
            map.set(key ? key : "", fromNode(val, depth + 1, refused));
            std::free(key);
        }
        std::free(it);
        return Value(std::move(map));
    }
    default: return {};
    }
}

bool holdsZero(const std::string& s) { return s.find('\0') != std::string::npos; }

// The library node of a value; null (the whole write refused) for a null value or
// a string or key holding a zero byte, which a plist cannot carry as they are.
plist_t toNode(const Value& v) {
    switch (v.getType()) {
    case Value::Type::Null: return nullptr;
    case Value::Type::Bool: return plist_new_bool(v.asBool() ? 1 : 0);
    case Value::Type::Integer: return plist_new_uint(static_cast<uint64_t>(v.asInt64()));
    case Value::Type::Real: return plist_new_real(v.asDouble());
    case Value::Type::String: return holdsZero(v.asString()) ? nullptr : plist_new_string(v.asString().c_str());
    case Value::Type::Data: {
        std::string bytes = v.asString();
        return plist_new_data(bytes.data(), bytes.size());
    }
    case Value::Type::Array: {
        PlistPtr a(plist_new_array());
        for (const Value& item : v.asVector()) {
            plist_t node = toNode(item);
            if (!node) return nullptr;
            plist_array_append_item(static_cast<plist_t>(a.get()), node);
        }
        return static_cast<plist_t>(a.release());
    }
    case Value::Type::Map: {
        PlistPtr d(plist_new_dict());
        for (const ValueMapEntry& e : v.asMap()) {
            plist_t node = holdsZero(e.key) ? nullptr : toNode(e.value);
            if (!node) return nullptr;
            plist_dict_set_item(static_cast<plist_t>(d.get()), e.key.c_str(), node);
        }
        return static_cast<plist_t>(d.release());
    }
    }
    return nullptr;
}

} // namespace

Value parsePlist(std::string_view bytes) {
    if (bytes.empty()) return {};
    if (const char* why = plistRefusal(bytes)) {
        log("plist: refused %s", why);
        return {};
    }
    plist_t root = nullptr;
    auto n = static_cast<uint32_t>(bytes.size());
    if (plist_is_binary(bytes.data(), n))
        plist_from_bin(bytes.data(), n, &root);
    else
        plist_from_xml(bytes.data(), n, &root);
    PlistPtr holder(root);
    if (!root) return {};
    bool refused = false;
    Value v = fromNode(root, 0, refused);
    if (refused) {
        log("plist: refused a string holding a zero byte");
        return {};
    }
    return v;
}

Value readPlist(const std::string& nameOrPath) {
    std::string bytes;
    if (!FileUtils::getInstance().readFile(nameOrPath, bytes)) {
        log("plist: cannot open %s", nameOrPath.c_str());
        return {};
    }
    Value v = parsePlist(bytes);
    if (v.isNull()) log("plist: cannot read %s", nameOrPath.c_str());
    return v;
}

namespace {
// Files read through readPlistShared, most recently used first.
struct SharedPlist {
    std::string path;
    int64_t size = 0, modified = 0;
    uint64_t inode = 0; // a file replaced by a rename within the clock's tick is another inode
    std::shared_ptr<const Value> tree;
};
constexpr size_t kSharedPlists = 64;
std::mutex g_sharedMutex;
std::list<SharedPlist>& sharedPlists() {
    static std::list<SharedPlist> kept;
    static const bool hooked = [] {
        addResetHook("services.plist_shared", [] {
            std::lock_guard lock(g_sharedMutex);
            sharedPlists().clear();
        });
        return true;
    }();
    (void)hooked;
    return kept;
}
} // namespace

std::shared_ptr<const Value> readPlistShared(const std::string& nameOrPath) {
    const std::string path = FileUtils::getInstance().fullPathForFilename(nameOrPath);
    struct stat st {};
    if (path.empty() || ::stat(path.c_str(), &st) != 0) return std::make_shared<const Value>(readPlist(nameOrPath));
    const int64_t modified = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    std::lock_guard lock(g_sharedMutex);
    std::list<SharedPlist>& kept = sharedPlists();
    for (auto it = kept.begin(); it != kept.end(); ++it) {
        if (it->path != path) continue;
        if (it->size == st.st_size && it->modified == modified && it->inode == static_cast<uint64_t>(st.st_ino)) {
            kept.splice(kept.begin(), kept, it);
            return it->tree;
        }
        kept.erase(it);
        break;
    }
    auto tree = std::make_shared<const Value>(readPlist(nameOrPath));
    // A missing or malformed file is read (and logged) again next time.
    if (tree->isNull()) return tree;
    kept.push_front({path, static_cast<int64_t>(st.st_size), modified, static_cast<uint64_t>(st.st_ino), tree});
    if (kept.size() > kSharedPlists) kept.pop_back();
    return tree;
}

const ValueMap& rootDictionary(const Value& tree) {
    static const ValueMap empty;
    return tree.isMap() ? tree.asMap() : empty;
}

// Copied from the shared tree: content files are read by every build of their
// scene, and a copy costs a fraction of parsing the text again.
ValueMap readPlistDictionary(const std::string& nameOrPath) {
    const std::shared_ptr<const Value> v = readPlistShared(nameOrPath);
    if (!v->isNull() && !v->isMap()) log("plist: %s holds no dictionary", nameOrPath.c_str());
    return v->isMap() ? v->asMap() : ValueMap{};
}

ValueVector readPlistArray(const std::string& nameOrPath) {
    const std::shared_ptr<const Value> v = readPlistShared(nameOrPath);
    if (!v->isNull() && !v->isArray()) log("plist: %s holds no array", nameOrPath.c_str());
    return v->isArray() ? v->asVector() : ValueVector{};
}

std::string plistToXml(const Value& root) {
    PlistPtr node(root.isNull() ? plist_new_dict() : toNode(root));
    if (!node) {
        log("plist: refused to write a null value or a text holding a zero byte");
        return {};
    }
    char* xml = nullptr;
    uint32_t len = 0;
    plist_to_xml(static_cast<plist_t>(node.get()), &xml, &len);
    std::string out(xml ? xml : "", xml ? len : 0);
    if (xml) plist_to_xml_free(xml);
    return out;
}

bool writePlist(const Value& root, const std::string& path) {
    std::string xml = plistToXml(root);
    if (xml.empty()) {
        log("plist: cannot write %s", path.c_str());
        return false;
    }
    return FileUtils::getInstance().writeStringToFile(xml, path);
}

} // namespace engine
