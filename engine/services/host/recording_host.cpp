/*
 * Sends both kinds of method call through present(), which files the call under reached or missed
 * and decides the answer.
 */
#include "engine/services/host/recording_host.h"

namespace engine {

void RecordingHost::setMissing(const std::string& method, bool missing) {
    if (missing) m_missing.insert(method);
    else m_missing.erase(method);
}

bool RecordingHost::present(const HostCall& call) {
    // Matched by method name alone; class path and signature play no part.
    if (m_missing.count(call.method)) {
        m_missed.push_back(call);
        return false;
    }
    m_calls.push_back(call);
    return true;
}

bool RecordingHost::callVoid(const HostCall& call) { return present(call); }

std::optional<std::string> RecordingHost::callString(const HostCall& call) {
    if (!present(call)) return std::nullopt;
    return m_version;
}

} // namespace engine
