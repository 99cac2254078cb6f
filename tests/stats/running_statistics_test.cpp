// The statistics of the pool counted on from pass to pass give the charts of
// counting the window anew: random walks of the window end (mostly on,
// sometimes staying, sometimes back), random starts and weekday boxes, over
// the real history, one with damaged records and one out of date order.
#include "stats/running_statistics.h"

#include "core/random.h"
#include "stats/number_stats.h"
#include "stats/run_stats.h"
#include "stats_fixture.h"
#include "support/bundled_draws.h"
#include "support/damaged_history.h"

#include <gtest/gtest.h>

namespace {

using namespace tw;
using namespace tw::stats;
using tw::draws::DrawSnapshot;

void expectSameChart(const ChartData& running, const ChartData& full, const char* what)
{
    EXPECT_EQ(running.points, full.points) << what;
    EXPECT_EQ(running.valueAxis, full.valueAxis) << what;
    EXPECT_EQ(running.bottomTitle, full.bottomTitle) << what;
    EXPECT_EQ(running.titleLines, full.titleLines) << what;
    EXPECT_EQ(running.statusText, full.statusText) << what;
    EXPECT_EQ(running.newWindowStart, full.newWindowStart) << what;
}

void expectSameAsCountingAnew(const DrawSnapshot& history, std::uint32_t seed)
{
    ASSERT_GT(history.size(), 100);
    RandomSource r(seed);
    const DayCount first = history.records.front().day();
    const DayCount last = history.records.back().day();
    for (int walk = 0; walk < 12; ++walk) {
        StatsParams p = test::wideParams();
        p.start = first - 10 + static_cast<DayCount>(r.below(static_cast<std::uint32_t>(last - first)));
        // Start on a draw's own day now and then: the start rules differ there.
        if (r.below(3) == 0)
            p.start = history.records[r.below(static_cast<std::uint32_t>(history.size()))].day();
        p.saturday = r.below(4) != 0;
        p.wednesday = r.below(4) != 0;
        p.end = p.start + static_cast<DayCount>(r.below(400));
        RunningStatistics running(history, p);
        for (int step = 0; step < 40; ++step) {
            const std::uint32_t move = r.below(10);
            if (move < 7)
                p.end += static_cast<DayCount>(r.below(200));
            else if (move < 9)
                p.end -= static_cast<DayCount>(r.below(300));
            running.setEnd(p.end);
            SCOPED_TRACE(testing::Message() << "walk " << walk << " step " << step << " window " << p.start
                                            << ".." << p.end << " days " << p.saturday << p.wednesday);
            // Not every pass asks for every statistic.
            if (r.below(4) != 0)
                expectSameChart(running.numberDistribution(), numberDistribution(history, p), "numbers");
            if (r.below(4) != 0)
                expectSameChart(running.overdueNumbers(), overdueNumbers(history, p), "overdue");
            for (int length = 2; length <= 4; ++length)
                if (r.below(3) == 0)
                    expectSameChart(running.runChart(length), runChart(length, history, p), "runs");
            if (::testing::Test::HasFailure())
                return;
        }
    }
}

DrawSnapshot bundled()
{
    const DrawSnapshot& history = test::bundledHistory();
    EXPECT_FALSE(history.records.empty());
    return history;
}

TEST(RunningStatistics, EqualCountingAnewOnTheBundledHistory)
{
    expectSameAsCountingAnew(bundled(), 1u);
}

// Repeated numbers, 0, values past 49 and past 63 (no mask holds them), a
// Zusatzzahl equal to a number or past the counters.
TEST(RunningStatistics, EqualCountingAnewOnDamagedRecords)
{
    DrawSnapshot history = bundled();
    test::damageRecords(history, 5, 5u);
    expectSameAsCountingAnew(history, 2u);
}

TEST(RunningStatistics, EqualCountingAnewOutOfDateOrder)
{
    DrawSnapshot history = bundled();
    std::swap(history.records[40], history.records[4000]);
    std::swap(history.records[5000], history.records[6000]);
    expectSameAsCountingAnew(history, 3u);
}

} // namespace
