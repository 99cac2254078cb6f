#include "tips/candidate_pool.h"

#include "core/messages.h"
#include "core/program_texts.h"

#include <algorithm>
#include <cmath>

namespace tw::tips {

int CandidatePool::weight(int number) const
{
    int n = 0;
    for (int i = 0; i <= last; ++i)
        n += entries[i] == number ? 1 : 0;
    return n;
}

int CandidatePool::distinctNumbers() const
{
    std::array<bool, 256> seen{};
    int n = 0;
    for (int i = 0; i <= last; ++i) {
        const auto v = entries[i];
        if (v != 0 && !seen[v]) {
            seen[v] = true;
            ++n;
        }
    }
    return n;
}

std::vector<std::uint8_t> CandidatePool::used() const
{
    return {entries.begin(), entries.begin() + (last + 1)};
}

QString poolCapacityMessage()
{
    return QStringLiteral("Die Liste für die Tippberechnung ist voll (%1 Einträge), weitere Einträge wurden "
                          "nicht aufgenommen")
        .arg(CandidatePool::kCapacity);
}

int roundHalfEven(double value)
{
    double whole = std::floor(value);
    const double fraction = value - whole;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0))
        whole += 1.0;
    return static_cast<int>(whole);
}

namespace {

// Appending past the capacity drops the entry and remembers that it did;
// the count never passes the capacity.
class PoolWriter
{
public:
    explicit PoolWriter(CandidatePool& pool) : m_pool(pool) {}

    void append(int value, int times = 1)
    {
        for (int t = 0; t < times; ++t) {
            if (m_count >= CandidatePool::kCapacity) {
                m_pool.truncated = true;
                return;
            }
            m_pool.entries[m_count++] = static_cast<std::uint8_t>(value);
        }
    }
    void skip()
    {
        if (m_count >= CandidatePool::kCapacity)
            m_pool.truncated = true;
        else
            ++m_count;
    }
    int count() const { return m_count; }

private:
    CandidatePool& m_pool;
    int m_count = 0;
};

class PoolBuilder
{
public:
    PoolBuilder(const GeneratorParameters& p, const ReferenceDraws& draws, PoolStatistics& statistics,
                const QStringList& messages, const PoolObserver& observer)
        : m_p(p), m_draws(draws), m_statistics(statistics), m_messages(messages), m_observer(observer),
          m_writer(m_pool)
    {
    }

    CandidatePool build()
    {
        runRules();
        baseEntries();
        exclusions();
        compact();
        if (m_pool.truncated)
            status([] { return poolCapacityMessage(); });
        return m_pool;
    }

private:
    enum class Kind { Pairs, Triples, Quadruples, Numbers, Overdue };

    // The texts are made only when someone shows them: the parameter
    // analysis builds a pool per pass and shows none.
    template <class Text> void status(Text&& text) const
    {
        if (m_observer.status)
            m_observer.status(text());
    }
    QString message(int n) const { return messageAt(m_messages, n); }

    // Announces and runs a statistic; the chart then holds its points.
    ChartReadback run(Kind kind, int messageNumber)
    {
        status([&] { return message(17) + QLatin1Char(' ') + message(messageNumber); });
        ChartReadback r;
        switch (kind) {
        case Kind::Pairs:
            r = m_statistics.pairs();
            break;
        case Kind::Triples:
            r = m_statistics.triples();
            break;
        case Kind::Quadruples:
            r = m_statistics.quadruples();
            break;
        case Kind::Numbers:
            r = m_statistics.numberDistribution();
            break;
        case Kind::Overdue:
            r = m_statistics.overdueNumbers();
            break;
        }
        if (m_observer.statisticShown)
            m_observer.statisticShown(kind != Kind::Quadruples);
        return r;
    }

    void bounds(int lo, int hi, bool singleBlank = false) const
    {
        status([&] {
            return QStringLiteral("Min: %1%2Max: %3  %4")
                .arg(lo)
                .arg(singleBlank ? QStringLiteral(" ") : QStringLiteral("  "))
                .arg(hi)
                .arg(m_writer.count());
        });
    }

    static int pointCount(const ChartReadback& r, int wanted)
    {
        return std::min(wanted, static_cast<int>(r.values.size()));
    }

    // Frequent runs: lo < y <= hi near the top of the range.
    void frequentRuns(const ChartReadback& r, int points, int length)
    {
        const double range = r.axisMaximum - r.axisMinimum;
        const int lo = roundHalfEven(r.axisMaximum - range * 0.3);
        const int hi = roundHalfEven(r.axisMaximum);
        bounds(lo, hi);
        for (int i = 0; i < pointCount(r, points); ++i) {
            const double y = r.values[i];
            if (lo < y && y <= hi)
                for (int k = 1; k <= length; ++k)
                    m_writer.append(i + k);
        }
    }

    // Rare runs: drawn at least once and in the bottom 30 per cent.
    void rareRuns(const ChartReadback& r, int points, int length, bool singleBlank)
    {
        const double range = r.axisMaximum - r.axisMinimum;
        const int lo = 0;
        const int hi = roundHalfEven(r.axisMinimum + range * 0.3);
        bounds(lo, hi, singleBlank);
        for (int i = 0; i < pointCount(r, points); ++i) {
            const double y = r.values[i];
            if (0 < y && y <= hi)
                for (int k = 1; k <= length; ++k)
                    m_writer.append(i + k);
        }
    }

    void numbersBetween(const ChartReadback& r, int lo, int hi, int times)
    {
        for (int i = 0; i < pointCount(r, 49); ++i) {
            const double y = r.values[i];
            if (lo <= y && y <= hi)
                m_writer.append(i + 1, times);
        }
    }

    void runRules()
    {
        const auto& p = m_p;
        ChartReadback chart;
        if (p.preferFrequentPairs) {
            chart = run(Kind::Pairs, 18);
            frequentRuns(chart, 48, 2);
        }
        if (p.preferRarePairs) {
            if (!p.preferFrequentPairs)
                chart = run(Kind::Pairs, 18);
            rareRuns(chart, 48, 2, false);
        }
        if (p.preferFrequentTriples) {
            chart = run(Kind::Triples, 19);
            frequentRuns(chart, 47, 3);
        }
        if (p.preferRareTriples) {
            if (!p.preferFrequentTriples)
                chart = run(Kind::Triples, 19);
            rareRuns(chart, 47, 3, false);
        }
        if (p.preferFrequentQuadruples) {
            chart = run(Kind::Quadruples, 20);
            frequentRuns(chart, 46, 4);
        }
        if (p.preferRareQuadruples) {
            if (!p.preferFrequentQuadruples)
                chart = run(Kind::Quadruples, 20);
            rareRuns(chart, 46, 4, true);
        }
        if (p.preferFrequent) {
            chart = run(Kind::Numbers, 0);
            const double range = chart.axisMaximum - chart.axisMinimum;
            const double x = p.frequentPercent;
            int lo = roundHalfEven(chart.axisMaximum - x / 100.0 * range);
            const int hi = roundHalfEven(chart.axisMaximum);
            bounds(lo, hi);
            numbersBetween(chart, lo, hi, 2);
            lo = roundHalfEven(chart.axisMaximum - x / 200.0 * range);
            bounds(lo, hi);
            numbersBetween(chart, lo, hi, 1);
        }
        if (p.preferRare) {
            if (!p.preferFrequent)
                chart = run(Kind::Numbers, 0);
            const double range = chart.axisMaximum - chart.axisMinimum;
            const double x = p.rarePercent;
            const int lo = roundHalfEven(chart.axisMinimum);
            int hi = roundHalfEven(chart.axisMinimum + x / 100.0 * range);
            bounds(lo, hi);
            numbersBetween(chart, lo, hi, 2);
            hi = roundHalfEven(chart.axisMinimum + x / 200.0 * range);
            bounds(lo, hi);
            numbersBetween(chart, lo, hi, 1);
        }
        if (p.preferOverdue) {
            chart = run(Kind::Overdue, 21);
            int lo = p.overdueDraws;
            const int hi = roundHalfEven(chart.axisMaximum);
            bounds(lo, hi, true);
            numbersBetween(chart, lo, hi, 2);
            lo = lo + (hi - lo) / 2;
            bounds(lo, hi);
            numbersBetween(chart, lo, hi, 1);
        }
        if (p.preferNeighbours) {
            status([&] { return message(17) + QLatin1Char(' ') + message(22); });
            for (int k = 0; k < 8; ++k) {
                const int v = m_draws.reference[k];
                if (v >= 2)
                    m_writer.append(v - 1, 4);
                if (v <= 48)
                    m_writer.append(v + 1, 4);
            }
        }
    }

    void baseEntries()
    {
        if (!m_p.onlyPreferredNumbers) {
            m_writer.skip();
            for (int n = 1; n <= 49; ++n)
                m_writer.append(n);
            m_writer.append(1);
            m_pool.last = m_writer.count() - 1;
        } else {
            m_pool.last = std::min(m_writer.count(), CandidatePool::kCapacity - 1);
        }
    }

    void clearEqual(const DrawNumbers& draw)
    {
        for (int i = 0; i <= m_pool.last; ++i)
            for (int k = 0; k < 7; ++k)
                if (m_pool.entries[i] == draw[k])
                    m_pool.entries[i] = 0;
    }

    void exclusions()
    {
        const auto& p = m_p;
        auto& e = m_pool.entries;
        if (p.maxReferenceOverlap == 0 && p.limitReferenceOverlap)
            clearEqual(m_draws.reference);
        if (p.maxPreviousOverlap == 0 && p.limitPreviousOverlap)
            clearEqual(m_draws.previous);
        if (p.maxSecondPreviousOverlap == 0 && p.limitSecondPreviousOverlap)
            clearEqual(m_draws.secondPrevious);
        if (p.avoidMonthNumbers)
            for (int i = 0; i <= m_pool.last; ++i)
                if (e[i] < 13)
                    e[i] = 0;
        if (p.lowerDateNumbers)
            for (int v = 1; v <= 31; ++v)
                for (int i = 0; i <= m_pool.last; ++i)
                    if (e[i] == v) {
                        e[i] = 0;
                        break;
                    }
    }

    // Moves the last entry into every hole; the order this leaves is what
    // the seeded draws depend on.
    void compact()
    {
        auto& e = m_pool.entries;
        int i = 0;
        while (i <= m_pool.last) {
            if (e[i] == 0) {
                e[i] = e[m_pool.last];
                e[m_pool.last] = 0;
                --m_pool.last;
            } else {
                ++i;
            }
        }
        if (e[0] == e[1])
            e[0] = 0;
    }

    const GeneratorParameters& m_p;
    const ReferenceDraws& m_draws;
    PoolStatistics& m_statistics;
    const QStringList& m_messages;
    const PoolObserver& m_observer;
    CandidatePool m_pool;
    PoolWriter m_writer;
};

} // namespace

CandidatePool buildCandidatePool(const GeneratorParameters& parameters, const ReferenceDraws& draws,
                                 PoolStatistics& statistics, const QStringList& messages,
                                 const PoolObserver& observer)
{
    return PoolBuilder(parameters, draws, statistics, messages, observer).build();
}

WeightList weightListFor(const CandidatePool& pool)
{
    WeightList list;
    for (int n = 1; n <= 49; ++n) {
        const int count = pool.weight(n);
        list[n - 1].checked = count >= 1;
        list[n - 1].weight = QString::number(count);
    }
    return list;
}

std::optional<int> parseWeight(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty() || t.size() > 9)
        return std::nullopt;
    for (QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    return t.toInt();
}

QString weightListProblem(const WeightList& list)
{
    QStringList wrong;
    for (int n = 1; n <= 49; ++n) {
        const WeightEntry& entry = list[static_cast<size_t>(n - 1)];
        if (entry.checked && !parseWeight(entry.weight))
            wrong << uiText("weights.entry").arg(n).arg(entry.weight);
    }
    if (wrong.isEmpty())
        return {};
    return uiText("weights.not_whole").arg(wrong.join(QStringLiteral(", ")));
}

Result<CandidatePool> poolFromWeightList(const WeightList& list)
{
    if (const QString problem = weightListProblem(list); !problem.isEmpty())
        return Error{problem};
    CandidatePool pool;
    int count = 0;
    for (int n = 1; n <= 49; ++n) {
        const auto& entry = list[static_cast<size_t>(n - 1)];
        if (!entry.checked)
            continue;
        const int w = std::max(*parseWeight(entry.weight), 1);
        for (int t = 0; t <= w; ++t) {
            if (count + 1 >= CandidatePool::kCapacity) {
                pool.truncated = true;
                break;
            }
            pool.entries[++count] = static_cast<std::uint8_t>(n);
        }
    }
    pool.last = count;
    return pool;
}

} // namespace tw::tips
