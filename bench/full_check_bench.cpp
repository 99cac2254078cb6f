#include "evaluation/full_check.h"
#include "evaluation/hit_test.h"

#include <benchmark/benchmark.h>

#include <random>

using namespace tw;
using namespace tw::evaluation;

namespace {

Grid randomGrid(std::mt19937& rng)
{
    std::uniform_int_distribution<int> number(1, 49);
    Grid grid{};
    for (Tip& tip : grid)
        for (int& n : tip)
            n = number(rng);
    return grid;
}

HitDraw someDraw(DayCount day)
{
    HitDraw d;
    d.numbers = {0, 4, 5, 6, 7, 8, 9, 12, 3};
    d.day = day;
    return d;
}

// One call of the hit test on a single tip, as the statistics and the
// generator make it millions of times.
void BM_ZettelcheckPerCall(benchmark::State& state)
{
    std::mt19937 rng(11);
    const Grid grid = randomGrid(rng);
    const HitDraw draw = someDraw(dayCount(2013, 4, 27));
    const HitOptions options{slipSuperDigit(QStringLiteral("1234563"))};
    size_t k = 0;
    for (auto _ : state) {
        const HitResult r = checkTip(draw, grid[k++ % grid.size()], options);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_ZettelcheckPerCall);

// The full check of 14 rows with sorting, marks, texts and the slip number,
// the core of every re-check of the grid.
void BM_Komplettcheck14Rows(benchmark::State& state)
{
    std::mt19937 rng(5);
    FullCheckInput input;
    input.grid = randomGrid(rng);
    input.draw = someDraw(dayCount(2021, 6, 5));
    input.spiel77Number = QStringLiteral("7654567");
    input.super6Number = QStringLiteral("234567");
    input.slipNumber = QStringLiteral("1234567");
    input.playsSpiel77 = 1;
    input.playsSuper6 = 1;
    for (auto _ : state) {
        const FullCheckResult r = fullCheck(input);
        benchmark::DoNotOptimize(r.hitClasses);
    }
}
BENCHMARK(BM_Komplettcheck14Rows);

} // namespace
