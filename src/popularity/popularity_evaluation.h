#pragma once

#include "core/result.h"
#include "popularity/payout_draw.h"
#include "popularity/popularity_model.h"

#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace tw::popularity {

// The classes the evaluation reports: 5, 4 and 3 right without Superzahl.
constexpr std::array<int, 3> kEvaluatedClasses{4, 6, 8};

// One held-out draw of one class: what happened and what was predicted.
struct HeldOutPoint
{
    DayCount day = 0;
    int prizeClass = 0;
    double actual = 0;    // log ratio of actual to uniformly expected winners
    double predicted = 0; // the model's log ratio
};

struct ClassScore
{
    int prizeClass = 0;
    int heldOut = 0;                // held-out draws with winners in the class
    double model = 0;               // R² of the model's predicted log ratio
    std::optional<double> baseline; // R² of the six-feature linear fit
};

struct Evaluation
{
    DayCount fitUntil = 0;
    int fittedDraws = 0;
    int heldOutDraws = 0;
    std::vector<ClassScore> scores; // in the order of kEvaluatedClasses
    std::vector<HeldOutPoint> points;
    PopularityModel model; // fitted on the draws up to fitUntil
};

// 1 − (sum of squared errors ÷ sum of squares about the actual values' mean);
// nothing for fewer than two values or values without spread.
std::optional<double> rSquared(const std::vector<double>& actual, const std::vector<double>& predicted);

// Fits the model and the baseline on the draws up to and including
// fitUntil and scores both on the later draws. An error when either side
// has too few draws to say anything.
Result<Evaluation> evaluatePopularity(const std::vector<PayoutDraw>& draws, DayCount fitUntil);

// The report of the evaluation, one line each.
QStringList formatEvaluation(const Evaluation& evaluation);

} // namespace tw::popularity
