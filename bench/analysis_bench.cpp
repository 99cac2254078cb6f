// Speed of the historical analyses over the bundled history with default
// settings: the parameter analysis over the last 100 draws and from
// 01.01.2020 to the end, the similarity analysis from 01.01.2020.
#include "core/messages.h"
#include "draws/draw_file.h"
#include "evaluation/draw_similarity.h"
#include "tips/historical_analysis.h"

#include <benchmark/benchmark.h>

namespace {

using namespace tw;

const draws::DrawSnapshot& history()
{
    static const draws::DrawSnapshot snapshot = [] {
        auto s = draws::readDrawFile(QStringLiteral(TW_ASSET_DIR "/Zahlen08.dat.bundled"));
        return s.ok() ? *s : draws::DrawSnapshot{};
    }();
    return snapshot;
}

void parameterAnalysis(benchmark::State& state, DayCount from)
{
    tips::ParameterAnalysisInput in;
    in.history = &history();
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
}

void BM_ParameterAnalysisLast100(benchmark::State& state)
{
    const auto& records = history().records;
    parameterAnalysis(state, records.size() > 100 ? records[records.size() - 101].day() : kFirstDrawDay);
}
BENCHMARK(BM_ParameterAnalysisLast100)->Unit(benchmark::kMillisecond);

void BM_ParameterAnalysisFrom2020(benchmark::State& state)
{
    parameterAnalysis(state, dayCount(2020, 1, 1));
}
BENCHMARK(BM_ParameterAnalysisFrom2020)->Unit(benchmark::kMillisecond);

void BM_SimilarityFrom2020(benchmark::State& state)
{
    evaluation::SimilarityInput in;
    in.history = &history();
    in.picked = dayCount(2020, 1, 1);
    in.statisticsStart = kFirstDrawDay;
    for (auto _ : state)
        benchmark::DoNotOptimize(evaluation::runSimilarityAnalysis(in, [](const auto&) { return true; }));
}
BENCHMARK(BM_SimilarityFrom2020)->Unit(benchmark::kMillisecond);

} // namespace
