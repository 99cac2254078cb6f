#include "popularity/choice_patterns.h"
#include "popularity/planted_model.h"
#include "popularity/popularity_evaluation.h"
#include "popularity/popularity_model.h"
#include "popularity/synthetic_draws.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <functional>

using namespace tw::popularity;

namespace {

using tw::test::plantedParts;

// The chance that a tip of a weighted choice shares k numbers with a
// combination, counted over all 13,983,816 tips: the fast formula of
// symmetric polynomials must give the same.
TEST(PopularityModel, WeightedChoiceMatchesCountingEveryTip)
{
    ChoiceParts parts;
    parts.quickPick = 0;
    parts.groupShare = {1.0, 0.0};
    for (int i = 0; i < 49; ++i)
        parts.weights[0][i] = 0.5 + (i * 37 % 11) / 5.0;
    const auto model = PopularityModel::fromParts(parts);
    const Combination drawn{3, 9, 17, 26, 40, 49};
    const std::uint64_t mask = maskOf(drawn);
    std::array<double, 7> counted{};
    double total = 0;
    const auto& w = parts.weights[0];
    for (int a = 1; a <= 44; ++a)
        for (int b = a + 1; b <= 45; ++b)
            for (int c = b + 1; c <= 46; ++c)
                for (int d = c + 1; d <= 47; ++d) {
                    const double abcd = w[a - 1] * w[b - 1] * w[c - 1] * w[d - 1];
                    const int hits4 = (mask >> a & 1) + (mask >> b & 1) + (mask >> c & 1) + (mask >> d & 1);
                    for (int e = d + 1; e <= 48; ++e)
                        for (int f = e + 1; f <= 49; ++f) {
                            const double weight = abcd * w[e - 1] * w[f - 1];
                            counted[hits4 + (mask >> e & 1) + (mask >> f & 1)] += weight;
                            total += weight;
                        }
                }
    const auto overlap = model.overlap(drawn);
    for (int m = 0; m <= 6; ++m)
        EXPECT_NEAR(overlap[m], counted[m] / total, 1e-9 * std::max(1.0, counted[m] / total)) << m;
}

// Calls visit(drawn) for every combination sharing exactly `hits` numbers with the tip.
template <class Visit> void forEachDrawSharing(const Combination& tip, int hits, Visit visit)
{
    const std::uint64_t tipMask = maskOf(tip);
    std::vector<int> others;
    for (int n = 1; n <= 49; ++n)
        if (!(tipMask >> n & 1))
            others.push_back(n);
    for (int keep = 0; keep < 64; ++keep) {
        if (std::popcount(static_cast<unsigned>(keep)) != hits)
            continue;
        Combination drawn{};
        int p = 0;
        for (int i = 0; i < 6; ++i)
            if (keep >> i & 1)
                drawn[p++] = tip[i];
        // The rest from the 43 other numbers, in increasing order.
        std::vector<int> pick(6 - hits);
        std::function<void(int, int)> choose = [&](int slot, int from) {
            if (slot == 6 - hits) {
                for (int j = 0; j < 6 - hits; ++j)
                    drawn[hits + j] = static_cast<std::uint8_t>(others[pick[j]]);
                visit(drawn);
                return;
            }
            for (int o = from; o < 43; ++o) {
                pick[slot] = o;
                choose(slot + 1, o + 1);
            }
        };
        choose(0, 0);
    }
}

// The factor of a tip is the expected winners on the draws where the tip
// wins the class, against an average draw: averaging the model over those
// draws one by one must give it.
TEST(PopularityModel, FactorIsTheAverageOverTheWinningDraws)
{
    const auto model = PopularityModel::fromParts(plantedParts());
    const Combination tip{2, 12, 22, 32, 42, 45};
    for (int prizeClass : {4, 6}) {
        const int hits = hitsOfClass(prizeClass);
        double sum = 0;
        long draws = 0;
        forEachDrawSharing(tip, hits, [&](const Combination& drawn) {
            sum += model.overlap(drawn)[hits] / uniformHitChance(hits);
            ++draws;
        });
        EXPECT_EQ(draws, prizeClass == 4 ? 258 : 13545);
        EXPECT_NEAR(model.factor(tip, prizeClass), sum / draws, 1e-12) << prizeClass;
    }
    // Six right: how much more often the combination itself is played.
    EXPECT_NEAR(model.factor(tip, 2), model.overlap(tip)[6] / uniformHitChance(6), 1e-9);
    // A tip of a popular pattern is shared more than a plain one.
    EXPECT_GT(model.factor(tip, 4), model.factor(Combination{5, 16, 27, 33, 38, 44}, 4));
}

// A planted choice model must come back from its own winner counts: the
// fit's gradient, its pattern table and its pooling of the classes are all
// on this path.
TEST(PopularityModel, FitRecoversAPlantedChoiceModel)
{
    const auto truth = PopularityModel::fromParts(plantedParts());
    const auto fitted = PopularityModel::fit(tw::test::drawsOf(truth, 500, 7));
    ASSERT_TRUE(fitted.isFitted());
    const auto later = tw::test::drawsOf(truth, 200, 8);
    for (int prizeClass : kEvaluatedClasses) {
        std::vector<double> actual, predicted;
        for (const auto& d : later) {
            actual.push_back(*d.logRatio(prizeClass));
            predicted.push_back(fitted.predictedLogRatio(d.numbers, prizeClass));
        }
        EXPECT_GT(*rSquared(actual, predicted), 0.97) << "class " << prizeClass;
    }
    const auto popularity = fitted.numberPopularity();
    EXPECT_GT(popularity[9], popularity[40]); // 10 (a day) above 41 (no day)
}

// Same draws, same model: every part bit for bit, and so every factor.
TEST(PopularityModel, FitIsDeterministic)
{
    const auto draws = tw::test::drawsOf(PopularityModel::fromParts(plantedParts()), 200, 11);
    const auto a = PopularityModel::fit(draws);
    const auto b = PopularityModel::fit(draws);
    ASSERT_TRUE(a.isFitted());
    EXPECT_EQ(std::memcmp(&a.parts().weights, &b.parts().weights, sizeof a.parts().weights), 0);
    EXPECT_EQ(std::memcmp(&a.parts().offset, &b.parts().offset, sizeof a.parts().offset), 0);
    EXPECT_EQ(a.parts().quickPick, b.parts().quickPick);
    EXPECT_EQ(a.parts().patternShare, b.parts().patternShare);
    const Combination tip{1, 7, 13, 19, 25, 31};
    EXPECT_EQ(a.factor(tip, 6), b.factor(tip, 6));
}

// Too little to fit: draws without counts, or too few draws, give no model.
TEST(PopularityModel, TooFewDrawsFitNothing)
{
    auto draws =
        tw::test::drawsOf(PopularityModel::fromParts(plantedParts()), PopularityModel::kMinimumDraws - 1, 3);
    EXPECT_FALSE(PopularityModel::fit(draws).isFitted());
    auto unknown = tw::test::drawsOf(PopularityModel::fromParts(plantedParts()), 60, 4);
    for (auto& d : unknown)
        d.winners.fill(std::nullopt);
    EXPECT_FALSE(PopularityModel::fit(unknown).isFitted());
    EXPECT_FALSE(PopularityModel().isFitted());
}

} // namespace
