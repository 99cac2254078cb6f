#pragma once

#include "draws/draw_file.h"
#include "stats/chart_data.h"
#include "stats/stats_params.h"

#include <array>

#include <optional>

namespace tw::stats {

// Saturday Superzahlen are counted from 7.12.1991, Wednesday ones from 1.12.1995.
DayCount superzahlSaturdayStart();
DayCount superzahlWednesdayStart();
// The Superzahl overdue chart and the frequency course of the Superzahl
// charts start no earlier than this.
DayCount superzahlOverdueEarliest();

// Superzahl frequency: ten points, x = Superzahl 0..9. Only Saturday and
// Wednesday draws count (each from its fixed start), start date included;
// a draw without a known Superzahl counts for no digit.
ChartData superzahlFrequency(const draws::DrawSnapshot& snapshot, const StatsParams& params);
// Superzahl overdue: ten points; values start at 0; start date excluded.
// Counted in draws with a known Superzahl: the others are passed over.
ChartData superzahlOverdue(const draws::DrawSnapshot& snapshot, const StatsParams& params);
// The ten values of the Superzahl frequency chart, or of the overdue chart
// when not `frequency`.
std::array<double, 10> superzahlValues(const draws::DrawSnapshot& snapshot, const StatsParams& params,
                                       bool frequency);
// The first ten values of a chart (a Superzahl chart read back).
std::array<double, 10> superzahlValues(const ChartData& chart);

// The fixed two-line title of the digit charts.
QStringList digitChartTitle();

// Super 6 digits: params.digitPosition 1..6, 7 = all six positions. Only
// draws with a known number count (likewise for Spiel 77).
ChartData super6Digits(const draws::DrawSnapshot& snapshot, const StatsParams& params);
// Spiel 77 digits: params.digitPosition 1..7, 8 = all seven positions.
ChartData spiel77Digits(const draws::DrawSnapshot& snapshot, const StatsParams& params);

// The window of the digit charts: an end before the start moves the start
// to one year before the end. Returns the start to use.
DayCount digitWindowStart(DayCount start, DayCount end);

} // namespace tw::stats
