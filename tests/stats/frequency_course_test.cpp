#include "stats/frequency_course.h"

#include "stats/digit_stats.h"
#include "stats_fixture.h"

#include <gtest/gtest.h>

using namespace tw;
using namespace tw::stats;
using namespace tw::test;

// The course walks from the start to the remembered end one day per tick
// and then stops by itself; only the Superzahl charts clamp to 01.08.1995.
TEST(FrequencyCourse, WalksToTheRememberedEnd)
{
    struct Case
    {
        int id;
        DayCount start;
        DayCount firstEnd;
    };
    const DayCount early = dayCount(1990, 1, 1);
    const DayCount late = dayCount(2000, 1, 1);
    const Case cases[] = {
        {kNumberDistributionChart, early, early},
        {kCrossSumChart, early, early},
        {kOverdueNumbersChart, early, early},
        {kSuperzahlFrequencyChart, early, dayCount(1995, 8, 1)},
        {kSuperzahlOverdueChart, early, dayCount(1995, 8, 1)},
        {kSuperzahlOverdueChart, late, late},
    };
    for (const auto& tc : cases) {
        FrequencyCourse course;
        const DayCount end0 = tc.firstEnd + 3;
        DayCount end = course.start(tc.id, tc.start, end0);
        EXPECT_EQ(end, tc.firstEnd) << tc.id;
        EXPECT_TRUE(course.running());
        std::vector<DayCount> frames;
        for (;;) {
            const auto step = course.tick(end);
            if (step.finished)
                break;
            end = step.end;
            frames.push_back(end);
        }
        EXPECT_EQ(frames, (std::vector<DayCount>{tc.firstEnd + 1, tc.firstEnd + 2, tc.firstEnd + 3}))
            << tc.id;
        EXPECT_FALSE(course.running());
    }
}

TEST(FrequencyCourse, StopByUserRestoresTheEnd)
{
    FrequencyCourse course;
    DayCount end = course.start(kNumberDistributionChart, kSat, kSat + 30);
    end = course.tick(end).end;
    EXPECT_EQ(end, kSat + 1);
    EXPECT_EQ(course.stopByUser(), kSat + 30);
    EXPECT_FALSE(course.running());
    course.start(kNumberDistributionChart, kSat, kSat + 30);
    course.stopKeepingEnd();
    EXPECT_FALSE(course.running());
}

// A start after the end would never meet the end exactly: the course ends
// at once and gives the end back instead of walking on forever.
TEST(FrequencyCourse, StartAfterEndEnds)
{
    FrequencyCourse course;
    const DayCount end = course.start(kNumberDistributionChart, kSat + 10, kSat);
    const auto step = course.tick(end);
    EXPECT_TRUE(step.finished);
    EXPECT_EQ(step.end, kSat);
}

TEST(FrequencyCourse, IdentifiersNameTheirCharts)
{
    const auto s = snapshotOf({draw(kSat, {1, 2, 3, 4, 5, 6}, 7, 3)});
    const StatsParams p = wideParams();
    EXPECT_EQ(chartForId(1, s, p)->bottomTitle.value_or("?"),
              QStringLiteral("Zahlenverteilung     Ziehungen: 1    Quersumme: 21"));
    EXPECT_EQ(chartForId(2, s, p)->size(), 1); // one cross sum
    EXPECT_EQ(chartForId(3, s, p)->bottomTitle.value_or("?"), defaultMessageTable()[28]);
    EXPECT_EQ(chartForId(4, s, p)->bottomTitle.value_or("?"), defaultMessageTable()[3]);
    EXPECT_EQ(chartForId(5, s, p)->bottomTitle.value_or("?"), defaultMessageTable()[38]);
    EXPECT_FALSE(chartForId(0, s, p));
    EXPECT_FALSE(chartForId(6, s, p));
}
