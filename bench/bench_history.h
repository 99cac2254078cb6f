#pragma once

// What the benchmarks share: the bundled history and the two popcount
// variants, each benchmark of a hot loop registered once per variant so one
// run reports both.
#include "core/popcount.h"
#include "draws/draw_file.h"

#include <benchmark/benchmark.h>

namespace tw::bench {

inline const draws::DrawSnapshot& bundledHistory()
{
    static const draws::DrawSnapshot snapshot = [] {
        auto s = draws::readDrawFile(QStringLiteral(TW_ASSET_DIR "/Zahlen08.dat.bundled"));
        return s.ok() ? *s : draws::DrawSnapshot{};
    }();
    return snapshot;
}

// The first `count` records of the bundled history.
inline draws::DrawSnapshot firstDraws(int count)
{
    draws::DrawSnapshot s;
    const auto& all = bundledHistory().records;
    s.records.assign(all.begin(), all.begin() + std::min<std::size_t>(all.size(), std::size_t(count)));
    return s;
}

// Runs the benchmark body with `variant`; a processor without POPCNT skips
// the hardware one.
inline bool usePopcount(benchmark::State& state, PopcountVariant variant)
{
    if (variant == PopcountVariant::Hardware && !cpuHasPopcount()) {
        state.SkipWithError("no POPCNT on this processor");
        return false;
    }
    setPopcountVariant(variant);
    return true;
}

} // namespace tw::bench

// Registers `fn(state, variant)` as fn/portable and fn/hardware; the rest
// is chained to both (->Unit(...)->Arg(...)).
#define TW_BENCHMARK_BOTH_POPCOUNTS(fn, ...)                                                                 \
    BENCHMARK_CAPTURE(fn, portable, ::tw::PopcountVariant::Portable) __VA_ARGS__;                            \
    BENCHMARK_CAPTURE(fn, hardware, ::tw::PopcountVariant::Hardware) __VA_ARGS__
