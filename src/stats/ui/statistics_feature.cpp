#include "stats/ui/statistics_feature.h"

#include "stats/ui/chart_actions.h"
#include "stats/ui/frequency_course_actions.h"
#include "stats/ui/history_search_actions.h"

namespace tw::stats::ui {

void installStatistics(shell::ui::TForm1& form)
{
    ChartActions* charts = installChartActions(form);
    installFrequencyCourse(form, *charts);
    installHistorySearch(form, *charts);
}

} // namespace tw::stats::ui
