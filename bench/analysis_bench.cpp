// Speed of the historical analyses over the bundled history with default
// settings, each with both popcount variants: the parameter analysis over
// the last 100 draws, from 01.01.2020 and over the whole history, the whole
// history's analysis on the first quarter, half and all of the file (time
// per draw, which should stay flat as the file grows), and the similarity
// analysis from 01.01.2020 and from the first draw.
#include "bench_history.h"
#include "core/messages.h"
#include "evaluation/draw_similarity.h"
#include "tips/historical_analysis.h"

namespace {

using namespace tw;
using tw::bench::bundledHistory;

void parameterAnalysis(benchmark::State& state, PopcountVariant variant, const draws::DrawSnapshot& history,
                       DayCount from)
{
    if (!bench::usePopcount(state, variant))
        return;
    tips::ParameterAnalysisInput in;
    in.history = &history;
    in.parameters.DateTimePicker2 = kFirstDrawDay;
    in.parameters.DateTimePicker1 = from;
    in.glueckszahl = 4711;
    in.today = dayCount(2100, 1, 1);
    in.messages = defaultMessageTable();
    int draws = 0;
    for (auto _ : state) {
        const auto result = tips::runParameterAnalysis(in);
        draws = result.drawCount;
        benchmark::DoNotOptimize(result.report);
    }
    state.counters["draws"] = draws;
    state.counters["per_draw"] = benchmark::Counter(draws, benchmark::Counter::kIsIterationInvariantRate |
                                                               benchmark::Counter::kInvert);
}

void BM_ParameterAnalysisLast100(benchmark::State& state, PopcountVariant variant)
{
    const auto& records = bundledHistory().records;
    parameterAnalysis(state, variant, bundledHistory(),
                      records.size() > 100 ? records[records.size() - 101].day() : kFirstDrawDay);
}
TW_BENCHMARK_BOTH_POPCOUNTS(BM_ParameterAnalysisLast100, ->Unit(benchmark::kMillisecond));

void BM_ParameterAnalysisFrom2020(benchmark::State& state, PopcountVariant variant)
{
    parameterAnalysis(state, variant, bundledHistory(), dayCount(2020, 1, 1));
}
TW_BENCHMARK_BOTH_POPCOUNTS(BM_ParameterAnalysisFrom2020, ->Unit(benchmark::kMillisecond));

// From the first draw over the first quarter, half and all of the file
// (Arg 4, 2, 1): the whole file is the analysis from 09.10.1955.
void BM_ParameterAnalysisWholeFile(benchmark::State& state, PopcountVariant variant)
{
    const auto all = static_cast<int>(bundledHistory().records.size());
    const draws::DrawSnapshot history = bench::firstDraws(all / static_cast<int>(state.range(0)));
    parameterAnalysis(state, variant, history, kFirstDrawDay);
}
TW_BENCHMARK_BOTH_POPCOUNTS(BM_ParameterAnalysisWholeFile, ->Unit(benchmark::kMillisecond)
                                                               ->ArgName("one_in")
                                                               ->Arg(4)
                                                               ->Arg(2)
                                                               ->Arg(1));

void similarity(benchmark::State& state, PopcountVariant variant, DayCount from)
{
    if (!bench::usePopcount(state, variant))
        return;
    evaluation::SimilarityInput in;
    in.history = &bundledHistory();
    in.picked = from;
    in.statisticsStart = kFirstDrawDay;
    for (auto _ : state)
        benchmark::DoNotOptimize(evaluation::runSimilarityAnalysis(in, [](const auto&) { return true; }));
}

void BM_SimilarityFrom2020(benchmark::State& state, PopcountVariant variant)
{
    similarity(state, variant, dayCount(2020, 1, 1));
}
TW_BENCHMARK_BOTH_POPCOUNTS(BM_SimilarityFrom2020, ->Unit(benchmark::kMillisecond));

void BM_SimilarityWholeFile(benchmark::State& state, PopcountVariant variant)
{
    similarity(state, variant, kFirstDrawDay);
}
TW_BENCHMARK_BOTH_POPCOUNTS(BM_SimilarityWholeFile, ->Unit(benchmark::kMillisecond));

} // namespace
