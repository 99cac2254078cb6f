#pragma once

#include "core/date.h"
#include "tips/tip_types.h"

#include <array>
#include <functional>

namespace tw::tips {

// Which weekdays the comparisons with past draws look at: a draw passes when
// its kind is selected, or when both kinds are (then every weekday passes).
struct WeekdayFilter
{
    bool saturday = true;  // Saturday and Sunday draws
    bool wednesday = true; // Wednesday draws
    bool passes(DayCount day) const;
};

// One question the acceptance test asks of the draw history: does any draw
// dated after start and up to end (passing the weekday filter) reach
// `threshold` hits with the tip? A Zusatzzahl hit counts as one more hit when
// countZusatz is set.
struct PastDrawQuery
{
    double start = 0.0;
    double end = 0.0;
    int threshold = 6;
    bool countZusatz = false;
    WeekdayFilter weekdays;
};

class PastDraws
{
public:
    virtual ~PastDraws() = default;
    // True when no draw of the query reaches its threshold.
    virtual bool noDrawReaches(const Tip& tip, const PastDrawQuery& query) const = 0;
};

// The hit test of one tip against one draw, as the tip check decides it:
// hitCount counts every (winning number, tip place) pair with equal values,
// zusatz tells whether a tip place equals the Zusatzzahl of a draw dated
// before the rule change.
struct HitCount
{
    int hitCount = 0;
    bool zusatz = false;
};
using HitTest =
    std::function<HitCount(const std::array<int, 6>& tip, const std::array<int, 9>& numbers, DayCount day)>;

} // namespace tw::tips
