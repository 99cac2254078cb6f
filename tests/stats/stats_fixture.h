#pragma once

#include "core/messages.h"
#include "draws/draw_file.h"
#include "stats/chart_data.h"
#include "stats/stats_params.h"
#include "support/test_support.h"

#include <initializer_list>
#include <vector>

namespace tw::test {

// A draw for a fixture: date, six numbers, Zusatzzahl, Superzahl, and the
// Spiel 77 / Super 6 digits as text ("" = unknown, all zero).
inline draws::DrawRecord draw(DayCount day, std::array<int, 6> numbers, int zusatz = 0, int superzahl = 0,
                              const char* spiel77 = "", const char* super6 = "")
{
    draws::DrawRecord r;
    r.date = day;
    for (int i = 0; i < 6; ++i)
        r.numbers[static_cast<size_t>(i)] = static_cast<std::uint8_t>(numbers[static_cast<size_t>(i)]);
    r.zusatzzahl = static_cast<std::uint8_t>(zusatz);
    r.superzahl = static_cast<std::uint8_t>(superzahl);
    for (int i = 0; spiel77[i] && i < 7; ++i)
        r.spiel77[static_cast<size_t>(i)] = static_cast<std::uint8_t>(spiel77[i] - '0');
    for (int i = 0; super6[i] && i < 6; ++i)
        r.super6[static_cast<size_t>(i)] = static_cast<std::uint8_t>(super6[i] - '0');
    return r;
}

inline draws::DrawSnapshot snapshotOf(std::initializer_list<draws::DrawRecord> records)
{
    draws::DrawSnapshot s;
    s.records.assign(records.begin(), records.end());
    return s;
}

// A wide window with both weekday boxes checked and the German texts.
inline stats::StatsParams wideParams()
{
    stats::StatsParams p;
    p.start = dayCount(1950, 1, 1);
    p.end = dayCount(2030, 12, 31);
    p.messages = defaultMessageTable();
    return p;
}

// The y values of a chart, in point order.
inline std::vector<double> ys(const stats::ChartData& chart)
{
    std::vector<double> v;
    for (const auto& p : chart.points)
        v.push_back(p.y);
    return v;
}
inline std::vector<double> xs(const stats::ChartData& chart)
{
    std::vector<double> v;
    for (const auto& p : chart.points)
        v.push_back(p.x);
    return v;
}

// Days of one week used throughout: Saturday 05.10.2019 and its neighbours.
inline const DayCount kSat = dayCount(2019, 10, 5);
inline const DayCount kSun = kSat + 1;
inline const DayCount kMon = kSat + 2;
inline const DayCount kTue = kSat + 3;
inline const DayCount kWed = kSat + 4;
inline const DayCount kThu = kSat + 5;

} // namespace tw::test
