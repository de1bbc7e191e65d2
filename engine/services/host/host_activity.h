#pragma once
// Calls into the host activity: static methods looked up by class path, name and
// signature, called with no argument or one text, and the open-URL call. A method
// the host does not have means silently no call.

#include <memory>
#include <optional>
#include <string>

namespace engine {

struct HostCall {
    std::string classPath;
    std::string method;
    std::string signature;
    std::optional<std::string> argument;
    bool operator==(const HostCall&) const = default;
};

class HostActivity {
public:
    static constexpr const char* kVoidSignature = "()V";
    static constexpr const char* kStringArgSignature = "(Ljava/lang/String;)V";
    static constexpr const char* kStringResultSignature = "()Ljava/lang/String;";

    virtual ~HostActivity() = default;

    // Runs a method returning nothing; false (and nothing ran) when the host lacks it.
    virtual bool callVoid(const HostCall& call) = 0;
    // Runs a method returning text; absent when the host lacks it.
    virtual std::optional<std::string> callString(const HostCall& call) = 0;
    // Opens an address in the system's browser or store.
    virtual void openURL(const std::string& url) = 0;

    // The host in use (the desktop host unless replaced).
    static HostActivity& current();
    // Replaces the host; null restores the desktop host.
    static void setCurrent(std::unique_ptr<HostActivity> host);
};

} // namespace engine
