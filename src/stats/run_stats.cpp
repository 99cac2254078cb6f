#include "stats/run_stats.h"

#include "core/messages.h"
#include "evaluation/hit_mask.h"

#include <algorithm>
#include <bit>

namespace tw::stats {

RunCounts::RunCounts(int length)
    : m_length(std::clamp(length, 2, 4)),
      // Runs tested: pairs start at 1..48, triples and quadruples at 1..47
      // (a quadruple from 47 would need 50 and never completes).
      m_lastTested(m_length == 2 ? 48 : 47)
{
    // The run tips are the same for every draw; mask them once.
    m_tips.resize(static_cast<size_t>(m_lastTested + 1));
    for (int n = 1; n <= m_lastTested; ++n) {
        evaluation::Tip tip{};
        for (int p = 0; p < 6; ++p)
            tip[static_cast<size_t>(p)] = p < m_length ? n + p : evaluation::kNoNumber;
        m_tips[static_cast<size_t>(n)] = evaluation::maskTip(tip);
    }
}

void RunCounts::add(const std::vector<draws::DrawRecord>& records, int index)
{
    ++draws;
    const evaluation::MaskedDraw loaded = evaluation::maskDraw(evaluation::hitDrawAt(records, index));
    if (loaded.exact) {
        // The hit test finds a run's full length exactly when all its
        // numbers are drawn: bit n of `starts` says n .. n+length-1 are.
        std::uint64_t starts = loaded.numbers;
        for (int k = 1; k < m_length; ++k)
            starts &= loaded.numbers >> k;
        starts &= ((std::uint64_t{2} << m_lastTested) - 1) & ~std::uint64_t{1};
        for (; starts != 0; starts &= starts - 1) {
            ++count[static_cast<size_t>(std::countr_zero(starts))];
            ++runs;
        }
        return;
    }
    const evaluation::HitOptions options; // the slip number plays no part in a run
    for (int n = 1; n <= m_lastTested; ++n)
        if (evaluation::quickHits(loaded, m_tips[static_cast<size_t>(n)], options).hitCount == m_length) {
            ++count[static_cast<size_t>(n)];
            ++runs;
        }
}

ChartData runChart(const RunCounts& counts, const StatsParams& params)
{
    const int length = counts.length();
    const int shown = length == 2 ? 48 : length == 3 ? 47 : 49;
    const auto& count = counts.count;
    ChartData chart;
    int lo = count[1];
    int hi = count[1];
    for (int n = 1; n <= shown; ++n) {
        lo = std::min(lo, count[static_cast<size_t>(n)]);
        hi = std::max(hi, count[static_cast<size_t>(n)]);
        chart.points.push_back({double(n), double(count[static_cast<size_t>(n)]), BarColour::Green});
    }
    if (length == 4)
        chart.valueAxis = {};
    else
        chart.valueAxis = {false, double(lo), double(hi)};
    const int kindMessage = length == 2 ? 9 : length == 3 ? 11 : 15;
    chart.bottomTitle = messageAt(params.messages, 1) + QStringLiteral(": ") + QString::number(counts.draws) +
                        QString(5, QLatin1Char(' ')) + messageAt(params.messages, kindMessage) +
                        QLatin1Char(' ') + messageAt(params.messages, 10) + QStringLiteral(" : ") +
                        QString::number(counts.runs);
    return chart;
}

ChartData runChart(int length, const draws::DrawSnapshot& snapshot, const StatsParams& params)
{
    RunCounts counts(length);
    for (int i = 0; i < snapshot.size(); ++i) {
        const DayCount day = snapshot.records[static_cast<size_t>(i)].day();
        if (countedInWindow(day, params, StartRule::Excluded))
            counts.add(snapshot.records, i);
    }
    return runChart(counts, params);
}

ChartData pairRuns(const draws::DrawSnapshot& s, const StatsParams& p)
{
    return runChart(2, s, p);
}
ChartData tripleRuns(const draws::DrawSnapshot& s, const StatsParams& p)
{
    return runChart(3, s, p);
}
ChartData quadrupleRuns(const draws::DrawSnapshot& s, const StatsParams& p)
{
    return runChart(4, s, p);
}

ChartData pairsWith(const draws::DrawSnapshot& snapshot, const StatsParams& params)
{
    // Symmetric: cell (a, b) and (b, a) both count the draws holding a and b.
    std::array<std::array<int, 50>, 50> m{};
    for (const auto& r : snapshot.records) {
        if (!inWindow(r.day(), params.start, params.end, StartRule::Included))
            continue;
        for (int p = 0; p < 6; ++p)
            for (int q = 0; q < 6; ++q) {
                const int a = r.numbers[static_cast<size_t>(p)];
                const int b = r.numbers[static_cast<size_t>(q)];
                if (p != q && a < 50 && b < 50)
                    ++m[static_cast<size_t>(a)][static_cast<size_t>(b)];
            }
    }

    const int N = params.pairNumber;
    long long total = 0, totalN = 0;
    int minAll = 999999, maxAll = 0, minN = 999999, maxN = 0;
    int minI = 0, minJ = 0, maxI = 0, maxJ = 0, minPartner = 0, maxPartner = 0;
    ChartData chart;
    // Column outer, row inner: ties keep the first cell in this order, so a
    // pair is reported with its larger number first.
    for (int j = 1; j <= 49; ++j)
        for (int i = 1; i <= 49; ++i) {
            const int cell = m[static_cast<size_t>(i)][static_cast<size_t>(j)];
            total += cell;
            if (cell < minAll && i != j) {
                minAll = cell;
                minI = i;
                minJ = j;
            }
            if (cell > maxAll) {
                maxAll = cell;
                maxI = i;
                maxJ = j;
            }
            if (j == N) {
                totalN += cell;
                if (cell < minN && i != N) {
                    minN = cell;
                    minPartner = i;
                }
                if (cell > maxN) {
                    maxN = cell;
                    maxPartner = i;
                }
                chart.points.push_back({double(i), double(cell), BarColour::Blue});
            }
        }

    // The chosen number 50 (which the spinner allows) matches no column: no
    // bars, and no range to fix, so the axis scales itself.
    if (chart.points.empty())
        chart.valueAxis = {};
    else
        chart.valueAxis = {false, double(minN), double(maxN)};
    auto pair = [](int a, int b) { return QStringLiteral("(%1,%2): ").arg(a).arg(b); };
    chart.bottomTitle =
        QStringLiteral("Max ") + pair(maxI, maxJ) + QString::number(maxAll) + QStringLiteral("   Min ") +
        pair(minI, minJ) + QString::number(minAll) + QStringLiteral("   Paare gesamt:") +
        QString::number(total) + QStringLiteral("  Max ") + pair(N, maxPartner) + QString::number(maxN) +
        QStringLiteral("  Min ") + pair(N, minPartner) + QString::number(minN) +
        QStringLiteral("  Paare mit ") + QString::number(N) + QStringLiteral(": ") + QString::number(totalN);
    return chart;
}

int nextPairNumber(int current, int minimum, int maximum)
{
    return current >= maximum ? minimum : current + 1;
}

} // namespace tw::stats
