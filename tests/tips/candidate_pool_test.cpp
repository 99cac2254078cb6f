#include "tips/candidate_pool.h"

#include "core/messages.h"
#include "fixed_statistics.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numeric>

namespace {

using namespace tw::tips;
using ::testing::ElementsAreArray;

using test::chart;
using test::FixedStatistics;
using test::ramp;

// Every rule off, no base entries: the pool holds only what the rule under
// test adds.
GeneratorParameters nothingOn()
{
    GeneratorParameters p;
    p.preferRare = false;
    p.preferOverdue = false;
    p.onlyPreferredNumbers = true;
    return p;
}

CandidatePool build(const GeneratorParameters& p, FixedStatistics& s, const ReferenceDraws& d = {},
                    QStringList* statusLines = nullptr)
{
    PoolObserver observer;
    if (statusLines)
        observer.status = [statusLines](const QString& t) { statusLines->append(t); };
    return buildCandidatePool(p, d, s, tw::defaultMessageTable(), observer);
}

std::vector<int> entries(const CandidatePool& pool)
{
    return {pool.entries.begin(), pool.entries.begin() + (pool.last + 1)};
}

// The half-to-even rounding of every bound: rounding halves up moves the
// thresholds of flat statistics.
TEST(CandidatePool, RoundsHalvesToEven)
{
    const std::pair<double, int> cases[] = {{0.5, 0},   {1.5, 2},    {2.5, 2},    {3.5, 4}, {-0.5, 0},
                                            {-1.5, -2}, {2.4999, 2}, {2.5001, 3}, {7.0, 7}};
    for (auto [in, out] : cases)
        EXPECT_EQ(roundHalfEven(in), out) << in;
}

// The exact pool, order included, for the described cases: base entries with
// the final 1 moved to the front and cleared, the neighbour rule on a draw
// with Zusatzzahl 0 and Superzahl 0, and the entry-0 rule.
TEST(CandidatePool, ExactContentsAndOrder)
{
    FixedStatistics s;
    {
        GeneratorParameters p = nothingOn();
        p.onlyPreferredNumbers = false;
        std::vector<int> expected(50);
        std::iota(expected.begin(), expected.end(), 0);
        const auto pool = build(p, s);
        EXPECT_EQ(pool.last, 49);
        EXPECT_THAT(entries(pool), ElementsAreArray(expected));
    }
    {
        GeneratorParameters p = nothingOn();
        p.preferNeighbours = true;
        ReferenceDraws d;
        d.reference = {10, 20, 30, 40, 48, 49, 0, 0};
        std::vector<int> expected;
        for (int v : {9, 11, 19, 21, 29, 31, 39, 41, 47, 49, 48, 1, 1})
            expected.insert(expected.end(), 4, v);
        expected[0] = 0; // entries 0 and 1 were equal
        const auto pool = build(p, s, d);
        EXPECT_THAT(entries(pool), ElementsAreArray(expected));
        EXPECT_EQ(pool.weight(1), 8);
        EXPECT_EQ(pool.weight(9), 3);
    }
    // Exclusions leave holes that the last entries fill, from the back.
    {
        GeneratorParameters p = nothingOn();
        p.onlyPreferredNumbers = false;
        p.avoidMonthNumbers = true;
        const auto pool = build(p, s);
        // The final 1 is cleared too, so holes 0..12 take 49, 48 ... 37.
        std::vector<int> expected;
        for (int n = 49; n >= 37; --n)
            expected.push_back(n);
        for (int n = 13; n <= 36; ++n)
            expected.push_back(n);
        EXPECT_THAT(entries(pool), ElementsAreArray(expected));
    }
    EXPECT_EQ(s.runs, 0) << "no statistic is needed for these rules";
}

struct PreferenceCase
{
    const char* name;
    void (*setUp)(GeneratorParameters&, FixedStatistics&);
    // weight per number 1..49 after the build (base entries off)
    std::array<int, 50> (*expectedWeights)();
};

std::array<int, 50> weights(const CandidatePool& pool)
{
    std::array<int, 50> w{};
    for (int n = 1; n <= 49; ++n)
        w[n] = pool.weight(n);
    return w;
}

// Thresholds per preference rule over known charts: strict or inclusive
// lower bounds, the second passes, the "drawn at least once" of the rare
// runs, the point ranges (the quadruples stop at the run starting at 46), and
// the integer halving of the overdue rule. The entry-0 rule takes one entry of
// the first number appended twice.
TEST(CandidatePool, PreferenceRules)
{
    const PreferenceCase cases[] = {
        {"frequent numbers X=75: top 75% twice, top 37.5% thrice",
         [](GeneratorParameters& p, FixedStatistics& s) {
             p.preferFrequent = true;
             p.frequentPercent = 75;
             s.distribution = ramp(49, 48); // number n drawn n-1 times, range 0..48
         },
         [] {
             std::array<int, 50> w{};
             for (int n = 13; n <= 49; ++n) // y >= Round(48 - 36) = 12
                 w[n] = 2;
             for (int n = 31; n <= 49; ++n) // y >= Round(48 - 18) = 30
                 w[n] = 3;
             w[13] -= 1; // entry 0 cleared: the pool started 13, 13
             return w;
         }},
        {"rare numbers X=20 over 10..58",
         [](GeneratorParameters& p, FixedStatistics& s) {
             p.preferRare = true;
             p.rarePercent = 20;
             std::vector<double> v(49);
             for (int i = 0; i < 49; ++i)
                 v[i] = 10 + i;
             s.distribution = chart(v); // range 48: hi = Round(10 + 9.6) = 20, then Round(14.8) = 15
         },
         [] {
             std::array<int, 50> w{};
             for (int n = 1; n <= 11; ++n)
                 w[n] = 2;
             for (int n = 1; n <= 6; ++n)
                 w[n] = 3;
             w[1] -= 1;
             return w;
         }},
        {"overdue X=5, largest 20: second pass from 5 + 15/2 = 12",
         [](GeneratorParameters& p, FixedStatistics& s) {
             p.preferOverdue = true;
             p.overdueDraws = 5;
             s.overdue = ramp(49, 20);
         },
         [] {
             std::array<int, 50> w{};
             for (int n = 6; n <= 49; ++n)
                 w[n] = 2;
             for (int n = 13; n <= 49; ++n)
                 w[n] = 3;
             w[6] -= 1;
             return w;
         }},
        {"overdue X=30 with a largest value of 20 prefers nothing",
         [](GeneratorParameters& p, FixedStatistics& s) {
             p.preferOverdue = true;
             p.overdueDraws = 30;
             s.overdue = ramp(49, 20);
         },
         [] { return std::array<int, 50>{}; }},
        {"frequent pairs: lo < y is strict",
         [](GeneratorParameters& p, FixedStatistics& s) {
             p.preferFrequentPairs = true;
             std::vector<double> v(48, 0.0);
             v[4] = 10; // run 5-6
             v[20] = 7; // lo = Round(10 - 3) = 7: not above it
             v[30] = 8; // run 31-32
             s.pairChart = chart(v);
         },
         [] {
             std::array<int, 50> w{};
             w[5] = 1;
             w[6] = 1;
             w[31] = 1;
             w[32] = 1;
             return w;
         }},
        {"rare pairs: drawn at least once, hi = Round(1 + 5 * 0.3) rounds 2.5 to 2",
         [](GeneratorParameters& p, FixedStatistics& s) {
             p.preferRarePairs = true;
             std::vector<double> v(48, 6.0);
             v[0] = 1;  // run 1-2: in
             v[9] = 2;  // run 10-11: in
             v[19] = 3; // run 20-21: above Round(2.5) = 2
             s.pairChart = chart(v);
             s.pairChart.axisMinimum = 1;
         },
         [] {
             std::array<int, 50> w{};
             w[1] = 1;
             w[2] = 1;
             w[10] = 1;
             w[11] = 1;
             return w;
         }},
        {"rare quadruples: only runs starting at 1..46 count",
         [](GeneratorParameters& p, FixedStatistics& s) {
             p.preferRareQuadruples = true;
             std::vector<double> v(49, 10.0);
             v[45] = 1; // run 46-49: in
             v[46] = 1; // run 47-50 cannot exist: never read
             s.quadrupleChart = chart(v);
             s.quadrupleChart.axisMinimum = 0;
         },
         [] {
             std::array<int, 50> w{};
             for (int n = 46; n <= 49; ++n)
                 w[n] = 1;
             return w;
         }},
        {"frequent triples append each run's three numbers",
         [](GeneratorParameters& p, FixedStatistics& s) {
             p.preferFrequentTriples = true;
             std::vector<double> v(47, 0.0);
             v[46] = 9; // run 47-49
             v[0] = 9;  // run 1-3
             s.tripleChart = chart(v);
         },
         [] {
             std::array<int, 50> w{};
             for (int n : {1, 2, 3, 47, 48, 49})
                 w[n] = 1;
             return w;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GeneratorParameters p = nothingOn();
        FixedStatistics s;
        c.setUp(p, s);
        const auto pool = build(p, s);
        EXPECT_EQ(weights(pool), c.expectedWeights());
        EXPECT_FALSE(pool.truncated);
    }
}

// Exclusions over base entries and preferences, and the lower weight of 1..31.
TEST(CandidatePool, Exclusions)
{
    FixedStatistics s;
    ReferenceDraws d;
    d.reference = {3, 14, 15, 26, 35, 48, 9, 5};
    d.previous = {1, 2, 4, 6, 7, 8, 10, 0};
    d.secondPrevious = {20, 21, 22, 23, 24, 25, 27, 0};

    struct Case
    {
        const char* name;
        void (*setUp)(GeneratorParameters&);
        std::vector<int> gone; // numbers with no entry left
        std::vector<int> kept; // numbers that must keep one entry
    };
    const Case cases[] = {
        {"UpDown4 = 0 with CheckBox4: numbers and Zusatzzahl of the reference draw",
         [](GeneratorParameters& p) { p.maxReferenceOverlap = 0; },
         {3, 14, 15, 26, 35, 48, 9},
         {5, 1, 20}},
        {"UpDown4 = 0 without CheckBox4 removes nothing",
         [](GeneratorParameters& p) {
             p.maxReferenceOverlap = 0;
             p.limitReferenceOverlap = false;
         },
         {},
         {3, 14, 9}},
        {"UpDown5 = 0: the previous draw",
         [](GeneratorParameters& p) { p.maxPreviousOverlap = 0; },
         {1, 2, 4, 6, 7, 8, 10},
         {3, 5}},
        {"UpDown11 = 0: the second previous draw",
         [](GeneratorParameters& p) { p.maxSecondPreviousOverlap = 0; },
         {20, 21, 22, 23, 24, 25, 27},
         {26}},
        {"CheckBox29: nothing below 13",
         [](GeneratorParameters& p) { p.avoidMonthNumbers = true; },
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
         {13, 49}},
        {"CheckBox30: 2..31 lose their only entry, 1 keeps one of two",
         [](GeneratorParameters& p) { p.lowerDateNumbers = true; },
         {2, 3, 17, 31},
         {1, 32, 49}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GeneratorParameters p = nothingOn();
        p.onlyPreferredNumbers = false;
        c.setUp(p);
        const auto pool = build(p, s, d);
        for (int n : c.gone)
            EXPECT_EQ(pool.weight(n), 0) << n;
        for (int n : c.kept)
            EXPECT_GE(pool.weight(n), 1) << n;
        for (int i = pool.last + 1; i < CandidatePool::kCapacity; ++i)
            ASSERT_EQ(pool.entries[i], 0) << "nothing beyond the last index";
    }
    GeneratorParameters p = nothingOn();
    p.onlyPreferredNumbers = false;
    p.lowerDateNumbers = true;
    EXPECT_EQ(build(p, s, d).weight(1), 1);
}

// A rule whose partner already ran reuses the chart instead of running the
// statistic again, and the status lines keep their texts and blanks.
TEST(CandidatePool, StatisticsRunOnceAndStatusTexts)
{
    FixedStatistics s;
    s.pairChart = chart(std::vector<double>(48, 4.0));
    s.overdue = ramp(49, 20);
    GeneratorParameters p = nothingOn();
    p.preferFrequentPairs = true;
    p.preferRarePairs = true;
    p.preferOverdue = true;
    p.overdueDraws = 30;
    QStringList lines;
    build(p, s, {}, &lines);
    EXPECT_EQ(s.pairRuns, 1);
    EXPECT_EQ(s.runs, 2);
    const QStringList expected = {
        QStringLiteral("Berechnung der  Paarbildung"), QStringLiteral("Min: 4  Max: 4  0"),
        QStringLiteral("Min: 0  Max: 4  0"),           QStringLiteral("Berechnung der  aussehenden Zahlen"),
        QStringLiteral("Min: 30 Max: 20  96"),         QStringLiteral("Min: 25  Max: 20  96"),
    };
    EXPECT_EQ(lines, expected);
}

// Flat statistics with every rule on want far more than 501 entries: the
// pool stops at its capacity, never writes past it, and says so.
TEST(CandidatePool, StopsAtCapacity)
{
    FixedStatistics s;
    s.distribution = chart(std::vector<double>(49, 10.0));
    s.overdue = chart(std::vector<double>(49, 10.0));
    s.pairChart = chart(std::vector<double>(48, 10.0));
    s.tripleChart = chart(std::vector<double>(47, 10.0));
    s.quadrupleChart = chart(std::vector<double>(49, 10.0));
    GeneratorParameters p;
    p.preferFrequentPairs = p.preferRarePairs = p.preferFrequentTriples = p.preferRareTriples =
        p.preferFrequentQuadruples = p.preferRareQuadruples = true;
    p.preferFrequent = p.preferRare = p.preferOverdue = p.preferNeighbours = true;
    p.overdueDraws = 5;
    QStringList lines;
    const auto pool = build(p, s, {}, &lines);
    EXPECT_TRUE(pool.truncated);
    EXPECT_EQ(pool.last, CandidatePool::kCapacity - 1);
    for (int i = 1; i <= pool.last; ++i)
        ASSERT_TRUE(pool.entries[i] >= 1 && pool.entries[i] <= 49) << i;
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.last(), poolCapacityMessage());

    p.onlyPreferredNumbers = true;
    const auto onlyPreferred = build(p, s);
    EXPECT_EQ(onlyPreferred.last, CandidatePool::kCapacity - 1);
}

// The weight list: what the form is shown, and the pool rebuilt after
// "Rechnen" with a weight of 0 read as 1.
TEST(CandidatePool, WeightList)
{
    FixedStatistics s;
    GeneratorParameters p = nothingOn();
    p.onlyPreferredNumbers = false;
    const auto list = weightListFor(build(p, s));
    EXPECT_TRUE(list[0].checked);
    EXPECT_EQ(list[0].weight, QStringLiteral("1"));
    EXPECT_EQ(list[48].weight, QStringLiteral("1"));

    WeightList edited;
    edited[6] = {true, QStringLiteral("0")};
    edited[7] = {true, QStringLiteral(" 2 ")};
    edited[8] = {false, QStringLiteral("5")};
    edited[9] = {false, QStringLiteral("kein")}; // unchecked: its weight is not read
    const auto pool = poolFromWeightList(edited);
    ASSERT_TRUE(pool);
    EXPECT_THAT(entries(*pool), ElementsAreArray({0, 7, 7, 8, 8, 8}));

    WeightList heavy;
    for (auto& e : heavy)
        e = {true, QStringLiteral("30")};
    const auto full = poolFromWeightList(heavy);
    ASSERT_TRUE(full);
    EXPECT_TRUE(full->truncated);
    EXPECT_EQ(full->last, CandidatePool::kCapacity - 1);

    const auto empty = poolFromWeightList(WeightList{});
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->distinctNumbers(), 0);
}

// A weight is a whole number from 0 up; anything else a checked number
// holds is reported with the number, never read as some weight.
TEST(CandidatePool, WeightsThatAreNoWholeNumberAreReported)
{
    const struct
    {
        const char* text;
        std::optional<int> weight;
    } cases[] = {
        {"0", 0},
        {"7", 7},
        {" 12 ", 12},
        {"007", 7},
        {"", std::nullopt},
        {"-1", std::nullopt},
        {"+3", std::nullopt},
        {"2.5", std::nullopt},
        {"2,5", std::nullopt},
        {"x", std::nullopt},
        {"1 2", std::nullopt},
        {"99999999999", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parseWeight(QString::fromLatin1(c.text)), c.weight);
    }

    WeightList list;
    list[4] = {true, QStringLiteral("x")};
    list[11] = {true, QStringLiteral("-2")};
    list[20] = {true, QStringLiteral("3")};
    const auto pool = poolFromWeightList(list);
    ASSERT_FALSE(pool);
    EXPECT_EQ(pool.error().message, weightListProblem(list));
    EXPECT_EQ(pool.error().message,
              QStringLiteral("Eine Gewichtung muss eine ganze Zahl ab 0 sein: Zahl 5 („x“), Zahl 12 („-2“)"));
    list[4].weight = QStringLiteral("1");
    list[11].checked = false;
    EXPECT_TRUE(weightListProblem(list).isEmpty());
    EXPECT_TRUE(poolFromWeightList(list));
}

} // namespace
