#pragma once

#include "draws/draw_file.h"
#include "evaluation/hit_mask.h"
#include "stats/chart_data.h"
#include "stats/stats_params.h"

#include <array>
#include <vector>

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

// What a run chart counts, one draw at a time in file order (see
// NumberCounts): the runs of each first number, draws and runs in all.
class RunCounts
{
public:
    explicit RunCounts(int length); // clamped to 2..4
    // records[index]: a draw is read with its place in the file (the B draw
    // of a date has no Superzahl).
    void add(const std::vector<draws::DrawRecord>& records, int index);
    int length() const { return m_length; }

    std::array<int, 50> count{};
    long long draws = 0;
    long long runs = 0;

private:
    int m_length;
    int m_lastTested;
    std::vector<evaluation::MaskedTip> m_tips; // the run of each first number as a tip
};
ChartData runChart(const RunCounts& counts, const StatsParams& params);

// "Paare mit": how often every number was drawn together with
// params.pairNumber; blue bars, start date included, no weekday filter.
ChartData pairsWith(const draws::DrawSnapshot& snapshot, const StatsParams& params);

// The "nächste" step of the chosen number: wraps from the spinner's maximum to its minimum.
int nextPairNumber(int current, int minimum = 1, int maximum = 50);

} // namespace tw::stats
