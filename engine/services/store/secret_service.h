#pragma once
// The desktop's protected credential store (the Secret Service, through libsecret)
// as the credential store uses it: a text under a key. Every call says whether
// the service answered, so a caller can fall back when none does (no session bus,
// no keyring: headless runs, CI). Secrets are never logged.

#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class SecretBackend {
public:
    virtual ~SecretBackend() = default;
    // False when the service did not answer.
    virtual bool store(const std::string& key, const std::string& secret) = 0;
    // nullopt when the service did not answer; "" when it holds nothing under `key`.
    virtual std::optional<std::string> lookup(const std::string& key) = 0;
    // False when the service did not answer (a key that was never stored is no failure).
    virtual bool clear(const std::string& key) = 0;
};

// The session's Secret Service; secrets of `application` are kept apart from other
// programs' by an attribute of that name.
[[nodiscard]] std::unique_ptr<SecretBackend> makeSecretServiceBackend(const std::string& application);

// `service` asked on a worker thread, waiting at most `deadline` for each answer: a
// locked keyring's unlock prompt or a bus slow to answer must not stop the caller's
// frame loop. A call past its deadline counts as no answer, and so does every later
// one (the late call may still be running; it is left to finish on its own).
[[nodiscard]] std::shared_ptr<SecretBackend> withDeadline(std::shared_ptr<SecretBackend> service,
                                                          std::chrono::milliseconds deadline);

} // namespace engine
