#include "draws/draw_file.h"

#include <QDir>

#include <benchmark/benchmark.h>

// Every operation reads the whole draw file into a snapshot; this is its cost.
static void BM_ReadBundledHistory(benchmark::State& state)
{
    const QString path = QDir(QStringLiteral(TW_ASSET_DIR)).filePath(QStringLiteral("Zahlen08.dat.bundled"));
    for (auto _ : state) {
        auto snapshot = tw::draws::readDrawFile(path);
        benchmark::DoNotOptimize(snapshot);
    }
}
BENCHMARK(BM_ReadBundledHistory);
