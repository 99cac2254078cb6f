#include "popularity/popularity_chart.h"

#include "core/program_texts.h"

#include <QDate>

#include <algorithm>
#include <cmath>

namespace tw::popularity {

stats::ChartData numberPopularityChart(const PopularityModel& model)
{
    stats::ChartData chart;
    chart.target = stats::ChartTarget::Main;
    const auto popularity = model.numberPopularity();
    double top = 1.0;
    for (int n = 1; n <= 49; ++n) {
        const double y = popularity[n - 1];
        top = std::max(top, y);
        chart.points.push_back(
            {static_cast<double>(n), y, y > 1.0 ? stats::BarColour::Red : stats::BarColour::Green});
    }
    chart.valueAxis.automatic = false;
    chart.valueAxis.minimum = 0;
    chart.valueAxis.maximum = std::ceil(top * 10.0) / 10.0;
    chart.bottomTitle = uiText("popularity.chart_bottom");
    chart.titleLines << uiText("popularity.chart_title")
                     << uiText("popularity.chart_fitted")
                            .arg(model.fittedDraws())
                            .arg(formatShortDate(model.firstDay()), formatShortDate(model.lastDay()));
    return chart;
}

DayCount defaultFitUntil(DayCount newestDraw)
{
    return dayCount(toQDate(newestDraw).year() - 3, 12, 31);
}

QString heldOutCsv(const Evaluation& evaluation)
{
    QString text = uiText("popularity.csv_header") + QLatin1Char('\n');
    for (const auto& p : evaluation.points)
        text += QStringLiteral("%1;%2;%3;%4\n")
                    .arg(formatShortDate(p.day))
                    .arg(p.prizeClass)
                    .arg(p.actual, 0, 'f', 6)
                    .arg(p.predicted, 0, 'f', 6);
    return text;
}

} // namespace tw::popularity
