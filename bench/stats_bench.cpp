// One pass of each statistic over the bundled history. The frequency course
// redraws a chart every 150 ms, so a pass must stay far below that.
#include "core/messages.h"
#include "draws/draw_file.h"
#include "stats/digit_stats.h"
#include "stats/frequency_course.h"
#include "stats/number_stats.h"
#include "stats/property_stats.h"
#include "stats/run_stats.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

using namespace tw;
using namespace tw::stats;

namespace {

const draws::DrawSnapshot& history()
{
    static const draws::DrawSnapshot snapshot = [] {
        auto r = draws::readDrawFile(QStringLiteral(TW_ASSET_DIR "/Zahlen08.dat.bundled"));
        if (!r)
            std::abort();
        return r.value();
    }();
    return snapshot;
}

StatsParams fullWindow()
{
    StatsParams p;
    p.start = history().records.front().day();
    p.end = history().records.back().day();
    p.messages = defaultMessageTable();
    p.digitMode = DigitMode::HowOften;
    p.digitPosition = 7;
    return p;
}

template <class F> void run(benchmark::State& state, F statistic)
{
    const StatsParams p = fullWindow();
    for (auto _ : state)
        benchmark::DoNotOptimize(statistic(history(), p));
    state.counters["draws"] = history().size();
}

void NumberDistribution(benchmark::State& s)
{
    run(s, numberDistribution);
}
void OverdueNumbers(benchmark::State& s)
{
    run(s, overdueNumbers);
}
void CrossSums(benchmark::State& s)
{
    run(s, crossSumDistribution);
}
void SuperzahlFrequency(benchmark::State& s)
{
    run(s, superzahlFrequency);
}
void SuperzahlOverdue(benchmark::State& s)
{
    run(s, superzahlOverdue);
}
void PairsWith(benchmark::State& s)
{
    run(s, pairsWith);
}
void PairRuns(benchmark::State& s)
{
    run(s, pairRuns);
}
void QuadrupleRuns(benchmark::State& s)
{
    run(s, quadrupleRuns);
}
void Super6Digits(benchmark::State& s)
{
    run(s, super6Digits);
}
void Spiel77Digits(benchmark::State& s)
{
    run(s, spiel77Digits);
}
void PrimesPerDraw(benchmark::State& s)
{
    run(s, [](const draws::DrawSnapshot& h, const StatsParams& p) {
        return propertyChart(NumberProperty::Prime, h, p);
    });
}

// One tick of the frequency course: advance the end and redraw the distribution.
void FrequencyCourseTick(benchmark::State& state)
{
    StatsParams p = fullWindow();
    FrequencyCourse course;
    p.end = course.start(kNumberDistributionChart, p.start, history().records.back().day());
    for (auto _ : state) {
        auto step = course.tick(p.end);
        if (step.finished) {
            p.end = course.start(kNumberDistributionChart, p.start, history().records.back().day());
            continue;
        }
        p.end = step.end;
        benchmark::DoNotOptimize(chartForId(course.chartId(), history(), p));
    }
}

} // namespace

BENCHMARK(NumberDistribution)->Unit(benchmark::kMicrosecond);
BENCHMARK(OverdueNumbers)->Unit(benchmark::kMicrosecond);
BENCHMARK(CrossSums)->Unit(benchmark::kMicrosecond);
BENCHMARK(SuperzahlFrequency)->Unit(benchmark::kMicrosecond);
BENCHMARK(SuperzahlOverdue)->Unit(benchmark::kMicrosecond);
BENCHMARK(PairsWith)->Unit(benchmark::kMicrosecond);
BENCHMARK(PairRuns)->Unit(benchmark::kMicrosecond);
BENCHMARK(QuadrupleRuns)->Unit(benchmark::kMicrosecond);
BENCHMARK(Super6Digits)->Unit(benchmark::kMicrosecond);
BENCHMARK(Spiel77Digits)->Unit(benchmark::kMicrosecond);
BENCHMARK(PrimesPerDraw)->Unit(benchmark::kMicrosecond);
BENCHMARK(FrequencyCourseTick)->Unit(benchmark::kMicrosecond);
