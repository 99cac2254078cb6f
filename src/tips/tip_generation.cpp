#include "tips/tip_generation.h"

#include "tips/masked_past_draws.h"
#include "tips/tip_editing.h"

namespace tw::tips {

int drawPositionFor(const draws::DrawSnapshot& history, DayCount day)
{
    if (history.empty())
        return -1;
    for (int i = 0; i < history.size(); ++i)
        if (history.records[i].day() >= day)
            return i;
    return history.size() - 1;
}

DayCount shownDrawDay(const draws::DrawSnapshot& history, DayCount day)
{
    const int position = drawPositionFor(history, day);
    return position < 0 ? day : history.records[static_cast<size_t>(position)].day();
}

namespace {

DrawNumbers numbersOf(const draws::DrawSnapshot& history, int position)
{
    const draws::DrawRecord& r = history.records[static_cast<size_t>(position)];
    DrawNumbers d{};
    std::copy(r.numbers.begin(), r.numbers.end(), d.begin());
    d[6] = static_cast<std::uint8_t>(draws::knownZusatzzahl(r).value_or(0));
    d[7] = static_cast<std::uint8_t>(
        draws::knownSuperzahlAt(history.records, position).value_or(draws::kUnknownValue));
    return d;
}

} // namespace

ReferenceDraws referenceDrawsFor(const draws::DrawSnapshot& history, DayCount endDay,
                                 const draws::DrawKindFilter& filter)
{
    return referenceDrawsAt(history, drawPositionFor(history, endDay), filter);
}

ReferenceDraws referenceDrawsAt(const draws::DrawSnapshot& history, int position,
                                const draws::DrawKindFilter& filter)
{
    ReferenceDraws d;
    if (position < 0 || position >= history.size())
        return d;
    d.reference = numbersOf(history, position);
    const auto previous = draws::stepPrevious(history, position, filter);
    if (previous.shown)
        d.previous = numbersOf(history, previous.position);
    const auto second = draws::stepPrevious(history, previous.position, filter);
    if (second.shown)
        d.secondPrevious = numbersOf(history, second.position);
    return d;
}

void followZusatzBoxOfRunStart(const draws::DrawSnapshot& history, const GeneratorParameters& atStart,
                               GeneratorParameterSource& parameters)
{
    followZusatzBoxOfRunStart(history, drawPositionFor(history, atStart.statisticsEnd), atStart, parameters);
}

void followZusatzBoxOfRunStart(const draws::DrawSnapshot& history, int shown,
                               const GeneratorParameters& atStart, GeneratorParameterSource& parameters)
{
    if (shown < 0 || shown >= history.size())
        return;
    // Stepping back to the two earlier draws compares with the statistics
    // start, showing the end date's draw again with that draw.
    parameters.followZusatzBox(atStart.statisticsStart);
    parameters.followZusatzBox(history.records[shown].day());
}

Result<std::optional<CandidatePool>>
candidatePoolForRun(const GeneratorParameters& parameters, const ReferenceDraws& draws,
                    PoolStatistics& statistics, const QStringList& messages,
                    const WeightListEditor& weightList, const PoolObserver& observer)
{
    CandidatePool pool = buildCandidatePool(parameters, draws, statistics, messages, observer);
    if (!parameters.showWeightList || !weightList)
        return std::optional(pool);
    const WeightListAnswer answer = weightList(weightListFor(pool));
    switch (answer.kind) {
    case WeightListAnswer::Kind::Ok:
        return std::optional(pool);
    case WeightListAnswer::Kind::UseEditedList: {
        auto edited = poolFromWeightList(answer.list);
        if (!edited)
            return edited.error();
        return std::optional(std::move(edited).value());
    }
    case WeightListAnswer::Kind::Cancelled:
        break;
    }
    return std::optional<CandidatePool>();
}

GenerationResult generateTips(const TipGenerationRequest& request, GeneratorParameterSource& parameters,
                              TipRows& rows, const GeneratorCallbacks& callbacks)
{
    static const draws::DrawSnapshot kNoDraws;
    const draws::DrawSnapshot& history = request.history ? *request.history : kNoDraws;
    const GeneratorParameters atStart = parameters.read();
    const int shown =
        request.endPosition >= 0 ? request.endPosition : drawPositionFor(history, atStart.statisticsEnd);
    const ReferenceDraws draws =
        referenceDrawsAt(history, shown, {atStart.saturdayDraws, atStart.wednesdayDraws});
    followZusatzBoxOfRunStart(history, shown, atStart, parameters);
    emptyUnlockedRows(rows);

    struct NoStatistics : PoolStatistics
    {
        ChartReadback numberDistribution() override { return {}; }
        ChartReadback overdueNumbers() override { return {}; }
        ChartReadback pairs() override { return {}; }
        ChartReadback triples() override { return {}; }
        ChartReadback quadruples() override { return {}; }
    } noStatistics;
    PoolStatistics& statistics = request.statistics ? *request.statistics : noStatistics;
    const auto pool = candidatePoolForRun(atStart, draws, statistics, request.messages, request.weightList,
                                          request.poolObserver);
    if (!pool || !pool->has_value()) {
        GenerationResult cancelled;
        cancelled.cancelled = true;
        if (!pool)
            cancelled.error = pool.error().message;
        return cancelled;
    }

    std::optional<MaskedPastDraws> prepared;
    if (!request.pastDraws)
        prepared.emplace(history);
    RowPhaseInput input;
    input.pool = &**pool;
    input.draws = draws;
    input.history = request.pastDraws ? request.pastDraws : &*prepared;
    input.messages = request.messages;
    input.popularity = request.popularity;
    input.random = request.random;
    input.statusIntervalMs = request.statusIntervalMs;
    return runRowPhase(input, parameters, rows, callbacks);
}

} // namespace tw::tips
