#pragma once

// The counting rule of the tip check, written out the plain way: the
// yardstick the fast history comparison is held to. A tip place 0 is "no
// number" and never matches, not even a missing Zusatzzahl.
#include "core/date.h"
#include "tips/past_draws.h"

namespace tw::tips::test {

inline HitCount referenceHitTest(const std::array<int, 6>& tip, const std::array<int, 9>& Zahl,
                                 DayCount Datum1)
{
    HitCount h;
    for (int i = 1; i <= 6; ++i)
        for (int j = 0; j < 6; ++j)
            if (tip[j] != 0 && tip[j] == Zahl[i])
                ++h.hitCount;
    if (Datum1 < kRuleChangeDay)
        for (int j = 0; j < 6; ++j)
            if (tip[j] != 0 && tip[j] == Zahl[7])
                h.zusatz = true;
    return h;
}

} // namespace tw::tips::test
