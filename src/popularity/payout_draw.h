#pragma once

#include "core/date.h"
#include "popularity/combination.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace tw::popularity {

// One draw as the popularity model sees it: its numbers, how many tips were
// played and how many of them won each prize class.
struct PayoutDraw
{
    DayCount day = 0;
    Combination numbers{};
    // The draw before it (the baseline's "in the previous draw").
    std::optional<Combination> previous;
    double tipsPlayed = 0; // stake ÷ price of one row on that day
    // Winners per class 1..9; nothing where the class paid nothing or the
    // count is unknown, 0 where nobody won.
    std::array<std::optional<std::int64_t>, kPrizeClasses> winners{};

    // log(winners ÷ expected winners of a uniform choice); nothing without
    // winners or without tips.
    std::optional<double> logRatio(int prizeClass) const;
};

} // namespace tw::popularity
