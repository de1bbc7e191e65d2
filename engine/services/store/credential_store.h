#pragma once
// Secrets (the last accepted password) kept apart from the plain key-value store:
// their own file in the writable folder, readable by the owner only (0600),
// replaced atomically. Neither keys' values nor the file's content is ever logged.

#include <map>
#include <optional>
#include <string>

namespace engine {

class KeyValueStore;

class CredentialStore {
public:
    static constexpr const char* kFileName = "credentials.plist";

    // Memory only (tests).
    CredentialStore() = default;
    // Backed by the file at `path`; loads it when present.
    explicit CredentialStore(std::string path);

    // The shared store in the writable folder.
    static CredentialStore& getInstance();
    // Replaces the shared store with a memory-only one (tests).
    static void useMemoryStore();
    // Drops the shared store; the next use reloads the file.
    static void reopen();

    // Stores `secret` under `key` and saves at once; false when the file cannot be written.
    bool store(const std::string& key, const std::string& secret);
    // The secret under `key`; "" when absent.
    [[nodiscard]] std::string read(const std::string& key) const;
    [[nodiscard]] bool contains(const std::string& key) const;
    bool remove(const std::string& key);

    // The secret under `key`; when there is none, takes it from the plain store,
    // moves it here and deletes it there (flushed).
    std::string readMigrating(const std::string& key, KeyValueStore& plain);

private:
    bool save();

    std::string m_path;
    std::map<std::string, std::string> m_secrets;
};

} // namespace engine
