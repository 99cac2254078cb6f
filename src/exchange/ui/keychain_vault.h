#pragma once

#include "exchange/ui/password_vault.h"

namespace tw::exchange::ui {

// The desktop's secret store (Secret Service, KWallet) through QtKeychain.
// No insecure fallback: without a store the read reports "not available".
class KeychainVault : public PasswordVault
{
    Q_OBJECT
public:
    explicit KeychainVault(QObject* parent = nullptr) : PasswordVault(parent) {}

    void read(const QString& key, std::function<void(const ReadResult&)> done) override;
    void write(const QString& key, const QString& password,
               std::function<void(bool ok, const QString& error)> done) override;
    void remove(const QString& key) override;

    static inline const QString kService = QStringLiteral("Tippwerk Mail");
};

} // namespace tw::exchange::ui
