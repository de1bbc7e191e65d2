#pragma once
// A host for tests: records every call, can pretend a method is missing, and
// answers "getVersion" with a scripted text (or absent).

#include "engine/services/host/host_activity.h"

#include <set>
#include <vector>

namespace engine {

class RecordingHost : public HostActivity {
public:
    bool callVoid(const HostCall& call) override;
    std::optional<std::string> callString(const HostCall& call) override;
    void openURL(const std::string& url) override { m_urls.push_back(url); }

    // Makes `method` missing (or present again).
    void setMissing(const std::string& method, bool missing = true);
    // The text a string method answers (absent: the host answers absent).
    void setVersion(std::optional<std::string> version) { m_version = std::move(version); }

    // Calls that reached a present method, in order.
    [[nodiscard]] const std::vector<HostCall>& calls() const { return m_calls; }
    // Calls whose method was missing.
    [[nodiscard]] const std::vector<HostCall>& missedCalls() const { return m_missed; }
    [[nodiscard]] const std::vector<std::string>& openedUrls() const { return m_urls; }

private:
    bool present(const HostCall& call);

    std::set<std::string> m_missing;
    std::optional<std::string> m_version = std::string("1.0");
    std::vector<HostCall> m_calls;
    std::vector<HostCall> m_missed;
    std::vector<std::string> m_urls;
};

} // namespace engine
