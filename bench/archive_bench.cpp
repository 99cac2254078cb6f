// Speed of the archive import: the official export of 862 draws parsed, and
// parsed and merged into the whole bundled history (draws and payouts, in
// memory), and the whole import with the draw file and the payout store
// written on a temporary folder.
#include "draws/archive_import.h"
#include "draws/archive_merge.h"
#include "draws/draw_file.h"
#include "draws/payout_store.h"

#include "bench_history.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace tw;

const QByteArray& officialExport()
{
    static const QByteArray bytes = [] {
        QFile file(QStringLiteral(TW_ASSET_DIR "/Quoten.csv.bundled"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    return bytes;
}

const std::vector<draws::DrawRecord>& history()
{
    return bench::bundledHistory().records;
}

void BM_ArchiveParse(benchmark::State& state)
{
    for (auto _ : state) {
        auto parsed = draws::parseArchiveExport(officialExport(), QStringLiteral("Quoten.csv"));
        if (!parsed)
            state.SkipWithError("the export does not parse");
        benchmark::DoNotOptimize(parsed);
    }
}
BENCHMARK(BM_ArchiveParse)->Unit(benchmark::kMillisecond);

// Every draw of the export is already in the history: each is compared in
// full, and the payouts all go to an empty store.
void BM_ArchiveParseAndMergeIntoHistory(benchmark::State& state)
{
    const draws::PayoutTable stored;
    for (auto _ : state) {
        auto parsed = draws::parseArchiveExport(officialExport(), QStringLiteral("Quoten.csv"));
        if (!parsed) {
            state.SkipWithError("the export does not parse");
            break;
        }
        auto merged = draws::mergeArchiveDraws(history(), *parsed);
        auto payouts = draws::mergeArchivePayouts(*parsed, stored);
        benchmark::DoNotOptimize(merged);
        benchmark::DoNotOptimize(payouts);
    }
}
BENCHMARK(BM_ArchiveParseAndMergeIntoHistory)->Unit(benchmark::kMillisecond);

// The whole import onto the history cut to 6,000 draws: parse, merge under
// the lock, the draw file rewritten, 861 draws of payouts in one transaction.
void BM_ArchiveImportWithFiles(benchmark::State& state)
{
    const std::vector<draws::DrawRecord> cut(history().begin(),
                                             history().begin() + std::min<size_t>(6000, history().size()));
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        const QString drawFile = QDir(dir.path()).filePath(QStringLiteral("Zahlen08.dat"));
        const QString store = QDir(dir.path()).filePath(QStringLiteral("Quoten.sqlite"));
        (void)draws::writeDrawFile(drawFile, cut);
        state.ResumeTiming();
        auto report = draws::importArchive({drawFile, store, officialExport(), QStringLiteral("Quoten.csv")});
        if (!report || !report->payoutError.isEmpty())
            state.SkipWithError("the import failed");
        benchmark::DoNotOptimize(report);
    }
}
BENCHMARK(BM_ArchiveImportWithFiles)->Unit(benchmark::kMillisecond);

} // namespace
