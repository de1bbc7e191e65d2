#include "engine/services/store/credential_store.h"

#include "engine/base/log.h"
#include "engine/services/files/file_utils.h"
#include "engine/services/plist/plist_file.h"
#include "engine/services/store/key_value_store.h"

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

CredentialStore& CredentialStore::getInstance() {
    auto& s = shared();
    if (!s) s = std::make_unique<CredentialStore>(FileUtils::getInstance().getWritablePath() + kFileName);
    return *s;
}

void CredentialStore::useMemoryStore() { shared() = std::make_unique<CredentialStore>(); }
void CredentialStore::reopen() { shared().reset(); }

bool CredentialStore::save() {
    if (m_path.empty()) return true;
    ValueMap map;
    for (const auto& [k, v] : m_secrets) map.set(k, Value(v));
    std::string xml = plistToXml(Value(std::move(map)));
    bool ok = FileUtils::getInstance().writeFileAtomic(m_path, xml.data(), xml.size(), 0600);
    if (!ok) log("credentials: cannot save the store");
    return ok;
}

bool CredentialStore::store(const std::string& key, const std::string& secret) {
    m_secrets[key] = secret;
    return save();
}

std::string CredentialStore::read(const std::string& key) const {
    auto it = m_secrets.find(key);
    return it == m_secrets.end() ? std::string() : it->second;
}

bool CredentialStore::contains(const std::string& key) const { return m_secrets.count(key) != 0; }

bool CredentialStore::remove(const std::string& key) {
    if (m_secrets.erase(key) == 0) return false;
    return save();
}

std::string CredentialStore::readMigrating(const std::string& key, KeyValueStore& plain) {
    std::string secret = read(key);
    if (!secret.empty()) return secret;
    secret = plain.getString(key);
    if (secret.empty()) return secret;
    if (store(key, secret)) {
        plain.deleteKey(key);
        plain.flush();
    }
    return secret;
}

} // namespace engine
