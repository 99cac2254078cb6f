// tippwerk-cli analyse and similarity: the real program prints what the
// analyses compute.
#include "core/messages.h"
#include "draws/draw_file.h"
#include "evaluation/draw_similarity.h"
#include "support/test_support.h"
#include "tips/historical_analysis.h"

#include <QDate>
#include <QDir>
#include <QProcess>

#include <gtest/gtest.h>

using namespace tw;

namespace {

struct CliRun
{
    int exitCode = -1;
    QString out;
    QString err;
};

QString bundledFile()
{
    return QDir(test::assetDir()).filePath(QStringLiteral("Zahlen08.dat.bundled"));
}

class AnalysisCli : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto h = draws::readDrawFile(bundledFile());
        ASSERT_TRUE(h);
        ASSERT_GT(h->size(), 20);
        history = *h;
    }

    CliRun cli(QStringList args) const
    {
        args << QStringLiteral("--file") << bundledFile() << QStringLiteral("--settings")
             << home.file(QStringLiteral("none.reg"));
        QProcess p;
        p.start(QDir(test::binDir()).filePath(QStringLiteral("tippwerk-cli")), args);
        if (!p.waitForFinished(120000))
            return {};
        return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
                QString::fromUtf8(p.readAllStandardError())};
    }
    DayCount dayBeforeEnd(int back) const { return history.records[history.records.size() - 1 - back].day(); }

    test::TempHome home;
    draws::DrawSnapshot history;
};

} // namespace

TEST_F(AnalysisCli, AnalysePrintsTheReport)
{
    struct Case
    {
        QStringList extra;
        int tips;
        bool onlyAfterThree;
    };
    const DayCount from = dayBeforeEnd(15);
    for (const Case& c : {Case{{}, 12, false}, Case{{"--set", "UpDown8=3"}, 3, false},
                          Case{{"--only-after-three"}, 12, true}}) {
        const CliRun run =
            cli(QStringList{"analyse", "--from", formatShortDate(from), "--seed", "-815"} + c.extra);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        tips::ParameterAnalysisInput in;
        in.history = &history;
        in.parameters.DateTimePicker2 = kFirstDrawDay;
        in.parameters.DateTimePicker1 = from;
        in.parameters.UpDown8 = c.tips;
        in.glueckszahl = -815;
        in.onlyAfterThree = c.onlyAfterThree;
        in.today = dayCount(QDate::currentDate());
        in.messages = defaultMessageTable();
        EXPECT_EQ(run.out, tips::runParameterAnalysis(in).report) << c.extra.join(' ');
    }
}

TEST_F(AnalysisCli, SimilarityPrintsTheReportAndListsMatches)
{
    const DayCount from = dayBeforeEnd(40);
    evaluation::SimilarityInput in;
    in.history = &history;
    in.picked = from;
    in.statisticsStart = kFirstDrawDay;
    in.threshold = 4;
    int matches = 0;
    const auto result = evaluation::runSimilarityAnalysis(in, [&matches](const evaluation::SimilarityMatch&) {
        ++matches;
        return true;
    });
    ASSERT_GT(matches, 0);
    const QString expected = evaluation::similarityReport(result, defaultMessageTable()).join('\n') + '\n';

    const CliRun seven = cli({"similarity", "--from", formatShortDate(from), "--threshold", "7"});
    ASSERT_EQ(seven.exitCode, 0) << seven.err;
    EXPECT_EQ(seven.out, expected);
    EXPECT_TRUE(seven.err.isEmpty());

    const CliRun four = cli({"similarity", "--from", formatShortDate(from), "--threshold", "4"});
    ASSERT_EQ(four.exitCode, 0) << four.err;
    EXPECT_EQ(four.out, expected);
    EXPECT_EQ(four.err.count('\n'), matches);
}

// Usage errors: exit code 2, a message, no report.
TEST_F(AnalysisCli, RejectsBadArguments)
{
    const QStringList bad[] = {
        {"analyse", "--seed", "1"},
        {"analyse", "--from", "01.01.2020"},
        {"analyse", "--from", "31.02.2020", "--seed", "1"},
        {"analyse", "--from", "01.01.2020", "--seed", "x"},
        {"analyse", "--from", "01.01.2020", "--seed", "1", "--set", "Edit1=3"},
        {"analyse", "--from", "01.01.2020", "--seed", "1", "--set", "UpDown7=0"},
        {"similarity"},
        {"similarity", "--from", "01.01.2020", "--threshold", "abc"},
        {"similarity", "--from", "01.01.2020", "--frobnicate"},
    };
    for (const QStringList& args : bad) {
        const CliRun run = cli(args);
        EXPECT_EQ(run.exitCode, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(run.err.startsWith("tippwerk-cli: ")) << args.join(' ').toStdString();
        EXPECT_TRUE(run.out.isEmpty()) << args.join(' ').toStdString();
    }
}
