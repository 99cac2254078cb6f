#include "tips/masked_past_draws.h"

#include "core/random.h"
#include "support/bundled_draws.h"
#include "support/damaged_history.h"
#include "support/popcount_variants.h"
#include "support/test_support.h"
#include "tips/reference_hit_test.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace tw::tips;
using tw::RandomSource;
using tw::draws::DrawSnapshot;

DrawSnapshot bundledHistory()
{
    const DrawSnapshot& history = tw::test::bundledHistory();
    EXPECT_FALSE(history.records.empty());
    return history;
}

Tip randomTip(RandomSource& r, bool irregular)
{
    Tip tip{};
    int filled = 0;
    while (filled < 6) {
        const auto v = static_cast<std::uint8_t>(1 + r.below(49));
        if (std::find(tip.begin(), tip.begin() + filled, v) == tip.begin() + filled)
            tip[filled++] = v;
    }
    if (irregular) {
        // A repeated number, a 0 or a value past 49, as a partly locked row
        // or a broken caller could hand over.
        switch (r.below(3)) {
        case 0:
            tip[1] = tip[0];
            break;
        case 1:
            tip[r.below(6)] = 0;
            break;
        default:
            tip[r.below(6)] = static_cast<std::uint8_t>(50 + r.below(200));
            break;
        }
    }
    std::sort(tip.begin(), tip.end());
    return tip;
}

PastDrawQuery randomQuery(RandomSource& r, double first, double last)
{
    PastDrawQuery q;
    const double span = last - first + 400;
    q.end = first - 200 + r.below(static_cast<std::uint32_t>(span));
    // Whole and half days, as the recent-draw windows produce.
    q.start = q.end - r.below(4000) / 2.0;
    if (r.below(10) == 0)
        q.start = first - 1; // the whole history
    q.threshold = static_cast<int>(r.below(8));
    q.countZusatz = r.below(2) == 1;
    q.weekdays.saturday = r.below(4) != 0;
    q.weekdays.wednesday = r.below(4) != 0;
    return q;
}

using Lookup = MaskedPastDraws::QuadrupleLookup;

void expectSameAnswers(const DrawSnapshot& history, int queries, std::uint32_t seed, Lookup lookup)
{
    ASSERT_FALSE(history.empty());
    const MaskedPastDraws masked(history, lookup);
    const PlainPastDraws plain(history, test::referenceHitTest);
    const PlainPastDraws program(history); // through the program's hit test
    RandomSource r(seed);
    const double first = history.records.front().date;
    const double last = history.records.back().date;
    int reached = 0;
    for (int i = 0; i < queries; ++i) {
        const Tip tip = randomTip(r, r.below(5) == 0);
        const PastDrawQuery q = randomQuery(r, first, last);
        const bool expected = plain.noDrawReaches(tip, q);
        ASSERT_EQ(masked.noDrawReaches(tip, q), expected)
            << "query " << i << " tip " << int(tip[0]) << ' ' << int(tip[1]) << ' ' << int(tip[2]) << ' '
            << int(tip[3]) << ' ' << int(tip[4]) << ' ' << int(tip[5]) << " window " << q.start << ".."
            << q.end << " threshold " << q.threshold << " zusatz " << q.countZusatz;
        ASSERT_EQ(program.noDrawReaches(tip, q), expected) << "query " << i;
        reached += expected ? 0 : 1;
    }
    // Both answers must occur, or the comparison proves nothing.
    EXPECT_GT(reached, queries / 20);
    EXPECT_LT(reached, queries - queries / 20);
}

// Each popcount variant, with every slice scanned, with the quadruple index
// for every long question, and as a run decides.
class MaskedPastDraws_ : public tw::test::EachPopcount
{
protected:
    void expectSameAnswersEveryWay(const DrawSnapshot& history, int queries, std::uint32_t seed)
    {
        for (const Lookup lookup : {Lookup::Never, Lookup::Always, Lookup::WhenWorthIt}) {
            SCOPED_TRACE(lookup == Lookup::Never    ? "scanned"
                         : lookup == Lookup::Always ? "indexed"
                                                    : "as a run");
            expectSameAnswers(history, queries, seed, lookup);
        }
    }
};

// The masks and popcounts answer exactly as counting (winning number, tip
// place) pairs one by one, and as the program's hit test, over the real history with random tips, windows,
// thresholds, weekday filters and the Zusatzzahl switch.
TEST_P(MaskedPastDraws_, MatchesThePlainRuleOnTheBundledHistory)
{
    expectSameAnswersEveryWay(bundledHistory(), 4000, 20240601u);
}

// The questions of a run: four and five hits over the whole history, three
// and four over the last draws, some of them reached.
TEST_P(MaskedPastDraws_, AnswersTheGeneratorsQuestionsAsThePlainRule)
{
    const DrawSnapshot history = bundledHistory();
    ASSERT_FALSE(history.empty());
    const MaskedPastDraws scanned(history, Lookup::Never), indexed(history, Lookup::Always);
    const PlainPastDraws plain(history, test::referenceHitTest);
    RandomSource r(4711u);
    const double last = history.records.back().date;
    int reached = 0;
    for (int i = 0; i < 3000; ++i) {
        const Tip tip = randomTip(r, false);
        PastDrawQuery q;
        q.end = last - r.below(3000);
        q.start = r.below(3) == 0 ? q.end - 35 : history.records.front().date - 1;
        q.threshold = 3 + static_cast<int>(r.below(3));
        q.countZusatz = r.below(2) == 1;
        q.weekdays.saturday = r.below(4) != 0;
        q.weekdays.wednesday = r.below(4) != 0 || !q.weekdays.saturday;
        const bool expected = plain.noDrawReaches(tip, q);
        ASSERT_EQ(scanned.noDrawReaches(tip, q), expected) << "question " << i;
        ASSERT_EQ(indexed.noDrawReaches(tip, q), expected) << "question " << i;
        reached += expected ? 0 : 1;
    }
    EXPECT_GT(reached, 300);
    EXPECT_LT(reached, 2700);
}

// Records with a repeated number, a 0, values past 49 (also past 63, which
// no 64-bit mask can hold) and a Zusatzzahl equal to a winning number; and a
// file whose dates are out of order, where the window is no slice.
TEST_P(MaskedPastDraws_, MatchesThePlainRuleOnBrokenRecords)
{
    DrawSnapshot history = bundledHistory();
    ASSERT_GT(history.size(), 1000);
    tw::test::damageRecords(history, 3, 99u);
    expectSameAnswersEveryWay(history, 3000, 7u);

    std::swap(history.records[10], history.records[history.size() - 10]);
    std::swap(history.records[500], history.records[2000]);
    expectSameAnswersEveryWay(history, 1500, 8u);
}

TW_INSTANTIATE_FOR_EACH_POPCOUNT(MaskedPastDraws_);

} // namespace
