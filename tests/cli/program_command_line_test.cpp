// The window program's own command line: help and version are printed and
// the program exits (also without a display); an unknown option is named
// and refused instead of starting the window.
#include "support/test_support.h"

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

using namespace tw;

TEST(ProgramCommandLine, HelpVersionAndUnknownOptions)
{
    test::TempHome home;
    const struct
    {
        QStringList args;
        bool display; // the offscreen platform; otherwise none at all
        int exitCode;
        QStringList out;
        const char* err;
    } cases[] = {
        {{"--help"}, false, 0, {"[D <tip file>]", "--screenshot", "--fresh-home", "--version"}, ""},
        {{"-h"}, false, 0, {"D <tip file>"}, ""},
        {{"--version"}, false, 0, {"Tippwerk " TIPPWERK_VERSION}, ""},
        {{"--bogus"}, true, 2, {}, "bogus"},
        {{"--screenshot"}, true, 2, {}, "screenshot"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        if (c.display)
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // Should the window start after all, it starts on a Home of its own.
        env.insert(QStringLiteral("TIPPWERK_HOME"), home.file(QStringLiteral("prog")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.file(QStringLiteral("config")));
        p.setProcessEnvironment(env);
        p.start(QDir(test::binDir()).filePath(QStringLiteral("tippwerk")), c.args);
        const bool ended = p.waitForFinished(30000);
        if (!ended) {
            p.kill();
            p.waitForFinished();
        }
        ASSERT_TRUE(ended) << "the program did not exit";
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), c.exitCode);
        const QString out = QString::fromUtf8(p.readAllStandardOutput());
        const QString err = QString::fromUtf8(p.readAllStandardError());
        for (const QString& text : c.out)
            EXPECT_TRUE(out.contains(text)) << "missing " << text << " in:\n" << out;
        EXPECT_TRUE(err.contains(QLatin1String(c.err))) << err;
    }
}
