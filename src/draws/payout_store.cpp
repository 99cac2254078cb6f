#include "draws/payout_store.h"

#include "core/program_texts.h"
#include "draws/archive_export.h"

#include <QAtomicInteger>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <optional>

namespace tw::draws {

namespace {

constexpr int kLayoutVersion = 1;

const char* const kSchema[] = {
    "CREATE TABLE IF NOT EXISTS draw_payouts ("
    " draw_date TEXT PRIMARY KEY NOT NULL,"
    " stake_cents INTEGER NOT NULL CHECK (stake_cents >= 0))",
    "CREATE TABLE IF NOT EXISTS class_payouts ("
    " draw_date TEXT NOT NULL REFERENCES draw_payouts(draw_date),"
    " class INTEGER NOT NULL CHECK (class BETWEEN 1 AND 9),"
    " outcome TEXT NOT NULL CHECK (outcome IN ('winners', 'jackpot', 'none')),"
    " winners INTEGER NOT NULL CHECK (winners >= 0),"
    " payout_cents INTEGER NOT NULL CHECK (payout_cents >= 0),"
    " PRIMARY KEY (draw_date, class))",
};

QString outcomeName(ClassOutcome outcome)
{
    switch (outcome) {
    case ClassOutcome::Winners:
        return QStringLiteral("winners");
    case ClassOutcome::NoWinner:
        return QStringLiteral("jackpot");
    case ClassOutcome::NotPaid:
        break;
    }
    return QStringLiteral("none");
}

std::optional<ClassOutcome> outcomeOf(const QString& name)
{
    if (name == QLatin1String("winners"))
        return ClassOutcome::Winners;
    if (name == QLatin1String("jackpot"))
        return ClassOutcome::NoWinner;
    if (name == QLatin1String("none"))
        return ClassOutcome::NotPaid;
    return std::nullopt;
}

QString isoDate(DayCount day)
{
    return toQDate(day).toString(Qt::ISODate);
}

QString nextConnectionName()
{
    static QAtomicInteger<quint64> counter;
    return QStringLiteral("tippwerk-payouts-%1").arg(counter.fetchAndAddRelaxed(1));
}

} // namespace

struct PayoutStore::Connection
{
    QString name = nextConnectionName();
    std::optional<QSqlQuery> putDraw;
    std::optional<QSqlQuery> clearClasses;
    std::optional<QSqlQuery> putClass;

    QSqlDatabase db() const { return QSqlDatabase::database(name, false); }

    ~Connection()
    {
        putDraw.reset();
        clearClasses.reset();
        putClass.reset();
        {
            QSqlDatabase d = db();
            d.close();
        }
        QSqlDatabase::removeDatabase(name);
    }
};

PayoutStore::PayoutStore(QString path) : m_path(std::move(path)) {}

PayoutStore::~PayoutStore()
{
    if (m_db && db().isOpen())
        rollback();
}

QSqlDatabase PayoutStore::db() const
{
    return m_db ? m_db->db() : QSqlDatabase();
}

Error PayoutStore::failure(const QString& reason) const
{
    return Error{uiText("payouts.store_unusable").arg(QDir::toNativeSeparators(m_path), reason)};
}

bool PayoutStore::isOpen() const
{
    return m_missing || (m_db && db().isOpen());
}

Status PayoutStore::open(bool create)
{
    m_db.reset();
    m_missing = false;
    if (!create && !QFileInfo::exists(m_path)) {
        m_missing = true;
        return {};
    }
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")))
        return failure(uiText("payouts.no_driver"));
    m_db = std::make_unique<Connection>();
    // The connection goes again only once no handle of it is left here.
    Status opened = openConnection(create);
    if (!opened || m_missing)
        m_db.reset();
    return opened;
}

Status PayoutStore::openConnection(bool create)
{
    QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_db->name);
    d.setDatabaseName(m_path);
    // Another program writing the store: wait a moment, then report it.
    d.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000"));
    if (!d.open())
        return failure(d.lastError().text());
    // The first statement reads the file: one that is no database fails here.
    int layout = 0;
    {
        QSqlQuery version(d);
        if (!version.exec(QStringLiteral("PRAGMA user_version")) || !version.next())
            return failure(version.lastError().text());
        layout = version.value(0).toInt();
    }
    if (layout > kLayoutVersion)
        return failure(uiText("payouts.newer_layout").arg(layout));
    if (layout == 0) {
        if (!create) {
            // A database without our tables holds no payouts yet.
            m_missing = true;
            return {};
        }
        QSqlQuery q(d);
        for (const char* statement : kSchema)
            if (!q.exec(QString::fromLatin1(statement)))
                return failure(q.lastError().text());
        if (!q.exec(QStringLiteral("PRAGMA user_version = %1").arg(kLayoutVersion)))
            return failure(q.lastError().text());
    }
    return {};
}

Result<PayoutTable> PayoutStore::readAll()
{
    if (m_missing)
        return PayoutTable{};
    if (!m_db)
        return failure(uiText("payouts.not_open"));
    QSqlQuery q(db());
    q.setForwardOnly(true);
    if (!q.exec(
            QStringLiteral("SELECT d.draw_date, d.stake_cents, c.class, c.outcome, c.winners, c.payout_cents "
                           "FROM draw_payouts d LEFT JOIN class_payouts c ON c.draw_date = d.draw_date "
                           "ORDER BY d.draw_date, c.class")))
        return failure(q.lastError().text());
    std::vector<DrawPayouts> draws;
    QString lastDate;
    while (q.next()) {
        const QString date = q.value(0).toString();
        if (draws.empty() || date != lastDate) {
            const QDate parsed = QDate::fromString(date, Qt::ISODate);
            if (!parsed.isValid())
                return failure(uiText("payouts.bad_row").arg(date));
            DrawPayouts p;
            p.day = dayCount(parsed);
            p.stakeCents = q.value(1).toLongLong();
            draws.push_back(p);
            lastDate = date;
        }
        if (q.value(2).isNull())
            continue; // a draw without class rows: every class paid nothing
        const int k = q.value(2).toInt();
        const auto outcome = outcomeOf(q.value(3).toString());
        if (k < 1 || k > kPrizeClasses || !outcome)
            return failure(uiText("payouts.bad_row").arg(date));
        ClassPayout& c = draws.back().ofClass(k);
        c.outcome = *outcome;
        c.winners = q.value(4).toLongLong();
        c.payoutCents = q.value(5).toLongLong();
    }
    if (q.lastError().isValid())
        return failure(q.lastError().text());
    return PayoutTable(std::move(draws));
}

Status PayoutStore::begin()
{
    if (!m_db)
        return failure(uiText("payouts.not_open"));
    QSqlDatabase d = db();
    if (!d.transaction())
        return failure(d.lastError().text());
    return {};
}

Status PayoutStore::put(const DrawPayouts& payouts)
{
    if (!m_db)
        return failure(uiText("payouts.not_open"));
    Connection& c = *m_db;
    if (!c.putDraw) {
        c.putDraw.emplace(db());
        c.putDraw->prepare(
            QStringLiteral("INSERT INTO draw_payouts (draw_date, stake_cents) VALUES (?, ?) "
                           "ON CONFLICT (draw_date) DO UPDATE SET stake_cents = excluded.stake_cents"));
        c.clearClasses.emplace(db());
        c.clearClasses->prepare(QStringLiteral("DELETE FROM class_payouts WHERE draw_date = ?"));
        // The nine classes of a draw in one statement: an import puts
        // hundreds of draws in one transaction.
        QString insert = QStringLiteral("INSERT INTO class_payouts (draw_date, class, outcome, winners, "
                                        "payout_cents) VALUES ");
        for (int k = 1; k <= kPrizeClasses; ++k)
            insert += k == 1 ? QStringLiteral("(?, ?, ?, ?, ?)") : QStringLiteral(", (?, ?, ?, ?, ?)");
        c.putClass.emplace(db());
        c.putClass->prepare(insert);
    }
    const QString date = isoDate(payouts.day);
    c.putDraw->bindValue(0, date);
    c.putDraw->bindValue(1, static_cast<qlonglong>(payouts.stakeCents));
    if (!c.putDraw->exec())
        return failure(c.putDraw->lastError().text());
    c.clearClasses->bindValue(0, date);
    if (!c.clearClasses->exec())
        return failure(c.clearClasses->lastError().text());
    for (int k = 1; k <= kPrizeClasses; ++k) {
        const ClassPayout& p = payouts.ofClass(k);
        const int at = (k - 1) * 5;
        c.putClass->bindValue(at, date);
        c.putClass->bindValue(at + 1, k);
        c.putClass->bindValue(at + 2, outcomeName(p.outcome));
        c.putClass->bindValue(at + 3, static_cast<qlonglong>(p.winners));
        c.putClass->bindValue(at + 4, static_cast<qlonglong>(p.payoutCents));
    }
    if (!c.putClass->exec())
        return failure(c.putClass->lastError().text());
    return {};
}

Status PayoutStore::commit()
{
    if (!m_db)
        return failure(uiText("payouts.not_open"));
    QSqlDatabase d = db();
    if (!d.commit()) {
        const QString why = d.lastError().text();
        d.rollback();
        return failure(why);
    }
    return {};
}

void PayoutStore::rollback()
{
    if (m_db)
        db().rollback();
}

Result<PayoutTable> readPayoutStore(const QString& path)
{
    PayoutStore store(path);
    if (Status opened = store.open(false); !opened)
        return opened.error();
    return store.readAll();
}

Status writePayoutStore(const QString& path, const std::vector<DrawPayouts>& payouts)
{
    PayoutStore store(path);
    if (Status st = store.open(true); !st)
        return st;
    if (Status st = store.begin(); !st)
        return st;
    for (const DrawPayouts& p : payouts)
        if (Status st = store.put(p); !st) {
            store.rollback();
            return st;
        }
    return store.commit();
}

Result<QString> commandPayoutStore(const CommandLine& line, const CommandContext& context)
{
    if (line.isSet(QStringLiteral("store")))
        return line.value(QStringLiteral("store"));
    if (context.homePayoutStore)
        return context.homePayoutStore();
    return QDir(context.home).filePath(kPayoutStoreFileName);
}

Result<QString> prepareHomePayoutStore(const QString& home, const QString& bundledArchivePath)
{
    if (!bundledArchivePath.isEmpty())
        if (auto installed = installBundledPayouts(home, bundledArchivePath); !installed)
            return installed.error();
    return QDir(home).filePath(kPayoutStoreFileName);
}

Result<bool> installBundledPayouts(const QString& home, const QString& bundledArchivePath)
{
    const QString path = QDir(home).filePath(kPayoutStoreFileName);
    if (QFileInfo::exists(path) || !QFileInfo::exists(bundledArchivePath))
        return false;
    QFile file(bundledArchivePath);
    if (!file.open(QIODevice::ReadOnly))
        return Error{uiText("archive.unreadable")
                         .arg(QDir::toNativeSeparators(bundledArchivePath), file.errorString())};
    auto archive = parseArchiveExport(file.readAll(), QDir::toNativeSeparators(bundledArchivePath));
    if (!archive)
        return archive.error();
    const std::vector<DrawPayouts> payouts = payoutsOf(*archive);
    // Written under another name and renamed, so an interrupted first start
    // leaves no half-filled store that would count as installed.
    const QString partial = path + QStringLiteral(".part");
    QFile::remove(partial);
    if (Status st = writePayoutStore(partial, payouts); !st) {
        QFile::remove(partial);
        return st.error();
    }
    if (!QFile::rename(partial, path)) {
        QFile::remove(partial);
        return Error{uiText("payouts.install_failed").arg(QDir::toNativeSeparators(path))};
    }
    return true;
}

} // namespace tw::draws
