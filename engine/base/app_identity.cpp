/*
 * Keeps one process-wide identity and reads environment variables under its prefix; both lookups
 * share one helper, so they agree on what counts as unset.
 */
#include "engine/base/app_identity.h"

#include <cstdlib>
#include <utility>

namespace engine {

namespace {
AppIdentity& current() {
    static AppIdentity identity;
    return identity;
}
const char* lookUp(const std::string& name) {
    // Without a prefix, a bare name such as DATA could match an unrelated variable.
    if (current().envPrefix.empty()) return nullptr;
    return std::getenv((current().envPrefix + name).c_str());
}
} // namespace

void setAppIdentity(AppIdentity identity) { current() = std::move(identity); }
const AppIdentity& appIdentity() { return current(); }

std::string appEnv(const std::string& name) {
    const char* v = lookUp(name);
    return v ? std::string(v) : std::string();
}

bool appEnvSet(const std::string& name) { return lookUp(name) != nullptr; }

} // namespace engine
