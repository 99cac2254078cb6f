#include "exchange/ui/session_vault.h"

#include "core/program_texts.h"

namespace tw::exchange::ui {

void SessionVault::read(const QString& key, std::function<void(const ReadResult&)> done)
{
    ReadResult r;
    r.available = m_available;
    if (!m_available)
        r.error = uiText("mail.no_keyring_short");
    else if (m_passwords.contains(key))
        r.password = m_passwords.value(key);
    done(r);
}

void SessionVault::write(const QString& key, const QString& password,
                         std::function<void(bool ok, const QString& error)> done)
{
    if (!m_available) {
        done(false, uiText("mail.no_keyring_short"));
        return;
    }
    m_passwords.insert(key, password);
    done(true, {});
}

} // namespace tw::exchange::ui
