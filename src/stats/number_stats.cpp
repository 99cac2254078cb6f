#include "stats/number_stats.h"

#include "core/messages.h"
#include "core/program_texts.h"

#include <algorithm>

namespace tw::stats {

namespace {

constexpr int kSlots = 50; // 1..49; slot 0 is kept for the tip distribution's 0 and never shown

// Numbers outside 0..49 only occur in a damaged record; they are not counted
// rather than written past the counters.
inline bool inSlots(int n)
{
    return n >= 0 && n < kSlots;
}

// 49 bars for 1..49 in order, prime colouring, value axis fixed from the
// smallest to the largest value.
void fillNumberBars(ChartData& chart, const std::array<int, kSlots>& values)
{
    chart.points.reserve(49);
    int lo = values[1];
    int hi = values[1];
    for (int n = 1; n <= 49; ++n) {
        lo = std::min(lo, values[static_cast<size_t>(n)]);
        hi = std::max(hi, values[static_cast<size_t>(n)]);
        chart.points.push_back({double(n), double(values[static_cast<size_t>(n)]), numberColour(n)});
    }
    chart.valueAxis = {false, double(lo), double(hi)};
}

QString blanks(int n)
{
    return QString(n, QLatin1Char(' '));
}

} // namespace

bool isPrime(int n)
{
    switch (n) {
    case 2:
    case 3:
    case 5:
    case 7:
    case 11:
    case 13:
    case 17:
    case 19:
    case 23:
    case 29:
    case 31:
    case 37:
    case 41:
    case 43:
    case 47:
        return true;
    default:
        return false;
    }
}

BarColour numberColour(int n)
{
    return isPrime(n) ? BarColour::Red : BarColour::Green;
}

QString statusDateText(DayCount end)
{
    return uiText("chart.status_date").arg(formatShortDate(end));
}

void NumberCounts::add(const draws::DrawRecord& r)
{
    for (auto n : r.numbers)
        if (inSlots(n))
            ++count[n];
    // Only a Zusatzzahl that was drawn and is known counts as drawn.
    if (const auto z = draws::knownZusatzzahl(r))
        ++count[static_cast<size_t>(*z)];
    ++draws;
    crossSums += r.crossSum();
}

ChartData numberDistributionChart(const NumberCounts& counts, const StatsParams& params)
{
    ChartData chart;
    fillNumberBars(chart, counts.count);
    chart.statusText = statusDateText(params.end);
    if (counts.draws > 0)
        chart.bottomTitle = messageAt(params.messages, 0) + blanks(5) + messageAt(params.messages, 1) +
                            QStringLiteral(": ") + QString::number(counts.draws) + blanks(4) +
                            messageAt(params.messages, 2) + QStringLiteral(": ") +
                            QString::number(roundHalfEven(counts.crossSums, counts.draws));
    return chart;
}

ChartData numberDistribution(const draws::DrawSnapshot& snapshot, const StatsParams& params)
{
    NumberCounts counts;
    for (const auto& r : snapshot.records) {
        const DayCount day = r.day();
        if (countedInWindow(day, params, StartRule::Included))
            counts.add(r);
    }
    return numberDistributionChart(counts, params);
}

void OverdueCounts::add(const draws::DrawRecord& r)
{
    for (auto& v : overdue)
        ++v;
    for (auto n : r.numbers)
        if (inSlots(n))
            overdue[n] = 1;
    if (const auto z = draws::knownZusatzzahl(r))
        overdue[static_cast<size_t>(*z)] = 1;
}

ChartData overdueChart(const OverdueCounts& counts, const StatsParams& params)
{
    ChartData chart;
    fillNumberBars(chart, counts.overdue);
    chart.statusText = statusDateText(params.end);
    chart.bottomTitle = messageAt(params.messages, 28);
    return chart;
}

ChartData overdueNumbers(const draws::DrawSnapshot& snapshot, const StatsParams& params)
{
    OverdueCounts counts;
    for (const auto& r : snapshot.records) {
        const DayCount day = r.day();
        if (countedInWindow(day, params, StartRule::Excluded))
            counts.add(r);
    }
    return overdueChart(counts, params);
}

ChartData crossSumDistribution(const draws::DrawSnapshot& snapshot, const StatsParams& params)
{
    constexpr int kSums = 280; // 0..279, the largest possible cross sum is 44 + ... + 49
    std::array<int, kSums> count{};
    int lowest = 500;
    int highest = 0;
    long long draws = 0;
    long long crossSums = 0;
    for (const auto& r : snapshot.records) {
        const DayCount day = r.day();
        if (!countedInWindow(day, params, StartRule::Excluded))
            continue;
        const int s = r.crossSum();
        ++draws;
        crossSums += s;
        if (s >= kSums) // only a damaged record gets here
            continue;
        ++count[static_cast<size_t>(s)];
        lowest = std::min(lowest, s);
        highest = std::max(highest, s);
    }
    ChartData chart;
    for (int s = lowest; s <= highest; ++s)
        chart.points.push_back({double(s), double(count[static_cast<size_t>(s)]), BarColour::Green});
    chart.valueAxis = {}; // automatic
    chart.statusText = statusDateText(params.end);
    if (draws > 0)
        chart.bottomTitle = messageAt(params.messages, 13) + blanks(5) + messageAt(params.messages, 1) +
                            QStringLiteral(": ") + QString::number(draws) + blanks(4) +
                            messageAt(params.messages, 14) + QStringLiteral(": ") +
                            QString::number(roundHalfEven(crossSums, draws));
    return chart;
}

ChartData tipDistribution(const TipGridTexts& grid, const QStringList& messages)
{
    std::array<int, kSlots> count{};
    [&] {
        for (const auto& row : grid)
            for (const auto& text : row) {
                bool ok = false;
                const int n = text.trimmed().toInt(&ok);
                if (!ok || !inSlots(n))
                    return;
                ++count[static_cast<size_t>(n)];
            }
    }();
    ChartData chart;
    fillNumberBars(chart, count);
    chart.bottomTitle = messageAt(messages, 29);
    return chart;
}

} // namespace tw::stats
