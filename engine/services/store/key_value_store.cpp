/*
 * Holds the whole table in memory and writes changes back on request. Opening reads each row into
 * m_values, and the getters answer from there without touching SQLite. Setters and deleteKey
 * change the map and note the key in m_dirty; flush then compares those keys with the map and
 * writes them in one transaction. Closing does not flush, so unflushed changes end with the
 * object. A null m_db means memory only, and the same calls go on working.
 */
#include "engine/services/store/key_value_store.h"

#include "engine/base/log.h"
#include "engine/services/value/text_convert.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

namespace engine {

struct KeyValueStore::Db {
    sqlite3* handle = nullptr;
};

namespace {
// Counts the plain ".bad" too: the names tried run from ".bad" to ".bad20".
constexpr int kMaxAsideCopies = 20;
constexpr const char* kSchema = "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)";

bool exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

// Reads by byte count, so text with a zero byte inside comes back whole. SQLite gives a null
// pointer for an empty value, which becomes "".
std::string columnText(sqlite3_stmt* st, int col) {
    const auto* p = static_cast<const char*>(sqlite3_column_blob(st, col));
    int n = sqlite3_column_bytes(st, col);
    return p ? std::string(p, static_cast<size_t>(n)) : std::string();
}
} // namespace

KeyValueStore::KeyValueStore() = default;

KeyValueStore::KeyValueStore(const std::string& path) : m_path(path) {
    if (open()) return;
    std::error_code ec;
    // No file even after open() tried to create one means the place cannot be written, so there is
    // nothing to set aside.
    if (!std::filesystem::exists(path, ec)) {
        log("store: cannot open %s, keeping values in memory", path.c_str());
        return;
    }
    // A database that cannot be read would leave every later session on memory
    // only, its keys lost at each exit: it is kept aside and a fresh one started.
    const std::string aside = setAside(path);
    if (aside.empty()) {
        log("store: %s cannot be read nor moved aside, keeping values in memory", path.c_str());
        return;
    }
    log("store: %s could not be read; kept as %s, starting a fresh one", path.c_str(), aside.c_str());
    if (!open()) log("store: cannot open %s, keeping values in memory", path.c_str());
}

KeyValueStore::~KeyValueStore() { close(); }

// Does nothing when no database is open, so the destructor can call it after a failed open.
void KeyValueStore::close() {
    if (!m_db) return;
    sqlite3_close(m_db->handle);
    delete m_db;
    m_db = nullptr;
}

// The descriptor used to set the mode is closed before SQLite opens the file: closing any
// descriptor of a file drops the process's POSIX locks on it, SQLite's included.
bool KeyValueStore::open() {
    // The database and its side files hold the child's name and school: the
    // owner's alone. Its side files take the mode of the database when made.
    if (int fd = ::open(m_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600); fd >= 0) {
        ::fchmod(fd, 0600);
        ::close(fd);
    }
    for (const char* side : {"-wal", "-shm", "-journal"}) ::chmod((m_path + side).c_str(), 0600);
    sqlite3* h = nullptr;
    int rc = sqlite3_open_v2(m_path.c_str(), &h, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr);
    // WAL with full sync: a crash mid-write leaves the last committed state.
    bool ok = rc == SQLITE_OK && exec(h, "PRAGMA journal_mode=WAL") && exec(h, "PRAGMA synchronous=FULL") && exec(h, kSchema);
    if (!ok) {
        // SQLite usually hands back a handle even when opening fails, and it has to be closed all
        // the same.
        if (h) sqlite3_close(h);
        return false;
    }
    sqlite3_busy_timeout(h, 2000);
    m_db = new Db{h};
    if (load()) return true;
    // Rows read before the failure are dropped with the handle, so a retry or a memory store
    // starts empty.
    close();
    m_values.clear();
    return false;
}

std::string KeyValueStore::setAside(const std::string& path) {
    std::error_code ec;
    std::string aside = path + ".bad";
    for (int n = 2; std::filesystem::exists(aside, ec) && n <= kMaxAsideCopies; ++n) aside = path + ".bad" + std::to_string(n);
    // The loop may also end with the last name taken. Giving up here keeps an earlier copy from
    // being overwritten by the rename.
    if (std::filesystem::exists(aside, ec)) return {};
    std::filesystem::rename(path, aside, ec);
    if (ec) return {};
    // Its journal files go with it: replayed into the fresh file they would bring the damage back.
    for (const char* side : {"-wal", "-shm", "-journal"}) {
        std::error_code sideEc;
        if (std::filesystem::exists(path + side, sideEc)) std::filesystem::rename(path + side, aside + side, sideEc);
    }
    return aside;
}

bool KeyValueStore::load() {
    sqlite3_stmt* st = nullptr;
    // The schema statement leaves an existing kv table as it is, so a table without these columns
    // is found out here.
    if (sqlite3_prepare_v2(m_db->handle, "SELECT key, value FROM kv", -1, &st, nullptr) != SQLITE_OK) return false;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) m_values[columnText(st, 0)] = columnText(st, 1);
    sqlite3_finalize(st);
    // The loop ends on the last row and on a read error alike; only SQLITE_DONE means that all
    // rows were read.
    return rc == SQLITE_DONE;
}

// Null means absent, which keeps a stored "" apart from a missing key.
const std::string* KeyValueStore::raw(const std::string& key) const {
    auto it = m_values.find(key);
    return it == m_values.end() ? nullptr : &it->second;
}

bool KeyValueStore::hasKey(const std::string& key) const { return raw(key) != nullptr; }

bool KeyValueStore::getBool(const std::string& key, bool fallback) const {
    const std::string* v = raw(key);
    return v ? textToBool(*v) : fallback;
}

// The fallback stands in for a missing key only: a stored "abc" reads as 0 whatever the fallback.
int KeyValueStore::getInt(const std::string& key, int fallback) const {
    const std::string* v = raw(key);
    return v ? leadingInt(*v) : fallback;
}

float KeyValueStore::getFloat(const std::string& key, float fallback) const {
    const std::string* v = raw(key);
    return v ? static_cast<float>(leadingDecimal(*v)) : fallback;
}

double KeyValueStore::getDouble(const std::string& key, double fallback) const {
    const std::string* v = raw(key);
    return v ? leadingDecimal(*v) : fallback;
}

std::string KeyValueStore::getString(const std::string& key, const std::string& fallback) const {
    const std::string* v = raw(key);
    return v ? *v : fallback;
}

void KeyValueStore::put(const std::string& key, std::string text) {
    m_values[key] = std::move(text);
    m_dirty.insert(key);
}

// These words are what textToBool understands; read with getInt, "true" gives 0.
void KeyValueStore::setBool(const std::string& key, bool value) { put(key, value ? "true" : "false"); }
void KeyValueStore::setInt(const std::string& key, int value) { put(key, std::to_string(value)); }
void KeyValueStore::setFloat(const std::string& key, float value) { put(key, shortestDecimal(value)); }
void KeyValueStore::setDouble(const std::string& key, double value) { put(key, shortestDecimal(value)); }
void KeyValueStore::setString(const std::string& key, const std::string& value) { put(key, value); }

// A key in m_dirty but not in m_values is how flush recognises a deletion. Setting the key again
// before the flush turns it back into a plain write.
void KeyValueStore::deleteKey(const std::string& key) {
    m_values.erase(key);
    m_dirty.insert(key);
}

bool KeyValueStore::flush() {
    if (!m_db) {
        // Nothing will ever write these keys, so the set is emptied rather than left to grow.
        m_dirty.clear();
        return true;
    }
    if (m_dirty.empty()) return true;
    sqlite3* h = m_db->handle;
    sqlite3_stmt* put = nullptr;
    sqlite3_stmt* del = nullptr;
    // IMMEDIATE takes the write lock at once, so another writer is met here, after the busy
    // timeout at most, and not halfway through the rows.
    bool ok = exec(h, "BEGIN IMMEDIATE") &&
              sqlite3_prepare_v2(h, "INSERT OR REPLACE INTO kv (key, value) VALUES (?1, ?2)", -1, &put, nullptr) == SQLITE_OK &&
              sqlite3_prepare_v2(h, "DELETE FROM kv WHERE key = ?1", -1, &del, nullptr) == SQLITE_OK;
    for (auto it = m_dirty.begin(); ok && it != m_dirty.end(); ++it) {
        const std::string* v = raw(*it);
        sqlite3_stmt* st = v ? put : del;
        // A statement that has been stepped must be reset before it takes new bindings.
        sqlite3_reset(st);
        sqlite3_bind_text(st, 1, it->data(), static_cast<int>(it->size()), SQLITE_TRANSIENT);
        if (v) sqlite3_bind_text(st, 2, v->data(), static_cast<int>(v->size()), SQLITE_TRANSIENT);
        ok = sqlite3_step(st) == SQLITE_DONE;
    }
    // Finalizing null does nothing, so a prepare that failed or was never reached needs no case of
    // its own.
    sqlite3_finalize(put);
    sqlite3_finalize(del);
    ok = ok && exec(h, "COMMIT");
    if (!ok) {
        // m_dirty is kept, so the next flush tries the same keys again. If BEGIN itself failed,
        // this fails too, without effect.
        exec(h, "ROLLBACK");
        log("store: cannot save %s", m_path.c_str());
        return false;
    }
    m_dirty.clear();
    return true;
}

std::vector<std::pair<std::string, std::string>> KeyValueStore::entries() const {
    std::vector<std::pair<std::string, std::string>> out(m_values.begin(), m_values.end());
    // The map has no fixed order; sorting makes two dumps comparable.
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace engine
