#include "draws/draw_file.h"
#include "support/test_support.h"

#include <QDir>
#include <QProcess>

#include <gtest/gtest.h>

using namespace tw;

// The stats command end to end: its own options, --file shared with the
// other commands, the CSV layout and a failure for a missing file.
TEST(StatsCli, CsvOfTheOverdueChart)
{
    test::TempHome home;
    draws::DrawRecord a;
    a.date = dayCount(2019, 10, 5);
    a.numbers = {1, 2, 3, 4, 5, 6};
    a.zusatzzahl = 7;
    draws::DrawRecord b = a;
    b.date = dayCount(2019, 10, 9);
    b.numbers = {1, 8, 9, 10, 11, 12};
    b.zusatzzahl = 0;
    const QString file = home.file(QStringLiteral("z.dat"));
    ASSERT_TRUE(draws::writeDrawFile(file, {a, b}));

    auto run = [](const QStringList& args) {
        QProcess p;
        p.start(QDir(test::binDir()).filePath(QStringLiteral("tippwerk-cli")), args);
        p.waitForFinished(60000);
        return std::make_pair(p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()));
    };
    const auto [code, out] =
        run({QStringLiteral("stats"), QStringLiteral("overdue"), QStringLiteral("--from"),
             QStringLiteral("01.10.2019"), QStringLiteral("--file"), file, QStringLiteral("--csv")});
    ASSERT_EQ(code, 0);
    const QStringList lines = out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 51);
    EXPECT_EQ(lines[1], QStringLiteral("1;3;fixed"));
    EXPECT_EQ(lines[2], QStringLiteral("1;1;green"));
    EXPECT_EQ(lines[3], QStringLiteral("2;2;red"));
    EXPECT_EQ(lines[50], QStringLiteral("49;3;green"));

    EXPECT_NE(run({QStringLiteral("stats"), QStringLiteral("overdue"), QStringLiteral("--file"),
                   home.file(QStringLiteral("missing.dat"))})
                  .first,
              0);
}
