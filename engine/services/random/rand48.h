#pragma once
// The POSIX 48-bit linear congruential generator (the srand48/lrand48 pair),
// implemented here so its sequence is the same on every platform.

#include <cstdint>

namespace engine {

class Rand48 {
public:
    // srand48: the high 32 bits of the state from the seed, low 16 bits 0x330E.
    void seed(int64_t seed) { m_state = ((static_cast<uint64_t>(seed) & 0xffffffffu) << 16) | 0x330Eu; }
    // lrand48: the next non-negative 31-bit value.
    int64_t next() {
        m_state = (0x5DEECE66Dull * m_state + 0xB) & 0xffffffffffffull;
        return static_cast<int64_t>(m_state >> 17);
    }

private:
    uint64_t m_state = 0x1234ABCD330Eull;  // the state before any seed
};

} // namespace engine
