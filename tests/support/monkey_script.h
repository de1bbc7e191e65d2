#pragma once
// Random scripted sessions from a seed: taps, drags, raw touches, back keys,
// waits, worksheets opened by number (1..5200) and the menu and login
// routes. The same seed gives the same script on every machine (no library
// distributions involved).

#include <cstdint>
#include <string>

namespace testing_support {

class MonkeyScript {
public:
    explicit MonkeyScript(uint64_t seed) : m_state(seed * 0x9E3779B97F4A7C15ull + 1) {}

    // One session of `events` commands, starting with a seeded random source.
    std::string session(int events) {
        std::string out = "seed engine " + std::to_string(below(1u << 30)) + "\nseed lrand48 " +
                          std::to_string(below(1u << 30)) + "\n";
        for (int i = 0; i < events; ++i) out += event() + "\n";
        return out + "quit\n";
    }

private:
    // splitmix64: small, fast and the same everywhere.
    uint64_t next() {
        uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    uint32_t below(uint32_t n) { return static_cast<uint32_t>(next() % n); }
    std::string point() { return std::to_string(below(1024)) + " " + std::to_string(below(768)); }
    std::string seconds(uint32_t maxTenths) { return std::to_string(below(maxTenths) / 10.0).substr(0, 4); }

    std::string event() {
        static const char* const kRoutes[] = {"MainLevelScreen", "Login_Page", "TopicLoadingScreen"};
        const uint32_t roll = below(100);
        if (roll < 38) return "tap " + point();
        if (roll < 50) return "drag " + point() + " " + point() + " " + seconds(6);
        if (roll < 58) return "down " + point() + "\nmove " + point() + "\nup " + point();
        if (roll < 74) return "wait " + seconds(5);
        if (roll < 81) return "key back";
        if (roll < 94) return "scene ReplaceLevelScreen " + std::to_string(1 + below(5200)) + "\nwait " + seconds(7);
        return std::string("scene ") + kRoutes[below(3)] + "\nwait " + seconds(7);
    }

    uint64_t m_state;
};

} // namespace testing_support
