#pragma once
// The random sources games draw from, all seedable and scriptable:
// - the engine's shared Mersenne twister (uniform int over [a, b], real over [a, b)),
// - a system-style 32-bit source (arc4random: any uint32),
// - the 48-bit source seeded from the current time in seconds (srand48/lrand48).
// Tests queue values per source; a queued value is used before the generator.
// Every draw is logged (bounded) so tests can see who drew what. Main thread only.

#include "engine/services/random/rand48.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace engine {

enum class RandomSource { Int, Real, Raw32, Rand48 };

struct RandomDraw {
    RandomSource source;
    double low = 0, high = 0;  // range of int/real draws
    double value = 0;
    bool scripted = false;
};

class RandomSources {
public:
    static RandomSources& shared();

    // Uniform int over [a, b], both inclusive (a > b is taken as [b, a]).
    int uniformInt(int a, int b);
    // Uniform real over [a, b).
    double uniformReal(double a, double b);
    // Any 32-bit value.
    uint32_t arc4random();
    // srand48(seconds of the time source) and lrand48().
    void seed48FromTime();
    void srand48(int64_t seed) { m_rand48.seed(seed); }
    int64_t lrand48();

    // Seeds the twister and the 32-bit source (production seeds them from the device).
    void seed(uint32_t seed);
    // The clock used by seed48FromTime (default: the wall clock in seconds).
    void setTimeSource(std::function<int64_t()> now) { m_now = std::move(now); }

    // Scripted values, used in order before the generators. Int draws are clamped
    // into the asked range, reals into [a, b].
    void queueInts(std::vector<int> values) { m_ints.insert(m_ints.end(), values.begin(), values.end()); }
    void queueReals(std::vector<double> values) { m_reals.insert(m_reals.end(), values.begin(), values.end()); }
    void queueRaw32(std::vector<uint32_t> values) { m_raw32.insert(m_raw32.end(), values.begin(), values.end()); }
    void queueRand48(std::vector<int64_t> values) { m_r48.insert(m_r48.end(), values.begin(), values.end()); }

    [[nodiscard]] const std::vector<RandomDraw>& draws() const { return m_draws; }
    void clearDraws() { m_draws.clear(); }
    // Empties the queues and the log, restores the wall clock and seeds everything with `seed`.
    void reset(uint32_t seed);

private:
    RandomSources();
    void record(RandomDraw d);

    std::mt19937 m_twister;
    std::mt19937 m_raw;
    Rand48 m_rand48;
    std::function<int64_t()> m_now;
    std::deque<int> m_ints;
    std::deque<double> m_reals;
    std::deque<uint32_t> m_raw32;
    std::deque<int64_t> m_r48;
    std::vector<RandomDraw> m_draws;
};

} // namespace engine
