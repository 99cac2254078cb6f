// Speed of the historical analyses over the bundled history with default
// settings: the parameter analysis over the last 100 draws and from
// 01.01.2020 to the end, the same from 01.01.2020 with the backtest in money
// on the bundled payouts (to be compared with the one without, in one run),
// the similarity analysis from 01.01.2020.
#include "core/messages.h"
#include "draws/archive_export.h"
#include "draws/draw_file.h"
#include "evaluation/draw_similarity.h"
#include "tips/historical_analysis.h"

#include <QFile>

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

// The payouts of the bundled official export.
const draws::PayoutTable& payouts()
{
    static const draws::PayoutTable table = [] {
        QFile file(QStringLiteral(TW_ASSET_DIR "/Quoten.csv.bundled"));
        std::vector<draws::DrawPayouts> paid;
        if (file.open(QIODevice::ReadOnly))
            if (auto archive = draws::parseArchiveExport(file.readAll(), QStringLiteral("Quoten.csv")))
                for (const auto& d : archive->draws)
                    if (d.payouts)
                        paid.push_back(*d.payouts);
        return draws::PayoutTable(std::move(paid));
    }();
    return table;
}

void parameterAnalysis(benchmark::State& state, DayCount from, bool money = false)
{
    tips::ParameterAnalysisInput in;
    in.history = &history();
    in.parameters.DateTimePicker2 = kFirstDrawDay;
    in.parameters.DateTimePicker1 = from;
    in.glueckszahl = 4711;
    in.today = dayCount(2100, 1, 1);
    in.messages = defaultMessageTable();
    if (money) {
        in.payouts = &payouts();
        in.losNr = QStringLiteral("1234568");
    }
    int draws = 0;
    for (auto _ : state) {
        const auto result = tips::runParameterAnalysis(in);
        draws = result.drawCount;
        benchmark::DoNotOptimize(result.report);
    }
    state.counters["draws"] = draws;
}

// The same analysis with and without the money lines; run with repetitions
// and compare the medians.
void BM_ParameterAnalysisFrom2018(benchmark::State& state)
{
    parameterAnalysis(state, dayCount(2018, 1, 1));
}
BENCHMARK(BM_ParameterAnalysisFrom2018)->Unit(benchmark::kMillisecond);

void BM_ParameterAnalysisFrom2018WithMoney(benchmark::State& state)
{
    parameterAnalysis(state, dayCount(2018, 1, 1), true);
}
BENCHMARK(BM_ParameterAnalysisFrom2018WithMoney)->Unit(benchmark::kMillisecond);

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
