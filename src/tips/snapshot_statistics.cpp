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

stats::ChartData SnapshotStatistics::compute(Chart chart)
{
    stats::ChartData data;
    switch (chart) {
    case Chart::NumberDistribution:
        data = stats::numberDistribution(m_history, m_params);
        break;
    case Chart::OverdueNumbers:
        data = stats::overdueNumbers(m_history, m_params);
        break;
    case Chart::Pairs:
        data = stats::pairRuns(m_history, m_params);
        break;
    case Chart::Triples:
        data = stats::tripleRuns(m_history, m_params);
        break;
    case Chart::Quadruples:
        data = stats::quadrupleRuns(m_history, m_params);
        break;
    }
    if (m_shown)
        m_shown(data);
    return data;
}

RunningPoolStatistics::RunningPoolStatistics(const draws::DrawSnapshot& history, stats::StatsParams params)
    : m_running(history, std::move(params))
{
}

stats::ChartData RunningPoolStatistics::compute(Chart chart)
{
    switch (chart) {
    case Chart::NumberDistribution:
        return m_running.numberDistribution();
    case Chart::OverdueNumbers:
        return m_running.overdueNumbers();
    case Chart::Pairs:
        return m_running.runChart(2);
    case Chart::Triples:
        return m_running.runChart(3);
    case Chart::Quadruples:
        return m_running.runChart(4);
    }
    return {}; // every chart is named above
}

} // namespace tw::tips
