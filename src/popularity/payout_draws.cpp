#include "popularity/payout_draws.h"

#include "core/program_texts.h"
#include "draws/draw_file.h"
#include "draws/payout_store.h"
#include "print/slip_cost.h"

#include <QDir>

#include <algorithm>

namespace tw::popularity {

std::vector<PayoutDraw> joinPayoutDraws(const draws::PayoutTable& payouts,
                                        const std::vector<draws::DrawRecord>& records)
{
    std::vector<PayoutDraw> joined;
    for (const auto& paid : payouts.draws()) {
        if (paid.stakeCents <= 0)
            continue;
        // The first draw of the date: payouts exist only since 2018, long
        // after the last two-draw Wednesday.
        // The draw file is in date order.
        const auto it =
            std::lower_bound(records.begin(), records.end(), paid.day,
                             [](const draws::DrawRecord& r, DayCount day) { return r.day() < day; });
        if (it == records.end() || it->day() != paid.day)
            continue;
        PayoutDraw d;
        d.day = paid.day;
        d.numbers = it->numbers;
        if (!isValidCombination(d.numbers))
            continue;
        if (it != records.begin() && isValidCombination(std::prev(it)->numbers))
            d.previous = std::prev(it)->numbers;
        d.tipsPlayed = static_cast<double>(paid.stakeCents) / 100.0 / print::stakePerTip(paid.day);
        for (int k = 1; k <= kPrizeClasses; ++k) {
            const auto& c = paid.ofClass(k);
            switch (c.outcome) {
            case draws::ClassOutcome::Winners:
                d.winners[k - 1] = c.winners;
                break;
            case draws::ClassOutcome::NoWinner:
                d.winners[k - 1] = 0;
                break;
            case draws::ClassOutcome::NotPaid:
                break;
            }
        }
        joined.push_back(d);
    }
    return joined;
}

Result<std::vector<PayoutDraw>> readPayoutDraws(const QString& payoutStorePath, const QString& drawFilePath)
{
    auto payouts = draws::readPayoutStore(payoutStorePath);
    if (!payouts)
        return payouts.error();
    if (payouts->empty())
        return std::vector<PayoutDraw>{};
    auto snapshot = draws::readDrawFile(drawFilePath);
    if (!snapshot)
        return snapshot.error();
    return joinPayoutDraws(*payouts, snapshot->records);
}

namespace {

// The model of the joined draws up to `until`, or why there is none.
Result<PopularityModel> fitJoined(const std::vector<PayoutDraw>& draws, const QString& payoutStorePath,
                                  std::optional<DayCount> until)
{
    std::vector<PayoutDraw> fitted;
    for (const auto& d : draws)
        if (!until || d.day <= *until)
            fitted.push_back(d);
    auto model = PopularityModel::fit(fitted);
    if (!model.isFitted())
        return Error{uiText("popularity.no_payouts")
                         .arg(QDir::toNativeSeparators(payoutStorePath))
                         .arg(static_cast<int>(fitted.size()))
                         .arg(PopularityModel::kMinimumDraws)};
    return model;
}

} // namespace

Result<PopularityModel> fitPopularity(const QString& payoutStorePath, const QString& drawFilePath,
                                      std::optional<DayCount> until)
{
    auto draws = readPayoutDraws(payoutStorePath, drawFilePath);
    if (!draws)
        return draws.error();
    return fitJoined(*draws, payoutStorePath, until);
}

Result<PopularityModel> fitPopularity(const QString& payoutStorePath,
                                      const std::vector<draws::DrawRecord>& records,
                                      std::optional<DayCount> until)
{
    auto payouts = draws::readPayoutStore(payoutStorePath);
    if (!payouts)
        return payouts.error();
    return fitJoined(joinPayoutDraws(*payouts, records), payoutStorePath, until);
}

} // namespace tw::popularity
