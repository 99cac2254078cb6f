#pragma once

#include "draws/payouts.h"

#include <QDateTime>
#include <QString>

namespace tw::draws {

// The payout store read once and kept while its file stays the same: the
// tip check runs after every change of the grid and asks for the payouts
// of one draw each time. A store that cannot be read gives no payouts; its
// error is handed out once per change of the file, so the window reports
// it once instead of on every check.
class PayoutCache
{
public:
    explicit PayoutCache(QString path = {}) : m_path(std::move(path)) {}

    void setPath(const QString& path);
    const QString& path() const { return m_path; }

    // The payouts as the file holds them now (re-read when it changed).
    const PayoutTable& table();
    // The payouts of one draw, or nullptr.
    const DrawPayouts* find(DayCount day) { return table().find(day); }
    // The error of the last read that failed and was not taken yet.
    QString takeError();

private:
    QString m_path;
    PayoutTable m_table;
    bool m_loaded = false;
    QDateTime m_modified;
    qint64 m_size = -1;
    QString m_error;
};

} // namespace tw::draws
