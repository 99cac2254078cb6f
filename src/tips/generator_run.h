#pragma once

#include "core/random.h"
#include "tips/candidate_pool.h"
#include "tips/generator_parameters.h"
#include "tips/past_draws.h"
#include "tips/tip_types.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

namespace tw::popularity {
class PopularityModel;
}

namespace tw::tips {

// One row of the tip grid as the generator sees it.
struct TipRowInput
{
    bool locked = false;           // red row label
    std::array<QString, 6> fields; // the six number fields' texts
};

// The tip grid. The window implements it over its controls; rows are read
// again at every row, so a lock set during a run counts for later rows.
class TipRows
{
public:
    virtual ~TipRows() = default;
    virtual TipRowInput row(int row) const = 0; // 1..14
    // The six numbers in field order; 0 leaves a field empty.
    virtual void writeRow(int row, const Tip& tip) = 0;
    virtual void setCrossSum(int row, int crossSum) = 0;
};

// A grid held in plain structs (command line, tests).
class PlainTipRows : public TipRows
{
public:
    TipRowInput row(int row) const override { return rows[row - 1]; }
    void writeRow(int row, const Tip& tip) override;
    void setCrossSum(int row, int crossSum) override { crossSums[row - 1] = crossSum; }

    std::array<TipRowInput, kRowCount> rows;
    std::array<int, kRowCount> crossSums{};
    // The numbers of a row, 0 for an empty or non-numeric field.
    Tip numbers(int row) const;
};

// How the run meets its window. Every callback may be empty.
struct GeneratorCallbacks
{
    // Asked at every attempt: a second click on the start button.
    std::function<bool()> stopRequested;
    // Called at every attempt, so a stop click gets through.
    std::function<void()> processEvents;
    // Panel 1; the per-attempt line is passed on a few times a second only.
    std::function<void(const QString&)> status;
    // Attempts used of the budget, as often as the status line.
    std::function<void(int used, int budget)> progress;
};

struct RowPhaseInput
{
    const CandidatePool* pool = nullptr;
    ReferenceDraws draws;
    const PastDraws* history = nullptr;
    // For "beliebte Kombinationen vermeiden" (avoidPopular); none: the rule is off.
    const popularity::PopularityModel* popularity = nullptr;
    QStringList messages;
    RandomSource* random = nullptr; // the process-wide source when empty
    // Minimum time between two per-attempt status updates; 0 passes every one.
    int statusIntervalMs = 100;
};

struct GenerationResult
{
    int attempts = 0;
    int budget = 0;
    bool budgetUsedUp = false;
    // The pool held too few different numbers to fill a row.
    bool poolTooSmall = false;
    bool comparedWithHistory = false;
    bool cancelled = false; // the weight list was closed without OK or "Rechnen"
    QString error;          // why the run could not start (a weight of the list)
    QString finalMessage;   // message 26 or 25
    RunStore store{};
};

// The row phase of a run: rows 1 to 14 in order, locked rows kept or
// completed, one budget for all rows, the relaxations near its end, the final
// message. forcePair and the three relaxed limits are put back as they were at the start,
// also when a callback throws.
GenerationResult runRowPhase(const RowPhaseInput& input, GeneratorParameterSource& parameters, TipRows& rows,
                             const GeneratorCallbacks& callbacks = {});

// Panel 1 during an attempt at `row`.
QString attemptStatusLine(int row, const Tip& sortedTip, int crossSum, const QString& tipWord);

} // namespace tw::tips
