#pragma once

#include "draws/draw_file.h"
#include "stats/chart_data.h"
#include "stats/number_stats.h"
#include "stats/run_stats.h"
#include "stats/stats_params.h"

#include <optional>
#include <vector>

namespace tw::stats {

// The statistics of the generator's pool (number distribution, overdue
// numbers, pair, triple and quadruple runs) over a window whose start stays
// put while its end moves on: the parameter analysis asks for them once per
// draw of the history. Each statistic counts on from where it stood, so a
// pass costs the draws added since the last one, not the whole file; the
// charts are those the full statistics give for the same window. A window
// end that moves back, or a file whose dates do not ascend, is counted anew.
class RunningStatistics
{
public:
    // params.end is where the window ends at first; setEnd() moves it.
    RunningStatistics(const draws::DrawSnapshot& history, StatsParams params);

    void setEnd(DayCount end);
    const StatsParams& params() const { return m_params; }

    ChartData numberDistribution();
    ChartData overdueNumbers();
    ChartData runChart(int length); // 2, 3 or 4

private:
    // One statistic's counts and the first record not yet looked at.
    template <class Counts> struct Running
    {
        std::optional<Counts> counts;
        std::size_t next = 0;
        DayCount end = 0;
    };
    template <class Counts, class Make>
    const Counts& advance(Running<Counts>& running, StartRule rule, Make make);

    const draws::DrawSnapshot& m_history;
    StatsParams m_params;
    std::vector<DayCount> m_days;
    std::vector<bool> m_admitted; // passes the weekday filter
    bool m_sorted = true;
    Running<NumberCounts> m_numbers;
    Running<OverdueCounts> m_overdue;
    std::array<Running<RunCounts>, 3> m_runs; // pairs, triples, quadruples
};

} // namespace tw::stats
