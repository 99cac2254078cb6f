// One copy of the program per Home: a second copy finds the first, can
// bring it to the front, or opens read-only and then writes nothing.
#include "app/ui/instance_guard.h"
#include "app/ui/program.h"
#include "draw_program_fixture.h"
#include "shell/ui/main_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using tw::app::ui::InstanceGuard;

// The first copy is a real program in a process of its own, as a user
// would start it twice.
TEST(InstanceGuard, SecondCopyFindsTheFirstAndBringsItToTheFront)
{
    tw::test::TempHome home;
    QProcess first;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TIPPWERK_HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.file(QStringLiteral("config")));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    first.setProcessEnvironment(env);
    first.start(QDir(tw::test::binDir()).filePath(QStringLiteral("tippwerk")), {});
    ASSERT_TRUE(first.waitForStarted(10000));
    InstanceGuard second(home.path());
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return QFile::exists(home.file(QStringLiteral("Tippwerk.lock"))); }, 20000));
    // The first copy listens once it holds the lock; give it the moment.
    bool answered = false;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            answered = !second.claim() && second.bringOtherToFront(500);
            return answered;
        },
        20000));
    EXPECT_EQ(second.holderPid(), first.processId());

    // Killed, the first copy leaves its lock; the next copy takes the Home.
    first.kill();
    ASSERT_TRUE(first.waitForFinished(10000));
    InstanceGuard next(home.path());
    EXPECT_TRUE(next.claim());
    EXPECT_FALSE(next.bringOtherToFront(200)) << "nobody else listens any more";
}

class ReadOnlyCopy : public tw::test::DrawProgram
{
};

TEST_F(ReadOnlyCopy, WritesNeitherTheDrawFileNorTheSettings)
{
    writeDraws(tw::test::smallHistory());
    QFile draws(drawFile());
    ASSERT_TRUE(draws.open(QIODevice::ReadOnly));
    const QByteArray before = draws.readAll();
    draws.close();

    auto o = tw::test::programOptions(home, tw::dayCount(2026, 12, 24), tw::test::Bundled::Nothing);
    int requests = 0;
    o.fetch = [&requests](const tw::HttpRequest&) -> tw::Result<tw::HttpResponse> {
        ++requests;
        return tw::Error{"offline"};
    };
    o.readOnly = true;
    startProgram(&dialogs, std::move(o));
    EXPECT_EQ(requests, 0) << "no update at start";
    for (const char* name : {"BitBtn1", "SpeedButton10", "BitBtn8", "BitBtn6"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(form().ctl<QAbstractButton>(QString::fromLatin1(name))->isEnabled());
    }
    EXPECT_FALSE(form().findChild<QAction*>(QStringLiteral("Aktualisieren1"))->isEnabled());
    // A handler reached another way does nothing either.
    form().ops.updateDraws();
    QCoreApplication::processEvents();
    EXPECT_EQ(requests, 0);
    form().close();
    QCoreApplication::processEvents();
    EXPECT_FALSE(QFile::exists(settingsPath())) << "the settings were written";
    ASSERT_TRUE(draws.open(QIODevice::ReadOnly));
    EXPECT_EQ(draws.readAll(), before);
}

} // namespace
