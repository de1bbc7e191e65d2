#pragma once
// The desktop stand-in for the host activity: "getVersion" answers the build's
// version, "ShareImageAndroidJNI" logs the picture path, "popup1" asks the app for
// its exit confirmation (through a hook the input module sets), open-URL logs
// the address. Any other method, or a known one with another signature, is missing.

#include "engine/services/host/host_activity.h"

#include <functional>

namespace engine {

class DesktopHost : public HostActivity {
public:
    bool callVoid(const HostCall& call) override;
    std::optional<std::string> callString(const HostCall& call) override;
    void openURL(const std::string& url) override;

    // Called for "popup1": the app shows its in-app exit confirmation.
    static void setExitConfirmationHook(std::function<void()> hook);
    // How many exit confirmations were asked for so far.
    [[nodiscard]] static int exitRequests();

    [[nodiscard]] static std::string buildVersion();
};

} // namespace engine
