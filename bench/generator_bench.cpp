// Speed of tip generation over the bundled history: the acceptance test of
// one tip with the masked (scanned, and through the quadruple index) and with
// the plain history comparison, a whole default run (12 tips, budget 50,000)
// with each, and a run that uses up its whole budget (scanned, and as a run
// of the program prepares it); the scans with both popcount variants.
#include "bench_history.h"
#include "core/messages.h"
#include "core/random.h"
#include "draws/draw_file.h"
#include "stats/stats_params.h"
#include "tips/acceptance_test.h"
#include "tips/masked_past_draws.h"
#include "tips/snapshot_statistics.h"
#include "tips/tip_generation.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

using namespace tw::tips;

const tw::draws::DrawSnapshot& history()
{
    return tw::bench::bundledHistory();
}

GeneratorParameters defaults()
{
    GeneratorParameters p;
    p.statisticsEnd = history().records.back().day();
    p.statisticsStart = tw::kFirstDrawDay;
    return p;
}

std::vector<Tip> randomTips(int n)
{
    tw::RandomSource r(42u);
    std::vector<Tip> tips;
    while (static_cast<int>(tips.size()) < n) {
        Tip t{};
        int filled = 0;
        while (filled < 6) {
            const auto v = static_cast<std::uint8_t>(1 + r.below(49));
            if (std::find(t.begin(), t.begin() + filled, v) == t.begin() + filled)
                t[filled++] = v;
        }
        std::sort(t.begin(), t.end());
        tips.push_back(t);
    }
    return tips;
}

template <class History> void acceptanceTest(benchmark::State& state, const History& past)
{
    const auto tips = randomTips(1024);
    const GeneratorParameters p = defaults();
    const RunStore store{};
    const ReferenceDraws draws{};
    const AcceptanceContext context{store, 0, draws, past};
    std::size_t i = 0;
    for (auto _ : state) {
        const Tip& t = tips[i++ & 1023];
        int sum = 0;
        for (auto v : t)
            sum += v;
        benchmark::DoNotOptimize(acceptTip(t, sum, p, context));
    }
}

void BM_AcceptTipMasked(benchmark::State& state, tw::PopcountVariant variant)
{
    if (!tw::bench::usePopcount(state, variant))
        return;
    const MaskedPastDraws past(history(), MaskedPastDraws::QuadrupleLookup::Never);
    acceptanceTest(state, past);
}
TW_BENCHMARK_BOTH_POPCOUNTS(BM_AcceptTipMasked);

void BM_AcceptTipIndexed(benchmark::State& state)
{
    const MaskedPastDraws past(history(), MaskedPastDraws::QuadrupleLookup::Always);
    acceptanceTest(state, past);
}
BENCHMARK(BM_AcceptTipIndexed);

void BM_AcceptTipPlain(benchmark::State& state)
{
    const PlainPastDraws past(history());
    acceptanceTest(state, past);
}
BENCHMARK(BM_AcceptTipPlain);

// The whole run: pool from the real statistics, then the rows.
void defaultRun(benchmark::State& state, bool masked)
{
    const auto& h = history();
    const GeneratorParameters p = defaults();
    tw::stats::StatsParams sp;
    sp.start = p.statisticsStart;
    sp.end = p.statisticsEnd;
    sp.messages = tw::defaultMessageTable();
    SnapshotStatistics statistics(h, sp);
    const ReferenceDraws draws = referenceDrawsFor(h, p.statisticsEnd, {});
    const CandidatePool pool = buildCandidatePool(p, draws, statistics, sp.messages);
    const PlainPastDraws plain(h);
    long long attempts = 0;
    for (auto _ : state) {
        // Every run of the program prepares the history anew (outside the
        // time measured: the run's own work is compared).
        state.PauseTiming();
        const MaskedPastDraws fast(h);
        state.ResumeTiming();
        FixedParameterSource source(p);
        PlainTipRows rows;
        tw::RandomSource random(20240601u);
        RowPhaseInput input;
        input.pool = &pool;
        input.draws = draws;
        input.history = masked ? static_cast<const PastDraws*>(&fast) : &plain;
        input.messages = sp.messages;
        input.random = &random;
        const auto result = runRowPhase(input, source, rows);
        attempts += result.attempts;
        benchmark::DoNotOptimize(rows);
    }
    state.counters["attempts"] = benchmark::Counter(static_cast<double>(attempts) / state.iterations());
}

void BM_DefaultRunMasked(benchmark::State& state, tw::PopcountVariant variant)
{
    if (tw::bench::usePopcount(state, variant))
        defaultRun(state, true);
}
TW_BENCHMARK_BOTH_POPCOUNTS(BM_DefaultRunMasked, ->Unit(benchmark::kMillisecond));

void BM_DefaultRunPlain(benchmark::State& state)
{
    defaultRun(state, false);
}
BENCHMARK(BM_DefaultRunPlain)->Unit(benchmark::kMillisecond);

// A run in which every tip is rejected late: the whole budget of 50,000
// attempts goes through the history comparisons, over a history prepared
// for the run as the program does.
void fullBudget(benchmark::State& state, MaskedPastDraws::QuadrupleLookup lookup)
{
    const auto& h = history();
    GeneratorParameters p = defaults();
    p.crossSumMax = 279;
    p.requirePrimes = true;
    p.minPrimes = 6; // six primes: almost nothing passes the last rule
    const CandidatePool pool = [] {
        CandidatePool c;
        for (int n = 1; n <= 49; ++n)
            c.entries[n] = static_cast<std::uint8_t>(n);
        c.last = 49;
        return c;
    }();
    int attempts = 0;
    for (auto _ : state) {
        const MaskedPastDraws fast(h, lookup);
        FixedParameterSource source(p);
        PlainTipRows rows;
        tw::RandomSource random(7u);
        RowPhaseInput input;
        input.pool = &pool;
        input.draws = referenceDrawsFor(h, p.statisticsEnd, {});
        input.history = &fast;
        input.messages = tw::defaultMessageTable();
        input.random = &random;
        const auto result = runRowPhase(input, source, rows);
        attempts = result.attempts;
        benchmark::DoNotOptimize(rows);
    }
    state.counters["attempts"] = attempts;
}

// Every comparison a scan of the history.
void BM_FullBudgetScanned(benchmark::State& state, tw::PopcountVariant variant)
{
    if (tw::bench::usePopcount(state, variant))
        fullBudget(state, MaskedPastDraws::QuadrupleLookup::Never);
}
TW_BENCHMARK_BOTH_POPCOUNTS(BM_FullBudgetScanned, ->Unit(benchmark::kMillisecond));

// As a run of the program: the quadruple index once the run has asked enough.
void BM_FullBudgetMasked(benchmark::State& state, tw::PopcountVariant variant)
{
    if (tw::bench::usePopcount(state, variant))
        fullBudget(state, MaskedPastDraws::QuadrupleLookup::WhenWorthIt);
}
TW_BENCHMARK_BOTH_POPCOUNTS(BM_FullBudgetMasked, ->Unit(benchmark::kMillisecond));

} // namespace
