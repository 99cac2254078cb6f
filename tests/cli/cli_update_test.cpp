#include "draws/service_process.h"

#include "core/settings_table.h"
#include "draws/draw_file.h"
#include "support/bundled_draws.h"
#include "support/cli_run.h"

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

using namespace tw;

// The command-line update runs the same update as the window and prints
// the status bar's texts; its exit code tells success from failure.
TEST(CliUpdate, FetchesFromTheGivenHostAndPrintsTheStatus)
{
    test::TempHome home;
    const draws::DrawSnapshot& bundled = test::bundledHistory();
    ASSERT_FALSE(bundled.records.empty());
    std::vector<draws::DrawRecord> local;
    for (const auto& r : bundled.records)
        if (r.day() <= dayCount(2019, 10, 5))
            local.push_back(r);
    const QString service = home.file(QStringLiteral("service.dat"));
    const QString file = home.file(QStringLiteral("Zahlen08.dat"));
    ASSERT_TRUE(draws::writeDrawFile(service, bundled.records));
    test::ServiceProcess server({QStringLiteral("--draws"), service});
    ASSERT_TRUE(server.running());

    const struct
    {
        const char* what;
        QString host;
        int exitCode;
        const char* lastLine;
    } cases[] = {
        {"service up", server.url(), 0, "2 draws added"},
        {"missing path", server.url() + QStringLiteral("fehlt/"), 1, "0 draws added"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(draws::writeDrawFile(file, local));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path()); // no user settings
        const test::CliRun run =
            test::runCli({QStringLiteral("update"), QStringLiteral("--file"), file, QStringLiteral("--host"),
                          c.host, QStringLiteral("--today"), QStringLiteral("13.10.2019")},
                         env);
        const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
        EXPECT_EQ(run.exitCode, c.exitCode);
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_EQ(lines.first(), "Loading");
        EXPECT_EQ(lines.last(), c.lastLine);
        if (c.exitCode == 0) {
            EXPECT_TRUE(lines.contains(QStringLiteral("Keine Gewähr für die Richtigkeit der Zahlen!")));
        } else {
            EXPECT_TRUE(lines.contains(QStringLiteral("404-Not Found")));
        }
    }
}

// A stored proxy host without a stored port goes through port 80, as the
// window's port edit shows it after a start; a stored port that is no number
// is refused before any request.
TEST(CliUpdate, StoredProxyPortAsTheWindowShowsIt)
{
    test::TempHome home;
    const QString file = home.file(QStringLiteral("Zahlen08.dat"));
    draws::DrawRecord last;
    last.date = dayCount(2019, 10, 5);
    last.numbers = {1, 2, 3, 4, 5, 6};
    ASSERT_TRUE(draws::writeDrawFile(file, {last}));
    const struct
    {
        const char* what;
        const char* port; // nullptr: not stored
        bool refused;
    } cases[] = {
        {"no port stored", nullptr, false},
        {"a port that is no number", "achtzig", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SettingsStore settings(home.file(QStringLiteral("settings.reg")));
        SettingsStore::Key& key = settings.openKey(kLottoKey);
        key.writeString(kProxyHostValue, QStringLiteral("127.0.0.1"));
        if (c.port)
            key.writeString(kProxyPortValue, QString::fromLatin1(c.port));
        ASSERT_TRUE(settings.save());
        const test::CliRun run = test::runCli(
            {QStringLiteral("update"), QStringLiteral("--file"), file, QStringLiteral("--settings"),
             settings.path(), QStringLiteral("--host"), QStringLiteral("http://127.0.0.1:9/"),
             QStringLiteral("--today"), QStringLiteral("13.10.2019")});
        ASSERT_NE(run.exitCode, -1) << "the update did not end";
        const QString out = run.out + run.err;
        EXPECT_EQ(out.contains(QStringLiteral("keine gültige Portnummer")), c.refused) << out.toStdString();
        EXPECT_NE(run.exitCode, 0);
    }
}
