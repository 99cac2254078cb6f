#pragma once

#include <QDate>
#include <QString>

#include <cmath>
#include <optional>

namespace tw {

// Dates are day counts since 30.12.1899, the epoch of the draw file's IEEE
// double. All conversions between day counts, QDate and the German texts
// live here.
using DayCount = int;

constexpr int kJulianDayOfEpoch = 2415019; // 30.12.1899

DayCount dayCount(int year, int month, int day);
DayCount dayCount(const QDate& date);
QDate toQDate(DayCount day);
// Whole day of a stored IEEE day count (the fraction is the time of day).
// Inline: the statistics convert every record of the file.
inline DayCount wholeDay(double storedDate)
{
    if (!std::isfinite(storedDate) || storedDate > 3.0e6 || storedDate < -3.0e6)
        return 0;
    return static_cast<DayCount>(std::floor(storedDate + 1e-9));
}

// 1 = Monday ... 7 = Sunday, as QDate::dayOfWeek.
int weekday(DayCount day);
bool isWednesday(DayCount day);
bool isSaturday(DayCount day);
bool isSunday(DayCount day);

// "Wednesday draw": dated on a Wednesday. "Saturday draw": a Saturday or a Sunday.
bool isWednesdayDraw(DayCount day);
bool isSaturdayDraw(DayCount day);

// Next draw day: from a Sunday or a Wednesday 3 days later, from a Saturday
// 4 days later; any other weekday is returned unchanged.
DayCount nextDrawDay(DayCount day);

// "dd.mm.yyyy"
QString formatShortDate(DayCount day);
// "DDD dd.mm.yy" with the short weekday of the language shown ("Sa", "Mi"
// in German).
QString formatDrawDate(DayCount day);
// "yyyymmdd"
QString formatCompactDate(DayCount day);
// German two-letter weekday name, "Mo" .. "So".
QString germanShortDayName(DayCount day);
// The weekday names of the language shown (program texts "date.weekdays_short"
// and "date.weekdays_long", seven names Monday first); German when a table
// does not hold seven.
QString shortDayName(DayCount day);
QString longDayName(DayCount day);

// Parses "d.m.yyyy" / "dd.mm.yyyy" (also a two-digit year, the usual way:
// below 50 means 20xx). Returns nothing for an invalid text.
std::optional<DayCount> parseShortDate(const QString& text);

// The day the Zusatzzahl ended: draws dated before it carry one.
inline const DayCount kRuleChangeDay = 41398; // 04.05.2013
// First draw ever, also the minimum of both date pickers.
inline const DayCount kFirstDrawDay = 20371; // 09.10.1955

inline bool hasZusatzzahl(DayCount drawDay)
{
    return drawDay < kRuleChangeDay;
}

} // namespace tw
