#include "popularity/popularity_evaluation.h"

#include "core/program_texts.h"
#include "popularity/linear_baseline.h"

#include <QLocale>

namespace tw::popularity {

namespace {

constexpr int kMinimumHeldOut = 10;

QString formatShare(double value)
{
    return programLocale().toString(value, 'f', 3);
}

} // namespace

std::optional<double> rSquared(const std::vector<double>& actual, const std::vector<double>& predicted)
{
    if (actual.size() < 2 || actual.size() != predicted.size())
        return std::nullopt;
    double mean = 0;
    for (double y : actual)
        mean += y;
    mean /= static_cast<double>(actual.size());
    double errors = 0, spread = 0;
    for (size_t i = 0; i < actual.size(); ++i) {
        errors += (actual[i] - predicted[i]) * (actual[i] - predicted[i]);
        spread += (actual[i] - mean) * (actual[i] - mean);
    }
    if (!(spread > 0))
        return std::nullopt;
    return 1.0 - errors / spread;
}

Result<Evaluation> evaluatePopularity(const std::vector<PayoutDraw>& draws, DayCount fitUntil)
{
    std::vector<PayoutDraw> fitted, heldOut;
    for (const auto& draw : draws)
        (draw.day <= fitUntil ? fitted : heldOut).push_back(draw);
    Evaluation evaluation;
    evaluation.fitUntil = fitUntil;
    evaluation.model = PopularityModel::fit(fitted);
    if (!evaluation.model.isFitted())
        return Error{uiText("popularity.too_few_fitted")
                         .arg(formatShortDate(fitUntil))
                         .arg(static_cast<int>(fitted.size()))
                         .arg(PopularityModel::kMinimumDraws)};
    if (static_cast<int>(heldOut.size()) < kMinimumHeldOut)
        return Error{uiText("popularity.too_few_held_out")
                         .arg(formatShortDate(fitUntil))
                         .arg(static_cast<int>(heldOut.size()))
                         .arg(kMinimumHeldOut)};
    evaluation.fittedDraws = evaluation.model.fittedDraws();
    evaluation.heldOutDraws = static_cast<int>(heldOut.size());
    for (int prizeClass : kEvaluatedClasses) {
        const auto baseline = LinearBaseline::fit(fitted, prizeClass);
        std::vector<double> actual, predicted, baselinePredicted;
        for (const auto& draw : heldOut) {
            const auto y = draw.logRatio(prizeClass);
            if (!y)
                continue;
            const double p = evaluation.model.predictedLogRatio(draw.numbers, prizeClass);
            actual.push_back(*y);
            predicted.push_back(p);
            if (baseline)
                baselinePredicted.push_back(baseline->predict(draw));
            evaluation.points.push_back({draw.day, prizeClass, *y, p});
        }
        ClassScore score;
        score.prizeClass = prizeClass;
        score.heldOut = static_cast<int>(actual.size());
        const auto r2 = rSquared(actual, predicted);
        if (!r2)
            return Error{uiText("popularity.no_spread").arg(prizeClass)};
        score.model = *r2;
        if (baseline)
            score.baseline = rSquared(actual, baselinePredicted);
        evaluation.scores.push_back(score);
    }
    return evaluation;
}

QStringList formatEvaluation(const Evaluation& evaluation)
{
    QStringList lines;
    lines << uiText("popularity.evaluation_head")
                 .arg(formatShortDate(evaluation.fitUntil))
                 .arg(evaluation.fittedDraws)
                 .arg(evaluation.heldOutDraws);
    for (const auto& score : evaluation.scores)
        lines << uiText("popularity.evaluation_class")
                     .arg(score.prizeClass)
                     .arg(hitsOfClass(score.prizeClass))
                     .arg(formatShare(score.model))
                     .arg(score.baseline ? formatShare(*score.baseline) : QStringLiteral("–"))
                     .arg(score.heldOut);
    return lines;
}

} // namespace tw::popularity
