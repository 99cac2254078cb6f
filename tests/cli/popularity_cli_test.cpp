#include "support/cli_run.h"
#include "support/write_file.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace tw;

namespace {

using test::CliRun;

// tippwerk-cli on a Home of its own: a first use there installs the bundled
// history and the bundled payouts of 2018-2026.
CliRun cli(const QStringList& args, const test::TempHome& home)
{
    return test::runCliInHome(args, home);
}

void writeTips(const QString& path, const QStringList& rows)
{
    QByteArray bytes;
    for (const QString& row : rows)
        bytes += row.toUtf8() + "\r\n";
    test::writeFile(path, bytes);
}

double germanNumber(const QString& text)
{
    return QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

} // namespace

// The evaluation of the split: one head line, then classes 4, 6 and
// 8, each with the model's R² above the baseline's.
TEST(PopularityCli, EvaluatesOnTheLaterDraws)
{
    test::TempHome home;
    const CliRun run = cli({"popularity", "--evaluate", "--fit-until", "31.12.2023"}, home);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QStringList lines = run.out.trimmed().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 4) << run.out.toStdString();
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Angepasst an 626 Ziehungen mit Quoten bis 31.12.2023, "
                                                   "geprüft an 235 Ziehungen danach")))
        << lines[0].toStdString();
    const QRegularExpression figures(QStringLiteral(
        "^Klasse (\\d) \\((\\d) Richtige\\): Modell (\\d,\\d{3}), .* (\\d,\\d{3}) \\(235 Ziehungen\\)$"));
    const char* classes[] = {"4", "6", "8"};
    for (int i = 0; i < 3; ++i) {
        const auto m = figures.match(lines[i + 1]);
        ASSERT_TRUE(m.hasMatch()) << lines[i + 1].toStdString();
        EXPECT_EQ(m.captured(1), QString::fromLatin1(classes[i]));
        EXPECT_GT(germanNumber(m.captured(3)), germanNumber(m.captured(4))) << lines[i + 1].toStdString();
    }
}

// One line per complete row, numbers sorted, the class-6 factor; with
// --all-classes nine factors, the same with and without Superzahl.
TEST(PopularityCli, ListsTheFactorsOfATipFile)
{
    test::TempHome home;
    writeTips(home.file("t.hlt"),
              {"6,5,4,3,2,1", ",,,,,", "7,19,23,31,42,45", "3,9,13,,,", "38,41,42,46,48,49"});
    CliRun run = cli({"popularity", "--tips", home.file("t.hlt")}, home);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QStringList lines = run.out.trimmed().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 3) << run.out.toStdString();
    const QRegularExpression factor(QStringLiteral(" ×(\\d+,\\d\\d)$"));
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("1: 1 2 3 4 5 6 ×")));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("3: 7 19 23 31 42 45 ×")));
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("5: 38 41 42 46 48 49 ×")));
    for (const QString& line : lines)
        EXPECT_TRUE(factor.match(line).hasMatch()) << line.toStdString();
    // The birthday range is more popular than the high numbers.
    EXPECT_GT(germanNumber(factor.match(lines[0]).captured(1)),
              germanNumber(factor.match(lines[2]).captured(1)));

    run =
        cli({"popularity", "--tips", home.file("t.hlt"), "--all-classes", "--fit-until", "31.12.2023"}, home);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QString first = run.out.split(QLatin1Char('\n')).value(0);
    const QRegularExpression eachClass(QStringLiteral("Kl\\.(\\d) ×(\\d+,\\d\\d)"));
    QStringList values;
    for (auto it = eachClass.globalMatch(first); it.hasNext();)
        values << it.next().captured(2);
    ASSERT_EQ(values.size(), 9) << first.toStdString();
    for (int k = 0; k < 8; k += 2)
        EXPECT_EQ(values[k], values[k + 1]) << "class " << k + 1;
}

// What is wrong is named, with exit 2 for a wrong use and 1 for data that
// do not allow a fit.
TEST(PopularityCli, RefusesWhatItCannotDo)
{
    test::TempHome home;
    writeTips(home.file("t.hlt"), {"1,2,3,4,5,6"});
    struct Case
    {
        QStringList args;
        int exitCode;
        const char* message;
    };
    const Case cases[] = {
        {{"popularity"}, 2, "one of --evaluate, --tips FILE or --numbers"},
        {{"popularity", "--evaluate", "--numbers", "--fit-until", "31.12.2023"}, 2, "one of"},
        {{"popularity", "--evaluate"}, 2, "--evaluate needs --fit-until"},
        {{"popularity", "--numbers", "--fit-until", "31.13.2023"}, 2, "fit-until"},
        {{"popularity", "--numbers", "--all-classes"}, 2, "--all-classes goes with --tips"},
        {{"popularity", "--evaluate", "--fit-until", "01.01.2018"}, 1, "nur 0 Ziehungen mit Quoten"},
        {{"popularity", "--evaluate", "--fit-until", "15.03.2026"},
         1,
         "Nach 15.03.2026 gibt es nur 5 Ziehungen"},
        {{"popularity", "--tips", home.file("t.hlt"), "--store", home.file("leer.sqlite")},
         1,
         "fehlen Quoten"},
        {{"popularity", "--tips", home.file("fehlt.hlt")}, 1, "fehlt.hlt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString());
        const CliRun run = cli(c.args, home);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.message))) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    }
}

// "beliebte Kombinationen vermeiden" from the command line: every row of
// the run within the maximum, as the listing of the same rows says; without
// payouts the run is refused rather than made without the rule.
TEST(PopularityCli, GenerateKeepsEveryRowWithinTheMaximum)
{
    test::TempHome home;
    CliRun run = cli({"generate", "--seed", "4711", "--set", "Chekcbox38=1", "--set", "UpDown24=100"}, home);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    QStringList rows;
    for (const QString& line : run.out.split(QLatin1Char('\n'))) {
        const QStringList parts = line.split(QLatin1Char(' '));
        if (parts.size() == 7)
            rows << parts.mid(1).join(QLatin1Char(','));
    }
    ASSERT_EQ(rows.size(), 12) << run.out.toStdString();
    writeTips(home.file("run.hlt"), rows);
    run = cli({"popularity", "--tips", home.file("run.hlt")}, home);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QStringList lines = run.out.trimmed().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 12);
    for (const QString& line : lines)
        EXPECT_LE(germanNumber(line.section(QStringLiteral("×"), 1)), 1.0) << line.toStdString();

    run = cli({"generate", "--seed", "4711", "--set", "Chekcbox38=1", "--store", home.file("leer.sqlite")},
              home);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("fehlen Quoten"))) << run.err.toStdString();
}
