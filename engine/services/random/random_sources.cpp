/*
 * Hands out random numbers from one shared object that keeps a generator and a queue of scripted
 * values for each kind of draw. A draw takes the front of its queue, or runs its generator when
 * the queue is empty, and then logs the result. A scripted draw does not advance the generator, so
 * later unscripted draws continue its sequence.
 */
#include "engine/services/random/random_sources.h"

#include <algorithm>
#include <ctime>

namespace engine {

namespace {
constexpr size_t kMaxDraws = 10000;
int64_t wallSeconds() { return static_cast<int64_t>(std::time(nullptr)); }
} // namespace

RandomSources& RandomSources::shared() {
    static RandomSources sources;
    return sources;
}

// The 48-bit source is not seeded here and keeps its fixed starting state until a seeding call or
// reset().
RandomSources::RandomSources() : m_now(wallSeconds) {
    std::random_device device;
    m_twister.seed(device());
    m_raw.seed(device());
}

void RandomSources::seed(uint32_t seed) {
    m_twister.seed(seed);
    // Both twisters are of the same type, so the changed seed keeps them from giving the same
    // sequence.
    m_raw.seed(seed ^ 0x9e3779b9u);
}

void RandomSources::reset(uint32_t s) {
    m_ints.clear();
    m_reals.clear();
    m_raw32.clear();
    m_r48.clear();
    m_draws.clear();
    m_now = wallSeconds;
    seed(s);
    m_rand48.seed(s);
}

void RandomSources::record(RandomDraw d) {
    // At 10000 entries the oldest 5000 go, so positions in draws() shift.
    if (m_draws.size() >= kMaxDraws) m_draws.erase(m_draws.begin(), m_draws.begin() + kMaxDraws / 2);
    m_draws.push_back(d);
}

int RandomSources::uniformInt(int a, int b) {
    if (a > b) std::swap(a, b);
    int v;
    bool scripted = !m_ints.empty();
    if (scripted) {
        // std::clamp needs a <= b, hence the swap above. A queued 9 for [1, 6] gives 6.
        v = std::clamp(m_ints.front(), a, b);
        m_ints.pop_front();
    } else {
        v = std::uniform_int_distribution<int>(a, b)(m_twister);
    }
    record({RandomSource::Int, double(a), double(b), double(v), scripted});
    return v;
}

double RandomSources::uniformReal(double a, double b) {
    if (a > b) std::swap(a, b);
    double v;
    bool scripted = !m_reals.empty();
    if (scripted) {
        v = std::clamp(m_reals.front(), a, b);
        m_reals.pop_front();
    } else if (a == b) {
        v = a;
    } else {
        v = std::uniform_real_distribution<double>(a, b)(m_twister);
        if (v >= b) v = a;  // guards the rare rounding up to b
    }
    record({RandomSource::Real, a, b, v, scripted});
    return v;
}

uint32_t RandomSources::arc4random() {
    uint32_t v;
    bool scripted = !m_raw32.empty();
    if (scripted) {
        v = m_raw32.front();
        m_raw32.pop_front();
    } else {
        v = static_cast<uint32_t>(m_raw());
    }
    record({RandomSource::Raw32, 0, 4294967295.0, double(v), scripted});
    return v;
}

// Two calls within the same second restart the same sequence. An empty time source falls back to
// the wall clock.
void RandomSources::seed48FromTime() { m_rand48.seed(m_now ? m_now() : wallSeconds()); }

int64_t RandomSources::lrand48() {
    int64_t v;
    bool scripted = !m_r48.empty();
    if (scripted) {
        // The mask keeps 31 bits, so a queued -1 becomes 2147483647.
        v = m_r48.front() & 0x7fffffff;
        m_r48.pop_front();
    } else {
        v = m_rand48.next();
    }
    record({RandomSource::Rand48, 0, 2147483647.0, double(v), scripted});
    return v;
}

} // namespace engine
