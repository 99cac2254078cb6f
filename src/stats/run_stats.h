#pragma once

#include "draws/draw_file.h"
#include "stats/chart_data.h"
#include "stats/stats_params.h"

namespace tw::stats {

// Runs of consecutive numbers drawn together: pairs (n, n+1), triples and
// quadruples. Points: pairs 48, triples 47, quadruples 49 (the last three
// always 0); x = first number of the run. Start date excluded. A run was
// drawn when the hit test of the run as a tip (other places empty) finds
// exactly its length, so the Zusatzzahl never completes one.
ChartData pairRuns(const draws::DrawSnapshot& snapshot, const StatsParams& params);
ChartData tripleRuns(const draws::DrawSnapshot& snapshot, const StatsParams& params);
ChartData quadrupleRuns(const draws::DrawSnapshot& snapshot, const StatsParams& params);
// length 2, 3 or 4.
ChartData runChart(int length, const draws::DrawSnapshot& snapshot, const StatsParams& params);

// "Paare mit": how often every number was drawn together with
// params.pairNumber; blue bars, start date included, no weekday filter.
ChartData pairsWith(const draws::DrawSnapshot& snapshot, const StatsParams& params);

// The "nächste" step of the chosen number: wraps from the spinner's maximum to its minimum.
int nextPairNumber(int current, int minimum = 1, int maximum = 50);

} // namespace tw::stats
