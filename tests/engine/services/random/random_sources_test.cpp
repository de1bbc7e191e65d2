/*
 * Tests the shared random source: a 48-bit generator held to the C library's own sequence,
 * scripted values that a test queues, and seeded generators that take over once a queue is empty.
 * A log of draws tells which of the two served a call. The source is one shared object, so the
 * fixture reseeds it before and after each test.
 */
#include "engine/services/random/random_sources.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <set>

using namespace engine;

namespace {

class RandomTest : public ::testing::Test {
protected:
    void SetUp() override { rnd.reset(7); }
    void TearDown() override { rnd.reset(7); }
    RandomSources& rnd = RandomSources::shared();
};

TEST_F(RandomTest, The48BitSourceMatchesThePosixSequence) {
    for (long seed : {0L, 1L, 1767000000L, -5L}) {
        ::srand48(seed);
        rnd.srand48(seed);
        for (int i = 0; i < 50; ++i) ASSERT_EQ(rnd.lrand48(), ::lrand48()) << "seed " << seed << " draw " << i;
    }
}

TEST_F(RandomTest, The48BitSourceSeedsFromTheInjectedTime) {
    rnd.setTimeSource([] { return int64_t{1767225600}; });
    rnd.seed48FromTime();
    int64_t first = rnd.lrand48();
    // Seeding again from the same fixed time must start the same sequence over.
    rnd.seed48FromTime();
    EXPECT_EQ(rnd.lrand48(), first);
    ::srand48(1767225600L);
    EXPECT_EQ(first, ::lrand48());
    EXPECT_GE(first, 0);
}

TEST_F(RandomTest, ScriptedValuesComeFirstThenTheSeededGenerators) {
    rnd.queueInts({2, 99, -5});
    rnd.queueReals({1.3});
    rnd.queueRaw32({4294967295u});
    rnd.queueRand48({123});
    EXPECT_EQ(rnd.uniformInt(0, 3), 2);
    EXPECT_EQ(rnd.uniformInt(0, 3), 3);  // clamped into the asked range
    // The queued -5 is raised to 0, the lower bound once 3 and 0 are swapped.
    EXPECT_EQ(rnd.uniformInt(3, 0), 0);  // reversed range
    EXPECT_DOUBLE_EQ(rnd.uniformReal(1.2, 1.4), 1.3);
    EXPECT_EQ(rnd.arc4random(), 4294967295u);
    EXPECT_EQ(rnd.lrand48(), 123);

    const auto& log = rnd.draws();
    // One entry a draw, in call order: the ints at 0 to 2, the real at 3, the raw value at 4, the
    // 48-bit draw at 5.
    ASSERT_EQ(log.size(), 6u);
    EXPECT_TRUE(log[0].scripted);
    EXPECT_EQ(log[3].source, RandomSource::Real);
    EXPECT_EQ(log[4].source, RandomSource::Raw32);

    // Queues used up: the seeded generators repeat for the same seed.
    std::vector<double> a, b;
    for (auto* out : {&a, &b}) {
        rnd.reset(42);
        for (int i = 0; i < 20; ++i) {
            out->push_back(rnd.uniformInt(0, 1000));
            out->push_back(rnd.uniformReal(0, 1));
            out->push_back(rnd.arc4random());
        }
        EXPECT_FALSE(rnd.draws().back().scripted);
    }
    EXPECT_EQ(a, b);
}

TEST_F(RandomTest, RangesAreInclusiveForIntsAndHalfOpenForReals) {
    std::set<int> seen;
    // With 2000 draws over three values it is all but certain that each turns up, the upper bound
    // 2 included.
    for (int i = 0; i < 2000; ++i) {
        int v = rnd.uniformInt(0, 2);
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 2);
        seen.insert(v);
        double r = rnd.uniformReal(1.2, 1.4);
        ASSERT_GE(r, 1.2);
        ASSERT_LT(r, 1.4);
    }
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(rnd.uniformInt(5, 5), 5);
    // A range of a single point gives that point, although the upper bound is otherwise left out.
    EXPECT_DOUBLE_EQ(rnd.uniformReal(2.0, 2.0), 2.0);
}

} // namespace
