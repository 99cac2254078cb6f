// One grammar for every command of tippwerk-cli, for tippwerk-print and
// tippwerk-service: the shared options everywhere, the same values for the
// same option, out-of-range values refused and every default in --help.
#include "core/settings_store.h"
#include "draws/draw_file.h"
#include "support/bundled_draws.h"
#include "support/cli_run.h"
#include "support/pdf_crosses.h"
#include "support/test_support.h"
#include "support/write_file.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace tw;

namespace {

using test::CliRun;

// The crosses of a printed page with their positions, one a line.
QString crossesOnPage(const QString& pdf)
{
    QStringList crosses;
    for (const test::PdfCross& c : test::crossesInPdf(pdf))
        crosses << QString::number(c.x, 'f', 6) + u' ' + QString::number(c.y, 'f', 6);
    return crosses.join(u'\n');
}

class Grammar : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QDir().mkpath(home.file(QStringLiteral("prog")));
        ASSERT_TRUE(
            QFile::copy(QDir(test::assetDir()).filePath(QStringLiteral("Zahlen08.dat.bundled")), draws()));
        QByteArray text;
        for (int r = 1; r <= 14; ++r)
            text += r <= 3 ? QByteArray::number(r) + ",20,21,22,23," + QByteArray::number(30 + r) + "\r\n"
                           : QByteArray(",,,,,\r\n");
        test::writeFile(tipFile(), text + "1234565\r\n");
        test::writeFile(templateFile(), "[Z1_1] [SA] [MI] [MISA]\r\n");
    }

    // Each run has its own settings and program folders: nothing of the
    // user's plays in.
    CliRun tool(const QString& program, const QStringList& args) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.file(QStringLiteral("config")));
        env.insert(QStringLiteral("TIPPWERK_HOME"), home.file(QStringLiteral("prog")));
        return test::runProgram(program, args, env, 120000);
    }
    CliRun cli(const QStringList& args) const { return tool(QStringLiteral("tippwerk-cli"), args); }

    QString draws() const { return home.file(QStringLiteral("z.dat")); }
    QString tipFile() const { return home.file(QStringLiteral("t.hlt")); }
    QString templateFile() const { return home.file(QStringLiteral("vorlage.vks")); }
    QString pdf() const { return home.file(QStringLiteral("s.pdf")); }

    // A working call of every command, without --file.
    QList<QStringList> everyCommand() const
    {
        const QString base = QStringLiteral("https://weiter.example.org/?z=%26");
        return {
            {"draws"},
            {"export-csv", home.file(QStringLiteral("out.csv"))},
            {"update", "--today", "01.01.2000"},
            {"import-archive", QDir(test::assetDir()).filePath(QStringLiteral("Quoten.csv.bundled")),
             "--store", home.file(QStringLiteral("q.sqlite"))},
            {"generate", "--seed", "1", "--set", "UpDown7=1"},
            {"analyse", "--from", "03.10.2026", "--seed", "1", "--set", "UpDown7=1"},
            {"similarity", "--from", "03.10.2026"},
            {"stats", "frequency"},
            {"popularity", "--numbers", "--store", home.file(QStringLiteral("q.sqlite"))},
            {"payouts", "--class", "9", "--store", home.file(QStringLiteral("q.sqlite"))},
            {"check", "--tips", tipFile(), "--date", "03.10.2026"},
            {"print", "--tips", tipFile(), "--kind", "0", "--pdf", pdf()},
            {"handover-link", "--tips", tipFile(), "--base", base},
            {"fill-script", "--tips", tipFile(), "--template", templateFile(), "--out",
             home.file(QStringLiteral("f.vks"))},
        };
    }

    test::TempHome home;
};

} // namespace

// --file is accepted by every command, and reaches those that read the draw
// file: a missing one is reported by name (print reads none and goes on).
TEST_F(Grammar, FileIsAcceptedByEveryCommand)
{
    for (const QStringList& args : everyCommand()) {
        SCOPED_TRACE(args.join(u' ').toStdString());
        const CliRun run = cli(args + QStringList{QStringLiteral("--file"), draws()});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        const QString absent = home.file(args.first() + QStringLiteral("-none.dat"));
        const CliRun missing = cli(args + QStringList{QStringLiteral("--file"), absent});
        if (args.first() == QLatin1String("print") || args.first() == QLatin1String("payouts")) {
            // They read no draw file.
            EXPECT_EQ(missing.exitCode, 0) << missing.err;
            continue;
        }
        if (args.first() == QLatin1String("update") || args.first() == QLatin1String("import-archive")) {
            // These start a missing draw file, as the window's update does.
            EXPECT_EQ(missing.exitCode, 0) << missing.err;
            EXPECT_TRUE(QFile::exists(absent));
            continue;
        }
        // The hand-over commands read it for the new slip number that the
        // default settings ask for.
        EXPECT_NE(missing.exitCode, 0);
        EXPECT_TRUE(missing.err.contains(absent)) << missing.err;
        EXPECT_FALSE(QFile::exists(absent));
    }
    const CliRun import = cli({QStringLiteral("import-csv"), home.file(QStringLiteral("out.csv")),
                               QStringLiteral("--file"), home.file(QStringLiteral("copy.dat"))});
    EXPECT_EQ(import.exitCode, 0) << import.err;
    EXPECT_EQ(QFileInfo(home.file(QStringLiteral("copy.dat"))).size(), QFileInfo(draws()).size());
}

// "sami" and "sa,mi" (and "misa") are one choice in every command that
// takes days; a day no slip has is refused naming the option.
TEST_F(Grammar, BothDaySpellings)
{
    const QList<QStringList> commands{
        {"print", "--tips", tipFile(), "--kind", "0", "--pdf", pdf()},
        {"handover-link", "--tips", tipFile(), "--base", "https://weiter.example.org/?z=%26", "--losnr",
         "1234565"},
        {"fill-script", "--tips", tipFile(), "--template", templateFile(), "--out", "-", "--losnr",
         "1234565"},
    };
    for (QStringList args : commands) {
        SCOPED_TRACE(args.first().toStdString());
        const bool script = args.first() == QLatin1String("fill-script");
        const QString out = home.file(QStringLiteral("f.vks"));
        if (script)
            args.replace(args.indexOf(QStringLiteral("-")), out);
        QStringList results;
        for (const char* days : {"sami", "sa,mi", "misa", "mi"}) {
            const CliRun run = cli(args + QStringList{QStringLiteral("--days"), QString::fromLatin1(days)});
            ASSERT_EQ(run.exitCode, 0) << days << ": " << run.err;
            QString result = run.out;
            if (script) {
                QFile f(out);
                EXPECT_TRUE(f.open(QIODevice::ReadOnly));
                result = QString::fromUtf8(f.readAll());
            } else if (args.first() == QLatin1String("print")) {
                result = crossesOnPage(pdf());
            }
            results << result;
        }
        EXPECT_EQ(results[0], results[1]);
        EXPECT_EQ(results[0], results[2]);
        EXPECT_NE(results[0], results[3]) << "one day is another choice";
        const CliRun bad = cli(args + QStringList{QStringLiteral("--days"), QStringLiteral("so")});
        EXPECT_EQ(bad.exitCode, 2);
        EXPECT_TRUE(bad.err.contains(QStringLiteral("--days"))) << bad.err;
    }
    const CliRun script = cli({QStringLiteral("fill-script"), QStringLiteral("--tips"), tipFile(),
                               QStringLiteral("--template"), templateFile(), QStringLiteral("--out"),
                               home.file(QStringLiteral("f.vks")), QStringLiteral("--losnr"),
                               QStringLiteral("1234565"), QStringLiteral("--days"), QStringLiteral("sa,mi")});
    ASSERT_EQ(script.exitCode, 0) << script.err;
    QFile f(home.file(QStringLiteral("f.vks")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "1 JA JA JA\r\n");
}

// Values the window's controls cannot hold are refused with a message that
// names the option, and nothing is done.
TEST_F(Grammar, OutOfRangeValuesAreRefused)
{
    const QStringList print{"print", "--tips", tipFile(), "--kind", "0", "--pdf", pdf()};
    const struct
    {
        QString program;
        QStringList args;
        const char* mentions;
    } cases[] = {
        {"tippwerk-cli", print + QStringList{"--oben", "501"}, "--oben"},
        {"tippwerk-cli", print + QStringList{"--oben", "-1"}, "--oben"},
        {"tippwerk-cli", print + QStringList{"--links", "201"}, "--links"},
        {"tippwerk-cli", print + QStringList{"--layout", "3"}, "--layout"},
        {"tippwerk-cli", print + QStringList{"--spiel77", "maybe"}, "--spiel77"},
        {"tippwerk-print", print.mid(1) + QStringList{"--links", "-5"}, "--links"},
        {"tippwerk-cli", {"generate"}, "generate needs --seed N"},
        {"tippwerk-cli", {"check", "--tips", tipFile()}, "--date DD.MM.YYYY is needed"},
        {"tippwerk-cli", {"check", "--tips", tipFile(), "--date", "31.02.2026"}, "--date"},
        {"tippwerk-cli", {"analyse", "--seed", "1"}, "--from DD.MM.YYYY is needed"},
        {"tippwerk-cli", {"analyse", "--from", "03.10.2026"}, "analyse needs --seed N"},
        {"tippwerk-cli", {"generate", "--seed", "x"}, "--seed"},
        {"tippwerk-cli", {"generate", "--seed", "1", "--set", "UpDown7=0"}, "UpDown7"},
        {"tippwerk-cli", {"generate", "--seed", "1", "--set", "UpDown1=280"}, "UpDown1"},
        {"tippwerk-cli", {"analyse", "--from", "03.10.2026", "--seed", "1", "--set", "UpDown8=0"}, "UpDown8"},
        {"tippwerk-cli", {"stats", "super6", "--position", "8"}, "--position"},
        {"tippwerk-cli", {"stats", "pairs-with", "--number", "0"}, "--number"},
        {"tippwerk-cli",
         {"check", "--tips", tipFile(), "--date", "03.10.2026", "--losnr", "123456"},
         "--losnr"},
        {"tippwerk-cli", {"handover-link", "--tips", tipFile(), "--count", "0"}, "--count"},
        {"tippwerk-cli",
         {"handover-link", "--tips", tipFile(), "--losnr", "1234567%26kasten1%3D1"},
         "--losnr"},
        {"tippwerk-service", {"--port", "65536"}, "--port"},
        {"tippwerk-service", {"--pending-status", "99"}, "--pending-status"},
        {"tippwerk-service", {"--bogus"}, "--bogus"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.program + u' ' + c.args.join(u' ')).toStdString());
        QFile::remove(pdf());
        const CliRun run = tool(c.program, c.args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.err.contains(QLatin1String(c.mentions))) << run.err;
        EXPECT_TRUE(run.out.isEmpty()) << run.out;
        EXPECT_FALSE(QFile::exists(pdf()));
    }
    // The edges themselves are values the spinners hold.
    const CliRun edge = cli(print + QStringList{"--oben", "500", "--links", "0"});
    EXPECT_EQ(edge.exitCode, 0) << edge.err;
    EXPECT_EQ(cli({"stats", "spiel77", "--position", "8"}).exitCode, 0);
}

// Every command's --help names its options and their defaults.
TEST_F(Grammar, DefaultsInTheHelp)
{
    const struct
    {
        QString program;
        QStringList command;
        QStringList mentions;
    } cases[] = {
        {"tippwerk-cli", {}, {"--file PATH", "sa,mi", "default sa", "default no"}},
        {"tippwerk-cli", {"draws"}, {"--file PATH", "default: Zahlen08.dat"}},
        {"tippwerk-cli",
         {"update"},
         {"--host URL", "default: the stored numbers host", "--today", "default: today"}},
        {"tippwerk-cli",
         {"generate"},
         {"--seed N", "--set NAME=X", "--date", "default: the newest draw", "--settings"}},
        {"tippwerk-cli", {"analyse"}, {"--from", "--only-after-three", "default: after every pass"}},
        {"tippwerk-cli", {"similarity"}, {"--threshold K", "default: 6"}},
        {"tippwerk-cli",
         {"stats"},
         {"default: the first draw", "default: the last draw", "default: both days", "default: 7",
          "default: 8", "default: outstanding", "default: 1"}},
        {"tippwerk-cli", {"check"}, {"--losnr", "--spiel77 yes|no|grey", "default: no", "--file"}},
        {"tippwerk-cli",
         {"print"},
         {"0 to 500", "0 to 200", "default: the kind's", "default: sa", "default: 0", "--file"}},
        {"tippwerk-cli",
         {"handover-link"},
         {"default: sa", "default: no", "default: the clock", "default: the stored portal choice",
          "12 on a fresh install", "default: asked from the number service",
          "default: the stored lotto host"}},
        {"tippwerk-cli",
         {"fill-script"},
         {"default: sa", "default: today", "default: Tipps/<today>.vks", "--file"}},
        {"tippwerk-service",
         {},
         {"default: Zahlen08.dat", "default: 8049", "default: 127.0.0.1", "default: 200"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.program + u' ' + c.command.join(u' ')).toStdString());
        const CliRun run = tool(c.program, c.command + QStringList{QStringLiteral("--help")});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        // Descriptions are wrapped at the terminal's width.
        const QString help = run.out.simplified();
        for (const QString& text : c.mentions)
            EXPECT_TRUE(help.contains(text)) << "missing: " << text << "\n" << run.out;
    }
}

// A fresh Home: the first command that reads the draw file makes the
// bundled history the draw file, as the program's first start does; an old
// "Zahlen.dat" alone is converted instead.
TEST_F(Grammar, FreshHome)
{
    const CliRun draws = cli({QStringLiteral("draws")});
    ASSERT_EQ(draws.exitCode, 0) << draws.err;
    const tw::draws::DrawSnapshot& bundled = test::bundledHistory();
    ASSERT_FALSE(bundled.records.empty());
    EXPECT_EQ(draws.out.count(u'\n'), bundled.size());
    EXPECT_TRUE(QFile::exists(home.file(QStringLiteral("prog/Zahlen08.dat"))));

    test::TempHome other;
    const QString prog = other.file(QStringLiteral("prog"));
    // One old 16-byte record: 05.10.2002, 1..6, Zusatzzahl 7, Superzahl 8.
    const double day = dayCount(2002, 10, 5);
    test::writeFile(QDir(prog).filePath(QStringLiteral("Zahlen.dat")),
                    QByteArray(reinterpret_cast<const char*>(&day), sizeof day) +
                        QByteArray::fromHex("0102030405060708"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), other.file(QStringLiteral("config")));
    env.insert(QStringLiteral("TIPPWERK_HOME"), prog);
    const CliRun converted = test::runCli({QStringLiteral("draws")}, env);
    EXPECT_EQ(converted.exitCode, 0) << converted.err;
    EXPECT_TRUE(converted.out.startsWith(QStringLiteral("05.10.2002 1 2 3 4 5 6")));
}
