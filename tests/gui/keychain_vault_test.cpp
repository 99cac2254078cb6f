// The desktop's secret store answers later; its requests must neither
// outlive their vault nor reach a mail window that is gone. Here the store
// answers (with "not available" where no secret service runs) within
// moments, as it does on a desktop.
#include "exchange/ui/keychain_vault.h"
#include "exchange/ui/mailer_form.h"

#include "support/test_support.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

using tw::exchange::ui::KeychainVault;
using tw::exchange::ui::PasswordVault;
using tw::exchange::ui::TMailerForm;

namespace {

bool gone(const QPointer<KeychainVault>& vault)
{
    return QTest::qWaitFor([&] { return vault.isNull(); }, 10000);
}

QList<KeychainVault*> retiredVaults()
{
    return QCoreApplication::instance()->findChildren<KeychainVault*>(Qt::FindDirectChildrenOnly);
}

} // namespace

// A vault in use answers every request once.
TEST(KeychainVault, AnswersEveryRequest)
{
    auto* vault = new KeychainVault;
    int reads = 0, writes = 0;
    vault->read(QStringLiteral("smtp/test@keychain.invalid"),
                [&](const PasswordVault::ReadResult&) { ++reads; });
    vault->write(QStringLiteral("smtp/test@keychain.invalid"), QStringLiteral("x"),
                 [&](bool, const QString&) { ++writes; });
    EXPECT_EQ(vault->pendingRequests(), 2);
    EXPECT_TRUE(QTest::qWaitFor([&] { return vault->pendingRequests() == 0; }, 10000));
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(writes, 1);
    QPointer<KeychainVault> watch(vault);
    vault->retire();
    EXPECT_TRUE(gone(watch));
}

// Retired with a request still pending, the vault passes its answer on to
// no one and goes once the store has answered; retired idle, it goes at
// once.
TEST(KeychainVault, RetiredVaultGoesAfterItsLastAnswer)
{
    auto* vault = new KeychainVault;
    bool answered = false;
    vault->read(QStringLiteral("smtp/test@keychain.invalid"),
                [&](const PasswordVault::ReadResult&) { answered = true; });
    vault->remove(QStringLiteral("smtp/test@keychain.invalid"));
    QPointer<KeychainVault> watch(vault);
    vault->retire();
    ASSERT_FALSE(watch.isNull()) << "deleted with its requests pending";
    EXPECT_EQ(watch->pendingRequests(), 2);
    EXPECT_TRUE(gone(watch));
    EXPECT_FALSE(answered);

    auto* idle = new KeychainVault;
    QPointer<KeychainVault> idleWatch(idle);
    idle->retire();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(idleWatch.isNull());
}

// The mail window asks the store for its password when it is created; a
// window deleted before the answer leaves the request with its vault, which
// goes with the answer. Nobody has to wait for it first.
TEST(KeychainVault, MailWindowDeletedBeforeTheAnswer)
{
    tw::test::TempHome home;
    const auto before = retiredVaults().size();
    for (int i = 0; i < 3; ++i)
        std::make_unique<TMailerForm>(TMailerForm::Options{home.file("mail.ini"), nullptr}).reset();
    EXPECT_EQ(retiredVaults().size(), before + 3);
    EXPECT_TRUE(QTest::qWaitFor([&] { return retiredVaults().size() == before; }, 10000));
}
