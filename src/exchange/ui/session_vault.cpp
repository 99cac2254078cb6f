#include "exchange/ui/session_vault.h"

namespace tw::exchange::ui {

void SessionVault::read(const QString& key, std::function<void(const ReadResult&)> done)
{
    ReadResult r;
    r.available = m_available;
    if (!m_available)
        r.error = QStringLiteral("kein Schlüsselbund verfügbar");
    else if (m_passwords.contains(key))
        r.password = m_passwords.value(key);
    done(r);
}

void SessionVault::write(const QString& key, const QString& password,
                         std::function<void(bool ok, const QString& error)> done)
{
    if (!m_available) {
        done(false, QStringLiteral("kein Schlüsselbund verfügbar"));
        return;
    }
    m_passwords.insert(key, password);
    done(true, {});
}

} // namespace tw::exchange::ui
