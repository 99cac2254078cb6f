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

// The pool's statistics as charts of the program, each read back (readBack)
// for the pool; a subclass says how it computes a chart.
class ChartPoolStatistics : public PoolStatistics
{
public:
    enum class Chart { NumberDistribution, OverdueNumbers, Pairs, Triples, Quadruples };

    ChartReadback numberDistribution() final { return readBack(compute(Chart::NumberDistribution)); }
    ChartReadback overdueNumbers() final { return readBack(compute(Chart::OverdueNumbers)); }
    ChartReadback pairs() final { return readBack(compute(Chart::Pairs)); }
    ChartReadback triples() final { return readBack(compute(Chart::Triples)); }
    ChartReadback quadruples() final { return readBack(compute(Chart::Quadruples)); }

protected:
    virtual stats::ChartData compute(Chart chart) = 0;
};

// The pool's statistics computed over a draw snapshot with the statistics
// of the program. Each result is also handed to `shown` (the window draws it
// into the main chart, as running the statistic there would).
class SnapshotStatistics : public ChartPoolStatistics
{
public:
    SnapshotStatistics(const draws::DrawSnapshot& history, stats::StatsParams params,
                       std::function<void(const stats::ChartData&)> shown = {});

protected:
    stats::ChartData compute(Chart chart) override;

private:
    const draws::DrawSnapshot& m_history;
    stats::StatsParams m_params;
    std::function<void(const stats::ChartData&)> m_shown;
};

// The pool's statistics for a run of passes over one history whose window
// end moves on from pass to pass (the parameter analysis): the statistics
// count on from the last pass instead of counting the whole file again, and
// read back the same charts.
class RunningPoolStatistics : public ChartPoolStatistics
{
public:
    RunningPoolStatistics(const draws::DrawSnapshot& history, stats::StatsParams params);

    void setEnd(DayCount end) { m_running.setEnd(end); }

protected:
    stats::ChartData compute(Chart chart) override;

private:
    stats::RunningStatistics m_running;
};

} // namespace tw::tips
