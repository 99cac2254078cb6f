// The first start's copy of the assets into a new Home: the program's
// seeding (copies synced once) against copying each file with QFile::copy,
// which syncs every file, in one run. Both copy the same assets of data/.
#include "core/home.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

namespace {

const QString kAssets = QStringLiteral(TW_ASSET_DIR);

void BM_SeedHome(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir home;
        state.ResumeTiming();
        tw::seedHome(home.path(), kAssets);
    }
}
BENCHMARK(BM_SeedHome)->Unit(benchmark::kMillisecond);

// The same files, each with QFile::copy.
void BM_SeedHomeFileByFile(benchmark::State& state)
{
    QStringList files;
    {
        // What seedHome copies: whatever it puts into a new Home.
        QTemporaryDir probe;
        tw::seedHome(probe.path(), kAssets);
        QDirIterator it(probe.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << QDir(probe.path()).relativeFilePath(it.next());
    }
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir home;
        state.ResumeTiming();
        for (const QString& rel : files) {
            const QString to = QDir(home.path()).filePath(rel);
            QDir().mkpath(QFileInfo(to).absolutePath());
            QFile::copy(QDir(kAssets).filePath(rel), to);
        }
    }
    state.counters["files"] = static_cast<double>(files.size());
}
BENCHMARK(BM_SeedHomeFileByFile)->Unit(benchmark::kMillisecond);

} // namespace
