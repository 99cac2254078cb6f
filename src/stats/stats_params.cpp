#include "stats/stats_params.h"

namespace tw::stats {

static bool saturdayTest(DayCount day)
{
    const int wd = weekday(day);
    return wd == 6 || wd == 7 || wd == 1;
}

bool passesWeekdayFilter(DayCount day, bool saturday, bool wednesday)
{
    if (saturday && wednesday)
        return true;
    return passesStrictWeekdayFilter(day, saturday, wednesday);
}

bool passesStrictWeekdayFilter(DayCount day, bool saturday, bool wednesday)
{
    return (saturday && saturdayTest(day)) || (wednesday && isWednesday(day));
}

bool inWindow(DayCount day, DayCount start, DayCount end, StartRule rule)
{
    if (day > end)
        return false;
    return rule == StartRule::Included ? day >= start : day > start;
}

bool countedInWindow(DayCount day, const StatsParams& params, StartRule rule)
{
    return inWindow(day, params.start, params.end, rule) &&
           passesWeekdayFilter(day, params.saturday, params.wednesday);
}

} // namespace tw::stats
