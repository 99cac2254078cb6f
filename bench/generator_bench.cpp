// Speed of tip generation over the bundled history: the acceptance test of
// one tip with the masked and with the plain history comparison, and a whole
// default run (12 tips, budget 50,000) with each.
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
    static const tw::draws::DrawSnapshot snapshot = [] {
        auto s = tw::draws::readDrawFile(QStringLiteral(TW_ASSET_DIR "/Zahlen08.dat.bundled"));
        return s.ok() ? *s : tw::draws::DrawSnapshot{};
    }();
    return snapshot;
}

GeneratorParameters defaults()
{
    GeneratorParameters p;
    p.DateTimePicker1 = history().records.back().day();
    p.DateTimePicker2 = tw::kFirstDrawDay;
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

void BM_AcceptTipMasked(benchmark::State& state)
{
    const MaskedPastDraws past(history());
    acceptanceTest(state, past);
}
BENCHMARK(BM_AcceptTipMasked);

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
    sp.start = p.DateTimePicker2;
    sp.end = p.DateTimePicker1;
    sp.messages = tw::defaultMessageTable();
    SnapshotStatistics statistics(h, sp);
    const ReferenceDraws draws = referenceDrawsFor(h, p.DateTimePicker1, {});
    const CandidatePool pool = buildCandidatePool(p, draws, statistics, sp.messages);
    const MaskedPastDraws fast(h);
    const PlainPastDraws plain(h);
    long long attempts = 0;
    for (auto _ : state) {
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

void BM_DefaultRunMasked(benchmark::State& state)
{
    defaultRun(state, true);
}
BENCHMARK(BM_DefaultRunMasked)->Unit(benchmark::kMillisecond);

void BM_DefaultRunPlain(benchmark::State& state)
{
    defaultRun(state, false);
}
BENCHMARK(BM_DefaultRunPlain)->Unit(benchmark::kMillisecond);

// A run in which every tip is rejected late: the whole budget of 50,000
// attempts goes through the history comparisons.
void BM_FullBudgetMasked(benchmark::State& state)
{
    const auto& h = history();
    GeneratorParameters p = defaults();
    p.UpDown2 = 279;
    p.CheckBox22 = true;
    p.UpDown10 = 6; // six primes: almost nothing passes the last rule
    const CandidatePool pool = [] {
        CandidatePool c;
        for (int n = 1; n <= 49; ++n)
            c.entries[n] = static_cast<std::uint8_t>(n);
        c.last = 49;
        return c;
    }();
    const MaskedPastDraws fast(h);
    for (auto _ : state) {
        FixedParameterSource source(p);
        PlainTipRows rows;
        tw::RandomSource random(7u);
        RowPhaseInput input;
        input.pool = &pool;
        input.draws = referenceDrawsFor(h, p.DateTimePicker1, {});
        input.history = &fast;
        input.messages = tw::defaultMessageTable();
        input.random = &random;
        benchmark::DoNotOptimize(runRowPhase(input, source, rows));
    }
}
BENCHMARK(BM_FullBudgetMasked)->Unit(benchmark::kMillisecond);

} // namespace
