#pragma once

#include "popularity/payout_draw.h"
#include "popularity/popularity_model.h"

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace tw::test {

// Combinations from a seeded engine (its raw output is the same on every
// platform, unlike the standard distributions).
inline popularity::Combination randomCombination(std::mt19937& engine)
{
    std::uint64_t taken = 0;
    popularity::Combination c{};
    for (int i = 0; i < 6;) {
        const int n = static_cast<int>(engine() % 49) + 1;
        if (taken >> n & 1)
            continue;
        taken |= std::uint64_t{1} << n;
        c[i++] = static_cast<std::uint8_t>(n);
    }
    return c;
}

// Draws whose winner counts are what `truth` expects of `tips` players.
inline std::vector<popularity::PayoutDraw> drawsOf(const popularity::PopularityModel& truth, int count,
                                                   unsigned seed, int firstDay = 40000, double tips = 3.0e7)
{
    std::mt19937 engine(seed);
    std::vector<popularity::PayoutDraw> draws;
    for (int i = 0; i < count; ++i) {
        popularity::PayoutDraw d;
        d.day = firstDay + 3 * i;
        d.numbers = randomCombination(engine);
        d.tipsPlayed = tips;
        const auto overlap = truth.overlap(d.numbers);
        for (int k = 1; k <= popularity::kPrizeClasses; ++k) {
            const int hits = popularity::hitsOfClass(k);
            d.winners[k - 1] = std::llround(tips * overlap[hits] * popularity::superzahlShare(k));
        }
        draws.push_back(d);
    }
    return draws;
}

} // namespace tw::test
