#pragma once

#include "draws/draw_file.h"
#include "stats/chart_data.h"
#include "stats/stats_params.h"

#include <QString>

#include <array>

namespace tw::stats {

// The fifteen primes among 1..49.
bool isPrime(int n);
// Primes red, all other numbers green: the colouring of every 1..49 chart.
BarColour numberColour(int n);

// "akt.Datum:" followed by the end date, for status bar panel 0.
QString statusDateText(DayCount end);

// Number distribution: how often each number 1..49 was drawn (a known
// Zusatzzahl counts as drawn). 49 points, x = number; start date included.
ChartData numberDistribution(const draws::DrawSnapshot& snapshot, const StatsParams& params);

// Overdue numbers: for how many draws each number has been outstanding.
// 49 points, x = number; start date excluded.
ChartData overdueNumbers(const draws::DrawSnapshot& snapshot, const StatsParams& params);

// What numberDistribution and overdueNumbers count, one draw at a time, in
// file order: a window that grows at its end (the parameter analysis moves
// it draw by draw) is counted on from where it was, with the same numbers
// as counting it anew.
struct NumberCounts
{
    std::array<int, 50> count{}; // 0 collects a missing Zusatzzahl and is never shown
    long long draws = 0;
    long long crossSums = 0;
    void add(const draws::DrawRecord& record);
    void add(const std::vector<draws::DrawRecord>& records, int index)
    {
        add(records[static_cast<size_t>(index)]);
    }
};
ChartData numberDistributionChart(const NumberCounts& counts, const StatsParams& params);

struct OverdueCounts
{
    OverdueCounts() { overdue.fill(1); }
    std::array<int, 50> overdue;
    void add(const draws::DrawRecord& record);
    void add(const std::vector<draws::DrawRecord>& records, int index)
    {
        add(records[static_cast<size_t>(index)]);
    }
};
ChartData overdueChart(const OverdueCounts& counts, const StatsParams& params);

// Cross-sum distribution: one bar per cross sum from the lowest to the
// highest seen, zero bars between; start date excluded; both axes automatic.
ChartData crossSumDistribution(const draws::DrawSnapshot& snapshot, const StatsParams& params);

// The tip grid as the tip distribution reads it: 14 rows of six field texts.
using TipGridTexts = std::array<std::array<QString, 6>, 14>;

// Tip distribution: how often each number occurs in the grid, read row by
// row; the tally stops at the first field that is empty or not a number 0..49.
ChartData tipDistribution(const TipGridTexts& grid, const QStringList& messages);

} // namespace tw::stats
