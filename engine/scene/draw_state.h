#pragma once
// DrawState: a running hash of everything that decides what a subtree draws, so a
// host can tell a frame that would draw the same pixels as the last one without
// drawing it. Each node kind adds what its own drawing reads (Node::addDrawState);
// content that draws anew every frame marks the state as changing.

#include <cstdint>
#include <cstring>

namespace engine {

class DrawState {
public:
    void mix(uint64_t v) { m_hash = (m_hash ^ v) * 0x100000001b3ull; }
    void mixFloat(double v) {
        if (v == 0) v = 0; // -0 and 0 draw the same
        uint64_t bits = 0;
        static_assert(sizeof bits == sizeof v);
        std::memcpy(&bits, &v, sizeof v);
        mix(bits);
    }
    void mixPointer(const void* p) { mix(reinterpret_cast<uintptr_t>(p)); }
    // What follows draws differently from frame to frame whatever the hash says.
    void markChanging() { m_changing = true; }

    [[nodiscard]] uint64_t value() const { return m_hash; }
    [[nodiscard]] bool isChanging() const { return m_changing; }
    // True when a frame with this state would draw what a frame with `last` drew.
    [[nodiscard]] bool drawsLike(const DrawState& last) const { return !m_changing && !last.m_changing && m_hash == last.m_hash; }

private:
    uint64_t m_hash = 0xcbf29ce484222325ull;
    bool m_changing = false;
};

} // namespace engine
