#include "stats/number_stats.h"

#include "stats_fixture.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

using namespace tw;
using namespace tw::stats;
using namespace tw::test;

namespace {

// The two draws of the worked example: 1..6 with Zusatzzahl 7, then
// 1 8 9 10 11 12 with no Zusatzzahl (0), on a Saturday and the next
// Wednesday of the Zusatzzahl era.
const DayCount kZusatzSat = dayCount(2010, 10, 2);
draws::DrawSnapshot twoDraws()
{
    return snapshotOf(
        {draw(kZusatzSat, {1, 2, 3, 4, 5, 6}, 7), draw(kZusatzSat + 4, {1, 8, 9, 10, 11, 12}, 0)});
}

} // namespace

// Faults caught: wrong slot for the Zusatzzahl, 0 shown as a bar, wrong
// colours, axis not fixed to the value range, title layout.
TEST(NumberDistribution, CountsWinningNumbersAndZusatzzahl)
{
    const ChartData c = numberDistribution(twoDraws(), wideParams());
    ASSERT_EQ(c.size(), 49);
    for (int n = 1; n <= 49; ++n) {
        const double expected = n == 1 ? 2 : n <= 12 ? 1 : 0;
        EXPECT_EQ(c.points[size_t(n - 1)].x, n);
        EXPECT_EQ(c.points[size_t(n - 1)].y, expected) << "number " << n;
        EXPECT_EQ(c.points[size_t(n - 1)].colour, isPrime(n) ? BarColour::Red : BarColour::Green) << n;
    }
    EXPECT_EQ(c.valueAxis, (ValueAxis{false, 0, 2}));
    EXPECT_EQ(c.bottomTitle.value_or("?"),
              QStringLiteral("Zahlenverteilung     Ziehungen: 2    Quersumme: 36"));
    EXPECT_EQ(c.statusText.value_or("?"), QStringLiteral("akt.Datum:31.12.2030"));
}

// A Zusatzzahl counts only where one was drawn and is known: not the unknown
// mark, not a number left in a record from 04.05.2013 on (the entry window
// used to store one), not the 0 of a draw without one.
TEST(NumberDistribution, UnknownZusatzzahlIsNotCounted)
{
    const auto s = snapshotOf({draw(kZusatzSat, {1, 2, 3, 4, 5, 6}, draws::kUnknownValue),
                               draw(kSat, {1, 8, 9, 10, 11, 12}, 7), draw(kWed, {1, 8, 9, 10, 11, 12}, 0)});
    const ChartData dist = numberDistribution(s, wideParams());
    // Point index n - 1 is number n.
    EXPECT_EQ(dist.y(6), 0) << "7 was no Zusatzzahl in 2019";
    EXPECT_EQ(dist.y(0), 3);
    const ChartData overdue = overdueNumbers(s, wideParams());
    EXPECT_EQ(overdue.y(6), 4) << "never drawn: counted draws plus 1";
    EXPECT_EQ(overdue.y(7), 1);
}

TEST(OverdueNumbers, CountsDrawsSinceLastDrawn)
{
    const ChartData c = overdueNumbers(twoDraws(), wideParams());
    ASSERT_EQ(c.size(), 49);
    for (int n = 1; n <= 49; ++n) {
        const double expected = (n == 1 || (n >= 8 && n <= 12)) ? 1 : n <= 7 ? 2 : 3;
        EXPECT_EQ(c.points[size_t(n - 1)].y, expected) << "number " << n;
    }
    for (int n : {2, 3, 5, 7})
        EXPECT_EQ(c.points[size_t(n - 1)].colour, BarColour::Red);
    EXPECT_EQ(c.valueAxis, (ValueAxis{false, 1, 3}));
    EXPECT_EQ(c.bottomTitle.value_or("?"), defaultMessageTable()[28]);
}

TEST(CrossSums, BarsFromLowestToHighestWithZerosBetween)
{
    // 1..6 → 21, 44..49 → 279
    const auto s = snapshotOf({draw(kSat, {1, 2, 3, 4, 5, 6}), draw(kWed, {44, 45, 46, 47, 48, 49})});
    const ChartData c = crossSumDistribution(s, wideParams());
    ASSERT_EQ(c.size(), 259);
    EXPECT_EQ(c.points.front().x, 21);
    EXPECT_EQ(c.points.back().x, 279);
    double sum = 0;
    for (const auto& p : c.points) {
        sum += p.y;
        EXPECT_EQ(p.colour, BarColour::Green);
    }
    EXPECT_EQ(sum, 2);
    EXPECT_EQ(c.points.front().y, 1);
    EXPECT_EQ(c.points.back().y, 1);
    EXPECT_TRUE(c.valueAxis.automatic);
    EXPECT_EQ(c.bottomTitle.value_or("?"),
              QStringLiteral("Quersummenverteilung     Ziehungen: 2    Quersumme: 150"));
}

// Faults caught: an empty window that invents a title, wrong starting
// values of the overdue counters, cross sums drawn without any draw.
TEST(NumberStatistics, EmptyWindowKeepsTitles)
{
    StatsParams p = wideParams();
    p.saturday = p.wednesday = false; // no draw passes
    const auto s = twoDraws();
    const ChartData dist = numberDistribution(s, p);
    EXPECT_EQ(ys(dist), std::vector<double>(49, 0.0));
    EXPECT_FALSE(dist.bottomTitle);
    EXPECT_EQ(dist.valueAxis, (ValueAxis{false, 0, 0}));
    EXPECT_EQ(ys(overdueNumbers(s, p)), std::vector<double>(49, 1.0));
    const ChartData qs = crossSumDistribution(s, p);
    EXPECT_TRUE(qs.points.empty());
    EXPECT_FALSE(qs.bottomTitle);
}

// The window rules differ per statistic: the distribution counts a draw on
// the start date, the overdue numbers and the cross sums do not; all count
// a draw on the end date and none a draw after it.
TEST(NumberStatistics, WindowBoundaries)
{
    struct Case
    {
        const char* name;
        DayCount day;
        bool distribution, others;
    };
    const DayCount start = kSat, end = kWed;
    const Case cases[] = {
        {"before start", start - 1, false, false}, {"on start", start, true, false},
        {"inside", start + 1, true, true},         {"on end", end, true, true},
        {"after end", end + 1, false, false},
    };
    for (const auto& tc : cases) {
        StatsParams p = wideParams();
        p.start = start;
        p.end = end;
        const auto s = snapshotOf({draw(tc.day, {1, 2, 3, 4, 5, 6})});
        EXPECT_EQ(numberDistribution(s, p).y(0), tc.distribution ? 1 : 0) << tc.name;
        EXPECT_EQ(overdueNumbers(s, p).y(48), tc.others ? 2 : 1) << tc.name;
        EXPECT_EQ(crossSumDistribution(s, p).size(), tc.others ? 1 : 0) << tc.name;
    }
}

// The weekday tests: the common one admits every weekday with both boxes,
// Saturday/Sunday/Monday with the Saturday box; the strict one (history
// search) never admits Tuesday, Thursday or Friday.
TEST(WeekdayFilter, CommonAndStrictRules)
{
    struct Case
    {
        DayCount day;
        bool sat, wed;
        bool common, strict;
    };
    const Case cases[] = {
        {kSat, true, false, true, true},    {kSun, true, false, true, true},
        {kMon, true, false, true, true},    {kWed, true, false, false, false},
        {kTue, true, false, false, false},  {kWed, false, true, true, true},
        {kSat, false, true, false, false},  {kTue, true, true, true, false},
        {kThu, true, true, true, false},    {kSat, true, true, true, true},
        {kWed, true, true, true, true},     {kSat, false, false, false, false},
        {kWed, false, false, false, false},
    };
    for (const auto& tc : cases) {
        EXPECT_EQ(passesWeekdayFilter(tc.day, tc.sat, tc.wed), tc.common)
            << germanShortDayName(tc.day) << " sat=" << tc.sat << " wed=" << tc.wed;
        EXPECT_EQ(passesStrictWeekdayFilter(tc.day, tc.sat, tc.wed), tc.strict)
            << germanShortDayName(tc.day) << " sat=" << tc.sat << " wed=" << tc.wed;
    }
}

TEST(NumberDistribution, SaturdayBoxAdmitsSundayAndMondayDraws)
{
    StatsParams p = wideParams();
    p.wednesday = false;
    const auto s = snapshotOf({draw(kSat, {1, 2, 3, 4, 5, 6}), draw(kSun, {1, 2, 3, 4, 5, 6}),
                               draw(kMon, {1, 2, 3, 4, 5, 6}), draw(kWed, {1, 2, 3, 4, 5, 6})});
    EXPECT_EQ(numberDistribution(s, p).y(0), 3);
    p.wednesday = true;
    p.saturday = false;
    EXPECT_EQ(numberDistribution(s, p).y(0), 1);
}

// Averages and shares round half to even, exactly (no float drift).
TEST(Rounding, HalfToEven)
{
    struct Case
    {
        long long num, den, expected;
    };
    const Case cases[] = {{43, 2, 22},   {45, 2, 22},   {47, 2, 24},   {72, 2, 36},  {125, 10, 12},
                          {135, 10, 14}, {126, 10, 13}, {124, 10, 12}, {200, 3, 67}, {0, 5, 0}};
    for (const auto& tc : cases)
        EXPECT_EQ(roundHalfEven(tc.num, tc.den), tc.expected) << tc.num << "/" << tc.den;
}

TEST(NumberDistribution, AverageCrossSumRoundsHalfToEven)
{
    // cross sums 21 and 22: average 21.5 shows 22; 22 and 23: 22.5 shows 22
    auto title = [](int second) {
        const auto s = snapshotOf({draw(kSat, {1, 2, 3, 4, 5, 6}), draw(kWed, {1, 2, 3, 4, 5, 6 + second})});
        return numberDistribution(s, wideParams()).bottomTitle.value_or("?");
    };
    EXPECT_TRUE(title(1).endsWith(QStringLiteral("Quersumme: 22"))) << title(1);
    const auto s = snapshotOf({draw(kSat, {1, 2, 3, 4, 5, 7}), draw(kWed, {1, 2, 3, 4, 5, 8})});
    EXPECT_TRUE(numberDistribution(s, wideParams()).bottomTitle->endsWith(QStringLiteral("Quersumme: 22")));
}

// The tally of the grid stops at the first empty or non-numeric field.
TEST(TipDistribution, StopsAtFirstEmptyField)
{
    auto fill = [](TipGridTexts& g, int row, std::array<const char*, 6> texts) {
        for (int i = 0; i < 6; ++i)
            g[size_t(row)][size_t(i)] = QString::fromLatin1(texts[size_t(i)]);
    };
    {
        TipGridTexts g;
        fill(g, 0, {"1", "2", "3", "4", "5", "6"});
        fill(g, 1, {"1", "8", "9", "10", "11", "12"});
        fill(g, 3, {"40", "41", "42", "43", "44", "45"}); // after the empty row 3: not counted
        const ChartData c = tipDistribution(g, defaultMessageTable());
        double sum = 0;
        for (double y : ys(c))
            sum += y;
        EXPECT_EQ(sum, 12);
        EXPECT_EQ(c.y(0), 2);
        EXPECT_EQ(c.y(39), 0);
        EXPECT_EQ(c.valueAxis, (ValueAxis{false, 0, 2}));
        EXPECT_EQ(c.bottomTitle.value_or("?"), QStringLiteral("Zahlenverteilung des Tippes"));
        EXPECT_EQ(c.points[1].colour, BarColour::Red);
    }
    {
        TipGridTexts g;
        fill(g, 0, {"7", "8", "9", "", "11", "12"});
        fill(g, 1, {"1", "2", "3", "4", "5", "6"});
        const ChartData c = tipDistribution(g, defaultMessageTable());
        EXPECT_EQ(c.y(6) + c.y(7) + c.y(8), 3);
        EXPECT_EQ(c.y(10) + c.y(0), 0);
    }
}

// Cross-check over the whole bundled history against a plain count written
// here: every draw, both boxes checked, the Zusatzzahl counted.
TEST(NumberStatistics, BundledHistoryMatchesPlainCount)
{
    auto snap = draws::readDrawFile(assetDir() + QStringLiteral("/Zahlen08.dat.bundled"));
    ASSERT_TRUE(snap) << snap.error().message;
    ASSERT_GT(snap->size(), 5000);
    StatsParams p = wideParams();
    p.start = snap->records.front().day(); // included by the distribution, excluded by the overdue chart
    p.end = snap->records.back().day();

    int count[50] = {};
    for (const auto& r : snap->records) {
        for (int i = 0; i < 6; ++i)
            count[r.numbers[size_t(i)]] += 1;
        if (const auto zusatzzahl = draws::knownZusatzzahl(r))
            count[*zusatzzahl] += 1;
    }
    const ChartData dist = numberDistribution(*snap, p);
    for (int n = 1; n <= 49; ++n)
        EXPECT_EQ(dist.y(n - 1), count[n]) << "number " << n;

    // Overdue: walk back from the last draw to where each number was last seen.
    const ChartData overdue = overdueNumbers(*snap, p);
    const int drawsAfterFirst = snap->size() - 1;
    for (int n = 1; n <= 49; ++n) {
        int expected = drawsAfterFirst + 1;
        for (int back = 0; back < drawsAfterFirst; ++back) {
            const auto& r = snap->records[size_t(snap->size() - 1 - back)];
            bool seen = r.zusatzzahl == n;
            for (auto x : r.numbers)
                seen = seen || x == n;
            if (seen) {
                expected = back + 1;
                break;
            }
        }
        EXPECT_EQ(overdue.y(n - 1), expected) << "number " << n;
    }
}
