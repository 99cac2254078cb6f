#include "draws/draw_csv.h"
#include "draws/draw_file.h"
#include "support/cli_run.h"
#include "support/test_support.h"
#include "support/write_file.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

using namespace tw;

namespace {

using test::CliRun;

CliRun cli(const QStringList& args, const QString& home = {})
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!home.isEmpty())
        env.insert("TIPPWERK_HOME", home);
    return test::runCli(args, env);
}

using tw::test::writeFile;

} // namespace

TEST(Cli, HelpAndUnknownCommands)
{
    CliRun help = cli({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.contains("import-csv"));
    CliRun importHelp = cli({"import-csv", "--help"});
    EXPECT_EQ(importHelp.exitCode, 0);
    EXPECT_TRUE(importHelp.out.contains("date,n1,n2,n3,n4,n5,n6,zusatzzahl,superzahl,spiel77,super6"));
    CliRun bad = cli({"frobnicate"});
    EXPECT_NE(bad.exitCode, 0);
    EXPECT_TRUE(bad.err.contains("frobnicate"));
}

// Import then list then export must give back the same draws, byte for byte.
TEST(Cli, ImportListExportRoundTrip)
{
    test::TempHome home;
    const QByteArray csv = QByteArray(draws::kDrawCsvHeader) +
                           "\n05.10.2019,8,17,27,36,47,49,,5,1561266,590309\n"
                           "01.05.2013,1,2,3,4,5,6,7,9,,\n"
                           "04.05.2013,11,12,13,14,15,16,,8,0000001,000002\n";
    writeFile(home.file("in.csv"), csv);
    const QString dat = home.file("x.dat");
    CliRun import = cli({"import-csv", home.file("in.csv"), "--file", dat});
    ASSERT_EQ(import.exitCode, 1) << "out of order input must be refused: " << import.out;
    EXPECT_TRUE(import.err.contains("in.csv:3:")) << import.err;

    const QByteArray sorted = QByteArray(draws::kDrawCsvHeader) +
                              "\n01.05.2013,1,2,3,4,5,6,7,9,,\n"
                              "04.05.2013,11,12,13,14,15,16,,8,0000001,000002\n"
                              "05.10.2019,8,17,27,36,47,49,,5,1561266,590309\n";
    writeFile(home.file("in.csv"), sorted);
    import = cli({"import-csv", home.file("in.csv"), "--file", dat});
    ASSERT_EQ(import.exitCode, 0) << import.err;
    EXPECT_EQ(QFileInfo(dat).size(), 96);

    // What the draws do not know lists as "-".
    CliRun list = cli({"draws", "--file", dat});
    ASSERT_EQ(list.exitCode, 0) << list.err;
    EXPECT_EQ(list.out, "01.05.2013 1 2 3 4 5 6 7 9 - -\n"
                        "04.05.2013 11 12 13 14 15 16 - 8 0000001 000002\n"
                        "05.10.2019 8 17 27 36 47 49 - 5 1561266 590309\n");

    CliRun exported = cli({"export-csv", home.file("out.csv"), "--file", dat});
    ASSERT_EQ(exported.exitCode, 0) << exported.err;
    QFile out(home.file("out.csv"));
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    auto back = draws::parseDrawCsv(out.readAll(), "out.csv");
    ASSERT_TRUE(back);
    auto original = draws::readDrawFile(dat);
    ASSERT_TRUE(original);
    EXPECT_EQ(*back, original->records);
}

// A CSV with only its header would empty the draw file: that needs
// --allow-empty, and without it the file stays as it was.
TEST(Cli, ImportOfNoDrawsNeedsAllowEmpty)
{
    test::TempHome home;
    writeFile(home.file("empty.csv"), QByteArray(draws::kDrawCsvHeader) + "\n");
    const QString dat = home.file("x.dat");
    ASSERT_TRUE(draws::writeDrawFile(dat, {draws::DrawRecord{43743.0, {1, 2, 3, 4, 5, 6}}}));
    CliRun refused = cli({"import-csv", home.file("empty.csv"), "--file", dat});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.err.contains("--allow-empty")) << refused.err;
    EXPECT_EQ(QFileInfo(dat).size(), 32);
    CliRun emptied = cli({"import-csv", home.file("empty.csv"), "--file", dat, "--allow-empty"});
    EXPECT_EQ(emptied.exitCode, 0) << emptied.err;
    EXPECT_EQ(QFileInfo(dat).size(), 0);
}

TEST(Cli, DefaultFileIsInHome)
{
    test::TempHome home;
    ASSERT_TRUE(
        draws::writeDrawFile(home.file("Zahlen08.dat"), {draws::DrawRecord{43743.0, {1, 2, 3, 4, 5, 6}}}));
    CliRun list = cli({"draws"}, home.path());
    ASSERT_EQ(list.exitCode, 0) << list.err;
    EXPECT_TRUE(list.out.startsWith("05.10.2019 1 2 3 4 5 6")) << list.out;
}

// Bad input gets a message naming the file (and line) and a non-zero exit.
TEST(Cli, BadInputIsReported)
{
    test::TempHome home;
    struct Case
    {
        QStringList args;
        const char* mentions;
    };
    writeFile(home.file("broken.csv"), QByteArray(draws::kDrawCsvHeader) + "\n05.10.2019,8,17\n");
    writeFile(home.file("torn.dat"), QByteArray(40, '\0'));
    const Case cases[] = {
        {{"draws", "--file", home.file("missing.dat")}, "missing.dat"},
        {{"import-csv", home.file("nope.csv"), "--file", home.file("x.dat")}, "nope.csv"},
        {{"import-csv", home.file("broken.csv"), "--file", home.file("x.dat")}, "broken.csv:2:"},
        {{"import-csv"}, "needs the CSV"},
        {{"draws", "--file"}, "--file"},
        {{"draws", "--bogus"}, "--bogus"},
    };
    for (const auto& c : cases) {
        CliRun r = cli(c.args, home.path());
        EXPECT_NE(r.exitCode, 0) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(c.mentions)) << r.err;
    }
    EXPECT_FALSE(QFile::exists(home.file("x.dat"))) << "a failed import must not create the draw file";
    CliRun torn = cli({"draws", "--file", home.file("torn.dat")});
    EXPECT_EQ(torn.exitCode, 0);
    EXPECT_TRUE(torn.err.contains("8 Bytes")) << torn.err;
}
