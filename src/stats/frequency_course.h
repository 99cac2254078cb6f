#pragma once

#include "core/date.h"
#include "draws/draw_file.h"
#include "stats/chart_data.h"
#include "stats/stats_params.h"

#include <optional>

namespace tw::stats {

// Identifiers of the chart drawn last, which the frequency course redraws.
enum ChartId : int {
    kNoChart = 0,
    kNumberDistributionChart = 1,
    kCrossSumChart = 2,
    kOverdueNumbersChart = 3,
    kSuperzahlFrequencyChart = 4,
    kSuperzahlOverdueChart = 5,
};

// The chart an identifier names, over the given window; nothing for an
// identifier that names none.
std::optional<ChartData> chartForId(int id, const draws::DrawSnapshot& snapshot, const StatsParams& params);

// The animated frequency course: the end of the statistics window walks
// forward one day per timer tick from the window start to the end date it
// had when the course started, redrawing the last chart each time.
class FrequencyCourse
{
public:
    static constexpr int kIntervalMs = 150;

    // Starts a course; returns the end date the window starts from (the
    // start date, for the Superzahl charts no earlier than 01.08.1995).
    DayCount start(int chartId, DayCount windowStart, DayCount windowEnd);

    struct Step
    {
        bool finished = false; // the remembered end was reached: the course is over
        DayCount end = 0;      // the window end after this tick (redraw with it unless finished)
    };
    // One tick with the window end as it stands now.
    Step tick(DayCount currentEnd);

    // Stop by the user: returns the remembered end date to restore.
    DayCount stopByUser();
    // Stop by switching tabs: the end date keeps the value reached.
    void stopKeepingEnd() { m_running = false; }

    bool running() const { return m_running; }
    int chartId() const { return m_chartId; }
    DayCount rememberedEnd() const { return m_rememberedEnd; }

private:
    bool m_running = false;
    int m_chartId = kNoChart;
    DayCount m_rememberedEnd = 0; // merkDatum
};

} // namespace tw::stats
