#include "draws/archive_export.h"
#include "draws/draw_file.h"
#include "popularity/payout_draws.h"
#include "popularity/popularity_evaluation.h"
#include "support/bundled_draws.h"
#include "support/test_support.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace tw::popularity;

namespace {

// The official archive export of 2018-2026 (the bundled payouts) joined with
// the bundled draw history.
const std::vector<PayoutDraw>& sharedDraws()
{
    static const std::vector<PayoutDraw> draws = [] {
        QFile file(tw::test::assetDir() + QStringLiteral("/Quoten.csv.bundled"));
        if (!file.open(QIODevice::ReadOnly))
            return std::vector<PayoutDraw>{};
        const auto archive = tw::draws::parseArchiveExport(file.readAll(), file.fileName());
        const auto& history = tw::test::bundledHistory();
        if (!archive || history.records.empty())
            return std::vector<PayoutDraw>{};
        std::vector<tw::draws::DrawPayouts> paid;
        for (const auto& d : archive->draws)
            if (d.payouts)
                paid.push_back(*d.payouts);
        return joinPayoutDraws(tw::draws::PayoutTable(std::move(paid)), history.records);
    }();
    return draws;
}

// Every paid draw of the export finds its numbers, its stake in rows of the
// era's price and its winners.
TEST(PopularitySharedData, JoinsEveryPaidDraw)
{
    const auto& draws = sharedDraws();
    ASSERT_EQ(draws.size(), 861u);
    const PayoutDraw& first = draws.front(); // 03.01.2018: 22.909.485,00 € at 1,00 €
    EXPECT_EQ(first.day, tw::dayCount(2018, 1, 3));
    EXPECT_DOUBLE_EQ(first.tipsPlayed, 22909485.0);
    EXPECT_EQ(first.winners[0], 0);          // Jackpot: nobody
    EXPECT_EQ(first.winners[3], 308);        // 5 right
    EXPECT_EQ(first.winners[7], 330060);     // 3 right
    ASSERT_TRUE(first.previous.has_value()); // 30.12.2017 from the draw file
    const auto later = std::find_if(draws.begin(), draws.end(),
                                    [](const PayoutDraw& d) { return d.day == tw::dayCount(2026, 3, 25); });
    ASSERT_NE(later, draws.end());
    EXPECT_NEAR(later->tipsPlayed, 30477699.60 / 1.20, 1e-6); // after 23.09.2020: 1,20 € a row
    EXPECT_FALSE(later->winners[1].has_value());              // class 2 "--"
}

// The honest evaluation with the split at the end of 2023: the six-feature
// baseline gives what a plain regression gives, and the choice model beats
// it in every class, by the margins it was built for.
TEST(PopularitySharedData, ModelBeatsTheBaselineOnLaterDraws)
{
    const auto evaluation = evaluatePopularity(sharedDraws(), tw::dayCount(2023, 12, 31));
    ASSERT_TRUE(evaluation.ok()) << evaluation.error().message;
    EXPECT_EQ(evaluation->fittedDraws, 626);
    EXPECT_EQ(evaluation->heldOutDraws, 235);
    const double baseline[] = {0.32, 0.45, 0.56};
    const double aim[] = {0.45, 0.60, 0.70};
    ASSERT_EQ(evaluation->scores.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const ClassScore& s = evaluation->scores[i];
        SCOPED_TRACE(s.prizeClass);
        ASSERT_TRUE(s.baseline.has_value());
        EXPECT_NEAR(*s.baseline, baseline[i], 0.01);
        EXPECT_GT(s.model, *s.baseline);
        EXPECT_GT(s.model, aim[i]);
    }
    EXPECT_EQ(evaluation->points.size(), 3u * 235u);
}

// Same data, same factors, bit for bit.
TEST(PopularitySharedData, FactorsAreTheSameOnEveryFit)
{
    const auto a = PopularityModel::fit(sharedDraws());
    const auto b = PopularityModel::fit(sharedDraws());
    for (const Combination& tip : {Combination{1, 2, 3, 4, 5, 6}, Combination{7, 19, 23, 31, 42, 45}})
        for (int k = 1; k <= kPrizeClasses; ++k)
            EXPECT_EQ(a.factor(tip, k), b.factor(tip, k));
    EXPECT_EQ(a.numberPopularity(), b.numberPopularity());
}

} // namespace
