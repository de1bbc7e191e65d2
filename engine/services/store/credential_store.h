#pragma once
// Secrets (the last accepted password) kept apart from the plain key-value store:
// in the desktop's protected credential store (the Secret Service) when one
// answers, else in their own file in the writable folder, readable by the owner
// only (0600), replaced atomically; that fall-back is logged once. A secret found
// in the file while the service answers moves into the service. An answer later
// than the deadline counts as none (a locked keyring's prompt waits for the user).
// Neither keys' values nor the file's content is ever logged.

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class KeyValueStore;
class SecretBackend;

class CredentialStore {
public:
    static constexpr const char* kFileName = "credentials.plist";
    // Longest wait for the service's answer to one call; past it the file takes over.
    static constexpr std::chrono::milliseconds kServiceDeadline{1000};

    // Memory only (tests).
    CredentialStore() = default;
    // Backed by the file at `path` alone; loads it when present.
    explicit CredentialStore(std::string path);
    // Backed by `service`, with the file at `path` for when the service does not answer
    // (or not within `deadline`).
    CredentialStore(std::string path, std::shared_ptr<SecretBackend> service,
                    std::chrono::milliseconds deadline = kServiceDeadline);

    // The shared store: the session's Secret Service, and the file in the writable folder.
    static CredentialStore& getInstance();
    // Replaces the shared store with a memory-only one (tests).
    static void useMemoryStore();
    // Drops the shared store; the next use reloads the file.
    static void reopen();

    // Stores `secret` under `key` at once; false when it could be kept nowhere.
    bool store(const std::string& key, const std::string& secret);
    // The secret under `key`; "" when absent.
    [[nodiscard]] std::string read(const std::string& key);
    [[nodiscard]] bool contains(const std::string& key);
    // Removes `key` everywhere it is kept; false when it was nowhere.
    bool remove(const std::string& key);

    // The secret under `key`; when there is none, takes it from the plain store,
    // moves it here and deletes it there (flushed).
    std::string readMigrating(const std::string& key, KeyValueStore& plain);

    // True while secrets go to the service rather than the file.
    [[nodiscard]] bool usesService() const { return m_service != nullptr; }

private:
    // The service stopped answering (or never did): the file from now on.
    void dropService();
    bool save();
    bool eraseFromFile(const std::string& key);

    std::string m_path;
    std::map<std::string, std::string> m_secrets;  // what the file holds
    std::shared_ptr<SecretBackend> m_service;
};

} // namespace engine
