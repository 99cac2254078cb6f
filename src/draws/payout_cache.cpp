#include "draws/payout_cache.h"

#include "draws/payout_store.h"

#include <QFileInfo>

namespace tw::draws {

void PayoutCache::setPath(const QString& path)
{
    if (path == m_path)
        return;
    m_path = path;
    m_loaded = false;
}

const PayoutTable& PayoutCache::table()
{
    const QFileInfo info(m_path);
    const QDateTime modified = info.exists() ? info.lastModified() : QDateTime();
    const qint64 size = info.exists() ? info.size() : -1;
    if (m_loaded && modified == m_modified && size == m_size)
        return m_table;
    m_loaded = true;
    m_modified = modified;
    m_size = size;
    m_table = PayoutTable{};
    if (m_path.isEmpty())
        return m_table;
    auto read = readPayoutStore(m_path);
    if (read)
        m_table = std::move(read).value();
    else
        m_error = read.error().message;
    return m_table;
}

QString PayoutCache::takeError()
{
    QString error;
    std::swap(error, m_error);
    return error;
}

} // namespace tw::draws
