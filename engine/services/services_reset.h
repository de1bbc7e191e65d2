#pragma once
// One call that puts every service back to a known state between tests or
// scripted sessions: a fresh writable folder, memory stores, a scripted network,
// recorded sound, seeded random sources and a recording host.

#include <cstdint>
#include <string>

namespace engine {

struct ServicesResetOptions {
    std::string writablePath;          // "" keeps the current one
    bool scriptedNetwork = true;       // a FakeTransport instead of libcurl
    bool recordingHost = true;         // a RecordingHost instead of the desktop host
    uint32_t randomSeed = 1;
};

// Drops pending network replies, empties the main queue, swaps the stores for
// memory ones and resets search paths, sound record, random sources and host.
void resetServices(const ServicesResetOptions& options = {});

} // namespace engine
