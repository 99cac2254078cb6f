#include "draws/service_process.h"

#include "draws/draw_file.h"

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
    auto bundled =
        draws::readDrawFile(QDir(test::assetDir()).filePath(QStringLiteral("Zahlen08.dat.bundled")));
    ASSERT_TRUE(bundled.ok());
    std::vector<draws::DrawRecord> local;
    for (const auto& r : bundled->records)
        if (r.day() <= dayCount(2019, 10, 5))
            local.push_back(r);
    const QString service = home.file(QStringLiteral("service.dat"));
    const QString file = home.file(QStringLiteral("Zahlen08.dat"));
    ASSERT_TRUE(draws::writeDrawFile(service, bundled->records));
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
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path()); // no user settings
        p.setProcessEnvironment(env);
        p.start(QDir(test::binDir()).filePath(QStringLiteral("tippwerk-cli")),
                {QStringLiteral("update"), QStringLiteral("--file"), file, QStringLiteral("--host"), c.host,
                 QStringLiteral("--today"), QStringLiteral("13.10.2019")});
        ASSERT_TRUE(p.waitForFinished(60000));
        const QStringList lines =
            QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        EXPECT_EQ(p.exitCode(), c.exitCode);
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
