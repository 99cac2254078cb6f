// The draw similarity analysis: each draw against the draws before it and
// the three after it, the question at a match, the report's lines.
#include "evaluation/draw_similarity.h"

#include "core/messages.h"
#include "evaluation/hit_mask.h"
#include "support/bundled_draws.h"
#include "support/popcount_variants.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <atomic>

namespace {

using namespace tw;
using namespace tw::evaluation;
using tw::draws::DrawRecord;
using tw::draws::DrawSnapshot;

using tw::test::draw;

// Five draws whose overlaps are known:
//   H0 Sa 10.01.2015  1  2  3  4  5  6
//   H1 Mi 14.01.2015  1  2  3 10 11 12   3 with H0
//   H2 Sa 17.01.2015  1  2  3  4  5  6   6 with H0, 3 with H1
//   H3 Mi 21.01.2015 20 21 22 23 24 25   0 with all before
//   H4 Sa 24.01.2015  1 20 30 31 32 33   1 with each of H0..H3
class KnownDraws : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const DayCount h0 = dayCount(2015, 1, 10);
        ASSERT_TRUE(isSaturday(h0));
        history.records = {
            draw(h0, {1, 2, 3, 4, 5, 6}),           draw(h0 + 4, {1, 2, 3, 10, 11, 12}),
            draw(h0 + 7, {1, 2, 3, 4, 5, 6}),       draw(h0 + 11, {20, 21, 22, 23, 24, 25}),
            draw(h0 + 14, {1, 20, 30, 31, 32, 33}),
        };
        ASSERT_TRUE(isWednesday(day(1)));
        in.history = &history;
        in.picked = day(0);
        in.statisticsStart = day(0);
    }
    DayCount day(int i) const { return history.records[i].day(); }

    SimilarityResult run(std::vector<SimilarityMatch>* asked = nullptr, bool answer = true)
    {
        return runSimilarityAnalysis(in, [asked, answer](const SimilarityMatch& m) {
            if (asked)
                asked->push_back(m);
            return answer;
        });
    }

    DrawSnapshot history;
    SimilarityInput in;
};

TEST_F(KnownDraws, CountsEveryComparison)
{
    const SimilarityResult r = run();
    EXPECT_FALSE(r.stopped);
    EXPECT_EQ(r.analysedDraws, 4) << "the last draw is only compared with";
    EXPECT_EQ(r.history, (HitCounters{3, 0, 0, 2, 0, 0, 1}));
    EXPECT_EQ(r.next, (HitCounters{1, 1, 0, 2, 0, 0, 0}));
    EXPECT_EQ(r.secondNext, (HitCounters{1, 1, 0, 0, 0, 0, 1}));
    EXPECT_EQ(r.thirdNext, (HitCounters{1, 1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(r.position, 4);
    EXPECT_EQ(r.shownDay, day(4));
    EXPECT_EQ(r.lastAnalysed, (std::array<int, 6>{20, 21, 22, 23, 24, 25}));
}

// Which draws of the file the stepping reaches from the start: the second-
// last has one next draw and no second or third; the third-last one next and
// one second-next, no third (the step at the end of the file stays on the
// last draw and must not count it again).
TEST_F(KnownDraws, NextDrawsNearTheEnd)
{
    struct Case
    {
        int start;
        int next, secondNext, thirdNext;
    };
    for (const Case c : {Case{3, 1, 0, 0}, Case{2, 2, 1, 0}, Case{4, 0, 0, 0}}) {
        in.picked = day(c.start);
        const SimilarityResult r = run();
        const auto sum = [](const HitCounters& h) { return h[0] + h[1] + h[2] + h[3] + h[4] + h[5] + h[6]; };
        EXPECT_EQ(sum(r.next), c.next) << "start H" << c.start;
        EXPECT_EQ(sum(r.secondNext), c.secondNext) << "start H" << c.start;
        EXPECT_EQ(sum(r.thirdNext), c.thirdNext) << "start H" << c.start;
        EXPECT_EQ(r.shownDay, day(4)) << "start H" << c.start;
    }
}

TEST_F(KnownDraws, ThresholdDecidesWhenToAsk)
{
    struct Case
    {
        int threshold;
        std::vector<std::array<int, 3>> asked; // analysed, earlier, hits
    };
    const std::vector<Case> cases = {
        {7, {}},
        {6, {{2, 0, 6}}},
        {3, {{1, 0, 3}, {2, 0, 6}, {2, 1, 3}}},
        // The first draw is compared with nothing; the second asks at once.
        {0, {{1, 0, 3}, {2, 0, 6}, {2, 1, 3}, {3, 0, 0}, {3, 1, 0}, {3, 2, 0}}},
    };
    for (const Case& c : cases) {
        in.threshold = c.threshold;
        std::vector<SimilarityMatch> asked;
        const SimilarityResult r = run(&asked);
        EXPECT_FALSE(r.stopped);
        ASSERT_EQ(asked.size(), c.asked.size()) << "threshold " << c.threshold;
        for (size_t i = 0; i < asked.size(); ++i) {
            EXPECT_EQ(asked[i].analysed, day(c.asked[i][0])) << "threshold " << c.threshold << " match " << i;
            EXPECT_EQ(asked[i].earlier, day(c.asked[i][1])) << "threshold " << c.threshold << " match " << i;
            EXPECT_EQ(asked[i].hits, c.asked[i][2]) << "threshold " << c.threshold << " match " << i;
        }
    }
}

TEST_F(KnownDraws, NoToAMatchEndsOnTheDrawCompared)
{
    in.threshold = 6;
    std::vector<SimilarityMatch> asked;
    const SimilarityResult r = run(&asked, false);
    EXPECT_TRUE(r.stopped);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(r.position, 2);
    EXPECT_EQ(r.shownDay, day(2));
    EXPECT_EQ(r.lastAnalysed, (std::array<int, 6>{1, 2, 3, 4, 5, 6}));
}

// From the second draw on, the earlier draws are those from the statistics
// start; the first is compared from the picked date on.
TEST_F(KnownDraws, HistoryWindowStartsAtTheStatisticsStart)
{
    in.picked = day(1);
    in.statisticsStart = day(1);
    const SimilarityResult r = run();
    // H1: nothing; H2: H1 only (3); H3: H1, H2 (0, 0). H0 is never compared.
    EXPECT_EQ(r.history, (HitCounters{2, 0, 0, 1, 0, 0, 0}));
}

// With Wednesday draws deselected the stepping skips them; a last record
// that is a Wednesday can never be shown, and the analysis still ends.
TEST_F(KnownDraws, DeselectedKindsAreSteppedOver)
{
    history.records.push_back(draw(day(4) + 4, {1, 2, 3, 4, 5, 6}));
    ASSERT_TRUE(isWednesday(day(5)));
    in.filter.wednesday = false;
    const SimilarityResult r = run();
    EXPECT_EQ(r.analysedDraws, 3); // H0, H2, H4
    EXPECT_EQ(r.next, (HitCounters{0, 1, 0, 0, 0, 0, 1}));
    EXPECT_EQ(r.shownDay, day(4));
}

// A Wednesday with two draws (A and B): B is analysed in its turn (against
// the draws of earlier dates), and a next draw counts only on a later date.
//   S0 Sa 1 2 3  4  5  6
//   A  Mi 1 2 3 10 11 12   3 with S0
//   B  Mi 1 2 3  4 20 21   4 with S0
//   S1 Sa 30 31 32 33 34 35
TEST(DrawSimilarity, SecondDrawOfADateIsAnalysedToo)
{
    const DayCount saturday = dayCount(1990, 1, 6);
    DrawSnapshot history;
    history.records = {draw(saturday, {1, 2, 3, 4, 5, 6}), draw(saturday + 4, {1, 2, 3, 10, 11, 12}),
                       draw(saturday + 4, {1, 2, 3, 4, 20, 21}),
                       draw(saturday + 7, {30, 31, 32, 33, 34, 35})};
    SimilarityInput in;
    in.history = &history;
    in.picked = saturday;
    in.statisticsStart = saturday;
    const SimilarityResult r = runSimilarityAnalysis(in, {});
    EXPECT_EQ(r.analysedDraws, 3);
    EXPECT_EQ(r.history, (HitCounters{0, 0, 0, 1, 1, 0, 0}));
    EXPECT_EQ(r.next, (HitCounters{1, 0, 0, 1, 0, 0, 0})) << "S0 with A, B with S1; A has no next draw";
    EXPECT_EQ(r.secondNext, HitCounters{});
    EXPECT_EQ(r.thirdNext, HitCounters{});
    EXPECT_EQ(r.position, 3);
    EXPECT_EQ(r.lastAnalysed, (std::array<int, 6>{1, 2, 3, 4, 20, 21}));
}

// Over the bundled history from the first draw: every draw but the last is
// analysed, and the display ends on the last draw of the file.
TEST(DrawSimilarity, ReachesTheLastDrawOfTheBundledHistory)
{
    const DrawSnapshot& history = test::bundledHistory();
    ASSERT_GT(history.size(), 6000);
    SimilarityInput in;
    in.history = &history;
    in.picked = kFirstDrawDay;
    in.statisticsStart = kFirstDrawDay;
    in.threshold = 7;
    const SimilarityResult r = runSimilarityAnalysis(in, {});
    EXPECT_FALSE(r.stopped);
    EXPECT_EQ(r.analysedDraws, history.size() - 1);
    EXPECT_EQ(r.position, history.size() - 1);
    EXPECT_EQ(r.shownDay, history.records.back().day());
}

// The comparisons with the earlier draws through the mask kernel, in each
// popcount variant, against the hit test one draw at a time: the counters
// and every question asked, in order, on the real history, on one with
// broken records between the good ones, and on one out of date order.
class SimilarityKernel : public test::EachPopcount
{
protected:
    struct Plain
    {
        HitCounters history{};
        std::vector<std::array<DayCount, 3>> asked;
    };
    // The history part of the analysis, written out the plain way over the
    // draws the analysis itself analysed.
    static Plain plainHistory(const DrawSnapshot& history, const SimilarityInput& in,
                              const std::vector<DayCount>& analysed, const std::vector<int>& positions)
    {
        Plain out;
        for (std::size_t k = 0; k < analysed.size(); ++k) {
            const auto& row = history.records[static_cast<std::size_t>(positions[k])];
            Tip tip{};
            for (int i = 0; i < 6; ++i)
                tip[i] = row.numbers[i];
            const DayCount from = k == 0 ? in.picked : in.statisticsStart;
            for (int i = 0; i < history.size(); ++i) {
                const auto& r = history.records[static_cast<std::size_t>(i)];
                if (r.day() < from || r.day() >= analysed[k])
                    continue;
                const int hits = std::clamp(checkTip(hitDrawAt(history.records, i), tip, {}).hitCount, 0, 6);
                ++out.history[static_cast<std::size_t>(hits)];
                if (hits >= in.threshold)
                    out.asked.push_back({analysed[k], r.day(), hits});
            }
        }
        return out;
    }

    void expectPlainCounts(const DrawSnapshot& history, DayCount from)
    {
        SimilarityInput in;
        in.history = &history;
        in.picked = from;
        in.statisticsStart = kFirstDrawDay;
        in.threshold = 4;
        std::vector<std::array<DayCount, 3>> asked;
        std::vector<DayCount> analysed;
        std::vector<int> positions;
        const auto passStarted = [&](DayCount, DayCount day) { analysed.push_back(day); };
        const SimilarityResult r = runSimilarityAnalysis(
            in,
            [&](const SimilarityMatch& m) {
                asked.push_back({m.analysed, m.earlier, m.hits});
                return true;
            },
            {}, passStarted);
        ASSERT_GT(analysed.size(), 50u);
        // Which record each analysed date was: the stepping visits them in
        // file order from the picked one.
        int at = -1;
        for (const DayCount day : analysed) {
            do
                ++at;
            while (history.records[static_cast<std::size_t>(at)].day() != day);
            positions.push_back(at);
        }
        const Plain plain = plainHistory(history, in, analysed, positions);
        EXPECT_EQ(r.history, plain.history);
        EXPECT_EQ(asked, plain.asked);
        EXPECT_GT(asked.size(), 10u);
    }
};

TEST_P(SimilarityKernel, CountsAsTheHitTestOnTheBundledHistory)
{
    const DrawSnapshot& history = test::bundledHistory();
    ASSERT_FALSE(history.records.empty());
    expectPlainCounts(history, dayCount(2018, 1, 1));
}

TEST_P(SimilarityKernel, CountsAsTheHitTestOnBrokenRecords)
{
    ASSERT_FALSE(test::bundledHistory().records.empty());
    DrawSnapshot history = test::bundledHistory();
    for (int i = 3; i < history.size(); i += 7) {
        auto& numbers = history.records[static_cast<std::size_t>(i)].numbers;
        if (i % 3 == 0)
            numbers[1] = numbers[0]; // a repeated number
        else
            numbers[5] = static_cast<std::uint8_t>(64 + i % 100); // past what a mask holds
    }
    expectPlainCounts(history, dayCount(2018, 1, 1));
}

TEST_P(SimilarityKernel, CountsAsTheHitTestOutOfDateOrder)
{
    ASSERT_FALSE(test::bundledHistory().records.empty());
    DrawSnapshot history = test::bundledHistory();
    std::swap(history.records[100], history.records[3000]);
    expectPlainCounts(history, dayCount(2018, 1, 1));
}

TW_INSTANTIATE_FOR_EACH_POPCOUNT(SimilarityKernel);

TEST(DrawSimilarity, EmptyHistoryGivesZeros)
{
    DrawSnapshot none;
    SimilarityInput in;
    in.history = &none;
    const SimilarityResult r = runSimilarityAnalysis(in, {});
    EXPECT_EQ(r.analysedDraws, 0);
    EXPECT_EQ(r.position, -1);
    EXPECT_EQ(similarityReport(r, defaultMessageTable()).size(), 4 * 8 + 3);
}

TEST_F(KnownDraws, CancelEndsBeforeTheNextDraw)
{
    std::atomic<bool> cancel{false};
    Progress progress;
    progress.cancelFlag = &cancel;
    progress.onProgress = [&cancel](long long done, long long) {
        if (done == 1)
            cancel = true;
    };
    const SimilarityResult r = runSimilarityAnalysis(in, {}, progress);
    EXPECT_TRUE(r.cancelled);
    EXPECT_EQ(r.analysedDraws, 1);
}

TEST_F(KnownDraws, ReportLines)
{
    const QStringList lines = similarityReport(run(), defaultMessageTable());
    const QStringList expected = {
        "Treffer von Ziehungen in der Datenbank",
        "0x    =>3",
        "1x    =>0",
        "2x    =>0",
        "3x    =>2",
        "4x    =>0",
        "5x    =>0",
        "6x    =>1",
        " ",
        "Wie oft gab es bei der nächsten Ziehung ähnliche Zahlen",
        "0x    =>1",
        "1x    =>1",
        "2x    =>0",
        "3x    =>2",
        "4x    =>0",
        "5x    =>0",
        "6x    =>0",
        " ",
        "Wie oft gab es bei der übernächsten Ziehung ähnliche Zahlen",
        "0x    =>1",
        "1x    =>1",
        "2x    =>0",
        "3x    =>0",
        "4x    =>0",
        "5x    =>0",
        "6x    =>1",
        " ",
        "Wie oft gab es bei der überübernächsten Ziehung ähnliche Zahlen",
        "0x    =>1",
        "1x    =>1",
        "2x    =>0",
        "3x    =>0",
        "4x    =>0",
        "5x    =>0",
        "6x    =>0",
    };
    EXPECT_EQ(lines, expected);
}

TEST(DrawSimilarity, QuestionAndThresholdTexts)
{
    EXPECT_EQ(similarityMatchText(defaultMessageTable(), dayCount(1986, 12, 20)),
              QStringLiteral("Ein Treffer gefunden am :20.12.1986  Weiter?"));
    struct Case
    {
        const char* text;
        std::optional<int> value;
    };
    for (const Case c : {Case{"6", 6}, Case{" 7 ", 7}, Case{"0", 0}, Case{"-1", -1},
                         Case{"abc", std::nullopt}, Case{"", std::nullopt}, Case{"5x", std::nullopt}})
        EXPECT_EQ(parseStopThreshold(QString::fromUtf8(c.text)), c.value) << c.text;
}

} // namespace
