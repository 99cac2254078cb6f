#include "tips/snapshot_statistics.h"

#include "stats/number_stats.h"
#include "stats/run_stats.h"

#include <algorithm>

namespace tw::tips {

stats::StatsParams runStatisticsParams(const GeneratorParameters& p, const QStringList& messages)
{
    stats::StatsParams params;
    params.start = p.statisticsStart;
    params.end = p.statisticsEnd;
    params.saturday = p.saturdayDraws;
    params.wednesday = p.wednesdayDraws;
    params.messages = messages;
    return params;
}

ChartReadback readBack(const stats::ChartData& chart)
{
    ChartReadback r;
    r.values.reserve(chart.points.size());
    for (const auto& p : chart.points)
        r.values.push_back(p.y);
    if (!chart.valueAxis.automatic) {
        r.axisMinimum = chart.valueAxis.minimum;
        r.axisMaximum = chart.valueAxis.maximum;
    } else if (!r.values.empty()) {
        r.axisMinimum = std::min(0.0, *std::min_element(r.values.begin(), r.values.end()));
        r.axisMaximum = *std::max_element(r.values.begin(), r.values.end());
    }
    return r;
}

SnapshotStatistics::SnapshotStatistics(const draws::DrawSnapshot& history, stats::StatsParams params,
                                       std::function<void(const stats::ChartData&)> shown)
    : m_history(history), m_params(std::move(params)), m_shown(std::move(shown))
{
}

ChartReadback SnapshotStatistics::show(const stats::ChartData& chart)
{
    if (m_shown)
        m_shown(chart);
    return readBack(chart);
}

ChartReadback SnapshotStatistics::numberDistribution()
{
    return show(stats::numberDistribution(m_history, m_params));
}

ChartReadback SnapshotStatistics::overdueNumbers()
{
    return show(stats::overdueNumbers(m_history, m_params));
}

ChartReadback SnapshotStatistics::pairs()
{
    return show(stats::pairRuns(m_history, m_params));
}

ChartReadback SnapshotStatistics::triples()
{
    return show(stats::tripleRuns(m_history, m_params));
}

ChartReadback SnapshotStatistics::quadruples()
{
    return show(stats::quadrupleRuns(m_history, m_params));
}

RunningPoolStatistics::RunningPoolStatistics(const draws::DrawSnapshot& history, stats::StatsParams params)
    : m_running(history, std::move(params))
{
}

ChartReadback RunningPoolStatistics::numberDistribution()
{
    return readBack(m_running.numberDistribution());
}

ChartReadback RunningPoolStatistics::overdueNumbers()
{
    return readBack(m_running.overdueNumbers());
}

ChartReadback RunningPoolStatistics::pairs()
{
    return readBack(m_running.runChart(2));
}

ChartReadback RunningPoolStatistics::triples()
{
    return readBack(m_running.runChart(3));
}

ChartReadback RunningPoolStatistics::quadruples()
{
    return readBack(m_running.runChart(4));
}

} // namespace tw::tips
