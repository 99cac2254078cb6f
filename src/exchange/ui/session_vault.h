#pragma once

#include "exchange/ui/password_vault.h"

#include <QHash>

namespace tw::exchange::ui {

// Keeps passwords in memory only. "available" false makes it stand for a
// desktop without a secret store: then nothing is kept at all, and the
// window holds the password for the running session itself.
class SessionVault : public PasswordVault
{
    Q_OBJECT
public:
    explicit SessionVault(bool available = true, QObject* parent = nullptr)
        : PasswordVault(parent), m_available(available)
    {
    }

    void read(const QString& key, std::function<void(const ReadResult&)> done) override;
    void write(const QString& key, const QString& password,
               std::function<void(bool ok, const QString& error)> done) override;
    void remove(const QString& key) override { m_passwords.remove(key); }

    const QHash<QString, QString>& passwords() const { return m_passwords; }

private:
    bool m_available;
    QHash<QString, QString> m_passwords;
};

} // namespace tw::exchange::ui
