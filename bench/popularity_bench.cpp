// Speed of the popularity model: the fit on every draw of the official
// export (861 with payouts; it must stay well under a second), and the factor
// of one tip (what the generator's rule asks at every attempt with it on).
#include "draws/archive_export.h"
#include "draws/draw_file.h"
#include "popularity/payout_draws.h"
#include "popularity/popularity_model.h"
#include "popularity/popularity_text.h"

#include "bench_history.h"

#include <QFile>

#include <benchmark/benchmark.h>

namespace {

using namespace tw;

const std::vector<popularity::PayoutDraw>& payoutDraws()
{
    static const std::vector<popularity::PayoutDraw> draws = [] {
        QFile file(QStringLiteral(TW_ASSET_DIR "/Quoten.csv.bundled"));
        if (!file.open(QIODevice::ReadOnly))
            return std::vector<popularity::PayoutDraw>{};
        const auto archive = draws::parseArchiveExport(file.readAll(), file.fileName());
        const auto& history = bench::bundledHistory();
        if (!archive || history.records.empty())
            return std::vector<popularity::PayoutDraw>{};
        std::vector<draws::DrawPayouts> paid;
        for (const auto& d : archive->draws)
            if (d.payouts)
                paid.push_back(*d.payouts);
        return popularity::joinPayoutDraws(draws::PayoutTable(std::move(paid)), history.records);
    }();
    return draws;
}

void BM_PopularityFit(benchmark::State& state)
{
    const auto& draws = payoutDraws();
    if (draws.size() != 861) {
        state.SkipWithError("the bundled payouts are missing");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(popularity::PopularityModel::fit(draws));
}
BENCHMARK(BM_PopularityFit)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

void BM_PopularityFactor(benchmark::State& state)
{
    static const popularity::PopularityModel model = popularity::PopularityModel::fit(payoutDraws());
    const popularity::Combination tips[] = {
        {1, 2, 3, 4, 5, 6}, {7, 19, 23, 31, 42, 45}, {9, 13, 25, 30, 37, 46}};
    size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(model.factor(tips[i++ % 3], popularity::kShownClass));
}
BENCHMARK(BM_PopularityFactor)->Unit(benchmark::kMicrosecond);

} // namespace
