#pragma once

#include "popularity/popularity_evaluation.h"
#include "popularity/popularity_model.h"
#include "stats/chart_data.h"

#include <QString>

namespace tw::popularity {

// The 49 numbers' fitted popularity as a bar chart for "Diagramm": how much
// more (red) or less (green) often than 6 in 49 a player's tip holds each
// number.
stats::ChartData numberPopularityChart(const PopularityModel& model);

// The split of the check in the window: the draws of the last two whole
// years and of the year so far are held out, so the check on the official
// export up to 2026 fits up to 31.12.2023.
DayCount defaultFitUntil(DayCount newestDraw);

// The held-out points of an evaluation: a header, then one
// "dd.mm.yyyy;class;actual;predicted" line each.
QString heldOutCsv(const Evaluation& evaluation);

} // namespace tw::popularity
