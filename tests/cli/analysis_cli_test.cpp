// tippwerk-cli analyse and similarity: the real program prints what the
// analyses compute.
#include "core/messages.h"
#include "draws/draw_file.h"
#include "draws/payout_store.h"
#include "evaluation/draw_similarity.h"
#include "support/cli_run.h"
#include "support/test_support.h"
#include "tips/historical_analysis.h"

#include <QDate>
#include <QDir>
#include <QProcess>

#include <gtest/gtest.h>

using namespace tw;

namespace {

using test::CliRun;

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
        if (args.first() == QLatin1String("analyse") && !args.contains(QStringLiteral("--store")))
            args << QStringLiteral("--store") << home.file(QStringLiteral("none.sqlite"));
        return test::runCli(args, QProcessEnvironment::systemEnvironment(), 120000);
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
        in.parameters.statisticsStart = kFirstDrawDay;
        in.parameters.statisticsEnd = from;
        in.parameters.tipCount = c.tips;
        in.glueckszahl = -815;
        in.onlyAfterThree = c.onlyAfterThree;
        in.today = dayCount(QDate::currentDate());
        in.messages = defaultMessageTable();
        const draws::PayoutTable noPayouts; // the store of --store does not exist
        in.payouts = &noPayouts;
        EXPECT_EQ(run.out, tips::runParameterAnalysis(in).report) << c.extra.join(' ');
    }
}

// The money lines from the store's payouts, with the Superzahl of --losnr.
TEST_F(AnalysisCli, AnalyseAddsTheMoneyLines)
{
    ASSERT_TRUE(*draws::installBundledPayouts(home.path(), test::assetDir() + "/Quoten.csv.bundled"));
    auto payouts = draws::readPayoutStore(home.file("Quoten.sqlite"));
    ASSERT_TRUE(payouts.ok());
    const DayCount from = dayCount(2026, 3, 7);
    const CliRun run = cli({"analyse", "--from", formatShortDate(from), "--seed", "4711", "--losnr",
                            "0000005", "--store", home.file("Quoten.sqlite")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    tips::ParameterAnalysisInput in;
    in.history = &history;
    in.parameters.statisticsStart = kFirstDrawDay;
    in.parameters.statisticsEnd = from;
    in.glueckszahl = 4711;
    in.today = dayCount(QDate::currentDate());
    in.messages = defaultMessageTable();
    in.payouts = &*payouts;
    in.slipNumber = QStringLiteral("0000005");
    const tips::ParameterAnalysisResult expected = tips::runParameterAnalysis(in);
    EXPECT_EQ(run.out, expected.report);
    // 11.03. to 01.04.2026 have payouts: seven draws of twelve rows at 1,20 €.
    EXPECT_EQ(expected.money.draws, 7);
    EXPECT_TRUE(run.out.contains("Ziehungen mit Quoten: 7\r\nEinsatz: 100,80 €\r\n")) << run.out;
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
