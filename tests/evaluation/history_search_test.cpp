#include "evaluation/history_search.h"

#include "draws/draw_display.h"

#include "../stats/stats_fixture.h"

#include <gtest/gtest.h>

#include <map>

using namespace tw;
using namespace tw::evaluation;
using namespace tw::test;

namespace tw::evaluation {
inline void PrintTo(const RowHitLabel& l, std::ostream* os)
{
    *os << '"' << l.text.toStdString() << '"' << (l.red ? " red" : " black");
}
} // namespace tw::evaluation

namespace {

// Records what the search asks of the window and answers the question.
struct FakeWindow
{
    std::vector<QString> shownLabel29;
    std::map<int, RowHitLabel> labels;
    std::vector<std::pair<int, QString>> questions; // row, text
    QString caption;
    std::function<bool(int)> answer = [](int) { return true; };

    HistorySearchCallbacks callbacks()
    {
        HistorySearchCallbacks cb;
        cb.showDraw = [this](const draws::DrawRecord&, const draws::DrawDisplay& d) {
            shownLabel29.push_back(d.numbersLine);
        };
        cb.setRowLabel = [this](int row, const RowHitLabel& l) { labels[row] = l; };
        cb.askContinue = [this](const draws::DrawRecord&, int row, const QString& text, const QString& cap) {
            questions.emplace_back(row, text);
            caption = cap;
            return answer(int(questions.size()));
        };
        return cb;
    }
};

HistorySearchParams paramsWith(int stopAt, std::initializer_list<std::pair<int, std::array<int, 6>>> rows)
{
    HistorySearchParams p;
    p.start = dayCount(1950, 1, 1);
    p.end = dayCount(2030, 1, 1);
    p.stopAt = stopAt;
    p.messages = defaultMessageTable();
    for (const auto& [row, numbers] : rows)
        for (int i = 0; i < 6; ++i)
            p.grid[size_t(row)][size_t(i)] = QString::number(numbers[size_t(i)]);
    return p;
}

} // namespace

TEST(HistorySearch, StopCountParsing)
{
    EXPECT_EQ(parseStopCount(QStringLiteral("6")).value(), 6);
    EXPECT_EQ(parseStopCount(QStringLiteral(" 0")).value(), 0);
    EXPECT_EQ(parseStopCount(QStringLiteral("-2")).value(), -2);
    const auto bad = parseStopCount(QStringLiteral("sechs"));
    ASSERT_FALSE(bad);
    EXPECT_EQ(bad.error().message, QStringLiteral("'sechs' ist kein gültiger Integerwert"));
}

// A tip never drawn: the search runs through and leaves ten zero bars.
TEST(HistorySearch, RunsToTheEndWithoutQuestion)
{
    const auto s = snapshotOf({draw(kSat, {1, 2, 3, 4, 5, 6}), draw(kWed, {7, 8, 9, 10, 11, 12})});
    FakeWindow w;
    const auto r = historySearch(s, paramsWith(6, {{0, {40, 41, 42, 43, 44, 45}}}), w.callbacks());
    EXPECT_FALSE(r.endedByUser);
    EXPECT_EQ(r.examined, 2);
    EXPECT_EQ(r.lastExaminedIndex, 1);
    EXPECT_TRUE(w.questions.empty());
    EXPECT_EQ(ys(r.chart), std::vector<double>(10, 0.0));
    EXPECT_EQ(xs(r.chart), (std::vector<double>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    ASSERT_EQ(w.shownLabel29.size(), 2u);
    EXPECT_EQ(w.shownLabel29[1], draws::drawDisplayAt(s.records, 1).numbersLine);
}

// N = 0 asks for every row; Yes goes on with the next row, No ends the
// search at once with an empty chart.
TEST(HistorySearch, QuestionsAndNo)
{
    const auto s = snapshotOf({draw(kSat, {1, 2, 3, 4, 5, 6}), draw(kWed, {7, 8, 9, 10, 11, 12})});
    FakeWindow w;
    w.answer = [](int asked) { return asked < 16; }; // No at the 16th question: row 1 of the second draw
    const auto r = historySearch(s, paramsWith(0, {}), w.callbacks());
    EXPECT_TRUE(r.endedByUser);
    EXPECT_TRUE(r.chart.points.empty());
    ASSERT_EQ(w.questions.size(), 16u);
    EXPECT_EQ(w.questions[13].first, 13);
    EXPECT_EQ(w.questions[15].first, 1);
    EXPECT_EQ(w.questions[15].second, QStringLiteral("Ein Treffer gefunden am :09.10.2019   Weiter?"));
    EXPECT_EQ(w.caption, QStringLiteral("Ziehung gefunden"));
    EXPECT_EQ(r.lastExaminedIndex, 1);
}

// Row labels: hit count, red for winning rows, " + Z" before and " + S"
// from 04.05.2013 on only.
TEST(HistorySearch, RowLabels)
{
    struct Case
    {
        const char* name;
        DayCount day;
        std::array<int, 6> tip;
        const char* text;
        bool red;
    };
    const Case cases[] = {
        {"2 + S in 2015", dayCount(2015, 3, 4), {1, 2, 30, 31, 32, 33}, "2 + S", true},
        {"2 with S before the change", dayCount(2013, 5, 1), {1, 2, 30, 31, 32, 33}, "2 + Z", false},
        {"3 hits", dayCount(2015, 3, 4), {1, 2, 3, 31, 32, 33}, "3 + S", true},
        {"1 hit", dayCount(2015, 3, 4), {1, 40, 41, 42, 43, 44}, "1 + S", false},
    };
    for (const auto& tc : cases) {
        // Superzahl 7 against a slip number ending in 7; Zusatzzahl 30.
        const auto s = snapshotOf({draw(tc.day, {1, 2, 3, 4, 5, 6}, 30, 7)});
        FakeWindow w;
        auto p = paramsWith(6, {{6, tc.tip}});
        p.slipNumber = QStringLiteral("1234567");
        historySearch(s, p, w.callbacks());
        EXPECT_EQ(w.labels[6], (RowHitLabel{QString::fromLatin1(tc.text), tc.red})) << tc.name;
    }
    const auto s = snapshotOf({draw(dayCount(2015, 3, 4), {1, 2, 3, 4, 5, 6}, 0, 7)});
    FakeWindow w;
    auto p = paramsWith(6, {{6, {1, 2, 30, 31, 32, 33}}});
    p.slipNumber = QStringLiteral("1234560");
    historySearch(s, p, w.callbacks());
    EXPECT_EQ(w.labels[6], (RowHitLabel{QStringLiteral("2"), false}));
}

// Its own window: start included, and both boxes admit no other weekday.
TEST(HistorySearch, WindowAndStrictWeekdays)
{
    const auto s = snapshotOf(
        {draw(kSat, {1, 2, 3, 4, 5, 6}), draw(kTue, {1, 2, 3, 4, 5, 6}), draw(kWed, {1, 2, 3, 4, 5, 6})});
    auto examined = [&](DayCount start, bool sat, bool wed) {
        auto p = paramsWith(7, {});
        p.start = start;
        p.saturday = sat;
        p.wednesday = wed;
        FakeWindow w;
        return historySearch(s, p, w.callbacks()).examined;
    };
    EXPECT_EQ(examined(kSat, true, true), 2);
    EXPECT_EQ(examined(kSat + 1, true, true), 1);
    EXPECT_EQ(examined(kSat, false, true), 1);
    EXPECT_EQ(examined(kSat, false, false), 0);
}

TEST(HistorySearch, CancelEndsLikeNo)
{
    const auto s = snapshotOf({draw(kSat, {1, 2, 3, 4, 5, 6})});
    std::atomic<bool> cancel{true};
    Progress progress;
    progress.cancelFlag = &cancel;
    FakeWindow w;
    const auto r = historySearch(s, paramsWith(6, {}), w.callbacks(), progress);
    EXPECT_TRUE(r.endedByUser);
    EXPECT_EQ(r.examined, 0);
}
