#pragma once

#include "popularity/combination.h"
#include "popularity/payout_draw.h"

#include <array>
#include <vector>

namespace tw::popularity {

// How players choose their numbers, fitted on the winner counts of the
// official payouts. A tip is a quick pick (every combination alike), or
// chosen number by number with a weight per number (two such groups of
// players, so that e.g. birthday players can differ from the rest), or
// drawn as a pattern on the slip (see choice_patterns.h). For any
// combination the model gives the chance that a player's tip shares 0..6
// numbers with it; on a draw of that combination, the winners of a class
// are the tips played times that chance. The fit is a least-squares fit of
// the log ratio of actual to uniformly expected winners, on the classes of
// 5, 4, 3 right (the pairs with and without Superzahl pooled, as the
// Superzahl does not depend on the numbers) and 2 right with Superzahl.
constexpr int kNumberGroups = 2;

// The fitted quantities of a model.
struct ChoiceParts
{
    double quickPick = 1.0; // share of tips where every combination is alike
    std::array<double, kNumberGroups> groupShare{};
    // Weight of each number (index 0 = number 1) in each group.
    std::array<std::array<double, 49>, kNumberGroups> weights{};
    std::vector<double> patternShare; // by patternFamilies(); missing ones are 0
    // What the choice model leaves on average in the log ratio, by hits
    // (noise and the parts of the stake that are no plain rows).
    std::array<double, 7> offset{};
};

class PopularityModel
{
public:
    // Fewer usable draws than this fit nothing.
    static constexpr int kMinimumDraws = 30;

    PopularityModel() = default;
    // A model of given parts (tests, or a model kept elsewhere); shares
    // that do not sum to 1 are scaled to do so.
    static PopularityModel fromParts(ChoiceParts parts, int fittedDraws = 1);

    // Fits on every draw given with winner counts. Deterministic: the same
    // draws give the same model, bit for bit.
    static PopularityModel fit(const std::vector<PayoutDraw>& draws);

    bool isFitted() const { return m_fittedDraws > 0; }
    int fittedDraws() const { return m_fittedDraws; }
    // The first and last day of the draws fitted on.
    DayCount firstDay() const { return m_firstDay; }
    DayCount lastDay() const { return m_lastDay; }
    int iterations() const { return m_iterations; }

    // Chance that a player's tip shares exactly 0..6 numbers with the combination.
    std::array<double, 7> overlap(const Combination& combination) const;
    // The predicted log ratio of actual to uniformly expected winners of the
    // class on a draw of this combination.
    double predictedLogRatio(const Combination& drawn, int prizeClass) const;
    // How much more often than on an average draw the wins of this tip in
    // the class are shared: the expected winners of the class on the draws
    // where the tip wins it, divided by the expected winners on an average
    // draw. Averaged over all combinations it is exactly 1; for the six
    // right classes it is how much more often the combination itself is
    // played than an average one.
    double factor(const Combination& tip, int prizeClass) const;
    // Chance that a player's tip holds the number (index 0 = number 1),
    // divided by the 6/49 of a uniform choice.
    std::array<double, 49> numberPopularity() const;

    const ChoiceParts& parts() const { return m_parts; }

private:
    friend class ModelFit;
    // The elementary symmetric polynomials e_0..e_6 of each group's
    // weights, which every overlap needs: made once with the parts.
    void prepareWeights();

    ChoiceParts m_parts;
    std::array<std::array<double, 7>, kNumberGroups> m_symmetric{};
    int m_fittedDraws = 0;
    DayCount m_firstDay = 0;
    DayCount m_lastDay = 0;
    int m_iterations = 0;
};

} // namespace tw::popularity
