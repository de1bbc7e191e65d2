/*
 * Talks to the Secret Service through libsecret's blocking calls and puts a time limit around
 * them. LibsecretBackend makes the calls and turns errors into "no answer". DeadlineBackend wraps
 * any backend: ask runs each call on a detached thread and waits for the result in a shared
 * Pending. After one late answer it refuses further calls at once, so a stuck service costs the
 * caller a single wait.
 */
#include "engine/services/store/secret_service.h"

#include <libsecret/secret.h>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <system_error>
#include <thread>

namespace engine {

namespace {

// Items are found by the application's name and the key; the schema name is
// shared so that other programs' items never match.
const SecretSchema* schema() {
    // Matching goes by the attributes alone, so "application" and "key" must be spelt the same
    // here and in the store, lookup and clear calls.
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
        // The label is for people to read and plays no part in finding the item. The final nullptr
        // ends the attribute list.
        const gboolean ok = secret_password_store_sync(schema(), SECRET_COLLECTION_DEFAULT, label.c_str(),
                                                       secret.c_str(), nullptr, &error, "application",
                                                       m_application.c_str(), "key", key.c_str(), nullptr);
        // failed() comes first so that an error is freed whatever ok says.
        return !failed(error) && ok;
    }

    std::optional<std::string> lookup(const std::string& key) override {
        GError* error = nullptr;
        gchar* secret = secret_password_lookup_sync(schema(), nullptr, &error, "application", m_application.c_str(),
                                                    "key", key.c_str(), nullptr);
        if (failed(error)) return std::nullopt;
        // Null without an error means that nothing is stored, which is "" and not nullopt.
        std::string out = secret ? secret : "";
        if (secret) secret_password_free(secret);  // wipes the copy
        return out;
    }

    bool clear(const std::string& key) override {
        GError* error = nullptr;
        // The result is ignored because it is also false when no item matched; only an error
        // counts as no answer.
        secret_password_clear_sync(schema(), nullptr, &error, "application", m_application.c_str(), "key", key.c_str(),
                                   nullptr);
        return !failed(error);
    }

private:
    std::string m_application;
};

class DeadlineBackend : public SecretBackend {
public:
    DeadlineBackend(std::shared_ptr<SecretBackend> service, std::chrono::milliseconds deadline)
        : m_service(std::move(service)), m_deadline(deadline) {}

    bool store(const std::string& key, const std::string& secret) override {
        // Success travels as an optional holding "", failure as an empty one. Key and secret are
        // captured by value, since the worker may still run after the caller's strings are gone.
        return ask([key, secret](SecretBackend& s) { return s.store(key, secret) ? Answer("") : std::nullopt; })
            .has_value();
    }

    std::optional<std::string> lookup(const std::string& key) override {
        return ask([key](SecretBackend& s) { return s.lookup(key); });
    }

    bool clear(const std::string& key) override {
        return ask([key](SecretBackend& s) { return s.clear(key) ? Answer("") : std::nullopt; }).has_value();
    }

private:
    using Answer = std::optional<std::string>;
    // Shared with the worker, which may outlive the wait (and this backend).
    struct Pending {
        // Guards done and answer, which the worker writes and the waiting caller reads.
        std::mutex mutex;
        std::condition_variable answered;
        bool done = false;
        Answer answer;
    };

    Answer ask(std::function<Answer(SecretBackend&)> call) {
        // m_late is never cleared: with a deadline of 1000 ms, the first late call takes a second
        // and later ones return immediately.
        if (m_late) return std::nullopt;
        auto pending = std::make_shared<Pending>();
        try {
            // The thread holds its own shares of the service and of pending, so both last until it
            // ends, even if this object goes first.
            std::thread([service = m_service, pending, call = std::move(call)] {
                // Called before the lock is taken. Under the lock, a slow call would keep wait_for
                // from returning at its deadline.
                Answer answer = call(*service);
                std::lock_guard lock(pending->mutex);
                pending->answer = std::move(answer);
                pending->done = true;
                pending->answered.notify_all();
            }).detach();
        } catch (const std::system_error&) {
            return std::nullopt;  // no thread to ask on: as if nothing answered
        }
        std::unique_lock lock(pending->mutex);
        // Testing done covers an answer that arrives before the wait begins, as well as spurious
        // wake-ups.
        if (!pending->answered.wait_for(lock, m_deadline, [&] { return pending->done; })) {
            m_late = true;
            return std::nullopt;
        }
        return std::move(pending->answer);
    }

    std::shared_ptr<SecretBackend> m_service;
    std::chrono::milliseconds m_deadline;
    bool m_late = false;
};

} // namespace

std::shared_ptr<SecretBackend> withDeadline(std::shared_ptr<SecretBackend> service, std::chrono::milliseconds deadline) {
    // Null passes through, so the caller can still tell that there is no service.
    if (!service) return nullptr;
    return std::make_shared<DeadlineBackend>(std::move(service), deadline);
}

std::unique_ptr<SecretBackend> makeSecretServiceBackend(const std::string& application) {
    return std::make_unique<LibsecretBackend>(application);
}

} // namespace engine
