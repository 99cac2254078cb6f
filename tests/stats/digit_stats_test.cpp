#include "stats/digit_stats.h"

#include "stats_fixture.h"

#include <gtest/gtest.h>

using namespace tw;
using namespace tw::stats;
using namespace tw::test;

// Three counted draws with Superzahlen 4, 7, 4 (Saturdays after 1991).
TEST(Superzahl, FrequencyAndOverdueOfThreeDraws)
{
    const auto s = snapshotOf({draw(kSat, {1, 2, 3, 4, 5, 6}, 0, 4), draw(kSat + 7, {1, 2, 3, 4, 5, 6}, 0, 7),
                               draw(kSat + 14, {1, 2, 3, 4, 5, 6}, 0, 4)});
    StatsParams p = wideParams();
    const ChartData freq = superzahlFrequency(s, p);
    EXPECT_EQ(xs(freq), (std::vector<double>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(ys(freq), (std::vector<double>{0, 0, 0, 0, 2, 0, 0, 1, 0, 0}));
    EXPECT_EQ(freq.valueAxis, (ValueAxis{false, 0, 2}));
    EXPECT_EQ(freq.bottomTitle.value_or("?"), defaultMessageTable()[3]);
    EXPECT_EQ(freq.statusText.value_or("?"), QStringLiteral("akt.Datum:31.12.2030"));

    const ChartData over = superzahlOverdue(s, p);
    EXPECT_EQ(ys(over), (std::vector<double>{3, 3, 3, 3, 1, 3, 3, 2, 3, 3}));
    EXPECT_EQ(over.valueAxis, (ValueAxis{false, 1, 3}));
    EXPECT_EQ(over.bottomTitle.value_or("?"), defaultMessageTable()[38]);
}

// The frequency has its own rules: only Saturday and Wednesday draws (no
// Sunday or Monday, even with both boxes), each from its fixed start date.
TEST(Superzahl, FrequencyWeekdaysAndFixedStarts)
{
    struct Case
    {
        const char* name;
        DayCount day;
        bool sat, wed;
        bool counted;
    };
    const DayCount wed1994 = dayCount(1994, 3, 2);   // a Wednesday before 1.12.1995
    const DayCount wed1995 = dayCount(1995, 12, 6);  // after it
    const DayCount sat1991 = dayCount(1991, 11, 30); // a Saturday before 7.12.1991
    const DayCount sat1991b = dayCount(1991, 12, 7); // the start day itself
    const Case cases[] = {
        {"Saturday", kSat, true, true, true},
        {"Sunday", kSun, true, true, false},
        {"Monday", kMon, true, true, false},
        {"Tuesday", kTue, true, true, false},
        {"Wednesday", kWed, true, true, true},
        {"Wednesday, box off", kWed, true, false, false},
        {"Saturday, box off", kSat, false, true, false},
        {"Wednesday 1994", wed1994, false, true, false},
        {"Wednesday Dec 1995", wed1995, false, true, true},
        {"Saturday Nov 1991", sat1991, true, false, false},
        {"Saturday 7.12.1991", sat1991b, true, false, true},
    };
    for (const auto& tc : cases) {
        StatsParams p = wideParams();
        p.start = dayCount(1994, 1, 1);
        if (tc.day < p.start)
            p.start = dayCount(1980, 1, 1);
        p.saturday = tc.sat;
        p.wednesday = tc.wed;
        const auto s = snapshotOf({draw(tc.day, {1, 2, 3, 4, 5, 6}, 0, 5)});
        EXPECT_EQ(superzahlFrequency(s, p).y(5), tc.counted ? 1 : 0) << tc.name;
    }
}

// A draw without a known Superzahl counts for no digit: the mark, draw B
// (the second record of a date) and an older file's 0 before the Superzahl
// existed. The overdue chart passes such a draw over instead of making every
// digit one draw older.
TEST(Superzahl, UnknownSuperzahlCountsForNoDigit)
{
    const DayCount wedAB = dayCount(1998, 6, 3);
    const auto s = snapshotOf({draw(dayCount(1995, 11, 29), {1, 2, 3, 4, 5, 6}, 0, 0), // before its era
                               draw(dayCount(1998, 5, 30), {1, 2, 3, 4, 5, 6}, 0, 0),  // a real 0
                               draw(wedAB, {1, 2, 3, 4, 5, 6}, 0, 7),                  // draw A
                               draw(wedAB, {7, 8, 9, 10, 11, 12}, 0, 0),               // draw B: none
                               draw(kSat, {1, 2, 3, 4, 5, 6}, 0, draws::kUnknownValue)});
    StatsParams p = wideParams();
    p.start = dayCount(1980, 1, 1);
    EXPECT_EQ(ys(superzahlFrequency(s, p)), (std::vector<double>{1, 0, 0, 0, 0, 0, 0, 1, 0, 0}));
    // Two draws with a Superzahl: 0, then 7.
    EXPECT_EQ(ys(superzahlOverdue(s, p)), (std::vector<double>{2, 2, 2, 2, 2, 2, 2, 1, 2, 2}));
}

// The overdue chart starts no earlier than 01.08.1995 and excludes the start.
TEST(Superzahl, OverdueStartsAfterAugust1995)
{
    StatsParams p = wideParams();
    p.start = dayCount(1990, 1, 1);
    const auto s =
        snapshotOf({draw(dayCount(1995, 7, 29), {1, 2, 3, 4, 5, 6}, 0, 1),
                    draw(dayCount(1995, 8, 1), {1, 2, 3, 4, 5, 6}, 0, 2), // a Tuesday, the start itself
                    draw(dayCount(1995, 8, 5), {1, 2, 3, 4, 5, 6}, 0, 3)});
    EXPECT_EQ(ys(superzahlOverdue(s, p)), (std::vector<double>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
}

TEST(DigitCharts, Super6HowOftenAllPositions)
{
    StatsParams p = wideParams();
    p.digitMode = DigitMode::HowOften;
    p.digitPosition = 7;
    const auto s = snapshotOf({draw(kSat, {1, 2, 3, 4, 5, 6}, 0, 0, "", "123456")});
    const ChartData c = super6Digits(s, p);
    EXPECT_EQ(c.target, ChartTarget::Super6);
    EXPECT_EQ(ys(c), (std::vector<double>{0, 1, 1, 1, 1, 1, 1, 0, 0, 0}));
    EXPECT_EQ(c.valueAxis, (ValueAxis{false, 0, 1}));
    EXPECT_EQ(c.bottomTitle.value_or("?"), QStringLiteral("Zahlenverteilung  Ziehungen: 1    Quersumme: 21"));
    EXPECT_EQ(c.titleLines, digitChartTitle());
    EXPECT_EQ(c.titleLines.value(1), QStringLiteral("Mehr Optionen unter \"Berechnung=>Allgemein\""));
}

TEST(DigitCharts, Super6OutstandingFirstPosition)
{
    StatsParams p = wideParams();
    p.digitMode = DigitMode::Outstanding;
    p.digitPosition = 1;
    const auto s = snapshotOf({draw(kSat, {1, 2, 3, 4, 5, 6}, 0, 0, "", "300000"),
                               draw(kWed, {1, 2, 3, 4, 5, 6}, 0, 0, "", "500000")});
    const ChartData c = super6Digits(s, p);
    EXPECT_EQ(ys(c), (std::vector<double>{2, 2, 2, 2, 2, 1, 2, 2, 2, 2}));
    EXPECT_TRUE(c.bottomTitle->endsWith(QStringLiteral("Quersumme: 4")));
}

// Each game skips the draws whose own number is not known (all zero digits
// in older files, the unknown mark in newer ones); no weekday filter; start
// date included.
TEST(DigitCharts, SkipsUnknownNumbersPerGame)
{
    StatsParams p = wideParams();
    p.digitMode = DigitMode::HowOften;
    p.saturday = p.wednesday = false; // no effect on the digit charts
    p.start = kTue;
    auto marked = draw(kThu, {1, 2, 3, 4, 5, 6}, 0, 0, "3333333", "333333");
    draws::markSpiel77Unknown(marked);
    draws::markSuper6Unknown(marked);
    const auto s = snapshotOf({draw(kTue, {1, 2, 3, 4, 5, 6}, 0, 0, "0000000", "111111"),
                               draw(kWed, {1, 2, 3, 4, 5, 6}, 0, 0, "2222222", "000000"), marked});
    p.digitPosition = 7;
    EXPECT_EQ(super6Digits(s, p).y(1), 6);
    EXPECT_EQ(super6Digits(s, p).y(0), 0);
    p.digitPosition = 8;
    const ChartData c77 = spiel77Digits(s, p);
    EXPECT_EQ(c77.target, ChartTarget::Spiel77);
    EXPECT_EQ(c77.y(2), 7);
    EXPECT_EQ(c77.y(0), 0);
    p.digitPosition = 3;
    EXPECT_EQ(spiel77Digits(s, p).y(2), 1);
}

// An end before the start moves the start to one year before the end.
TEST(DigitCharts, EndBeforeStartCoversTheYearBefore)
{
    StatsParams p = wideParams();
    p.digitMode = DigitMode::HowOften;
    p.digitPosition = 1;
    p.end = dayCount(2019, 12, 31);
    p.start = dayCount(2020, 6, 1);
    const auto s = snapshotOf({draw(p.end - 366, {1, 2, 3, 4, 5, 6}, 0, 0, "", "900000"),
                               draw(p.end - 365, {1, 2, 3, 4, 5, 6}, 0, 0, "", "800000"),
                               draw(p.end, {1, 2, 3, 4, 5, 6}, 0, 0, "", "700000")});
    const ChartData c = super6Digits(s, p);
    ASSERT_TRUE(c.newWindowStart);
    EXPECT_EQ(*c.newWindowStart, p.end - 365);
    EXPECT_EQ(ys(c), (std::vector<double>{0, 0, 0, 0, 0, 0, 0, 1, 1, 0}));
    p.start = p.end;
    EXPECT_FALSE(super6Digits(s, p).newWindowStart);
}

TEST(DigitCharts, EmptyWindowKeepsTitle)
{
    const ChartData c = spiel77Digits(snapshotOf({}), wideParams());
    EXPECT_EQ(ys(c), std::vector<double>(10, 0.0));
    EXPECT_FALSE(c.bottomTitle);
}
