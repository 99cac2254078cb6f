#pragma once

#include "draws/draw_display.h"
#include "draws/draw_file.h"
#include "tips/candidate_pool.h"
#include "tips/generator_run.h"

#include <functional>
#include <optional>

namespace tw::tips {

// The record shown for a date: the first one dated on or after it, else the
// last; -1 for an empty history.
int drawPositionFor(const draws::DrawSnapshot& history, DayCount day);
// The date of that record, the end date a run works to: before its run the
// draw search sets the end date to the draw it shows, so the statistics
// and the history checks end at a draw, whatever date was typed. An empty
// history leaves the date as it is.
DayCount shownDrawDay(const draws::DrawSnapshot& history, DayCount day);

// The reference draw for the end date and the two draws the stepping shows
// before it. An empty history gives zeros.
ReferenceDraws referenceDrawsFor(const draws::DrawSnapshot& history, DayCount endDay,
                                 const draws::DrawKindFilter& filter);
// The same from the record shown for the end date (-1: none).
ReferenceDraws referenceDrawsAt(const draws::DrawSnapshot& history, int shown,
                                const draws::DrawKindFilter& filter);

// What the start of a run does to check box 35: the steps back to the
// earlier draws show it against the statistics start, the draw of the end
// date shown again against that draw's date. Nothing for an empty history.
void followZusatzBoxOfRunStart(const draws::DrawSnapshot& history, const GeneratorParameters& atStart,
                               GeneratorParameterSource& parameters);
// The same from the record shown for the end date (-1: none).
void followZusatzBoxOfRunStart(const draws::DrawSnapshot& history, int shown,
                               const GeneratorParameters& atStart, GeneratorParameterSource& parameters);

// What the weight list returns: OK keeps the pool, "Rechnen" replaces it with
// the edited list, anything else ends the run.
struct WeightListAnswer
{
    enum class Kind { Ok, UseEditedList, Cancelled } kind = Kind::Ok;
    WeightList list;
};
using WeightListEditor = std::function<WeightListAnswer(const WeightList& shown)>;

struct TipGenerationRequest
{
    const draws::DrawSnapshot* history = nullptr;
    PoolStatistics* statistics = nullptr;
    QStringList messages;
    RandomSource* random = nullptr; // the process-wide source when empty
    WeightListEditor weightList;    // needed only with showWeightList
    PoolObserver poolObserver;
    int statusIntervalMs = 100;
    // The history prepared for the comparisons; built from `history` when
    // empty. Callers running many passes over one snapshot prepare it once.
    const PastDraws* pastDraws = nullptr;
    // The record shown for the end date (drawPositionFor), when the
    // caller knows it already; -1 looks it up in the history.
    int endPosition = -1;
    // The fitted popularity for avoidPopular; without one that rule is off.
    const popularity::PopularityModel* popularity = nullptr;
};

// A whole run without a window: reference draws for the end date, unlocked
// rows emptied, the pool, the weight list when showWeightList asks for it, then
// the row phase over the history read once. The command line, the benchmark
// and the tests run it; the main window runs the same steps with its own
// draw display in between.
GenerationResult generateTips(const TipGenerationRequest& request, GeneratorParameterSource& parameters,
                              TipRows& rows, const GeneratorCallbacks& callbacks = {});

// The pool of a run; nothing when the weight list was closed without OK or
// "Rechnen"; an error when "Rechnen" came with a weight that is not a whole
// number from 0 up.
Result<std::optional<CandidatePool>>
candidatePoolForRun(const GeneratorParameters& parameters, const ReferenceDraws& draws,
                    PoolStatistics& statistics, const QStringList& messages,
                    const WeightListEditor& weightList, const PoolObserver& observer = {});

} // namespace tw::tips
