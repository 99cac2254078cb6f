// Speed of the historical analyses over the bundled history with default
// settings, the hot loops with both popcount variants: the parameter
// analysis over the last 100 draws, from 01.01.2020, the whole history's
// analysis on the first quarter, half and all of the file (time per draw,
// which should stay flat as the file grows); from 01.01.2018 with and
// without the backtest in money on the bundled payouts (to be compared in
// one run); the similarity analysis from 01.01.2020 and from the first draw.
#include "bench_history.h"
#include "core/messages.h"
#include "draws/archive_export.h"
#include "evaluation/draw_similarity.h"
#include "tips/historical_analysis.h"

#include <QFile>

namespace {

using namespace tw;
using tw::bench::bundledHistory;

// The payouts of the bundled official export.
const draws::PayoutTable& payouts()
{
    static const draws::PayoutTable table = [] {
        QFile file(QStringLiteral(TW_ASSET_DIR "/Quoten.csv.bundled"));
        if (file.open(QIODevice::ReadOnly))
            if (auto archive = draws::parseArchiveExport(file.readAll(), QStringLiteral("Quoten.csv")))
                return draws::PayoutTable(draws::payoutsOf(*archive));
        return draws::PayoutTable{};
    }();
    return table;
}

void parameterAnalysis(benchmark::State& state, PopcountVariant variant, const draws::DrawSnapshot& history,
                       DayCount from, bool money = false)
{
    if (!bench::usePopcount(state, variant))
        return;
    tips::ParameterAnalysisInput in;
    in.history = &history;
    in.parameters.statisticsStart = kFirstDrawDay;
    in.parameters.statisticsEnd = from;
    in.glueckszahl = 4711;
    in.today = dayCount(2100, 1, 1);
    in.messages = defaultMessageTable();
    if (money) {
        in.payouts = &payouts();
        in.slipNumber = QStringLiteral("1234568");
    }
    int draws = 0;
    int passes = 0;
    for (auto _ : state) {
        const auto result = tips::runParameterAnalysis(in);
        draws = result.drawCount;
        passes = result.generatorRuns;
        benchmark::DoNotOptimize(result.report);
    }
    state.counters["draws"] = draws;
    // Every record from the picked one on is a pass.
    state.counters["per_pass"] = benchmark::Counter(passes, benchmark::Counter::kIsIterationInvariantRate |
                                                                benchmark::Counter::kInvert);
}

// The same analysis with and without the money lines; run with repetitions
// and compare the medians.
void BM_ParameterAnalysisFrom2018(benchmark::State& state)
{
    parameterAnalysis(state, popcountVariant(), bundledHistory(), dayCount(2018, 1, 1));
}
BENCHMARK(BM_ParameterAnalysisFrom2018)->Unit(benchmark::kMillisecond);

void BM_ParameterAnalysisFrom2018WithMoney(benchmark::State& state)
{
    parameterAnalysis(state, popcountVariant(), bundledHistory(), dayCount(2018, 1, 1), true);
}
BENCHMARK(BM_ParameterAnalysisFrom2018WithMoney)->Unit(benchmark::kMillisecond);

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
