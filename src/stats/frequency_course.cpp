#include "stats/frequency_course.h"

#include "stats/digit_stats.h"
#include "stats/number_stats.h"

namespace tw::stats {

std::optional<ChartData> chartForId(int id, const draws::DrawSnapshot& snapshot, const StatsParams& params)
{
    switch (id) {
    case kNumberDistributionChart:
        return numberDistribution(snapshot, params);
    case kCrossSumChart:
        return crossSumDistribution(snapshot, params);
    case kOverdueNumbersChart:
        return overdueNumbers(snapshot, params);
    case kSuperzahlFrequencyChart:
        return superzahlFrequency(snapshot, params);
    case kSuperzahlOverdueChart:
        return superzahlOverdue(snapshot, params);
    default:
        return std::nullopt;
    }
}

DayCount FrequencyCourse::start(int chartId, DayCount windowStart, DayCount windowEnd)
{
    m_chartId = chartId;
    m_rememberedEnd = windowEnd;
    m_running = true;
    DayCount end = windowStart;
    if ((chartId == kSuperzahlFrequencyChart || chartId == kSuperzahlOverdueChart) &&
        end < superzahlOverdueEarliest())
        end = superzahlOverdueEarliest();
    return end;
}

FrequencyCourse::Step FrequencyCourse::tick(DayCount currentEnd)
{
    if (!m_running)
        return {true, currentEnd};
    if (currentEnd == m_rememberedEnd) {
        m_running = false;
        return {true, currentEnd};
    }
    // A course started with the window start after its end would never meet
    // the remembered end and walk on into the future; end it there instead
    // and give the window its end back.
    if (currentEnd > m_rememberedEnd) {
        m_running = false;
        return {true, m_rememberedEnd};
    }
    return {false, currentEnd + 1};
}

DayCount FrequencyCourse::stopByUser()
{
    m_running = false;
    return m_rememberedEnd;
}

} // namespace tw::stats
