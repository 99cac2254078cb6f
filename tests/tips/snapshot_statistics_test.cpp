#include "tips/snapshot_statistics.h"

#include "core/messages.h"
#include "support/bundled_draws.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

namespace {

using namespace tw::tips;

// Fixed axes are read as they stand; an automatic one as 0 to the largest
// value, also when every value is above 0.
TEST(SnapshotStatistics, ReadBack)
{
    tw::stats::ChartData fixed;
    fixed.points = {{1, 3}, {2, 9}, {3, 5}};
    fixed.valueAxis = {false, 3, 9};
    const auto a = readBack(fixed);
    EXPECT_EQ(a.values, (std::vector<double>{3, 9, 5}));
    EXPECT_EQ(a.axisMinimum, 3);
    EXPECT_EQ(a.axisMaximum, 9);

    tw::stats::ChartData automatic = fixed;
    automatic.valueAxis = {true, 0, 0};
    const auto b = readBack(automatic);
    EXPECT_EQ(b.axisMinimum, 0);
    EXPECT_EQ(b.axisMaximum, 9);
}

// Over the real history the pool's statistics have the point counts the
// rules scan, and a default pool built from them stays within its capacity.
TEST(SnapshotStatistics, FeedsThePoolFromTheBundledHistory)
{
    const tw::draws::DrawSnapshot& history = tw::test::bundledHistory();
    ASSERT_FALSE(history.records.empty());
    tw::stats::StatsParams params;
    params.end = history.records.back().day();
    params.start = params.end - 3650;
    params.messages = tw::defaultMessageTable();
    int shown = 0;
    SnapshotStatistics s(history, params, [&](const tw::stats::ChartData&) { ++shown; });
    EXPECT_EQ(s.numberDistribution().values.size(), 49u);
    EXPECT_EQ(s.overdueNumbers().values.size(), 49u);
    EXPECT_EQ(s.pairs().values.size(), 48u);
    EXPECT_EQ(s.triples().values.size(), 47u);
    const auto quadruples = s.quadruples();
    ASSERT_EQ(quadruples.values.size(), 49u);
    EXPECT_EQ(quadruples.values[48], 0);
    EXPECT_EQ(shown, 5);

    GeneratorParameters p;
    p.preferFrequentPairs = p.preferFrequent = p.preferFrequentTriples = p.preferFrequentQuadruples = true;
    const auto pool = buildCandidatePool(p, {}, s, tw::defaultMessageTable());
    EXPECT_GT(pool.last, 49);
    EXPECT_LT(pool.last, CandidatePool::kCapacity);
    EXPECT_EQ(pool.distinctNumbers(), 49);
}

} // namespace
