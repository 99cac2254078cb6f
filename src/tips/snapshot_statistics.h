#pragma once

#include "draws/draw_file.h"
#include "stats/chart_data.h"
#include "stats/running_statistics.h"
#include "stats/stats_params.h"
#include "tips/candidate_pool.h"

#include <functional>

namespace tw::tips {

// The chart as the pool reads it back. A value axis on automatic scaling
// (the quadruples) is read as running from 0 to the largest value, the
// bounds an automatic axis takes for counts that always include zeros.
ChartReadback readBack(const stats::ChartData& chart);

// The statistics window a generator run reads its pool from: the start and
// end pickers and the weekday boxes of its parameters.
stats::StatsParams runStatisticsParams(const GeneratorParameters& p, const QStringList& messages);

// The pool's statistics computed over a draw snapshot with the statistics
// of the program. Each result is also handed to `shown` (the window draws it
// into the main chart, as running the statistic there would).
class SnapshotStatistics : public PoolStatistics
{
public:
    SnapshotStatistics(const draws::DrawSnapshot& history, stats::StatsParams params,
                       std::function<void(const stats::ChartData&)> shown = {});

    ChartReadback numberDistribution() override;
    ChartReadback overdueNumbers() override;
    ChartReadback pairs() override;
    ChartReadback triples() override;
    ChartReadback quadruples() override;

private:
    ChartReadback show(const stats::ChartData& chart);

    const draws::DrawSnapshot& m_history;
    stats::StatsParams m_params;
    std::function<void(const stats::ChartData&)> m_shown;
};

// The pool's statistics for a run of passes over one history whose window
// end moves on from pass to pass (the parameter analysis): the statistics
// count on from the last pass instead of counting the whole file again, and
// read back the same charts.
class RunningPoolStatistics : public PoolStatistics
{
public:
    RunningPoolStatistics(const draws::DrawSnapshot& history, stats::StatsParams params);

    void setEnd(DayCount end) { m_running.setEnd(end); }

    ChartReadback numberDistribution() override;
    ChartReadback overdueNumbers() override;
    ChartReadback pairs() override;
    ChartReadback triples() override;
    ChartReadback quadruples() override;

private:
    stats::RunningStatistics m_running;
};

} // namespace tw::tips
