#pragma once

#include "popularity/payout_draw.h"

#include <array>
#include <optional>
#include <vector>

namespace tw::popularity {

constexpr int kBaselineFeatures = 6;

// The six plain features of a drawn combination that a first look at the
// payouts suggests: how many numbers are at most 31 (days of the month) and
// at most 12 (months), multiples of 7, followed by the next number, in the
// previous draw, among the "lucky" 3 7 9 11 13 17 19.
std::array<double, kBaselineFeatures> baselineFeatures(const Combination& numbers,
                                                       const std::optional<Combination>& previous);

// Ordinary least squares of one class's log ratio on the six features and
// a constant: the yardstick the choice model has to beat.
class LinearBaseline
{
public:
    // Fits on the draws with a log ratio for the class; nothing when they
    // do not determine the seven coefficients.
    static std::optional<LinearBaseline> fit(const std::vector<PayoutDraw>& draws, int prizeClass);

    double predict(const PayoutDraw& draw) const;
    const std::array<double, kBaselineFeatures + 1>& coefficients() const { return m_coefficients; }

private:
    std::array<double, kBaselineFeatures + 1> m_coefficients{}; // constant first
};

} // namespace tw::popularity
