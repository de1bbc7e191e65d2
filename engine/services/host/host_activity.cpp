/*
 * Keeps the single host in one owning slot and fills it with a DesktopHost when current() finds it
 * empty.
 */
#include "engine/services/host/host_activity.h"

#include "engine/services/host/desktop_host.h"

namespace engine {

namespace {
std::unique_ptr<HostActivity>& slot() {
    static std::unique_ptr<HostActivity> host;
    return host;
}
} // namespace

HostActivity& HostActivity::current() {
    if (!slot()) slot() = std::make_unique<DesktopHost>();
    return *slot();
}

// Destroys the previous host, so references taken from current() before this must not be used
// afterwards.
void HostActivity::setCurrent(std::unique_ptr<HostActivity> host) { slot() = std::move(host); }

} // namespace engine
