#include "exchange/ui/keychain_vault.h"

#include <QCoreApplication>

#include <qt6keychain/keychain.h>

namespace tw::exchange::ui {

KeychainVault::KeychainVault() : PasswordVault(nullptr) {}

KeychainVault::~KeychainVault() = default;

template <class Job> Job* KeychainVault::startRequest(const QString& key)
{
    // A child of the vault, deleting itself once it has answered; the vault
    // lives at least as long (retire()).
    auto* job = new Job(kService, this);
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(key);
    ++m_pending;
    connect(job, &QKeychain::Job::finished, this, &KeychainVault::requestEnded);
    return job;
}

void KeychainVault::requestEnded()
{
    --m_pending;
    if (m_retired && m_pending == 0)
        deleteLater();
}

void KeychainVault::retire()
{
    if (m_retired)
        return;
    m_retired = true;
    if (m_pending == 0) {
        deleteLater();
        return;
    }
    // Ended with the application should the store never answer.
    setParent(QCoreApplication::instance());
}

void KeychainVault::read(const QString& key, std::function<void(const ReadResult&)> done)
{
    auto* job = startRequest<QKeychain::ReadPasswordJob>(key);
    connect(job, &QKeychain::Job::finished, this, [this, job, done = std::move(done)](QKeychain::Job*) {
        if (m_retired)
            return;
        ReadResult r;
        switch (job->error()) {
        case QKeychain::NoError:
            r.password = job->textData();
            break;
        case QKeychain::EntryNotFound:
            break;
        default:
            r.available = false;
            r.error = job->errorString();
            break;
        }
        done(r);
    });
    job->start();
}

void KeychainVault::write(const QString& key, const QString& password,
                          std::function<void(bool ok, const QString& error)> done)
{
    auto* job = startRequest<QKeychain::WritePasswordJob>(key);
    job->setTextData(password);
    connect(job, &QKeychain::Job::finished, this, [this, job, done = std::move(done)](QKeychain::Job*) {
        if (!m_retired)
            done(job->error() == QKeychain::NoError, job->errorString());
    });
    job->start();
}

void KeychainVault::remove(const QString& key)
{
    startRequest<QKeychain::DeletePasswordJob>(key)->start();
}

} // namespace tw::exchange::ui
