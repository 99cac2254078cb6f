#pragma once

#include "draws/draw_file.h"
#include "stats/chart_data.h"
#include "stats/stats_params.h"

#include <array>

namespace tw::stats {

enum class NumberProperty { Prime, Odd, Even };

// How many of the six winning numbers (Zahl[1..6]) are primes; the
// generator's prime rule counts the same way.
int primeCount(const std::array<int, 6>& numbers);
int propertyCount(NumberProperty property, const std::array<int, 6>& numbers);

// Per-draw property chart: for k = 0..6, in how many draws exactly k of the
// six winning numbers had the property. Seven points, start date excluded.
ChartData propertyChart(NumberProperty property, const draws::DrawSnapshot& snapshot,
                        const StatsParams& params);

} // namespace tw::stats
