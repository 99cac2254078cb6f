#include "exchange/ui/keychain_vault.h"

#include <qt6keychain/keychain.h>

// The jobs have no parent on purpose: the secret service answers through a
// callback that holds the job, so a job must never be deleted while it runs.
// Each job deletes itself when it has finished; the connection's context
// (this vault) drops the answer when the vault is gone by then.

namespace tw::exchange::ui {

// The jobs have no parent: the secret store answers asynchronously and its
// answer must find the job alive even when the vault (and its window) went
// away meanwhile; a job deletes itself once it has answered. Connections to
// the vault end with the vault, so no answer reaches a deleted window.

void KeychainVault::read(const QString& key, std::function<void(const ReadResult&)> done)
{
    auto* job = new QKeychain::ReadPasswordJob(kService);
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(key);
    connect(job, &QKeychain::Job::finished, this, [job, done = std::move(done)](QKeychain::Job*) {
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
    auto* job = new QKeychain::WritePasswordJob(kService);
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(key);
    job->setTextData(password);
    connect(job, &QKeychain::Job::finished, this, [job, done = std::move(done)](QKeychain::Job*) {
        done(job->error() == QKeychain::NoError, job->errorString());
    });
    job->start();
}

void KeychainVault::remove(const QString& key)
{
    auto* job = new QKeychain::DeletePasswordJob(kService);
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(key);
    job->start();
}

} // namespace tw::exchange::ui
