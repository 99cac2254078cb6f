#include "tips/generator_run.h"

#include "core/messages.h"
#include "tips/acceptance_test.h"

#include <QElapsedTimer>

#include <algorithm>
#include <bit>
#include <optional>

namespace tw::tips {

namespace {

// A grid field holds empty text or 1..49; anything else counts as empty.
std::optional<int> fieldNumber(const QString& text)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    if (!ok || v < 1 || v > 49)
        return std::nullopt;
    return v;
}

int crossSumOf(const Tip& tip)
{
    int sum = 0;
    for (auto v : tip)
        sum += v;
    return sum;
}

std::uint64_t maskOf(const std::uint8_t* begin, const std::uint8_t* end)
{
    std::uint64_t mask = 0;
    for (auto* p = begin; p != end; ++p)
        if (*p >= 1 && *p <= 49)
            mask |= std::uint64_t{1} << *p;
    return mask;
}

// Puts back what a run changes, however the run ends.
class ParameterRestorer
{
public:
    explicit ParameterRestorer(GeneratorParameterSource& source) : m_source(source)
    {
        const auto p = source.read();
        m_forcePair = p.forcePair;
        m_maxReferenceOverlap = p.maxReferenceOverlap;
        m_maxPreviousOverlap = p.maxPreviousOverlap;
        m_windowHitLimit = p.windowHitLimit;
    }
    ~ParameterRestorer()
    {
        m_source.setForcePair(m_forcePair);
        m_source.setMaxReferenceOverlap(m_maxReferenceOverlap);
        m_source.setMaxPreviousOverlap(m_maxPreviousOverlap);
        m_source.setWindowHitLimit(m_windowHitLimit);
    }
    ParameterRestorer(const ParameterRestorer&) = delete;
    ParameterRestorer& operator=(const ParameterRestorer&) = delete;

private:
    GeneratorParameterSource& m_source;
    bool m_forcePair = false;
    int m_maxReferenceOverlap = 0;
    int m_maxPreviousOverlap = 0;
    int m_windowHitLimit = 0;
};

} // namespace

void PlainTipRows::writeRow(int row, const Tip& tip)
{
    auto& fields = rows[row - 1].fields;
    for (int i = 0; i < 6; ++i)
        fields[i] = tip[i] ? QString::number(tip[i]) : QString();
}

Tip PlainTipRows::numbers(int row) const
{
    Tip tip{};
    for (int i = 0; i < 6; ++i)
        tip[i] = static_cast<std::uint8_t>(fieldNumber(rows[row - 1].fields[i]).value_or(0));
    return tip;
}

QString attemptStatusLine(int row, const Tip& t, int crossSum, const QString& tipWord)
{
    const QString beforeSum = row == 3                 ? QStringLiteral("    ")
                              : (row == 2 || row == 4) ? QStringLiteral("   ")
                                                       : QStringLiteral("  ");
    return QStringLiteral("%1.%2:  %3 %4  %5  %6  %7  %8%9QS: %10")
        .arg(row)
        .arg(tipWord)
        .arg(t[0])
        .arg(t[1])
        .arg(t[2])
        .arg(t[3])
        .arg(t[4])
        .arg(t[5])
        .arg(beforeSum)
        .arg(crossSum);
}

GenerationResult runRowPhase(const RowPhaseInput& input, GeneratorParameterSource& parameters, TipRows& rows,
                             const GeneratorCallbacks& cb)
{
    GenerationResult result;
    RandomSource& random = input.random ? *input.random : randomSource();
    static const CandidatePool kEmptyPool;
    const CandidatePool& pool = input.pool ? *input.pool : kEmptyPool;
    static const struct NoHistory : PastDraws
    {
        bool noDrawReaches(const Tip&, const PastDrawQuery&) const override { return true; }
    } kNoHistory;
    const PastDraws& history = input.history ? *input.history : kNoHistory;

    const int budget = parameters.read().budgetThousands * 1000;
    result.budget = budget;
    ParameterRestorer restorer(parameters);

    auto status = [&](const QString& text) {
        if (cb.status)
            cb.status(text);
    };
    if (cb.status)
        status(messageAt(input.messages, 23));
    const QString tipWord = messageAt(input.messages, 24);
    // Nobody reads the per-attempt line without a listener (the parameter
    // analysis): it is then not made at all.
    const bool reportsAttempts = cb.status || cb.progress;

    const std::uint64_t poolMask = maskOf(pool.entries.data(), pool.entries.data() + (pool.last + 1));
    const auto drawCount = static_cast<std::uint32_t>(pool.last + 1);
    QElapsedTimer sinceStatus;
    sinceStatus.start();
    bool statusDue = true;

    int counter = 0;
    int rowsDone = 0;
    RunStore& store = result.store;

    for (int r = 1; r <= kRowCount; ++r) {
        Tip tip{};
        int filled = 0;
        const TipRowInput start = rows.row(r);
        std::array<std::optional<int>, 6> fields;
        bool allFilled = true;
        for (int i = 0; i < 6; ++i) {
            fields[i] = fieldNumber(start.fields[i]);
            allFilled = allFilled && fields[i].has_value();
        }
        // A locked row with its fifth field filled is kept as it stands; one
        // that also has a gap cannot be read as six numbers, so this run
        // treats it as unlocked.
        const bool keepWhole = start.locked && fields[4] && allFilled;
        const bool lockedForRun = start.locked && !(fields[4] && !allFilled);

        if (keepWhole) {
            for (int i = 0; i < 6; ++i)
                tip[i] = static_cast<std::uint8_t>(*fields[i]);
        } else {
            const GeneratorParameters atRow = parameters.read();
            if (counter < budget && rowsDone < atRow.tipCount) {
                statusDue = true;
                while (filled < 6 && counter < budget) {
                    if (cb.stopRequested && cb.stopRequested())
                        break;
                    if (cb.processEvents)
                        cb.processEvents();

                    if (lockedForRun) {
                        const TipRowInput now = rows.row(r);
                        const auto f1 = fieldNumber(now.fields[0]);
                        if (now.locked && f1) {
                            const auto f2 = fieldNumber(now.fields[1]);
                            const auto f3 = fieldNumber(now.fields[2]);
                            if (filled == 0 && f1)
                                tip[filled++] = static_cast<std::uint8_t>(*f1);
                            if (filled == 1 && f2)
                                tip[filled++] = static_cast<std::uint8_t>(*f2);
                            if (filled == 2 && f3)
                                tip[filled++] = static_cast<std::uint8_t>(*f3);
                        }
                    }

                    ++counter;
                    if (counter == budget / 2)
                        parameters.setForcePair(false);
                    if (r >= 3) {
                        if (counter == budget - 20000)
                            parameters.setWindowHitLimit(6);
                        if (counter == budget - 10000) {
                            parameters.setMaxPreviousOverlap(2);
                            if (r != 8)
                                parameters.setMaxReferenceOverlap(1);
                        }
                        if (counter == budget - 5000) {
                            if (r != 8)
                                parameters.setMaxPreviousOverlap(3);
                            parameters.setMaxReferenceOverlap(2);
                        }
                    }

                    // The fill only ends with six different numbers; a pool
                    // that cannot give them ends the run as a used-up budget.
                    const std::uint64_t kept = maskOf(tip.data(), tip.data() + filled);
                    if (std::popcount(poolMask & ~kept) < 6 - filled) {
                        result.poolTooSmall = true;
                        counter = budget;
                        tip = {};
                        break;
                    }
                    while (tip[5] == 0) {
                        const std::uint8_t v = pool.entries[random.below(drawCount)];
                        tip[filled] = v;
                        for (int k = 0; k < filled; ++k)
                            if (tip[k] == v)
                                tip[filled] = 0;
                        if (tip[filled] != 0)
                            ++filled;
                    }

                    const int crossSum = crossSumOf(tip);
                    std::sort(tip.begin(), tip.end());
                    if (reportsAttempts && (statusDue || input.statusIntervalMs <= 0 ||
                                            sinceStatus.elapsed() >= input.statusIntervalMs)) {
                        status(attemptStatusLine(r, tip, crossSum, tipWord));
                        if (cb.progress)
                            cb.progress(counter, budget);
                        sinceStatus.restart();
                        statusDue = false;
                    }

                    const GeneratorParameters p = parameters.read();
                    const AcceptanceContext context{store, rowsDone, input.draws, history, input.popularity};
                    const AcceptanceVerdict verdict = acceptTip(tip, crossSum, p, context);
                    result.comparedWithHistory = result.comparedWithHistory || verdict.comparedWithHistory;
                    if (!verdict.accepted()) {
                        tip = {};
                        filled = 0;
                    }
                }
            }
            if (counter >= budget)
                tip = {};
            std::sort(tip.begin(), tip.end());
            rows.setCrossSum(r, crossSumOf(tip));
        }
        rows.writeRow(r, tip);
        rowsDone = r;
        store[r - 1] = tip;
    }

    result.attempts = counter;
    result.budgetUsedUp = counter >= budget;
    result.finalMessage = messageAt(input.messages, result.budgetUsedUp ? 25 : 26);
    if (cb.progress)
        cb.progress(counter, budget);
    status(result.finalMessage);
    return result;
}

} // namespace tw::tips
