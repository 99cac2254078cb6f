#include "draws/payout_store.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace tw;
using namespace tw::draws;

namespace {

DrawPayouts payoutsOf(DayCount day, std::int64_t stake)
{
    DrawPayouts p;
    p.day = day;
    p.stakeCents = stake;
    p.ofClass(1) = {ClassOutcome::NoWinner, 0, 680381890};
    p.ofClass(2) = {ClassOutcome::NotPaid, 0, 0};
    for (int k = 3; k <= 9; ++k)
        p.ofClass(k) = {ClassOutcome::Winners, 1000 * k, 100000 / k};
    return p;
}

void runSql(const QString& path, const QString& statement)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(statement)) << statement.toStdString();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("raw"));
}

} // namespace

// What is written comes back, in date order, with all three outcomes; a put
// of a stored date replaces it.
TEST(PayoutStore, WritesAndReadsBack)
{
    test::TempHome home;
    const QString path = home.file(kPayoutStoreFileName);
    const DrawPayouts late = payoutsOf(dayCount(2026, 4, 1), 2266171560);
    const DrawPayouts early = payoutsOf(dayCount(2018, 1, 3), 2290948500);
    ASSERT_TRUE(writePayoutStore(path, {late, early}).ok());
    auto table = readPayoutStore(path);
    ASSERT_TRUE(table.ok()) << table.error().message;
    EXPECT_EQ(table->draws(), (std::vector<DrawPayouts>{early, late}));
    ASSERT_NE(table->find(late.day), nullptr);
    EXPECT_EQ(*table->find(late.day), late);
    EXPECT_EQ(table->find(late.day + 1), nullptr);

    DrawPayouts changed = early;
    changed.ofClass(9) = {ClassOutcome::Winners, 7, 600};
    ASSERT_TRUE(writePayoutStore(path, {changed}).ok());
    EXPECT_EQ(readPayoutStore(path)->draws(), (std::vector<DrawPayouts>{changed, late}));
}

// A transaction that is rolled back leaves nothing; a missing store reads
// as empty and is not created by reading.
TEST(PayoutStore, RollbackAndMissingStore)
{
    test::TempHome home;
    const QString path = home.file(kPayoutStoreFileName);
    auto missing = readPayoutStore(path);
    ASSERT_TRUE(missing.ok());
    EXPECT_TRUE(missing->empty());
    EXPECT_FALSE(QFileInfo::exists(path));
    {
        PayoutStore store(path);
        ASSERT_TRUE(store.open(true).ok());
        ASSERT_TRUE(store.begin().ok());
        ASSERT_TRUE(store.put(payoutsOf(dayCount(2019, 10, 5), 100)).ok());
        store.rollback();
    }
    EXPECT_TRUE(readPayoutStore(path)->empty());
}

// A file that is no database, a store of a newer layout and a damaged row
// are errors that name the file; nothing is changed by reading them.
TEST(PayoutStore, UnusableStoresAreReported)
{
    test::TempHome home;
    const QString garbage = home.file(QStringLiteral("garbage.sqlite"));
    {
        QFile f(garbage);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(2048, 'x'));
    }
    const QString newer = home.file(QStringLiteral("newer.sqlite"));
    ASSERT_TRUE(writePayoutStore(newer, {}).ok());
    runSql(newer, QStringLiteral("PRAGMA user_version = 2"));
    const QString damaged = home.file(QStringLiteral("damaged.sqlite"));
    ASSERT_TRUE(writePayoutStore(damaged, {payoutsOf(dayCount(2019, 10, 5), 100)}).ok());
    runSql(damaged, QStringLiteral("UPDATE draw_payouts SET draw_date = '5.10.2019'"));

    for (const QString& path : {garbage, newer, damaged}) {
        SCOPED_TRACE(path.toStdString());
        auto table = readPayoutStore(path);
        ASSERT_FALSE(table.ok());
        EXPECT_TRUE(
            table.error().message.startsWith(QStringLiteral("Die Quoten-Datenbank „%1“ ist nicht nutzbar")
                                                 .arg(QDir::toNativeSeparators(path))))
            << table.error().message;
    }
    EXPECT_FALSE(writePayoutStore(garbage, {payoutsOf(dayCount(2020, 1, 1), 1)}).ok());
    EXPECT_FALSE(writePayoutStore(newer, {payoutsOf(dayCount(2020, 1, 1), 1)}).ok());
    QFile f(garbage);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray(2048, 'x'));
    EXPECT_TRUE(readPayoutStore(newer).error().message.contains(QStringLiteral("Format 2")));
}

// A first start gets the payouts of the bundled export; a store that exists
// is never touched, and a broken bundle leaves no half-made store.
TEST(PayoutStore, BundledPayoutsOnAFirstStart)
{
    test::TempHome home;
    const QString bundled = test::assetDir() + QStringLiteral("/Quoten.csv.bundled");
    auto installed = installBundledPayouts(home.path(), bundled);
    ASSERT_TRUE(installed.ok()) << installed.error().message;
    EXPECT_TRUE(*installed);
    auto table = readPayoutStore(home.file(kPayoutStoreFileName));
    ASSERT_TRUE(table.ok());
    EXPECT_EQ(table->size(), 861);
    EXPECT_EQ(table->draws().front().day, dayCount(2018, 1, 3));
    EXPECT_EQ(table->draws().back().day, dayCount(2026, 4, 1));

    const QDateTime before = QFileInfo(home.file(kPayoutStoreFileName)).lastModified();
    EXPECT_FALSE(*installBundledPayouts(home.path(), bundled));
    EXPECT_EQ(QFileInfo(home.file(kPayoutStoreFileName)).lastModified(), before);

    test::TempHome other;
    const QString broken = other.file(QStringLiteral("Quoten.csv.bundled"));
    QFile::copy(bundled, broken);
    QFile::resize(broken, QFileInfo(bundled).size() / 2);
    EXPECT_FALSE(installBundledPayouts(other.path(), broken).ok());
    EXPECT_EQ(QDir(other.path()).entryList(QDir::Files), QStringList{QStringLiteral("Quoten.csv.bundled")});
}
