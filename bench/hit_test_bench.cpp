#include "draws/draw_file.h"
#include "evaluation/hit_mask.h"
#include "evaluation/hit_test.h"
#include "evaluation/mask_kernels.h"

#include "bench_history.h"

#include <benchmark/benchmark.h>

#include <QDir>

#include <random>
#include <vector>

using namespace tw;
using namespace tw::evaluation;

namespace {

std::vector<HitDraw> history()
{
    static const std::vector<HitDraw> draws = [] {
        std::vector<HitDraw> out;
        auto snapshot =
            draws::readDrawFile(QDir(QStringLiteral(TW_ASSET_DIR)).filePath("Zahlen08.dat.bundled"));
        if (snapshot)
            for (int i = 0; i < snapshot->size(); ++i)
                out.push_back(hitDrawAt(snapshot->records, i));
        return out;
    }();
    return draws;
}

std::vector<Tip> tips(size_t count)
{
    std::mt19937 rng(7);
    std::vector<Tip> out(count);
    for (Tip& t : out) {
        std::vector<int> pool(49);
        for (int i = 0; i < 49; ++i)
            pool[static_cast<size_t>(i)] = i + 1;
        std::shuffle(pool.begin(), pool.end(), rng);
        std::copy_n(pool.begin(), 6, t.begin());
    }
    return out;
}

// One tip against the whole history with the plain rule: the history scan
// of the acceptance test and the analyses.
void BM_ZettelcheckHistoryScan(benchmark::State& state)
{
    const auto draws = history();
    const auto tipList = tips(64);
    const HitOptions options{slipSuperDigit(QStringLiteral("1234567"))};
    size_t k = 0;
    for (auto _ : state) {
        const Tip& tip = tipList[k++ % tipList.size()];
        int total = 0;
        for (const HitDraw& d : draws)
            total += checkTip(d, tip, options).hitCount;
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(draws.size()));
}
BENCHMARK(BM_ZettelcheckHistoryScan);

// The same scan over prepared masks.
void BM_QuickHitsHistoryScan(benchmark::State& state)
{
    std::vector<MaskedDraw> draws;
    for (const HitDraw& d : history())
        draws.push_back(maskDraw(d));
    std::vector<MaskedTip> tipList;
    for (const Tip& t : tips(64))
        tipList.push_back(maskTip(t));
    const HitOptions options{slipSuperDigit(QStringLiteral("1234567"))};
    size_t k = 0;
    for (auto _ : state) {
        const MaskedTip& tip = tipList[k++ % tipList.size()];
        int total = 0;
        for (const MaskedDraw& d : draws)
            total += quickHits(d, tip, options).hitCount;
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(draws.size()));
}
BENCHMARK(BM_QuickHitsHistoryScan);

// The same scan through the mask kernel of the analyses, a hit count per
// draw, with each popcount variant.
void BM_MaskKernelHistoryScan(benchmark::State& state, PopcountVariant variant)
{
    if (!bench::usePopcount(state, variant))
        return;
    std::vector<std::uint64_t> masks;
    for (const HitDraw& d : history()) {
        const MaskedDraw m = maskDraw(d);
        masks.push_back(m.exact ? m.numbers : 0);
    }
    std::vector<std::uint64_t> tipList;
    for (const Tip& t : tips(64))
        tipList.push_back(maskTip(t).bits);
    size_t k = 0;
    for (auto _ : state) {
        std::array<int, 7> counts{};
        countSharedBitsUntil(masks.data(), 0, masks.size(), tipList[k++ % tipList.size()], 7, counts);
        benchmark::DoNotOptimize(counts);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(masks.size()));
}
TW_BENCHMARK_BOTH_POPCOUNTS(BM_MaskKernelHistoryScan);

} // namespace
