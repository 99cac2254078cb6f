#include "core/random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

using tw::RandomSource;

// The sequence is part of the result (a Glückszahl must give the same tips
// on every machine): a wrong multiplier, increment, order of update and
// bound, or a signed product, changes these values.
TEST(RandomSource, FollowsTheKnownSequence)
{
    struct Step
    {
        std::uint32_t seedAfter;
        std::uint32_t below49;
    };
    const Step fromZero[] = {{1u, 0u}, {134775814u, 1u}, {3698175007u, 42u}, {870078620u, 9u}};
    RandomSource r(0);
    for (const auto& step : fromZero) {
        RandomSource copy(r.seed());
        EXPECT_EQ(copy.below(49), step.below49);
        EXPECT_EQ(r.below(49), step.below49);
        EXPECT_EQ(r.seed(), step.seedAfter);
    }

    const std::uint32_t from12345[] = {18u, 14u, 3u};
    RandomSource s(12345u);
    for (auto expected : from12345)
        EXPECT_EQ(s.below(49), expected);
}

// The bound is the high word of seed * n on unsigned values: the largest
// seed must stay below n, a bound of 0 gives 0, and a negative Glückszahl
// keeps its bit pattern.
TEST(RandomSource, BoundRule)
{
    struct Case
    {
        std::uint32_t seed;
        std::uint32_t n;
        std::uint32_t expected;
    };
    const Case cases[] = {
        // seed before the call; the call advances it first.
        {0u, 0u, 0u},
        {1u, 99999u, 3137u},
        {134775814u, 99999u, 86103u},
        {0xFFFFFFFFu, 49u, 47u},
        {0xFFFFFFFFu, 0xFFFFFFFFu, 4160191483u},
    };
    for (const auto& c : cases) {
        RandomSource r(c.seed);
        EXPECT_EQ(r.below(c.n), c.expected) << "seed " << c.seed << " n " << c.n;
    }

    RandomSource negative;
    negative.setSeed(std::int32_t{-1});
    EXPECT_EQ(negative.seed(), 0xFFFFFFFFu);

    // The result of a bound n never reaches n.
    RandomSource r(7u);
    for (int i = 0; i < 10000; ++i)
        ASSERT_LT(r.below(7), 7u);
}

TEST(RandomSource, ProcessWideInstanceIsSeedable)
{
    tw::randomSource().setSeed(12345u);
    EXPECT_EQ(tw::randomSource().below(49), 18u);
    EXPECT_EQ(tw::randomSource().below(49), 14u);
}

} // namespace
