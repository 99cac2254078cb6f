#include "stats/run_stats.h"

#include "evaluation/hit_test.h"

#include "stats_fixture.h"
#include "support/bundled_draws.h"

#include <gtest/gtest.h>

using namespace tw;
using namespace tw::stats;
using namespace tw::test;

namespace {
const auto kOneDraw = [] { return snapshotOf({draw(kWed, {3, 4, 5, 6, 20, 30}, 0, 0)}); };
} // namespace

// Faults caught: wrong number of points (the generator reads them by
// index), runs counted off by one, the quadruple tail not zero, wrong axis.
TEST(RunCharts, OneDrawPointsAxisAndTitle)
{
    struct Case
    {
        int length;
        int points;
        std::vector<int> runStarts;
        bool automaticAxis;
        const char* title;
    };
    const Case cases[] = {
        {2, 48, {3, 4, 5}, false, "Ziehungen: 1     Paare gefunden : 3"},
        {3, 47, {3, 4}, false, "Ziehungen: 1     Dreier gefunden : 2"},
        {4, 49, {3}, true, "Ziehungen: 1     Vierer gefunden : 1"},
    };
    for (const auto& tc : cases) {
        const ChartData c = runChart(tc.length, kOneDraw(), wideParams());
        ASSERT_EQ(c.size(), tc.points) << tc.length;
        for (int k = 0; k < c.size(); ++k) {
            const int n = k + 1;
            const bool drawn = std::find(tc.runStarts.begin(), tc.runStarts.end(), n) != tc.runStarts.end();
            EXPECT_EQ(c.points[size_t(k)].x, n);
            EXPECT_EQ(c.points[size_t(k)].y, drawn ? 1 : 0) << "length " << tc.length << " run " << n;
            EXPECT_EQ(c.points[size_t(k)].colour, BarColour::Green);
        }
        EXPECT_EQ(c.valueAxis.automatic, tc.automaticAxis) << tc.length;
        if (!tc.automaticAxis) {
            EXPECT_EQ(c.valueAxis, (ValueAxis{false, 0, 1}));
        }
        EXPECT_EQ(c.bottomTitle.value_or("?"), QString::fromUtf8(tc.title));
    }
}

TEST(RunCharts, ZusatzzahlNeverCompletesARun)
{
    const auto s = snapshotOf({draw(dayCount(2010, 1, 6), {7, 9, 20, 30, 40, 44}, 8)});
    const ChartData c = pairRuns(s, wideParams());
    EXPECT_EQ(c.y(6), 0); // 7-8
    EXPECT_EQ(c.y(7), 0); // 8-9
}

// Start date excluded, weekday filter applied; an empty window gives an
// axis from 0 to 0 and both counts 0.
TEST(RunCharts, WindowRules)
{
    StatsParams p = wideParams();
    p.start = kWed;
    EXPECT_EQ(pairRuns(kOneDraw(), p).y(2), 0);
    p.start = kWed - 1;
    EXPECT_EQ(pairRuns(kOneDraw(), p).y(2), 1);
    p.wednesday = false;
    const ChartData c = pairRuns(kOneDraw(), p);
    EXPECT_EQ(c.y(2), 0);
    EXPECT_EQ(c.valueAxis, (ValueAxis{false, 0, 0}));
    EXPECT_EQ(c.bottomTitle.value_or("?"), QStringLiteral("Ziehungen: 0     Paare gefunden : 0"));
}

// The worked example: N = 4 against 3 4 5 6 20 30.
TEST(PairsWith, MatrixWalkTieRuleAndTitle)
{
    StatsParams p = wideParams();
    p.pairNumber = 4;
    const ChartData c = pairsWith(kOneDraw(), p);
    ASSERT_EQ(c.size(), 49);
    for (int i = 1; i <= 49; ++i) {
        const bool partner = i == 3 || i == 5 || i == 6 || i == 20 || i == 30;
        EXPECT_EQ(c.points[size_t(i - 1)].x, i);
        EXPECT_EQ(c.points[size_t(i - 1)].y, partner ? 1 : 0) << i;
        EXPECT_EQ(c.points[size_t(i - 1)].colour, BarColour::Blue);
    }
    EXPECT_EQ(
        c.bottomTitle.value_or("?"),
        QStringLiteral(
            "Max (4,3): 1   Min (2,1): 0   Paare gesamt:30  Max (4,3): 1  Min (4,1): 0  Paare mit 4: 5"));
    EXPECT_EQ(c.valueAxis, (ValueAxis{false, 0, 1}));
}

// Start date included and no weekday filter, unlike the run charts.
TEST(PairsWith, WindowIncludesStartAndIgnoresWeekday)
{
    StatsParams p = wideParams();
    p.pairNumber = 4;
    p.start = kWed;
    p.saturday = p.wednesday = false;
    EXPECT_EQ(pairsWith(kOneDraw(), p).y(2), 1);
    p.start = kWed + 1;
    EXPECT_EQ(pairsWith(kOneDraw(), p).y(2), 0);
}

// 50 is allowed by the spinner but names no column: no bars, no fixed range.
TEST(PairsWith, NumberFiftyDrawsNothing)
{
    StatsParams p = wideParams();
    p.pairNumber = 50;
    const ChartData c = pairsWith(kOneDraw(), p);
    EXPECT_TRUE(c.points.empty());
    EXPECT_TRUE(c.valueAxis.automatic);
    EXPECT_TRUE(c.bottomTitle->endsWith(QStringLiteral("Paare mit 50: 0")));
}

TEST(PairsWith, NextNumberWraps)
{
    EXPECT_EQ(nextPairNumber(1), 2);
    EXPECT_EQ(nextPairNumber(49), 50);
    EXPECT_EQ(nextPairNumber(50), 1);
}

// Spot check over the bundled history: a pair n, n+1 is counted once per
// draw whose six winning numbers hold both.
TEST(RunCharts, BundledHistoryPairsMatchPlainCount)
{
    const draws::DrawSnapshot& history = bundledHistory();
    ASSERT_FALSE(history.records.empty());
    StatsParams p = wideParams();
    const ChartData c = pairRuns(history, p);
    for (int n = 1; n <= 48; ++n) {
        int expected = 0;
        for (const auto& r : history.records) {
            const bool a = std::count(r.numbers.begin(), r.numbers.end(), n) > 0;
            const bool b = std::count(r.numbers.begin(), r.numbers.end(), n + 1) > 0;
            expected += a && b;
        }
        EXPECT_EQ(c.y(n - 1), expected) << "pair " << n;
    }
}

// A run is drawn when the hit test of the run as a tip finds its full
// length: the masks' shortcut agrees with that rule for every run length,
// also on records with repeated numbers, zeros and values past 49 and 63.
TEST(RunCharts, EveryLengthMatchesTheHitTestOfTheRunAsATip)
{
    ASSERT_FALSE(bundledHistory().records.empty());
    draws::DrawSnapshot history = bundledHistory();
    for (std::size_t i = 0; i < history.records.size(); i += 4) {
        auto& numbers = history.records[i].numbers;
        switch (i % 5) {
        case 0:
            numbers[2] = numbers[1];
            break;
        case 1:
            numbers[0] = 0;
            break;
        case 2:
            numbers[4] = static_cast<std::uint8_t>(48 + i % 20); // 48..67
            break;
        default:
            numbers[3] = static_cast<std::uint8_t>(numbers[2] + 1);
            break;
        }
    }
    const StatsParams p = wideParams();
    for (int length = 2; length <= 4; ++length) {
        const ChartData c = runChart(length, history, p);
        const int tested = length == 2 ? 48 : 47;
        for (int n = 1; n <= tested; ++n) {
            evaluation::Tip tip{};
            for (int k = 0; k < length; ++k)
                tip[static_cast<std::size_t>(k)] = n + k;
            int expected = 0;
            for (int i = 0; i < history.size(); ++i)
                expected +=
                    evaluation::checkTip(evaluation::hitDrawAt(history.records, i), tip, {}).hitCount ==
                    length;
            ASSERT_EQ(c.y(n - 1), expected) << "length " << length << " run " << n;
        }
    }
}
