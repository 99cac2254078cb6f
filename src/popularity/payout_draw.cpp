#include "popularity/payout_draw.h"

#include <cmath>

namespace tw::popularity {

std::optional<double> PayoutDraw::logRatio(int prizeClass) const
{
    if (prizeClass < 1 || prizeClass > kPrizeClasses || !(tipsPlayed > 0))
        return std::nullopt;
    const auto& count = winners[static_cast<size_t>(prizeClass - 1)];
    if (!count || *count <= 0)
        return std::nullopt;
    return std::log(static_cast<double>(*count) / (tipsPlayed * uniformClassChance(prizeClass)));
}

} // namespace tw::popularity
