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

namespace {

// One run of the row phase: the budget, the counter and the store are shared
// by every row, so they live here rather than in a long function's locals.
class RowPhase
{
public:
    RowPhase(const RowPhaseInput& input, GeneratorParameterSource& parameters, TipRows& rows,
             const GeneratorCallbacks& callbacks);

    GenerationResult run();

private:
    void status(const QString& text) const
    {
        if (m_callbacks.status)
            m_callbacks.status(text);
    }
    // The tip row r ends with: kept whole, or computed within the budget.
    Tip rowTip(int r, int rowsDone);
    Tip computeRow(int r, bool lockedForRun, int rowsDone);
    // The first three fields of a locked row as they read now, each one only
    // while the fields before it are taken too.
    void fillLockedPrefix(int r, Tip& tip, int& filled) const;
    // Near the end of the budget the run lowers its demands (from row 3 on;
    // row 8 keeps its own set).
    void relaxNearBudgetEnd(int r);
    // Completes the tip with different numbers from the pool; false when the
    // pool cannot give them.
    bool drawRemainingNumbers(Tip& tip, int& filled);
    void reportAttempt(int r, const Tip& sortedTip, int crossSum);

    const RowPhaseInput& m_input;
    GeneratorParameterSource& m_parameters;
    TipRows& m_rows;
    const GeneratorCallbacks& m_callbacks;
    RandomSource& m_random;
    const CandidatePool& m_pool;
    const PastDraws& m_history;
    const int m_budget;
    const QString m_tipWord;
    // Nobody reads the per-attempt line without a listener (the parameter
    // analysis): it is then not made at all.
    const bool m_reportsAttempts;
    const std::uint64_t m_poolMask;
    const std::uint32_t m_drawCount;
    QElapsedTimer m_sinceStatus;
    bool m_statusDue = true;
    int m_counter = 0;
    GenerationResult m_result;
};

const CandidatePool& poolOrEmpty(const CandidatePool* pool)
{
    static const CandidatePool kEmptyPool;
    return pool ? *pool : kEmptyPool;
}

const PastDraws& historyOrNone(const PastDraws* history)
{
    static const struct NoHistory : PastDraws
    {
        bool noDrawReaches(const Tip&, const PastDrawQuery&) const override { return true; }
    } kNoHistory;
    return history ? *history : kNoHistory;
}

RowPhase::RowPhase(const RowPhaseInput& input, GeneratorParameterSource& parameters, TipRows& rows,
                   const GeneratorCallbacks& callbacks)
    : m_input(input), m_parameters(parameters), m_rows(rows), m_callbacks(callbacks),
      m_random(input.random ? *input.random : randomSource()), m_pool(poolOrEmpty(input.pool)),
      m_history(historyOrNone(input.history)), m_budget(parameters.read().budgetThousands * 1000),
      m_tipWord(messageAt(input.messages, 24)), m_reportsAttempts(callbacks.status || callbacks.progress),
      m_poolMask(maskOf(m_pool.entries.data(), m_pool.entries.data() + (m_pool.last + 1))),
      m_drawCount(static_cast<std::uint32_t>(m_pool.last + 1))
{
    m_result.budget = m_budget;
}

GenerationResult RowPhase::run()
{
    ParameterRestorer restorer(m_parameters);
    if (m_callbacks.status)
        status(messageAt(m_input.messages, 23));
    m_sinceStatus.start();

    int rowsDone = 0;
    for (int r = 1; r <= kRowCount; ++r) {
        const Tip tip = rowTip(r, rowsDone);
        m_rows.writeRow(r, tip);
        rowsDone = r;
        m_result.store[r - 1] = tip;
    }

    m_result.attempts = m_counter;
    m_result.budgetUsedUp = m_counter >= m_budget;
    m_result.finalMessage = messageAt(m_input.messages, m_result.budgetUsedUp ? 25 : 26);
    if (m_callbacks.progress)
        m_callbacks.progress(m_counter, m_budget);
    status(m_result.finalMessage);
    return std::move(m_result);
}

Tip RowPhase::rowTip(int r, int rowsDone)
{
    const TipRowInput start = m_rows.row(r);
    std::array<std::optional<int>, 6> fields;
    bool allFilled = true;
    for (int i = 0; i < 6; ++i) {
        fields[i] = fieldNumber(start.fields[i]);
        allFilled = allFilled && fields[i].has_value();
    }
    // A locked row with its fifth field filled is kept as it stands; one
    // that also has a gap cannot be read as six numbers, so this run
    // treats it as unlocked.
    if (start.locked && fields[4] && allFilled) {
        Tip tip{};
        for (int i = 0; i < 6; ++i)
            tip[i] = static_cast<std::uint8_t>(*fields[i]);
        return tip;
    }
    const bool lockedForRun = start.locked && !(fields[4] && !allFilled);
    Tip tip = computeRow(r, lockedForRun, rowsDone);
    if (m_counter >= m_budget)
        tip = {};
    std::sort(tip.begin(), tip.end());
    m_rows.setCrossSum(r, crossSumOf(tip));
    return tip;
}

Tip RowPhase::computeRow(int r, bool lockedForRun, int rowsDone)
{
    Tip tip{};
    int filled = 0;
    const GeneratorParameters atRow = m_parameters.read();
    if (m_counter >= m_budget || rowsDone >= atRow.tipCount)
        return tip;
    m_statusDue = true;
    while (filled < 6 && m_counter < m_budget) {
        if (m_callbacks.stopRequested && m_callbacks.stopRequested())
            break;
        if (m_callbacks.processEvents)
            m_callbacks.processEvents();
        if (lockedForRun)
            fillLockedPrefix(r, tip, filled);

        ++m_counter;
        relaxNearBudgetEnd(r);
        if (!drawRemainingNumbers(tip, filled)) {
            m_result.poolTooSmall = true;
            m_counter = m_budget;
            return {};
        }

        const int crossSum = crossSumOf(tip);
        std::sort(tip.begin(), tip.end());
        reportAttempt(r, tip, crossSum);

        const GeneratorParameters p = m_parameters.read();
        const AcceptanceContext context{m_result.store, rowsDone, m_input.draws, m_history,
                                        m_input.popularity};
        const AcceptanceVerdict verdict = acceptTip(tip, crossSum, p, context);
        m_result.comparedWithHistory = m_result.comparedWithHistory || verdict.comparedWithHistory;
        if (!verdict.accepted()) {
            tip = {};
            filled = 0;
        }
    }
    return tip;
}

void RowPhase::fillLockedPrefix(int r, Tip& tip, int& filled) const
{
    const TipRowInput now = m_rows.row(r);
    const auto f1 = fieldNumber(now.fields[0]);
    if (!now.locked || !f1)
        return;
    const auto f2 = fieldNumber(now.fields[1]);
    const auto f3 = fieldNumber(now.fields[2]);
    if (filled == 0)
        tip[filled++] = static_cast<std::uint8_t>(*f1);
    if (filled == 1 && f2)
        tip[filled++] = static_cast<std::uint8_t>(*f2);
    if (filled == 2 && f3)
        tip[filled++] = static_cast<std::uint8_t>(*f3);
}

void RowPhase::relaxNearBudgetEnd(int r)
{
    if (m_counter == m_budget / 2)
        m_parameters.setForcePair(false);
    if (r < 3)
        return;
    if (m_counter == m_budget - 20000)
        m_parameters.setWindowHitLimit(6);
    if (m_counter == m_budget - 10000) {
        m_parameters.setMaxPreviousOverlap(2);
        if (r != 8)
            m_parameters.setMaxReferenceOverlap(1);
    }
    if (m_counter == m_budget - 5000) {
        if (r != 8)
            m_parameters.setMaxPreviousOverlap(3);
        m_parameters.setMaxReferenceOverlap(2);
    }
}

bool RowPhase::drawRemainingNumbers(Tip& tip, int& filled)
{
    // The fill only ends with six different numbers; a pool that cannot
    // give them ends the run as a used-up budget.
    const std::uint64_t kept = maskOf(tip.data(), tip.data() + filled);
    if (std::popcount(m_poolMask & ~kept) < 6 - filled)
        return false;
    while (tip[5] == 0) {
        const std::uint8_t v = m_pool.entries[m_random.below(m_drawCount)];
        tip[filled] = v;
        for (int k = 0; k < filled; ++k)
            if (tip[k] == v)
                tip[filled] = 0;
        if (tip[filled] != 0)
            ++filled;
    }
    return true;
}

void RowPhase::reportAttempt(int r, const Tip& sortedTip, int crossSum)
{
    if (!m_reportsAttempts || !(m_statusDue || m_input.statusIntervalMs <= 0 ||
                                m_sinceStatus.elapsed() >= m_input.statusIntervalMs))
        return;
    status(attemptStatusLine(r, sortedTip, crossSum, m_tipWord));
    if (m_callbacks.progress)
        m_callbacks.progress(m_counter, m_budget);
    m_sinceStatus.restart();
    m_statusDue = false;
}

} // namespace

GenerationResult runRowPhase(const RowPhaseInput& input, GeneratorParameterSource& parameters, TipRows& rows,
                             const GeneratorCallbacks& callbacks)
{
    return RowPhase(input, parameters, rows, callbacks).run();
}

} // namespace tw::tips
