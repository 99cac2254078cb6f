#include "core/date.h"

#include "core/program_texts.h"

#include <QStringList>

#include <array>
#include <cmath>

namespace tw {

DayCount dayCount(int year, int month, int day)
{
    return dayCount(QDate(year, month, day));
}

DayCount dayCount(const QDate& date)
{
    return static_cast<DayCount>(date.toJulianDay() - kJulianDayOfEpoch);
}

QDate toQDate(DayCount day)
{
    return QDate::fromJulianDay(static_cast<qint64>(day) + kJulianDayOfEpoch);
}

int weekday(DayCount day)
{
    // 30.12.1899 was a Saturday (6).
    int w = ((day % 7) + 7) % 7; // 0 = Saturday
    return (w + 5) % 7 + 1;
}

bool isWednesday(DayCount day)
{
    return weekday(day) == 3;
}
bool isSaturday(DayCount day)
{
    return weekday(day) == 6;
}
bool isSunday(DayCount day)
{
    return weekday(day) == 7;
}
bool isWednesdayDraw(DayCount day)
{
    return isWednesday(day);
}
bool isSaturdayDraw(DayCount day)
{
    return isSaturday(day) || isSunday(day);
}

DayCount nextDrawDay(DayCount day)
{
    if (isSunday(day) || isWednesday(day))
        return day + 3;
    if (isSaturday(day))
        return day + 4;
    return day;
}

QString germanShortDayName(DayCount day)
{
    static const std::array<const char*, 7> names{"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};
    return QString::fromLatin1(names[static_cast<size_t>(weekday(day) - 1)]);
}

namespace {

QString dayNameOf(std::string_view key, DayCount day, const QString& german)
{
    QStringList names = uiText(key).split(QLatin1Char(','));
    if (names.size() != 7)
        names = german.split(QLatin1Char(','));
    return names[weekday(day) - 1].trimmed();
}

} // namespace

QString shortDayName(DayCount day)
{
    return dayNameOf("date.weekdays_short", day, QStringLiteral("Mo,Di,Mi,Do,Fr,Sa,So"));
}

QString longDayName(DayCount day)
{
    return dayNameOf("date.weekdays_long", day,
                     QStringLiteral("Montag,Dienstag,Mittwoch,Donnerstag,Freitag,Samstag,Sonntag"));
}

QString formatShortDate(DayCount day)
{
    return toQDate(day).toString(QStringLiteral("dd.MM.yyyy"));
}

QString formatDrawDate(DayCount day)
{
    return shortDayName(day) + QLatin1Char(' ') + toQDate(day).toString(QStringLiteral("dd.MM.yy"));
}

QString formatCompactDate(DayCount day)
{
    return toQDate(day).toString(QStringLiteral("yyyyMMdd"));
}

// One to four plain digits. A longer or signed year would be a valid QDate
// far outside what a day count (and the draw file's dates) can hold, and
// would be stored as some other day.
static bool isYearText(const QString& text)
{
    if (text.isEmpty() || text.size() > 4)
        return false;
    for (const QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

std::optional<DayCount> parseShortDate(const QString& text)
{
    const QStringList parts = text.trimmed().split(QLatin1Char('.'));
    if (parts.size() != 3)
        return std::nullopt;
    bool okD = false, okM = false, okY = false;
    int d = parts[0].toInt(&okD);
    int m = parts[1].toInt(&okM);
    int y = parts[2].toInt(&okY);
    if (!okD || !okM || !okY || !isYearText(parts[2]))
        return std::nullopt;
    if (parts[2].size() <= 2)
        y += (y < 50) ? 2000 : 1900;
    QDate date(y, m, d);
    if (!date.isValid())
        return std::nullopt;
    return dayCount(date);
}

} // namespace tw
