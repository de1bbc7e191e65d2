/*
 * Answers host calls by comparing method name and signature together, and reports a miss with
 * false or an absent text. The exit hook and its counter live in one function-local state, so they
 * belong to the process and not to a host object.
 */
#include "engine/services/host/desktop_host.h"

#include "engine/base/app_identity.h"
#include "engine/base/log.h"

namespace engine {

namespace {
struct ExitState {
    std::function<void()> hook;
    int requests = 0;
};
ExitState& exitState() {
    // Made on first use, so a hook can be set before a host exists and outlives a replaced one.
    static ExitState s;
    return s;
}
} // namespace

std::string DesktopHost::buildVersion() { return appIdentity().version; }

bool DesktopHost::callVoid(const HostCall& call) {
    if (call.method == "ShareImageAndroidJNI" && call.signature == kStringArgSignature) {
        log("share picture: %s", call.argument.value_or("").c_str());
        return true;
    }
    if (call.method == "popup1" && call.signature == kVoidSignature) {
        ExitState& s = exitState();
        // Counted before the hook runs, and also when no hook is set.
        ++s.requests;
        if (s.hook) s.hook();
        return true;
    }
    return false;
}

std::optional<std::string> DesktopHost::callString(const HostCall& call) {
    if (call.method == "getVersion" && call.signature == kStringResultSignature) return buildVersion();
    return std::nullopt;
}

void DesktopHost::openURL(const std::string& url) { log("open URL: %s", url.c_str()); }

void DesktopHost::setExitConfirmationHook(std::function<void()> hook) { exitState().hook = std::move(hook); }

int DesktopHost::exitRequests() { return exitState().requests; }

} // namespace engine
