#pragma once

#include "core/date.h"

#include <QStringList>

namespace tw::stats {

// Counting mode of the Super 6 and Spiel 77 digit charts ("wie oft" / "ausstehend").
enum class DigitMode { HowOften, Outstanding };

// What the statistics read of the main window: the statistics window
// (start and end date), the weekday boxes and the
// few per-chart controls, plus the message table for the titles.
struct StatsParams
{
    DayCount start = 0;    // start of the statistics window
    DayCount end = 0;      // end of the statistics window
    bool saturday = true;  // "Samstag Ziehungen"
    bool wednesday = true; // "Mittwoch Ziehungen"
    int pairNumber = 1;    // the pair chart's chosen number, 1..50
    int digitPosition = 1; // 1..6 (7 = all) for Super 6, 1..7 (8 = all) for Spiel 77
    DigitMode digitMode = DigitMode::Outstanding;
    QStringList messages; // message table, index = message number
};

// The weekday test shared by most statistics: with both boxes checked every
// draw passes, whatever its weekday; otherwise a Saturday box admits
// Saturday, Sunday and Monday draws and a Wednesday box Wednesday draws.
bool passesWeekdayFilter(DayCount day, bool saturday, bool wednesday);

// The stricter test of the history search: checking both boxes does not
// admit other weekdays.
bool passesStrictWeekdayFilter(DayCount day, bool saturday, bool wednesday);

// Which draws a statistic counts.
enum class StartRule { Included, Excluded };
bool inWindow(DayCount day, DayCount start, DayCount end, StartRule rule);
// Whether a statistic over the window and the weekday boxes of `params`
// counts a draw of `day` (the weekday test of passesWeekdayFilter).
bool countedInWindow(DayCount day, const StatsParams& params, StartRule rule);

} // namespace tw::stats
