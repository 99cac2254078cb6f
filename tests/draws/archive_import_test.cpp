#include "core/home.h"
#include "draws/archive_import.h"
#include "draws/draw_file.h"
#include "draws/payout_store.h"
#include "support/faulty_folder.h"
#include "support/test_support.h"
#include "support/write_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace tw;
using namespace tw::draws;

namespace {

QByteArray readBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

using tw::test::writeFile;

QByteArray officialExport()
{
    return readBytes(test::assetDir() + QStringLiteral("/Quoten.csv.bundled"));
}

std::vector<DrawRecord> bundledHistory()
{
    return parseDrawBytes(readBytes(bundledHistoryPath(test::assetDir()))).records;
}

// The records of [from, to] as bytes.
QByteArray bytesBetween(const std::vector<DrawRecord>& records, DayCount from, DayCount to)
{
    std::vector<DrawRecord> range;
    for (const DrawRecord& r : records)
        if (r.day() >= from && r.day() <= to)
            range.push_back(r);
    return serializeDraws(range);
}

struct Imported
{
    test::TempHome home;
    QString drawFile = home.file(QStringLiteral("Zahlen08.dat"));
    QString store = home.file(QStringLiteral("Quoten.sqlite"));

    Result<ArchiveImportReport> import(const QByteArray& bytes) const
    {
        return importArchive({drawFile, store, bytes, QStringLiteral("Quoten.csv")});
    }
};

ArchiveDraw archiveDraw(DayCount day, std::array<std::uint8_t, 6> numbers, std::optional<int> sz = {})
{
    ArchiveDraw d;
    d.day = day;
    d.numbers = numbers;
    d.superzahl = sz;
    d.spiel77 = std::array<std::uint8_t, 7>{1, 2, 3, 4, 5, 6, 7};
    d.super6 = std::array<std::uint8_t, 6>{6, 5, 4, 3, 2, 1};
    return d;
}

DrawRecord stored(DayCount day, std::array<std::uint8_t, 6> numbers, std::uint8_t sz = kUnknownValue)
{
    DrawRecord r;
    r.date = day;
    r.numbers = numbers;
    r.zusatzzahl = kUnknownValue;
    r.superzahl = sz;
    markSpiel77Unknown(r);
    markSuper6Unknown(r);
    return r;
}

} // namespace

// The bundled history cut to 6,000 draws plus the official export gives
// back the bundled draws of 2018-01-03 to 2026-04-04 byte for byte, and the
// draws before the cut stay as they were.
TEST(ArchiveImport, TruncatedHistoryPlusExportIsTheBundledHistory)
{
    const std::vector<DrawRecord> bundled = bundledHistory();
    ASSERT_GT(bundled.size(), 6000u);
    Imported t;
    const std::vector<DrawRecord> cut(bundled.begin(), bundled.begin() + 6000);
    ASSERT_TRUE(writeDrawFile(t.drawFile, cut).ok());

    auto report = t.import(officialExport());
    ASSERT_TRUE(report.ok()) << report.error().message;
    const std::vector<DrawRecord> merged = readDrawFile(t.drawFile)->records;

    const DayCount first = dayCount(2018, 1, 3);
    const DayCount last = dayCount(2026, 4, 4);
    const QByteArray expected = bytesBetween(bundled, first, last);
    ASSERT_EQ(expected.size(), 862 * DrawRecord::kSize);
    EXPECT_EQ(bytesBetween(merged, first, last), expected);
    EXPECT_EQ(serializeDraws(merged).left(6000 * DrawRecord::kSize), serializeDraws(cut));
    EXPECT_EQ(merged.back().day(), last);

    int newDraws = 0;
    for (const DrawRecord& r : bundled)
        newDraws += r.day() > cut.back().day() && r.day() <= last ? 1 : 0;
    EXPECT_EQ(report->added, newDraws);
    EXPECT_EQ(report->completed, 0);
    EXPECT_TRUE(report->disagreements.empty());
    EXPECT_EQ(report->payoutsAdded, 861);
    EXPECT_EQ(report->summary(), QStringLiteral("%1 neu, 0 ergänzt, 0 Abweichungen").arg(newDraws));
    EXPECT_TRUE(report->payoutError.isEmpty());
}

// Importing the same export again changes nothing: the draw file is not
// rewritten, the store gains nothing.
TEST(ArchiveImport, SecondImportChangesNothing)
{
    Imported t;
    ASSERT_TRUE(t.import(officialExport()).ok());
    const QByteArray draws = readBytes(t.drawFile);
    const QDateTime written = QFileInfo(t.drawFile).lastModified();
    const auto payouts = readPayoutStore(t.store);
    ASSERT_TRUE(payouts.ok());
    EXPECT_EQ(payouts->size(), 861);

    auto again = t.import(officialExport());
    ASSERT_TRUE(again.ok());
    EXPECT_EQ(again->summary(), QStringLiteral("0 neu, 0 ergänzt, 0 Abweichungen"));
    EXPECT_EQ(again->payoutsAdded, 0);
    EXPECT_EQ(readBytes(t.drawFile), draws);
    EXPECT_EQ(QFileInfo(t.drawFile).lastModified(), written);
    EXPECT_EQ(readPayoutStore(t.store)->draws(), payouts->draws());
}

// A planted wrong number is the one disagreement reported; the draw is left
// as it was, and so is every other byte of the file.
TEST(ArchiveImport, PlantedWrongNumberIsReportedAndKept)
{
    std::vector<DrawRecord> history = bundledHistory();
    const DayCount day = dayCount(2019, 10, 5);
    auto it =
        std::find_if(history.begin(), history.end(), [day](const DrawRecord& r) { return r.day() == day; });
    ASSERT_NE(it, history.end());
    const auto drawn = it->numbers;
    const auto eight = std::find(it->numbers.begin(), it->numbers.end(), 8);
    ASSERT_NE(eight, it->numbers.end());
    *eight = 9;
    Imported t;
    ASSERT_TRUE(writeDrawFile(t.drawFile, history).ok());
    const QByteArray before = readBytes(t.drawFile);

    auto report = t.import(officialExport());
    ASSERT_TRUE(report.ok()) << report.error().message;
    ASSERT_EQ(report->disagreements.size(), 1u);
    const MergeDisagreement& d = report->disagreements.front();
    EXPECT_EQ(d.day, day);
    EXPECT_EQ(d.field, QStringLiteral("Zahlen"));
    auto text = [](std::array<std::uint8_t, 6> n) {
        QStringList s;
        for (auto x : n)
            s << QString::number(x);
        return s.join(u' ');
    };
    EXPECT_EQ(d.ours, text(it->numbers));
    EXPECT_EQ(d.theirs, text(drawn));
    EXPECT_EQ(disagreementLine(d),
              QStringLiteral("05.10.2019 Zahlen: hier %1, im Archiv %2").arg(d.ours, d.theirs));
    EXPECT_EQ(report->summary(), QStringLiteral("0 neu, 0 ergänzt, 1 Abweichungen"));
    EXPECT_EQ(readBytes(t.drawFile), before);
}

// A draw already in the file gets only what it lacks; known values stay,
// differing ones are listed.
TEST(ArchiveMerge, CompletesOnlyWhatIsUnknown)
{
    const DayCount sa = dayCount(2019, 10, 5);
    const DayCount mi = dayCount(2019, 10, 9);
    const DayCount sa2 = dayCount(2019, 10, 12);
    ArchiveExport archive;
    archive.draws = {archiveDraw(sa, {27, 8, 49, 17, 36, 47}, 5), archiveDraw(mi, {3, 2, 1, 4, 5, 6}, 7),
                     archiveDraw(sa2, {10, 20, 30, 40, 41, 42}, 1)};
    std::vector<DrawRecord> file = {
        stored(sa, {8, 17, 27, 36, 47, 49}),   // ascending: order, Superzahl and digits are filled in
        stored(mi, {1, 3, 2, 4, 5, 6}, 2),     // its own order and another Superzahl: both listed
        stored(sa2, {10, 20, 30, 40, 41, 42}), // era zeros of an older file count as unknown
    };
    file[2].superzahl = 0;
    file[2].spiel77.fill(0);
    file[2].super6 = {9, 9, 9, 9, 9, 9};

    const ArchiveMerge m = mergeArchiveDraws(file, archive);
    ASSERT_EQ(m.records.size(), 3u);
    EXPECT_EQ(m.records[0].numbers, (std::array<std::uint8_t, 6>{27, 8, 49, 17, 36, 47}));
    EXPECT_EQ(m.records[0].superzahl, 5);
    EXPECT_EQ(m.records[0].spiel77, (std::array<std::uint8_t, 7>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(m.records[0].zusatzzahl, kUnknownValue);
    EXPECT_EQ(m.records[1].numbers, file[1].numbers);
    EXPECT_EQ(m.records[1].superzahl, 2);
    EXPECT_EQ(m.records[1].super6, (std::array<std::uint8_t, 6>{6, 5, 4, 3, 2, 1}));
    EXPECT_EQ(m.records[2].superzahl, 0); // a known 0: the Superzahl existed in 2019
    EXPECT_EQ(m.records[2].spiel77, (std::array<std::uint8_t, 7>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(m.records[2].super6, file[2].super6);
    EXPECT_EQ(m.added, 0);
    EXPECT_EQ(m.completed, 3);
    const std::vector<MergeDisagreement> expected = {
        {mi, QStringLiteral("Reihenfolge"), QStringLiteral("1 3 2 4 5 6"), QStringLiteral("3 2 1 4 5 6")},
        {mi, QStringLiteral("Superzahl"), QStringLiteral("2"), QStringLiteral("7")},
        {sa2, QStringLiteral("Superzahl"), QStringLiteral("0"), QStringLiteral("1")},
        {sa2, QStringLiteral("Super 6"), QStringLiteral("999999"), QStringLiteral("654321")},
    };
    EXPECT_EQ(m.disagreements, expected);
}

// New draws go in date order; the two draws of a Wednesday of 1986-2000 keep
// A before B, and the archive's draw of such a date is matched by its
// numbers.
TEST(ArchiveMerge, NewDrawsInDateOrder)
{
    const DayCount wed = dayCount(1996, 3, 6);
    std::vector<DrawRecord> file = {stored(wed - 7, {1, 2, 3, 4, 5, 6}), stored(wed, {7, 8, 9, 10, 11, 12}),
                                    stored(wed, {13, 14, 15, 16, 17, 18}),
                                    stored(wed + 10, {1, 2, 3, 4, 5, 7})};
    ArchiveExport archive;
    archive.draws = {archiveDraw(wed - 11, {1, 2, 3, 4, 5, 8}), archiveDraw(wed - 4, {1, 2, 3, 4, 5, 9}),
                     archiveDraw(wed, {18, 17, 16, 15, 14, 13}), archiveDraw(wed + 3, {1, 2, 3, 4, 5, 10}),
                     archiveDraw(wed + 14, {1, 2, 3, 4, 5, 11})};
    const ArchiveMerge m = mergeArchiveDraws(file, archive);
    std::vector<DayCount> days;
    for (const DrawRecord& r : m.records)
        days.push_back(r.day());
    EXPECT_EQ(days,
              (std::vector<DayCount>{wed - 11, wed - 7, wed - 4, wed, wed, wed + 3, wed + 10, wed + 14}));
    EXPECT_EQ(m.records[3].numbers, file[1].numbers);
    EXPECT_EQ(m.records[4].numbers, (std::array<std::uint8_t, 6>{18, 17, 16, 15, 14, 13}));
    EXPECT_EQ(m.added, 4);
    EXPECT_EQ(m.completed, 1);
    EXPECT_TRUE(m.disagreements.empty());
    // A new draw's missing values carry the unknown mark.
    EXPECT_EQ(m.records[0].superzahl, kUnknownValue);
    EXPECT_EQ(m.records[0].zusatzzahl, kUnknownValue);
}

// Payouts of a date the store holds are kept; a different one is listed.
TEST(ArchiveMerge, StoredPayoutsAreKept)
{
    const DayCount day = dayCount(2019, 10, 5);
    ArchiveExport archive;
    archive.draws = {archiveDraw(day, {1, 2, 3, 4, 5, 6}, 5), archiveDraw(day + 4, {1, 2, 3, 4, 5, 7}, 5)};
    DrawPayouts theirs;
    theirs.day = day;
    theirs.stakeCents = 100;
    theirs.ofClass(9) = {ClassOutcome::Winners, 10, 500};
    archive.draws[0].payouts = theirs;
    DrawPayouts second = theirs;
    second.day = day + 4;
    archive.draws[1].payouts = second;
    DrawPayouts ours = theirs;
    ours.ofClass(9) = {ClassOutcome::Winners, 11, 450};
    ours.ofClass(1) = {ClassOutcome::NoWinner, 0, 123456789};
    const PayoutMerge m = mergeArchivePayouts(archive, PayoutTable({ours}));
    ASSERT_EQ(m.newPayouts.size(), 1u);
    EXPECT_EQ(m.newPayouts.front(), second);
    const std::vector<MergeDisagreement> expected = {
        {day, QStringLiteral("Kl. 1"), QStringLiteral("Jackpot 1.234.567,89 €"), QStringLiteral("--")},
        {day, QStringLiteral("Kl. 9"), QStringLiteral("11 × 4,50 €"), QStringLiteral("10 × 5,00 €")},
    };
    EXPECT_EQ(m.disagreements, expected);
}

// A damaged export changes nothing: neither the draw file nor the store is
// touched.
TEST(ArchiveImport, DamagedExportChangesNothing)
{
    Imported t;
    const std::vector<DrawRecord> history = bundledHistory();
    ASSERT_TRUE(writeDrawFile(t.drawFile, {history.begin(), history.begin() + 6000}).ok());
    const QByteArray before = readBytes(t.drawFile);
    const QByteArray good = officialExport();
    for (const QByteArray& damaged : {good.left(good.size() / 2), good.left(good.size() - 40),
                                      QByteArray(good).replace("22.909.485,00", "22.909.485;00")}) {
        auto report = t.import(damaged);
        ASSERT_FALSE(report.ok());
        EXPECT_EQ(readBytes(t.drawFile), before);
        EXPECT_FALSE(QFileInfo::exists(t.store));
    }
}

// A store that is no database, or one another program holds locked, is
// reported; the draws are merged all the same and the store is left as it is.
TEST(ArchiveImport, UnusableStoreDoesNotBlockTheDraws)
{
    {
        Imported t;
        writeFile(t.store, QByteArray(4096, 'x'));
        auto report = t.import(officialExport());
        ASSERT_TRUE(report.ok()) << report.error().message;
        EXPECT_EQ(report->added, 862);
        EXPECT_TRUE(report->payoutError.contains(QStringLiteral("Quoten.sqlite"))) << report->payoutError;
        EXPECT_EQ(report->statusText(),
                  QStringLiteral("862 neu, 0 ergänzt, 0 Abweichungen; die Quoten wurden nicht gespeichert"));
        EXPECT_EQ(readBytes(t.store), QByteArray(4096, 'x'));
        EXPECT_FALSE(readPayoutStore(t.store).ok());
    }
    {
        Imported t;
        ASSERT_TRUE(writePayoutStore(t.store, {}).ok());
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("locker"));
        other.setDatabaseName(t.store);
        ASSERT_TRUE(other.open());
        QSqlQuery lock(other);
        ASSERT_TRUE(lock.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        auto report = t.import(officialExport());
        ASSERT_TRUE(report.ok()) << report.error().message;
        EXPECT_EQ(report->added, 862);
        EXPECT_FALSE(report->payoutError.isEmpty());
        lock.exec(QStringLiteral("ROLLBACK"));
        lock = QSqlQuery();
        other.close();
        other = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("locker"));
        EXPECT_TRUE(readPayoutStore(t.store)->empty());
    }
}

// When the draw file cannot be written, the payouts of the same import are
// not committed either, and the old draw file stays.
TEST(ArchiveImport, FailedDrawWriteStoresNoPayouts)
{
    test::FaultyFolder folder;
    if (!folder.ok())
        GTEST_SKIP() << folder.reason().toStdString();
    test::TempHome home;
    const QString drawFile = folder.file(QStringLiteral("Zahlen08.dat"));
    const QString store = home.file(QStringLiteral("Quoten.sqlite"));
    const std::vector<DrawRecord> history = bundledHistory();
    ASSERT_TRUE(writeDrawFile(drawFile, {history.begin(), history.begin() + 20}).ok());
    const QByteArray before = readBytes(drawFile);
    folder.apply(test::Fault::DiskFull);
    auto report = importArchive({drawFile, store, officialExport(), QStringLiteral("Quoten.csv")});
    ASSERT_FALSE(report.ok());
    EXPECT_EQ(readBytes(drawFile), before);
    EXPECT_TRUE(readPayoutStore(store)->empty());
    EXPECT_EQ(folder.entries(), QStringList{QStringLiteral("Zahlen08.dat")});
}
