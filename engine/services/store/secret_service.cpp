#include "engine/services/store/secret_service.h"

#include <libsecret/secret.h>

namespace engine {

namespace {

// Items are found by the application's name and the key; the schema name is
// shared so that other programs' items never match.
const SecretSchema* schema() {
    static const SecretSchema s = {
        "org.freedesktop.Secret.Generic",
        SECRET_SCHEMA_DONT_MATCH_NAME,
        {{"application", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"key", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, {}}},
        0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    };
    return &s;
}

// True when the call failed; the error (which may name the bus address) is dropped.
bool failed(GError* error) {
    if (!error) return false;
    g_error_free(error);
    return true;
}

class LibsecretBackend : public SecretBackend {
public:
    explicit LibsecretBackend(std::string application) : m_application(std::move(application)) {}

    bool store(const std::string& key, const std::string& secret) override {
        GError* error = nullptr;
        const std::string label = m_application + " " + key;
        const gboolean ok = secret_password_store_sync(schema(), SECRET_COLLECTION_DEFAULT, label.c_str(),
                                                       secret.c_str(), nullptr, &error, "application",
                                                       m_application.c_str(), "key", key.c_str(), nullptr);
        return !failed(error) && ok;
    }

    std::optional<std::string> lookup(const std::string& key) override {
        GError* error = nullptr;
        gchar* secret = secret_password_lookup_sync(schema(), nullptr, &error, "application", m_application.c_str(),
                                                    "key", key.c_str(), nullptr);
        if (failed(error)) return std::nullopt;
        std::string out = secret ? secret : "";
        if (secret) secret_password_free(secret);  // wipes the copy
        return out;
    }

    bool clear(const std::string& key) override {
        GError* error = nullptr;
        secret_password_clear_sync(schema(), nullptr, &error, "application", m_application.c_str(), "key", key.c_str(),
                                   nullptr);
        return !failed(error);
    }

private:
    std::string m_application;
};

} // namespace

std::unique_ptr<SecretBackend> makeSecretServiceBackend(const std::string& application) {
    return std::make_unique<LibsecretBackend>(application);
}

} // namespace engine
