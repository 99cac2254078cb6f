#pragma once

#include "exchange/ui/password_vault.h"

namespace tw::exchange::ui {

// The desktop's secret store (Secret Service, KWallet) through QtKeychain.
// No insecure fallback: without a store the read reports "not available".
//
// A request cannot be called back: the store answers through a callback
// that holds the request, so a request must live until it has answered.
// The vault owns its requests and therefore outlives them: it has no
// parent, and its user ends it with retire(), never with delete. A retired
// vault passes no answer on, so none reaches a window that is gone, and it
// deletes itself once the store has answered the last request (at once when
// none is pending). One still pending when the application ends goes with
// the application object, when no answer can arrive any more.
class KeychainVault : public PasswordVault
{
    Q_OBJECT
public:
    KeychainVault();

    void read(const QString& key, std::function<void(const ReadResult&)> done) override;
    void write(const QString& key, const QString& password,
               std::function<void(bool ok, const QString& error)> done) override;
    void remove(const QString& key) override;

    // Ends the vault's use (see above); the vault must not be used afterwards.
    void retire();
    int pendingRequests() const { return m_pending; }

    static inline const QString kService = QStringLiteral("Tippwerk Mail");

private:
    ~KeychainVault() override;
    template <class Job> Job* startRequest(const QString& key);
    void requestEnded();

    int m_pending = 0;
    bool m_retired = false;
};

} // namespace tw::exchange::ui
