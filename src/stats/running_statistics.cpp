#include "stats/running_statistics.h"

#include <algorithm>

namespace tw::stats {

RunningStatistics::RunningStatistics(const draws::DrawSnapshot& history, StatsParams params)
    : m_history(history), m_params(std::move(params))
{
    const std::size_t n = history.records.size();
    m_days.reserve(n);
    m_admitted.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const DayCount day = history.records[i].day();
        m_sorted = m_sorted && (i == 0 || m_days.back() <= day);
        m_days.push_back(day);
        m_admitted.push_back(passesWeekdayFilter(day, m_params.saturday, m_params.wednesday));
    }
}

void RunningStatistics::setEnd(DayCount end)
{
    m_params.end = end;
}

template <class Counts, class Make>
const Counts& RunningStatistics::advance(Running<Counts>& running, StartRule rule, Make make)
{
    const DayCount end = m_params.end;
    if (!running.counts || !m_sorted || end < running.end) {
        running.counts.emplace(make());
        running.next = 0;
    }
    running.end = end;
    const std::size_t n = m_days.size();
    // Ascending dates: the window's draws are those up to the end, in file
    // order, that pass the start rule and the weekday filter. Out of order,
    // every record is looked at.
    std::size_t i = running.next;
    for (; i < n && (!m_sorted || m_days[i] <= end); ++i)
        if (m_admitted[i] && inWindow(m_days[i], m_params.start, end, rule))
            running.counts->add(m_history.records, static_cast<int>(i));
    running.next = i;
    return *running.counts;
}

ChartData RunningStatistics::numberDistribution()
{
    return numberDistributionChart(advance(m_numbers, StartRule::Included, [] { return NumberCounts{}; }),
                                   m_params);
}

ChartData RunningStatistics::overdueNumbers()
{
    return overdueChart(advance(m_overdue, StartRule::Excluded, [] { return OverdueCounts{}; }), m_params);
}

ChartData RunningStatistics::runChart(int length)
{
    length = std::clamp(length, 2, 4);
    Running<RunCounts>& running = m_runs[static_cast<std::size_t>(length - 2)];
    return stats::runChart(advance(running, StartRule::Excluded, [length] { return RunCounts(length); }),
                           m_params);
}

} // namespace tw::stats
