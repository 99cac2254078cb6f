#pragma once

#include "core/command_line.h"
#include "core/result.h"
#include "draws/payouts.h"

#include <QSqlDatabase>
#include <QString>

#include <memory>
#include <vector>

namespace tw::draws {

inline const QString kPayoutStoreFileName = QStringLiteral("Quoten.sqlite");

// The stakes and payouts of the official archive, kept beside the draw file
// because its 32-byte record has no room for money: an SQLite database in
// Home, read and written through Qt SQL.
//
//   draw_payouts  (draw_date TEXT PRIMARY KEY "yyyy-mm-dd", stake_cents INTEGER)
//   class_payouts (draw_date, class 1..9, outcome 'winners' | 'jackpot' | 'none',
//                  winners INTEGER, payout_cents INTEGER)
//
// "jackpot" is a class nobody won, its payout the amount carried over; "none"
// a class that paid nothing. Amounts are whole cents. PRAGMA user_version
// says the layout (1).
//
// Each object has a connection of its own, used on the thread that made it.
// Every failure (no driver, a file that is not a database, a database locked
// by another program past the wait) is an error value naming the file: the
// callers report it and go on without payouts.
class PayoutStore
{
public:
    explicit PayoutStore(QString path);
    ~PayoutStore();
    PayoutStore(const PayoutStore&) = delete;
    PayoutStore& operator=(const PayoutStore&) = delete;

    const QString& path() const { return m_path; }

    // Opens the database, creating the file and its tables when create is set;
    // without it a missing file is an empty store (nothing is created).
    Status open(bool create);
    bool isOpen() const;

    // Every draw's payouts in date order.
    Result<PayoutTable> readAll();

    // One transaction: begin, any number of put(), then commit() or
    // rollback(). put() replaces what is stored for the draw's date.
    Status begin();
    Status put(const DrawPayouts& payouts);
    Status commit();
    void rollback();

private:
    struct Connection;
    QSqlDatabase db() const;
    Status openConnection(bool create);
    Error failure(const QString& reason) const;

    QString m_path;
    std::unique_ptr<Connection> m_db;
    bool m_missing = false; // open(false) on a missing file: reads as empty
};

// The read API for other parts of the program: the store's payouts, an empty
// table when the file does not exist.
Result<PayoutTable> readPayoutStore(const QString& path);

// Writes the payouts in one transaction (creating the store when needed).
Status writePayoutStore(const QString& path, const std::vector<DrawPayouts>& payouts);

// The store a command works on: --store when given, else Quoten.sqlite in
// Home, made ready as a first start makes it.
Result<QString> commandPayoutStore(const CommandLine& line, const CommandContext& context);
// Home's store, with the bundled payouts installed when it does not exist yet.
Result<QString> prepareHomePayoutStore(const QString& home, const QString& bundledArchivePath);

// Fills a new store from the bundled archive export when the store does not
// exist yet; returns true when it did. A store that exists is never touched.
Result<bool> installBundledPayouts(const QString& home, const QString& bundledArchivePath);

} // namespace tw::draws
