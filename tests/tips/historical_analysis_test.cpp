// The parameter analysis: the generator replayed from a picked date to the
// end of the history, each pass's rows checked against the following draw.
#include "tips/historical_analysis.h"

#include "core/messages.h"
#include "core/popcount.h"
#include "draws/archive_export.h"
#include "stats/stats_params.h"
#include "support/bundled_draws.h"
#include "support/test_support.h"
#include "tips/snapshot_statistics.h"
#include "tips/tip_generation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <atomic>
#include <set>

namespace {

using namespace tw;
using namespace tw::tips;
using tw::draws::DrawRecord;
using tw::draws::DrawSnapshot;

const DrawSnapshot& bundled()
{
    return test::bundledHistory();
}

using tw::test::draw;

std::array<QString, 6> texts(const std::array<int, 6>& numbers)
{
    std::array<QString, 6> t;
    for (int i = 0; i < 6; ++i)
        t[i] = QString::number(numbers[i]);
    return t;
}

ParameterAnalysisInput inputOn(const DrawSnapshot& history, DayCount picked, std::int32_t seed = 4711)
{
    ParameterAnalysisInput in;
    in.history = &history;
    in.parameters.statisticsStart = kFirstDrawDay;
    in.parameters.statisticsEnd = picked;
    in.glueckszahl = seed;
    in.today = dayCount(2100, 1, 1);
    in.messages = defaultMessageTable();
    return in;
}

// The day of the draw `back` records before the last one.
DayCount drawBeforeEnd(int back)
{
    return bundled().records[bundled().records.size() - 1 - back].day();
}

const QString kZeroReport = QStringLiteral("Aktuelle Einstellung brachten für Sa. bzw. Mi.\r\n"
                                           "0x\t=>\t0\t=>\t0\r\n"
                                           "1x\t=>\t0\t=>\t0\r\n"
                                           "2x\t=>\t0\t=>\t0\r\n"
                                           "3x\t=>\t0\t=>\t0\r\n"
                                           "4x\t=>\t0\t=>\t0\r\n"
                                           "5x\t=>\t0\t=>\t0\r\n"
                                           "6x\t=>\t0\t=>\t0\r\n"
                                           "\r\n"
                                           "0 Ziehungen\r\n");

std::array<Tip, kRowCount> tipsOf(const ParameterAnalysisResult& r)
{
    std::array<Tip, kRowCount> tips{};
    for (int row = 1; row <= kRowCount; ++row)
        tips[row - 1] = r.grid.numbers(row);
    return tips;
}

int rowsCounted(const ParameterAnalysisResult& r)
{
    int n = 0;
    for (int k = 0; k <= 6; ++k)
        n += r.saturday[k][0] + r.saturday[k][1] + r.wednesday[k][0] + r.wednesday[k][1];
    return n;
}

} // namespace

TEST(ParameterAnalysis, StartedOnTheLastDrawRunsTheGeneratorOnceAndCountsNothing)
{
    ASSERT_FALSE(bundled().empty());
    const ParameterAnalysisResult r = runParameterAnalysis(inputOn(bundled(), drawBeforeEnd(0)));
    EXPECT_FALSE(r.cancelled);
    EXPECT_EQ(r.generatorRuns, 1);
    EXPECT_EQ(r.drawCount, 0);
    EXPECT_EQ(r.report, kZeroReport);
    EXPECT_EQ(r.shownDay, drawBeforeEnd(0));
    EXPECT_NE(r.grid.numbers(1)[0], 0) << "the one pass still generated tips";
}

TEST(ParameterAnalysis, StartedOnTodayRunsNoPass)
{
    ParameterAnalysisInput in = inputOn(bundled(), drawBeforeEnd(5));
    in.today = in.parameters.statisticsEnd;
    const ParameterAnalysisResult r = runParameterAnalysis(in);
    EXPECT_EQ(r.generatorRuns, 0);
    EXPECT_EQ(r.report, kZeroReport);
}

// Every pass starts from the Glückszahl, whatever state the random source
// was left in, so the same Glückszahl gives the same report; and every
// generated row is counted once per checked draw.
TEST(ParameterAnalysis, SameGlueckszahlGivesTheSameReport)
{
    const int draws = 25;
    RandomSource first(1u), second(987654321u);
    ParameterAnalysisInput in = inputOn(bundled(), drawBeforeEnd(draws));
    in.random = &first;
    const ParameterAnalysisResult a = runParameterAnalysis(in);
    in.random = &second;
    const ParameterAnalysisResult b = runParameterAnalysis(in);
    EXPECT_EQ(a.report, b.report);
    EXPECT_EQ(a.drawCount, draws);
    EXPECT_EQ(a.generatorRuns, draws + 1);
    EXPECT_EQ(rowsCounted(a), 12 * draws);
    for (int row = 1; row <= kRowCount; ++row)
        EXPECT_EQ(a.grid.numbers(row), b.grid.numbers(row)) << "row " << row;

    in.glueckszahl = 4712;
    EXPECT_NE(runParameterAnalysis(in).report, a.report);
}

// The last pass generates for the last draw from the Glückszahl as a
// single run of "Tipps berechnen" on that date would, and its tips stay.
TEST(ParameterAnalysis, LastPassIsASingleRunWithTheGlueckszahl)
{
    const ParameterAnalysisResult analysed =
        runParameterAnalysis(inputOn(bundled(), drawBeforeEnd(8), 31337));

    GeneratorParameters p = inputOn(bundled(), drawBeforeEnd(0)).parameters;
    stats::StatsParams sp;
    sp.start = p.statisticsStart;
    sp.end = p.statisticsEnd;
    sp.messages = defaultMessageTable();
    SnapshotStatistics statistics(bundled(), sp);
    RandomSource random;
    random.setSeed(std::int32_t{31337});
    FixedParameterSource source(p);
    PlainTipRows single;
    TipGenerationRequest request;
    request.history = &bundled();
    request.statistics = &statistics;
    request.messages = sp.messages;
    request.random = &random;
    generateTips(request, source, single);
    for (int row = 1; row <= kRowCount; ++row)
        EXPECT_EQ(analysed.grid.numbers(row), single.numbers(row)) << "row " << row;
}

// A history after the picked Wednesday with one draw per weekday case, and
// a locked row 1 2 3 4 5 6 as the only tip (no tip is generated), so every
// hit class is known. Sunday counts as Saturday, Tuesday as Wednesday; a row
// with the Zusatzzahl counts in the second element, which the report leaves
// out.
class KnownDraws : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const DayCount start = dayCount(2013, 4, 24), sunday = dayCount(2013, 4, 28),
                       wednesday = dayCount(2013, 5, 8), saturday = dayCount(2013, 5, 11),
                       tuesday = dayCount(2013, 5, 14);
        ASSERT_TRUE(isWednesday(start));
        ASSERT_TRUE(isSunday(sunday));
        ASSERT_TRUE(isWednesday(wednesday));
        ASSERT_TRUE(isSaturday(saturday));
        ASSERT_EQ(weekday(tuesday), 2);
        history.records = {
            draw(start, {40, 41, 42, 43, 44, 45}),
            draw(sunday, {1, 2, 3, 10, 11, 12}, 4),     // 3 hits and the Zusatzzahl
            draw(wednesday, {1, 2, 20, 21, 22, 23}, 3), // 2 hits; the Zusatzzahl has ended
            draw(saturday, {1, 2, 3, 4, 30, 31}),       // 4 hits
            draw(tuesday, {40, 41, 42, 43, 44, 45}),    // no hit
        };
        in = inputOn(history, start);
        in.parameters.tipCount = 0;
        in.grid[0].locked = true;
        in.grid[0].fields = texts({1, 2, 3, 4, 5, 6});
    }

    DrawSnapshot history;
    ParameterAnalysisInput in;
};

TEST_F(KnownDraws, CountsPerWeekdayAndHitClass)
{
    const ParameterAnalysisResult r = runParameterAnalysis(in);
    EXPECT_EQ(r.drawCount, 4);
    const evaluation::HitClassCounts saturday{{{0, 0}, {0, 0}, {0, 0}, {0, 1}, {1, 0}, {0, 0}, {0, 0}}};
    const evaluation::HitClassCounts wednesday{{{1, 0}, {0, 0}, {1, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}};
    EXPECT_EQ(r.saturday, saturday);
    EXPECT_EQ(r.wednesday, wednesday);
    EXPECT_EQ(r.report, QStringLiteral("Aktuelle Einstellung brachten für Sa. bzw. Mi.\r\n"
                                       "0x\t=>\t0\t=>\t1\r\n"
                                       "1x\t=>\t0\t=>\t0\r\n"
                                       "2x\t=>\t0\t=>\t1\r\n"
                                       "3x\t=>\t0\t=>\t0\r\n"
                                       "4x\t=>\t1\t=>\t0\r\n"
                                       "5x\t=>\t0\t=>\t0\r\n"
                                       "6x\t=>\t0\t=>\t0\r\n"
                                       "\r\n"
                                       "4 Ziehungen\r\n"));
    EXPECT_EQ(r.shownDay, history.records.back().day());
}

// With CheckBox31 the generator runs in the first pass and after each pass
// in which a row reached 3 hits (the Sunday with 3 + Z, the Saturday with
// 4); after the Wednesday and the Tuesday the tips are kept.
TEST_F(KnownDraws, OnlyAfterThreeKeepsTheTipsOtherwise)
{
    struct Case
    {
        bool onlyAfterThree;
        int generatorRuns;
    };
    for (const Case c : {Case{false, 5}, Case{true, 3}}) {
        in.onlyAfterThree = c.onlyAfterThree;
        const ParameterAnalysisResult r = runParameterAnalysis(in);
        EXPECT_EQ(r.generatorRuns, c.generatorRuns) << "CheckBox31 " << c.onlyAfterThree;
        EXPECT_EQ(r.drawCount, 4);
    }
}

// The generator's own stop ends only the current generation: every pass
// still checks its draw, with the unlocked rows left empty.
TEST_F(KnownDraws, GeneratorStopEndsThePassNotTheAnalysis)
{
    in.parameters.tipCount = 12;
    AnalysisHooks hooks;
    int asked = 0;
    hooks.generatorStopRequested = [&asked] { return ++asked, true; };
    const ParameterAnalysisResult r = runParameterAnalysis(in, hooks);
    EXPECT_GT(asked, 0);
    EXPECT_FALSE(r.cancelled);
    EXPECT_EQ(r.drawCount, 4);
    EXPECT_EQ(rowsCounted(r), 4) << "only the locked row is complete";
    for (int row = 2; row <= kRowCount; ++row)
        EXPECT_EQ(r.grid.numbers(row)[0], 0) << "row " << row;
}

// From 1966 the replay crosses the years with two draws on a Wednesday
// (A and B, 1986 to 2000) and still reaches the last draw of the file: every
// record is a pass, and every date after the first is counted once.
TEST(ParameterAnalysis, ReplaysTheBundledHistoryToItsEnd)
{
    const DrawSnapshot& history = bundled();
    ASSERT_FALSE(history.empty());
    ParameterAnalysisInput in = inputOn(history, dayCount(1966, 10, 7));
    const int first = drawPositionFor(history, in.parameters.statisticsEnd);
    std::set<DayCount> laterDays;
    for (const auto& r : history.records)
        if (r.day() > history.records[first].day())
            laterDays.insert(r.day());
    ASSERT_GT(history.size() - first, static_cast<int>(laterDays.size()) + 100)
        << "the history holds dates with two draws";

    const ParameterAnalysisResult r = runParameterAnalysis(in);
    EXPECT_EQ(r.drawCount, static_cast<int>(laterDays.size()));
    EXPECT_EQ(r.generatorRuns, history.size() - first);
    EXPECT_EQ(r.shownDay, history.records.back().day());
    EXPECT_EQ(r.position, history.size() - 1);
    EXPECT_TRUE(r.report.endsWith(QStringLiteral("\r\n%1 Ziehungen\r\n").arg(laterDays.size())));
}

// A Wednesday with two draws (A and B): both are passes, the step to B adds
// nothing to the counters, the step from B to the Saturday counts. A locked
// row 1 2 3 4 5 6 is the only tip.
TEST(ParameterAnalysis, SecondDrawOfADateIsAPassThatAddsNothing)
{
    const DayCount saturday = dayCount(1990, 1, 6), wednesday = saturday + 4;
    ASSERT_TRUE(isSaturday(saturday));
    DrawSnapshot history;
    history.records = {
        draw(saturday, {40, 41, 42, 43, 44, 45}),     draw(wednesday, {1, 2, 3, 20, 21, 22}), // A: 3 hits
        draw(wednesday, {1, 2, 3, 4, 21, 22}),        // B: 4 hits, not counted
        draw(wednesday + 3, {1, 20, 21, 22, 23, 24}), // Saturday: 1 hit
        draw(wednesday + 7, {1, 2, 20, 21, 22, 23}),  // Wednesday: 2 hits
    };
    ParameterAnalysisInput in = inputOn(history, saturday);
    in.parameters.tipCount = 0;
    in.grid[0].locked = true;
    in.grid[0].fields = texts({1, 2, 3, 4, 5, 6});
    std::vector<DayCount> passes;
    AnalysisHooks hooks;
    hooks.passStarted = [&passes](DayCount day) { passes.push_back(day); };

    const ParameterAnalysisResult r = runParameterAnalysis(in, hooks);
    EXPECT_EQ(passes, (std::vector<DayCount>{saturday, wednesday, wednesday, wednesday + 3, wednesday + 7}));
    EXPECT_EQ(r.drawCount, 3);
    const evaluation::HitClassCounts onSaturdays{{{0, 0}, {1, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}};
    const evaluation::HitClassCounts onWednesdays{{{0, 0}, {0, 0}, {1, 0}, {1, 0}, {0, 0}, {0, 0}, {0, 0}}};
    EXPECT_EQ(r.saturday, onSaturdays);
    EXPECT_EQ(r.wednesday, onWednesdays);
    EXPECT_EQ(r.position, 4);
    EXPECT_EQ(r.shownDay, wednesday + 7);
}

// Check box 35 follows the draws the analysis shows: started before
// 04.05.2013 with the box on, every pass from the rule change on generates
// with the box off, as if it had never been on; before the rule change the
// box counts.
TEST(ParameterAnalysis, ZusatzBoxGoesOffFromTheRuleChangeOn)
{
    const DrawSnapshot& all = bundled();
    const int firstWithout = drawPositionFor(all, kRuleChangeDay);
    ASSERT_GT(firstWithout, 10);
    const auto upTo = [&all](int lastIndex) {
        DrawSnapshot s;
        s.records.assign(all.records.begin(), all.records.begin() + lastIndex + 1);
        return s;
    };
    const auto lastGrid = [](const DrawSnapshot& history, DayCount from, bool zusatz) {
        ParameterAnalysisInput in = inputOn(history, from);
        in.parameters.countZusatzzahl = zusatz;
        return runParameterAnalysis(in);
    };
    const DayCount from = all.records[firstWithout - 3].day();

    const DrawSnapshot before = upTo(firstWithout - 1);
    const ParameterAnalysisResult onBefore = lastGrid(before, from, true);
    EXPECT_TRUE(onBefore.zusatzBox.checked);
    EXPECT_TRUE(onBefore.zusatzBox.visible);
    EXPECT_NE(tipsOf(onBefore), tipsOf(lastGrid(before, from, false))) << "the box counts before";

    const DrawSnapshot across = upTo(firstWithout + 2);
    const ParameterAnalysisResult on = lastGrid(across, from, true);
    EXPECT_FALSE(on.zusatzBox.checked);
    EXPECT_FALSE(on.zusatzBox.visible);
    EXPECT_EQ(tipsOf(on), tipsOf(lastGrid(across, from, false)));
}

// The portable and the hardware popcount give the same analysis.
TEST(ParameterAnalysis, SameWithEitherPopcount)
{
    if (!cpuHasPopcount())
        GTEST_SKIP() << "no POPCNT on this processor";
    const ParameterAnalysisInput in = inputOn(bundled(), drawBeforeEnd(150), 99);
    ParameterAnalysisResult results[2];
    for (const PopcountVariant variant : {PopcountVariant::Portable, PopcountVariant::Hardware}) {
        const ScopedPopcountVariant using_(variant);
        results[variant == PopcountVariant::Hardware ? 1 : 0] = runParameterAnalysis(in);
    }
    EXPECT_EQ(results[0].report, results[1].report);
    EXPECT_EQ(tipsOf(results[0]), tipsOf(results[1]));
    EXPECT_EQ(results[0].drawCount, 150);
}

TEST(ParameterAnalysis, CancelEndsWithoutReport)
{
    struct Case
    {
        const char* name;
        int cancelAtAttempt; // 0: before the first pass
    };
    for (const Case c : {Case{"before the start", 0}, Case{"during the first generation", 1},
                         Case{"in a later pass", 200}}) {
        std::atomic<bool> cancel{c.cancelAtAttempt == 0};
        int calls = 0;
        int passes = 0;
        AnalysisHooks hooks;
        hooks.progress.cancelFlag = &cancel;
        // Asked at every attempt of the generator: the cancel raised there
        // ends the analysis at the next one.
        hooks.generatorStopRequested = [&] {
            if (++calls == c.cancelAtAttempt)
                cancel = true;
            return false;
        };
        hooks.passStarted = [&passes](DayCount) { ++passes; };
        const ParameterAnalysisResult r = runParameterAnalysis(inputOn(bundled(), drawBeforeEnd(20)), hooks);
        EXPECT_TRUE(r.cancelled) << c.name;
        EXPECT_TRUE(r.report.isEmpty()) << c.name;
        EXPECT_LT(passes, 21) << c.name;
    }
}

TEST(ParameterAnalysis, ProgressRunsFromZeroToAllDraws)
{
    AnalysisHooks hooks;
    std::vector<std::pair<long long, long long>> seen;
    hooks.progress.onProgress = [&seen](long long done, long long total) { seen.emplace_back(done, total); };
    runParameterAnalysis(inputOn(bundled(), drawBeforeEnd(10)), hooks);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front().first, 0);
    EXPECT_EQ(seen.back().first, seen.back().second);
    EXPECT_EQ(seen.back().second, 11);
}

TEST(ParameterAnalysis, ReportIsWrittenWholeOrNotAtAll)
{
    test::TempHome home;
    const auto written = writeReportFile(home.path(), kParameterReportFileName, kZeroReport.toUtf8());
    ASSERT_TRUE(written) << written.error().message;
    QFile f(*written);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), kZeroReport.toUtf8());
    EXPECT_EQ(QFileInfo(*written).fileName(), QStringLiteral("Test.txt"));

    const auto failed = writeReportFile(home.file("missing-folder"), kParameterReportFileName, "x");
    EXPECT_FALSE(failed);
    EXPECT_TRUE(failed.error().message.contains("Test.txt"));
}

// The backtest in money on real draws with their official payouts: three
// fixed rows from 30.12.2017 on against 03.01.2018 (45 10 34 31 15 35, SZ 8)
// and 06.01.2018. With the slip's Superzahl 8 the first row has 3 + SZ (class
// 7, 23,30 €) and the second 2 + SZ (class 9, 5,00 €); each draw costs three
// rows at 1,00 €. The per-class lines stay as they are without payouts.
TEST(ParameterAnalysisMoney, StakeWonAndReturnOnRealDraws)
{
    DrawSnapshot history;
    for (const DrawRecord& r : bundled().records)
        if (r.day() <= dayCount(2018, 1, 6))
            history.records.push_back(r);
    QFile file(test::assetDir() + QStringLiteral("/Quoten.csv.bundled"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    auto archive = draws::parseArchiveExport(file.readAll(), QStringLiteral("Quoten.csv"));
    ASSERT_TRUE(archive.ok());
    const draws::PayoutTable payouts(draws::payoutsOf(*archive));

    ParameterAnalysisInput in = inputOn(history, dayCount(2017, 12, 30));
    in.parameters.tipCount = 0;
    const std::array<std::array<int, 6>, 3> rows{
        {{1, 2, 3, 10, 15, 31}, {1, 2, 3, 4, 10, 15}, {1, 2, 3, 4, 5, 6}}};
    for (size_t r = 0; r < rows.size(); ++r) {
        in.grid[r].locked = true;
        in.grid[r].fields = texts(rows[r]);
    }
    const QString withoutMoney = runParameterAnalysis(in).report;

    in.payouts = &payouts;
    in.slipNumber = QStringLiteral("1234568");
    const ParameterAnalysisResult r = runParameterAnalysis(in);
    EXPECT_EQ(r.drawCount, 2);
    EXPECT_EQ(r.money.draws, 2);
    EXPECT_EQ(r.money.stakeCents, 600);
    EXPECT_EQ(r.money.wonCents, 2830);
    EXPECT_EQ(r.report, withoutMoney + QStringLiteral("\r\nZiehungen mit Quoten: 2\r\n"
                                                      "Einsatz: 6,00 €\r\n"
                                                      "Gewinn: 28,30 €\r\n"
                                                      "Rückfluss: 471,7 %\r\n"));

    // Without the slip's Superzahl: class 8 (11,70 €) and nothing.
    in.slipNumber.clear();
    EXPECT_EQ(runParameterAnalysis(in).money.wonCents, 1170);

    // Payouts given, but none for the draws checked.
    const draws::PayoutTable none;
    in.payouts = &none;
    EXPECT_EQ(runParameterAnalysis(in).report,
              withoutMoney + QStringLiteral("\r\nFür keine dieser Ziehungen sind Quoten gespeichert\r\n"));
}
