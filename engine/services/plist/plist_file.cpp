#include "engine/services/plist/plist_file.h"

#include "engine/base/log.h"
#include "engine/services/files/file_utils.h"
#include "engine/services/plist/plist_guard.h"

#include "engine/base/reset_hooks.h"

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <ctime>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <plist/plist.h>
#include <thread>

#if defined(__linux__)
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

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

namespace {
// The tree of plist bytes; null with `why` set (a fixed text) when refused.
Value parseQuietly(std::string_view bytes, const char*& why) {
    why = nullptr;
    if (bytes.empty()) return {};
    if ((why = plistRefusal(bytes))) return {};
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
        why = "a string holding a zero byte";
        return {};
    }
    return v;
}
} // namespace

Value parsePlist(std::string_view bytes) {
    const char* why = nullptr;
    Value v = parseQuietly(bytes, why);
    if (why) log("plist: refused %s", why);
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
// What tells one version of a file from the next.
struct Stamp {
    int64_t size = 0, modified = 0;
    uint64_t inode = 0; // a file replaced by a rename within the clock's tick is another inode
    bool operator==(const Stamp&) const = default;
};
bool stampOf(const std::string& path, Stamp& out) {
    struct stat st {};
    if (path.empty() || ::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    out = {static_cast<int64_t>(st.st_size), static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec,
           static_cast<uint64_t>(st.st_ino)};
    return true;
}

// Files read through readPlistShared, most recently used first. The content files
// and the particle files of every scene fit.
struct SharedPlist {
    std::string path;
    Stamp stamp;
    std::shared_ptr<const Value> tree;
};
constexpr size_t kSharedPlists = 96;
// How long the main thread waits, all in all for one prefetch (the content of
// one build), for workers parsing the files it wants, then parses them itself: a
// low-priority worker may get little of a busy core, and a wait a file would
// stretch a build that reads N files by N waits.
constexpr std::chrono::microseconds kLongestWait{8000};
constexpr int kWorkerNice = 10;

// Shared with the prefetch workers, which may outlive everything else: never freed.
struct SharedTrees {
    std::mutex mutex;
    std::condition_variable parsed;
    std::list<SharedPlist> kept;
    std::vector<std::string> parsing; // paths a worker is parsing now
    size_t pending = 0;               // files handed to workers and not yet done
    std::chrono::microseconds waitLeft{}; // of the last prefetch's kLongestWait
    PlistPrefetchTestHooks hooks;
};
SharedTrees& shared() {
    static SharedTrees* trees = new SharedTrees;
    static const bool hooked = [] {
        addResetHook("services.plist_shared", [] {
            std::lock_guard lock(trees->mutex);
            trees->kept.clear();
        });
        return true;
    }();
    (void)hooked;
    return *trees;
}

// The kept tree of `path` at `stamp` (moved to the front), or null. Under the lock.
std::shared_ptr<const Value> keptTree(SharedTrees& s, const std::string& path, const Stamp& stamp) {
    for (auto it = s.kept.begin(); it != s.kept.end(); ++it) {
        if (it->path != path) continue;
        if (it->stamp == stamp) {
            s.kept.splice(s.kept.begin(), s.kept, it);
            return it->tree;
        }
        s.kept.erase(it);
        break;
    }
    return nullptr;
}

// Keeps `tree` unless another thread kept the same version meanwhile; the tree kept. Under the lock.
std::shared_ptr<const Value> keep(SharedTrees& s, const std::string& path, const Stamp& stamp,
                                  std::shared_ptr<const Value> tree) {
    if (std::shared_ptr<const Value> there = keptTree(s, path, stamp)) return there;
    s.kept.push_front({path, stamp, tree});
    if (s.kept.size() > kSharedPlists) s.kept.pop_back();
    return tree;
}

bool isParsing(const SharedTrees& s, const std::string& path) {
    return std::find(s.parsing.begin(), s.parsing.end(), path) != s.parsing.end();
}

// A worker's parse of the files at `paths` (found by the main thread): nothing of
// the file utilities is touched here, and nothing is logged (a missing or broken
// file is left for the main thread to read and log when the scene asks for it).
void prefetchWork(const std::vector<std::string>& paths, std::chrono::milliseconds delay) {
    // A file the main thread parsed meanwhile is left alone.
    if (delay.count() > 0) std::this_thread::sleep_for(delay);
#if defined(__linux__)
    // Parsing gives way to frames: the loading picture keeps its frame rate.
    setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), kWorkerNice);
#endif
    SharedTrees& s = shared();
    for (const std::string& path : paths) {
        Stamp stamp;
        bool wanted = stampOf(path, stamp);
        {
            std::lock_guard lock(s.mutex);
            wanted = wanted && !keptTree(s, path, stamp) && !isParsing(s, path);
            if (wanted)
                s.parsing.push_back(path);
            else
                --s.pending;
        }
        if (!wanted) continue;
        std::function<void(const std::string&)> parsing;
        {
            std::lock_guard lock(s.mutex);
            parsing = s.hooks.parsing;
        }
        if (parsing) parsing(path);
        std::string bytes;
        if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
            char buf[65536];
            size_t n;
            while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) bytes.append(buf, n);
            if (std::ferror(f)) bytes.clear();
            std::fclose(f);
        }
        const char* why = nullptr;
        auto tree = std::make_shared<const Value>(parseQuietly(bytes, why));
        {
            std::lock_guard lock(s.mutex);
            // The file must not have changed while it was read.
            Stamp after;
            if (!tree->isNull() && stampOf(path, after) && after == stamp) keep(s, path, stamp, tree);
            s.parsing.erase(std::find(s.parsing.begin(), s.parsing.end(), path));
            --s.pending;
        }
        s.parsed.notify_all();
    }
}
// Waits at most `limit` for a worker to finish `path`; the time it took. Under the lock.
std::chrono::microseconds waitForParse(SharedTrees& s, std::unique_lock<std::mutex>& lock, const std::string& path,
                                       std::chrono::microseconds limit) {
    if (const auto wait = s.hooks.wait) {
        lock.unlock();
        const std::chrono::microseconds took = wait(limit);
        lock.lock();
        return took;
    }
    const auto start = std::chrono::steady_clock::now();
    s.parsed.wait_for(lock, limit, [&] { return !isParsing(s, path); });
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
}
} // namespace

std::shared_ptr<const Value> readPlistShared(const std::string& nameOrPath) {
    const std::string path = FileUtils::getInstance().fullPathForFilename(nameOrPath);
    Stamp stamp;
    if (!stampOf(path, stamp)) return std::make_shared<const Value>(readPlist(nameOrPath));
    SharedTrees& s = shared();
    {
        std::unique_lock lock(s.mutex);
        // A worker nearly done is waited for: parsing the file twice costs one core more.
        if (isParsing(s, path) && s.waitLeft.count() > 0)
            s.waitLeft -= std::min(s.waitLeft, waitForParse(s, lock, path, s.waitLeft));
        if (std::shared_ptr<const Value> tree = keptTree(s, path, stamp)) return tree;
    }
    // Parsed without the lock: a worker may be parsing another file meanwhile.
    auto tree = std::make_shared<const Value>(readPlist(nameOrPath));
    // A missing or malformed file is read (and logged) again next time.
    if (tree->isNull()) return tree;
    std::lock_guard lock(s.mutex);
    return keep(s, path, stamp, std::move(tree));
}

void prefetchPlists(const std::vector<std::string>& names, std::chrono::milliseconds delay) {
    std::vector<std::string> paths;
    for (const std::string& name : names) {
        std::string path = FileUtils::getInstance().fullPathForFilename(name);
        if (!path.empty() && std::find(paths.begin(), paths.end(), path) == paths.end()) paths.push_back(std::move(path));
    }
    if (paths.empty()) return;
    SharedTrees& s = shared(); // made (and its reset hook added) on this thread
    {
        std::lock_guard lock(s.mutex);
        s.pending += paths.size();
        s.waitLeft = kLongestWait;
    }
    std::thread([paths = std::move(paths), delay] { prefetchWork(paths, delay); }).detach();
}

std::vector<std::string> sharedPlistPaths() {
    SharedTrees& s = shared();
    std::lock_guard lock(s.mutex);
    std::vector<std::string> out;
    for (const SharedPlist& p : s.kept) out.push_back(p.path);
    return out;
}

void setPlistPrefetchTestHooks(PlistPrefetchTestHooks hooks) {
    SharedTrees& s = shared();
    std::lock_guard lock(s.mutex);
    s.hooks = std::move(hooks);
}

bool plistPrefetchBusy() {
    SharedTrees& s = shared();
    std::lock_guard lock(s.mutex);
    return s.pending > 0;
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
