#include "stats/stats_command.h"

#include "stats_fixture.h"

#include <gtest/gtest.h>

using namespace tw;
using namespace tw::stats;
using namespace tw::test;

// Option errors name the option (a digit position the chart's spinner
// cannot hold among them); the weekday options narrow the default of both.
TEST(StatsCommand, Parsing)
{
    auto ok = parseStatsCommand({"super6", "--from", "01.02.2020", "--to", "3.4.2021", "--wed", "--mode",
                                 "often", "--position", "3", "--csv"});
    ASSERT_TRUE(ok) << ok.error().message;
    EXPECT_EQ(ok->name, QStringLiteral("super6"));
    EXPECT_EQ(ok->from, dayCount(2020, 2, 1));
    EXPECT_EQ(ok->to, dayCount(2021, 4, 3));
    EXPECT_FALSE(ok->saturday);
    EXPECT_TRUE(ok->wednesday);
    EXPECT_EQ(ok->mode, DigitMode::HowOften);
    EXPECT_EQ(ok->position, 3);
    EXPECT_TRUE(ok->csv);

    struct Bad
    {
        QStringList args;
        const char* mentions;
    };
    const Bad bad[] = {
        {{}, "needs a statistic"},
        {{"nonsense"}, "unknown statistic"},
        {{"frequency", "--from", "2020-01-01"}, "--from"},
        {{"frequency", "--to"}, "--to"},
        {{"pairs-with", "--number", "51"}, "--number"},
        {{"super6", "--mode", "sometimes"}, "--mode"},
        {{"frequency", "--bogus"}, "--bogus"},
        {{"frequency", "overdue"}, "one statistic"},
        {{"super6", "--position", "8"}, "--position"},
        {{"spiel77", "--position", "9"}, "--position"},
        {{"spiel77", "--position", "0"}, "--position"},
    };
    for (const auto& b : bad) {
        const auto r = parseStatsCommand(b.args);
        ASSERT_FALSE(r) << b.args.join(' ');
        EXPECT_TRUE(r.error().message.contains(QLatin1String(b.mentions))) << r.error().message;
    }
}

TEST(StatsCommand, DefaultsFromTheSnapshotAndEveryNameRuns)
{
    const auto s = snapshotOf({draw(kSat, {1, 2, 3, 4, 5, 6}, 7, 3, "1234567", "123456"),
                               draw(kWed, {1, 8, 9, 10, 11, 12}, 0, 4, "7654321", "654321")});
    const auto cmd = parseStatsCommand({"spiel77"});
    ASSERT_TRUE(cmd);
    const StatsParams p = paramsFor(*cmd, s);
    EXPECT_EQ(p.start, kSat);
    EXPECT_EQ(p.end, kWed);
    EXPECT_EQ(p.digitPosition, 8);
    for (const auto& name : statisticNames()) {
        const auto chart = runStatistic(name, s, p);
        ASSERT_TRUE(chart) << name;
        EXPECT_FALSE(chart->points.empty()) << name;
    }
    // The frequency counts the first draw on the start date.
    EXPECT_EQ(runStatistic(QStringLiteral("frequency"), s, p)->y(0), 2);
}
