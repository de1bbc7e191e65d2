#pragma once
// Persistent key-value store on one SQLite file. Every value is kept as canonical
// text and typed reads convert it (an int stored as 125 reads as the text "125",
// the text "600" reads as the int 600). Writes are readable at once; `flush`
// commits them in one transaction, so a crash keeps the last flushed state.

#include <memory>
#include <string>
#include <utility>
#include <vector>
#include <unordered_map>
#include <unordered_set>

namespace engine {

class KeyValueStore {
public:
    // A store that lives only in memory (tests, or when the file cannot be opened).
    KeyValueStore();
    // Opens or creates the database file. A file that is no database or not of this
    // store's shape is moved aside ("<path>.bad", ".bad2", ...) with a log line and a
    // fresh one started; memory only (with a log line) when even that fails.
    explicit KeyValueStore(const std::string& path);
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    [[nodiscard]] bool getBool(const std::string& key, bool fallback = false) const;
    [[nodiscard]] int getInt(const std::string& key, int fallback = 0) const;
    [[nodiscard]] float getFloat(const std::string& key, float fallback = 0.0f) const;
    [[nodiscard]] double getDouble(const std::string& key, double fallback = 0.0) const;
    [[nodiscard]] std::string getString(const std::string& key, const std::string& fallback = "") const;
    [[nodiscard]] bool hasKey(const std::string& key) const;

    void setBool(const std::string& key, bool value);
    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);
    void setDouble(const std::string& key, double value);
    void setString(const std::string& key, const std::string& value);
    // Removes the key (persisted at the next flush).
    void deleteKey(const std::string& key);

    // Commits every change since the last flush; false (and a log line) on failure,
    // in which case the changes stay pending.
    bool flush();

    // Every key with its stored text, sorted by key (dumps of scripted sessions).
    [[nodiscard]] std::vector<std::pair<std::string, std::string>> entries() const;

    [[nodiscard]] bool isFileBacked() const { return m_db != nullptr; }
    [[nodiscard]] const std::string& getPath() const { return m_path; }

private:
    [[nodiscard]] const std::string* raw(const std::string& key) const;
    void put(const std::string& key, std::string text);
    // Opens the file and reads every key; false (nothing open) when it cannot.
    bool open();
    void close();
    bool load();
    // Renames the file and its journal files aside; the new name, "" when it could not.
    static std::string setAside(const std::string& path);

    struct Db;
    Db* m_db = nullptr;
    std::string m_path;
    std::unordered_map<std::string, std::string> m_values;
    std::unordered_set<std::string> m_dirty;
};

} // namespace engine
