#include "tips/acceptance_test.h"

#include "popularity/planted_model.h"
#include "support/bundled_draws.h"
#include "support/test_support.h"
#include "tips/masked_past_draws.h"
#include "tips/reference_hit_test.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using namespace tw::tips;
using tw::dayCount;
using tw::DayCount;
using tw::draws::DrawRecord;
using tw::draws::DrawSnapshot;

const DayCount kEnd = dayCount(2024, 6, 1); // a Saturday
const DayCount kStart = dayCount(2020, 1, 1);

using tw::test::draw;

// Everything off that can be switched off; bounds wide open.
GeneratorParameters permissive()
{
    GeneratorParameters p;
    p.crossSumMin = 21;
    p.crossSumMax = 279;
    p.noThreeInARow = false;
    p.limitOccurrences = false;
    p.maxOverlap = 6;
    p.minOverlap = 0;
    p.limitReferenceOverlap = p.limitPreviousOverlap = p.limitSecondPreviousOverlap = false;
    p.avoidRecentHits = p.avoidLongerRecentHits = p.avoidWindowHits = false;
    p.statisticsEnd = kEnd;
    p.statisticsStart = kStart;
    return p;
}

struct RuleCase
{
    const char* name;
    Tip tip;
    std::function<void(GeneratorParameters&)> setUp;
    std::vector<Tip> rows; // the run's rows so far
    int expected;          // 0 accepted, else the rule that rejects
};

class AcceptanceRules : public ::testing::TestWithParam<bool>
{
protected:
    AcceptanceRules()
    {
        // Recent draws: 3 hits 7 days before the end, 4 hits 300 days
        // before, 5 hits two years before, and a 6 on the start day itself.
        m_history.records = {
            draw(kStart, {1, 2, 3, 4, 5, 6}),
            draw(kEnd - 730, {10, 11, 12, 13, 14, 44}),
            draw(kEnd - 300, {20, 21, 22, 23, 40, 41}),
            draw(kEnd - 7, {30, 31, 32, 45, 46, 47}),
        };
        m_draws.reference = {1, 2, 3, 4, 5, 6, 10, 7};
        m_draws.previous = {11, 12, 13, 14, 15, 16, 0, 1};
        m_draws.secondPrevious = {21, 22, 23, 24, 25, 26, 0, 2};
        if (GetParam())
            m_past = std::make_unique<MaskedPastDraws>(m_history);
        else
            m_past = std::make_unique<PlainPastDraws>(m_history, test::referenceHitTest);
    }

    AcceptanceVerdict check(const RuleCase& c) const
    {
        GeneratorParameters p = permissive();
        if (c.setUp)
            c.setUp(p);
        RunStore store{};
        for (std::size_t i = 0; i < c.rows.size(); ++i)
            store[i] = c.rows[i];
        int sum = 0;
        for (auto v : c.tip)
            sum += v;
        const AcceptanceContext context{store, static_cast<int>(c.rows.size()), m_draws, *m_past,
                                        &m_popularity};
        return acceptTip(c.tip, sum, p, context);
    }

    DrawSnapshot m_history;
    tw::popularity::PopularityModel m_popularity = tw::test::plantedModel();
    ReferenceDraws m_draws;
    std::unique_ptr<PastDraws> m_past;
};

// Each rule on its own: its bound is inclusive or exclusive as described, its
// check box switches it (or, for the overlap bounds, does not), and the
// recent-draw box gates the rules after it.
TEST_P(AcceptanceRules, EachRuleInTurn)
{
    const Tip plain = {8, 17, 27, 33, 38, 49};
    const RuleCase cases[] = {
        {"all off: accepted", plain, nullptr, {}, 0},
        // rule 1
        {"overlap 4 above the maximum 3",
         {1, 2, 3, 4, 38, 49},
         [](auto& p) { p.maxOverlap = 3; },
         {{1, 2, 3, 4, 5, 6}},
         1},
        {"overlap 3 at the maximum 3",
         {1, 2, 3, 33, 38, 49},
         [](auto& p) { p.maxOverlap = 3; },
         {{1, 2, 3, 4, 5, 6}},
         0},
        {"maximum overlap applies with CheckBox3 off",
         {1, 2, 3, 4, 38, 49},
         [](auto& p) {
             p.maxOverlap = 3;
             p.limitMaxOverlap = false;
         },
         {{1, 2, 3, 4, 5, 6}},
         1},
        {"minimum overlap 1 applies with CheckBox24 off",
         plain,
         [](auto& p) {
             p.minOverlap = 1;
             p.limitMinOverlap = false;
         },
         {{8, 10, 11, 12, 13, 14}, {1, 2, 3, 4, 5, 6}},
         1},
        {"minimum overlap 1 met by every row",
         plain,
         [](auto& p) { p.minOverlap = 1; },
         {{8, 10, 11, 12, 13, 14}, {1, 2, 3, 4, 5, 49}},
         0},
        {"an empty row has overlap 0", plain, [](auto& p) { p.minOverlap = 1; }, {Tip{}}, 1},
        {"occurrence limit 0 does not apply to the first row",
         plain,
         [](auto& p) {
             p.limitOccurrences = true;
             p.maxOccurrences = 0;
         },
         {},
         0},
        {"occurrence limit 0 rejects every later row",
         plain,
         [](auto& p) {
             p.limitOccurrences = true;
             p.maxOccurrences = 0;
         },
         {{1, 2, 3, 4, 5, 6}},
         1},
        {"a number in two rows with limit 1",
         plain,
         [](auto& p) {
             p.limitOccurrences = true;
             p.maxOccurrences = 1;
         },
         {{1, 2, 3, 4, 5, 8}},
         1},
        {"a number in two rows with limit 2",
         plain,
         [](auto& p) {
             p.limitOccurrences = true;
             p.maxOccurrences = 2;
         },
         {{1, 2, 3, 4, 5, 8}},
         0},
        // rules 2 and 3
        {"forced pair missing", plain, [](auto& p) { p.forcePair = true; }, {}, 2},
        {"forced pair at the end", {8, 17, 27, 33, 48, 49}, [](auto& p) { p.forcePair = true; }, {}, 0},
        {"a pair is no run of three", {3, 7, 8, 15, 22, 40}, [](auto& p) { p.noThreeInARow = true; }, {}, 0},
        {"three in a row", {3, 7, 8, 9, 22, 40}, [](auto& p) { p.noThreeInARow = true; }, {}, 3},
        {"three in a row at the end", {3, 7, 20, 47, 48, 49}, [](auto& p) { p.noThreeInARow = true; }, {}, 3},
        // rule 4
        {"cross sum at both bounds",
         plain,
         [](auto& p) { p.crossSumMin = p.crossSumMax = 8 + 17 + 27 + 33 + 38 + 49; },
         {},
         0},
        {"cross sum below the lower bound", plain, [](auto& p) { p.crossSumMin = 173; }, {}, 4},
        {"cross sum above the upper bound", plain, [](auto& p) { p.crossSumMax = 171; }, {}, 4},
        // rules 5 to 7
        {"two of the reference draw, at most one",
         {1, 2, 27, 33, 38, 49},
         [](auto& p) {
             p.limitReferenceOverlap = true;
             p.maxReferenceOverlap = 1;
         },
         {},
         5},
        {"reference limit 0 is not tested here",
         {1, 2, 27, 33, 38, 49},
         [](auto& p) {
             p.limitReferenceOverlap = true;
             p.maxReferenceOverlap = 0;
         },
         {},
         0},
        {"the Zusatzzahl counts with CheckBox35",
         {1, 10, 27, 33, 38, 49},
         [](auto& p) {
             p.limitReferenceOverlap = true;
             p.maxReferenceOverlap = 1;
             p.countZusatzzahl = true;
         },
         {},
         5},
        {"the Zusatzzahl does not count without it",
         {1, 10, 27, 33, 38, 49},
         [](auto& p) {
             p.limitReferenceOverlap = true;
             p.maxReferenceOverlap = 1;
         },
         {},
         0},
        {"the Superzahl never counts",
         {1, 7, 27, 33, 38, 49},
         [](auto& p) {
             p.limitReferenceOverlap = true;
             p.maxReferenceOverlap = 1;
             p.countZusatzzahl = true;
         },
         {},
         0},
        {"two of the previous draw",
         {11, 12, 27, 33, 38, 49},
         [](auto& p) {
             p.limitPreviousOverlap = true;
             p.maxPreviousOverlap = 1;
         },
         {},
         6},
        {"three of the second previous draw, at most two",
         {21, 22, 23, 33, 38, 49},
         [](auto& p) {
             p.limitSecondPreviousOverlap = true;
             p.maxSecondPreviousOverlap = 2;
         },
         {},
         7},
        {"two of the second previous draw, at most two",
         {21, 22, 27, 33, 38, 49},
         [](auto& p) {
             p.limitSecondPreviousOverlap = true;
             p.maxSecondPreviousOverlap = 2;
         },
         {},
         0},
        // rules 8 and 9
        {"two even, at least three",
         plain,
         [](auto& p) {
             p.requireEven = true;
             p.minEven = 3;
         },
         {},
         8},
        {"two even, at least two",
         plain,
         [](auto& p) {
             p.requireEven = true;
             p.minEven = 2;
         },
         {},
         0},
        {"four odd, at least five",
         plain,
         [](auto& p) {
             p.requireOdd = true;
             p.minOdd = 5;
         },
         {},
         9},
        // rules 10 to 13
        {"three hits 7 days ago, last 10 draws",
         {30, 31, 32, 1, 2, 3},
         [](auto& p) { p.avoidRecentHits = true; },
         {},
         10},
        {"three hits 7 days ago, last 2 draws (7 days, start excluded)",
         {1, 2, 3, 30, 31, 32},
         [](auto& p) {
             p.avoidRecentHits = true;
             p.recentDraws = 2;
         },
         {},
         0},
        {"three hits 7 days ago, last 3 draws (10.5 days)",
         {1, 2, 3, 30, 31, 32},
         [](auto& p) {
             p.avoidRecentHits = true;
             p.recentDraws = 3;
         },
         {},
         10},
        {"a Saturday draw is ignored with only Wednesdays",
         {1, 2, 3, 30, 31, 32},
         [](auto& p) {
             p.avoidRecentHits = true;
             p.saturdayDraws = false;
         },
         {},
         0},
        {"four hits 300 days ago, last 100 draws",
         {1, 2, 20, 21, 22, 23},
         [](auto& p) {
             p.avoidRecentHits = true;
             p.avoidLongerRecentHits = true;
         },
         {},
         11},
        {"five hits two years ago, statistics window",
         {10, 11, 12, 13, 14, 49},
         [](auto& p) {
             p.avoidRecentHits = true;
             p.avoidWindowHits = true;
         },
         {},
         12},
        {"six hits on the start day: the start is excluded",
         {1, 2, 3, 4, 5, 6},
         [](auto& p) {
             p.avoidRecentHits = true;
             p.avoidWindowHits = true;
             p.windowHitLimit = 5;
         },
         {},
         0},
        {"five primes, at least six",
         {2, 3, 5, 7, 11, 12},
         [](auto& p) {
             p.avoidRecentHits = true;
             p.requirePrimes = true;
             p.minPrimes = 6;
         },
         {},
         13},
        // rule 14, after every other rule, with or without the recent-draw box
        {"popular tip, at most 0,90",
         {1, 3, 7, 9, 11, 13},
         [](auto& p) {
             p.avoidPopular = true;
             p.popularityLimitPercent = 90;
         },
         {},
         14},
        {"popular tip, at most 0,90, recent draws compared",
         {1, 3, 7, 9, 11, 13},
         [](auto& p) {
             p.avoidPopular = true;
             p.popularityLimitPercent = 90;
             p.avoidRecentHits = true;
         },
         {},
         14},
        {"popular tip, at most 2,00",
         {1, 3, 7, 9, 11, 13},
         [](auto& p) {
             p.avoidPopular = true;
             p.popularityLimitPercent = 200;
         },
         {},
         0},
        {"popular tip, the rule off",
         {1, 3, 7, 9, 11, 13},
         [](auto& p) { p.popularityLimitPercent = 90; },
         {},
         0},
        {"popular tip with a cross sum below the minimum: that rule first",
         {1, 3, 7, 9, 11, 13},
         [](auto& p) {
             p.avoidPopular = true;
             p.popularityLimitPercent = 90;
             p.crossSumMin = 50;
         },
         {},
         4},
        {"CheckBox28 off: the prime rule is not applied",
         {2, 3, 5, 7, 11, 12},
         [](auto& p) {
             p.requirePrimes = true;
             p.minPrimes = 6;
             p.avoidWindowHits = true;
             p.avoidLongerRecentHits = true;
         },
         {},
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(check(c).rejectedBy, c.expected);
    }
}

// The recent-draw comparisons leave the chart empty; the window needs to
// know whether they ran.
TEST_P(AcceptanceRules, ReportsTheHistoryComparisons)
{
    RuleCase c{"", {8, 17, 27, 33, 38, 49}, nullptr, {}, 0};
    EXPECT_FALSE(check(c).comparedWithHistory);
    c.setUp = [](auto& p) { p.avoidRecentHits = true; };
    EXPECT_TRUE(check(c).comparedWithHistory);
    c.setUp = [](auto& p) {
        p.avoidRecentHits = true;
        p.crossSumMin = 279;
    };
    EXPECT_FALSE(check(c).comparedWithHistory) << "rejected before it got there";
}

INSTANTIATE_TEST_SUITE_P(BothComparisons, AcceptanceRules, ::testing::Values(true, false),
                         [](const auto& instance) { return instance.param ? "Masked" : "Plain"; });

TEST(AcceptanceRules, Primes)
{
    const std::pair<Tip, int> cases[] = {{{2, 3, 5, 7, 11, 13}, 6},
                                         {{1, 4, 6, 8, 9, 49}, 0},
                                         {{17, 19, 23, 29, 31, 37}, 6},
                                         {{41, 43, 47, 45, 39, 1}, 3}};
    for (const auto& [tip, n] : cases)
        EXPECT_EQ(primeCount(tip), n);
}

} // namespace
