#include "stats/digit_stats.h"

#include "core/messages.h"
#include "core/program_texts.h"
#include "stats/number_stats.h"

#include <algorithm>
#include <span>

namespace tw::stats {

namespace {

// The dates are kept as the texts the program always used; they convert
// under the German format, so the fallback is only a guard.
DayCount fixedDate(const char* text, DayCount fallback)
{
    return parseShortDate(QString::fromLatin1(text)).value_or(fallback);
}

void fillDigitBars(ChartData& chart, const std::array<int, 10>& values)
{
    int lo = values[1];
    int hi = values[1];
    for (int d = 0; d <= 9; ++d) {
        lo = std::min(lo, values[static_cast<size_t>(d)]);
        hi = std::max(hi, values[static_cast<size_t>(d)]);
        chart.points.push_back({double(d), double(values[static_cast<size_t>(d)]), BarColour::Green});
    }
    chart.valueAxis = {false, double(lo), double(hi)};
}

ChartData digitChart(ChartTarget target, int digitCount,
                     std::span<const std::uint8_t> (*digitsOf)(const draws::DrawRecord&),
                     bool (*known)(const draws::DrawRecord&), const draws::DrawSnapshot& snapshot,
                     const StatsParams& params)
{
    const DayCount start = digitWindowStart(params.start, params.end);
    int position = params.digitPosition;
    const bool all = position < 1 || position > digitCount;

    std::array<int, 10> counter{};
    long long draws = 0;
    long long digitSum = 0;
    for (const auto& r : snapshot.records) {
        if (!inWindow(r.day(), start, params.end, StartRule::Included))
            continue;
        // A draw without a known number of this game is no draw of it.
        if (!known(r))
            continue;
        const auto digits = digitsOf(r);
        if (params.digitMode == DigitMode::Outstanding)
            for (auto& c : counter)
                ++c;
        auto take = [&](int d) {
            if (params.digitMode == DigitMode::Outstanding)
                counter[static_cast<size_t>(d)] = 1;
            else
                ++counter[static_cast<size_t>(d)];
        };
        if (all) {
            for (auto d : digits) {
                take(d);
                digitSum += d;
            }
        } else {
            const int d = digits[static_cast<size_t>(position - 1)];
            take(d);
            digitSum += d;
        }
        ++draws;
    }

    ChartData chart;
    chart.target = target;
    fillDigitBars(chart, counter);
    chart.titleLines = digitChartTitle();
    if (start != params.start)
        chart.newWindowStart = start;
    if (draws > 0)
        chart.bottomTitle = messageAt(params.messages, 0) + QString(2, QLatin1Char(' ')) +
                            messageAt(params.messages, 1) + QStringLiteral(": ") + QString::number(draws) +
                            QString(4, QLatin1Char(' ')) + messageAt(params.messages, 14) +
                            QStringLiteral(": ") + QString::number(roundHalfEven(digitSum, draws));
    return chart;
}

std::span<const std::uint8_t> super6Of(const draws::DrawRecord& r)
{
    return r.super6;
}
std::span<const std::uint8_t> spiel77Of(const draws::DrawRecord& r)
{
    return r.spiel77;
}

} // namespace

DayCount superzahlSaturdayStart()
{
    return fixedDate("7.12.1991", dayCount(1991, 12, 7));
}
DayCount superzahlWednesdayStart()
{
    return fixedDate("1.12.1995", dayCount(1995, 12, 1));
}
DayCount superzahlOverdueEarliest()
{
    return dayCount(1995, 8, 1);
}

ChartData superzahlFrequency(const draws::DrawSnapshot& snapshot, const StatsParams& params)
{
    const DayCount satStart = std::max(superzahlSaturdayStart(), params.start);
    const DayCount wedStart = std::max(superzahlWednesdayStart(), params.start);
    std::array<int, 10> counter{};
    for (int i = 0; i < snapshot.size(); ++i) {
        const DayCount day = snapshot.records[static_cast<size_t>(i)].day();
        if (day > params.end)
            continue;
        // Only the two real draw weekdays: no Sunday or Monday here, and both
        // boxes together admit nothing else.
        const bool counts = (isSaturday(day) && day >= satStart && params.saturday) ||
                            (isWednesday(day) && day >= wedStart && params.wednesday);
        if (!counts)
            continue;
        // A draw B, a missing Superzahl or an older file's 0 before the
        // Superzahl existed counts for no digit.
        if (const auto s = draws::knownSuperzahlAt(snapshot.records, i))
            ++counter[static_cast<size_t>(*s)];
    }
    ChartData chart;
    fillDigitBars(chart, counter);
    chart.bottomTitle = messageAt(params.messages, 3);
    chart.statusText = statusDateText(params.end);
    return chart;
}

ChartData superzahlOverdue(const draws::DrawSnapshot& snapshot, const StatsParams& params)
{
    const DayCount start = std::max(params.start, superzahlOverdueEarliest());
    std::array<int, 10> overdue{};
    for (int i = 0; i < snapshot.size(); ++i) {
        const DayCount day = snapshot.records[static_cast<size_t>(i)].day();
        if (!inWindow(day, start, params.end, StartRule::Excluded) ||
            !passesWeekdayFilter(day, params.saturday, params.wednesday))
            continue;
        // Counted in draws with a Superzahl: one without a known Superzahl
        // tells nothing about any digit.
        const auto s = draws::knownSuperzahlAt(snapshot.records, i);
        if (!s)
            continue;
        for (auto& v : overdue)
            ++v;
        overdue[static_cast<size_t>(*s)] = 1;
    }
    ChartData chart;
    fillDigitBars(chart, overdue);
    chart.bottomTitle = messageAt(params.messages, 38);
    chart.statusText = statusDateText(params.end);
    return chart;
}

QStringList digitChartTitle()
{
    return {uiText("chart.digit_title_1"), uiText("chart.digit_title_2")};
}

DayCount digitWindowStart(DayCount start, DayCount end)
{
    return end < start ? end - 365 : start;
}

ChartData super6Digits(const draws::DrawSnapshot& snapshot, const StatsParams& params)
{
    return digitChart(ChartTarget::Super6, 6, &super6Of, &draws::super6Known, snapshot, params);
}

ChartData spiel77Digits(const draws::DrawSnapshot& snapshot, const StatsParams& params)
{
    return digitChart(ChartTarget::Spiel77, 7, &spiel77Of, &draws::spiel77Known, snapshot, params);
}

std::array<double, 10> superzahlValues(const ChartData& chart)
{
    std::array<double, 10> out{};
    for (int i = 0; i < 10; ++i)
        out[static_cast<size_t>(i)] = chart.y(i);
    return out;
}

std::array<double, 10> superzahlValues(const draws::DrawSnapshot& snapshot, const StatsParams& params,
                                       bool frequency)
{
    return superzahlValues(frequency ? superzahlFrequency(snapshot, params)
                                     : superzahlOverdue(snapshot, params));
}

} // namespace tw::stats
