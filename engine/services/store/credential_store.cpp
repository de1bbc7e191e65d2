/*
 * Keeps secrets in two places, the service in m_service and a map that mirrors the file, and
 * decides for each call which of them counts. The service is asked first. Its first missing answer
 * drops it for the rest of the object's life, and the file takes over. Each change to the map is
 * followed by a rewrite of the whole file. An object with an empty m_path has no file and works
 * from the map alone.
 */
#include "engine/services/store/credential_store.h"

#include "engine/base/app_identity.h"
#include "engine/base/log.h"
#include "engine/services/files/file_utils.h"
#include "engine/services/plist/plist_file.h"
#include "engine/services/store/key_value_store.h"
#include "engine/services/store/secret_service.h"

#include <atomic>
#include <memory>
#include <sys/stat.h>

namespace engine {

namespace {
std::unique_ptr<CredentialStore>& shared() {
    static std::unique_ptr<CredentialStore> s;
    return s;
}
} // namespace

CredentialStore::CredentialStore(std::string path) : m_path(std::move(path)) {
    FileUtils& fu = FileUtils::getInstance();
    if (!fu.isFileExist(m_path)) return;
    // Tighten a file that someone made readable to others.
    struct stat st {};
    if (::stat(m_path.c_str(), &st) == 0 && (st.st_mode & 077) != 0) ::chmod(m_path.c_str(), 0600);
    std::string bytes;
    fu.readFile(m_path, bytes);
    Value root = parsePlist(bytes);
    if (!root.isMap()) {
        log("credentials: unreadable store, starting empty");
        return;
    }
    for (const ValueMapEntry& e : root.asMap()) m_secrets[e.key] = e.value.asString();
}

CredentialStore::CredentialStore(std::string path, std::shared_ptr<SecretBackend> service,
                                 std::chrono::milliseconds deadline)
    : CredentialStore(std::move(path)) {
    // The delegated constructor has already loaded the file, so older secrets are at hand to be
    // moved. A null service stays null here, which leaves the file alone in use.
    m_service = withDeadline(std::move(service), deadline);
}

CredentialStore& CredentialStore::getInstance() {
    auto& s = shared();
    if (!s)
        s = std::make_unique<CredentialStore>(FileUtils::getInstance().getWritablePath() + kFileName,
                                              makeSecretServiceBackend(appIdentity().folderName));
    return *s;
}

void CredentialStore::useMemoryStore() { shared() = std::make_unique<CredentialStore>(); }
void CredentialStore::reopen() { shared().reset(); }

void CredentialStore::dropService() {
    m_service.reset();
    // Once a run: headless runs never have a service, and each store would say so again.
    static std::atomic<bool> said{false};
    // The path is tested first, so a memory store does not use up the one log line.
    if (m_path.empty() || said.exchange(true)) return;
    log("credentials: no secret service answered; the password is kept in %s, readable by this user only", kFileName);
}

bool CredentialStore::save() {
    // Without a file the map is the store, so there is nothing that could fail.
    if (m_path.empty()) return true;
    FileUtils& fu = FileUtils::getInstance();
    ValueMap map;
    for (const auto& [k, v] : m_secrets) map.set(k, Value(v));
    std::string xml = plistToXml(Value(std::move(map)));
    bool ok = fu.writeFileAtomic(m_path, xml.data(), xml.size(), 0600);
    if (!ok) log("credentials: cannot save the store");
    return ok;
}

// The file is rewritten only when the key was really in it.
bool CredentialStore::eraseFromFile(const std::string& key) {
    if (m_secrets.erase(key) == 0) return false;
    save();
    return true;
}

bool CredentialStore::store(const std::string& key, const std::string& secret) {
    if (m_service) {
        if (m_service->store(key, secret)) {
            eraseFromFile(key);  // an older copy from a run without the service
            return true;
        }
        // No answer: the secret goes on to the file below instead of being lost.
        dropService();
    }
    m_secrets[key] = secret;
    return save();
}

// A non-empty answer from the service wins over the file. An empty one gives way to a copy in the
// file, and no answer at all drops the service and leaves the file to decide.
std::string CredentialStore::read(const std::string& key) {
    auto inFile = m_secrets.find(key);
    if (m_service) {
        if (std::optional<std::string> secret = m_service->lookup(key)) {
            if (!secret->empty() || inFile == m_secrets.end()) return *secret;
            // Kept while no service answered: it moves into the service now.
            const std::string moved = inFile->second;
            // The file's copy goes only once the service has taken the secret.
            if (m_service->store(key, moved)) eraseFromFile(key);
            return moved;
        }
        dropService();
    }
    return inFile == m_secrets.end() ? std::string() : inFile->second;
}

bool CredentialStore::contains(const std::string& key) {
    if (m_secrets.count(key) != 0) return true;
    // Goes through read, so a mere question can drop the service.
    return !read(key).empty();
}

bool CredentialStore::remove(const std::string& key) {
    // Asked before anything is cleared. It may drop the service, so m_service is tested after it.
    const bool had = contains(key);
    if (m_service && !m_service->clear(key)) dropService();
    eraseFromFile(key);
    return had;
}

std::string CredentialStore::readMigrating(const std::string& key, KeyValueStore& plain) {
    std::string secret = read(key);
    if (!secret.empty()) return secret;
    secret = plain.getString(key);
    if (secret.empty()) return secret;
    // The plain copy is deleted only after the secret is stored; when storing fails it stays for a
    // later run.
    if (store(key, secret)) {
        plain.deleteKey(key);
        plain.flush();
    }
    return secret;
}

} // namespace engine
