#include "tips/acceptance_test.h"
#include "tips/tip_generation.h"

#include "core/messages.h"
#include "popularity/planted_model.h"
#include "support/bundled_draws.h"
#include "support/test_support.h"
#include "tips/fixed_statistics.h"
#include "tips/masked_past_draws.h"
#include "tips/reference_hit_test.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

namespace {

using namespace tw::tips;
using tw::RandomSource;
using tw::draws::DrawSnapshot;

const DrawSnapshot& history()
{
    return tw::test::bundledHistory();
}

// Remembers every write-back with the attempt it happened at.
class RecordingSource : public FixedParameterSource
{
public:
    using FixedParameterSource::FixedParameterSource;
    struct Write
    {
        int attempt;
        QString what;
    };
    std::vector<Write> writes;
    int lastProgress = 0;
    bool recording = true;
    std::function<void(GeneratorParameters&, int attempt)> duringRun;

    GeneratorParameters read() const override
    {
        GeneratorParameters p = FixedParameterSource::read();
        if (duringRun)
            duringRun(p, lastProgress);
        return p;
    }
    void setForcePair(bool c) override
    {
        note(QStringLiteral("CheckBox8=%1").arg(c)), FixedParameterSource::setForcePair(c);
    }
    void setMaxReferenceOverlap(int v) override
    {
        note(QStringLiteral("UpDown4=%1").arg(v)), FixedParameterSource::setMaxReferenceOverlap(v);
    }
    void setMaxPreviousOverlap(int v) override
    {
        note(QStringLiteral("UpDown5=%1").arg(v)), FixedParameterSource::setMaxPreviousOverlap(v);
    }
    void setWindowHitLimit(int v) override
    {
        note(QStringLiteral("UpDown6=%1").arg(v)), FixedParameterSource::setWindowHitLimit(v);
    }

private:
    void note(const QString& what)
    {
        if (recording)
            writes.push_back({lastProgress + 1, what});
    }
};

struct GenRun
{
    RecordingSource source;
    PlainTipRows rows;
    test::FixedStatistics statistics;
    RandomSource random{12345u};
    QStringList statusLines;
    GeneratorCallbacks callbacks;
    WeightListEditor weightList;
    const tw::popularity::PopularityModel* popularity = nullptr;

    GenRun()
    {
        GeneratorParameters& p = source.parameters();
        const auto& h = history();
        p.statisticsEnd = h.records.back().day();
        p.statisticsStart = h.records.back().day() - 3650;
        statistics.distribution = test::ramp(49, 48);
        statistics.overdue = test::ramp(49, 40);
        callbacks.progress = [this](int used, int) { source.lastProgress = used; };
        callbacks.status = [this](const QString& s) { statusLines << s; };
    }

    GenerationResult go()
    {
        TipGenerationRequest request;
        request.history = &history();
        request.statistics = &statistics;
        request.messages = tw::defaultMessageTable();
        request.random = &random;
        request.statusIntervalMs = 0; // every attempt reports, so attempts can be told apart
        request.weightList = weightList;
        request.popularity = popularity;
        return generateTips(request, source, rows, callbacks);
    }

    void lock(int row, std::array<const char*, 6> fields)
    {
        rows.rows[row - 1].locked = true;
        for (int i = 0; i < 6; ++i)
            rows.rows[row - 1].fields[i] = QString::fromLatin1(fields[i]);
    }
    std::array<QString, 6> fields(int row) const { return rows.rows[row - 1].fields; }
    bool empty(int row) const
    {
        for (const auto& f : fields(row))
            if (!f.isEmpty())
                return false;
        return true;
    }
};

std::array<QString, 6> texts(std::array<const char*, 6> f)
{
    std::array<QString, 6> out;
    for (int i = 0; i < 6; ++i)
        out[i] = QString::fromLatin1(f[i]);
    return out;
}

int overlap(const Tip& a, const Tip& b)
{
    int n = 0;
    for (auto x : a)
        for (auto y : b)
            n += (x && x == y) ? 1 : 0;
    return n;
}

// The same Glückszahl, parameters and draw file give the same tips, and the
// rows of a default run keep every default condition.
TEST(GeneratorRun, DeterministicAndWithinTheDefaults)
{
    GenRun a, b, c;
    c.random.setSeed(54321u);
    const auto ra = a.go();
    const auto rb = b.go();
    c.go();
    ASSERT_FALSE(ra.budgetUsedUp);
    EXPECT_EQ(ra.finalMessage, QStringLiteral("Tipps wurden neu berechnet"));
    EXPECT_EQ(ra.attempts, rb.attempts);
    for (int r = 1; r <= kRowCount; ++r)
        EXPECT_EQ(a.fields(r), b.fields(r)) << "row " << r;
    bool differs = false;
    for (int r = 1; r <= 12; ++r)
        differs = differs || a.fields(r) != c.fields(r);
    EXPECT_TRUE(differs) << "another seed gives other tips";

    const GeneratorParameters p = a.source.parameters();
    const auto refs = referenceDrawsFor(history(), p.statisticsEnd, {});
    const PlainPastDraws plain(history(), test::referenceHitTest);
    std::array<int, 50> occurrences{};
    for (int r = 1; r <= kRowCount; ++r) {
        const Tip tip = a.rows.numbers(r);
        if (r > 12) {
            EXPECT_TRUE(a.empty(r)) << "rows above UpDown8 stay empty";
            continue;
        }
        SCOPED_TRACE(r);
        EXPECT_TRUE(std::is_sorted(tip.begin(), tip.end()));
        EXPECT_EQ(std::set<int>(tip.begin(), tip.end()).size(), 6u);
        int sum = 0;
        for (auto v : tip)
            sum += v, ++occurrences[v];
        EXPECT_EQ(a.rows.crossSums[r - 1], sum);
        EXPECT_GE(sum, 50);
        EXPECT_LE(sum, 250);
        for (int k = 0; k < 4; ++k)
            EXPECT_FALSE(tip[k] + 1 == tip[k + 1] && tip[k + 1] + 1 == tip[k + 2]);
        for (int o = 1; o < r; ++o)
            EXPECT_LE(overlap(tip, a.rows.numbers(o)), 3);
        const Tip ref6 = {refs.reference[0], refs.reference[1], refs.reference[2],
                          refs.reference[3], refs.reference[4], refs.reference[5]};
        const Tip prev6 = {refs.previous[0], refs.previous[1], refs.previous[2],
                           refs.previous[3], refs.previous[4], refs.previous[5]};
        const Tip second6 = {refs.secondPrevious[0], refs.secondPrevious[1], refs.secondPrevious[2],
                             refs.secondPrevious[3], refs.secondPrevious[4], refs.secondPrevious[5]};
        EXPECT_LE(overlap(tip, ref6), 1);
        EXPECT_LE(overlap(tip, prev6), 1);
        EXPECT_LE(overlap(tip, second6), 2);
        EXPECT_TRUE(noWindowDrawReaches(tip, p, plain));
        EXPECT_TRUE(noRecentDrawReaches(tip, 3, 10, p, plain));
        EXPECT_TRUE(noRecentDrawReaches(tip, 4, 100, p, plain));
    }
    for (int n = 1; n <= 49; ++n)
        EXPECT_LE(occurrences[n], 10);
    EXPECT_TRUE(ra.comparedWithHistory);
}

// Locked rows: complete ones are kept as they stand (also above the number
// of tips), incomplete ones above it are emptied, a partly locked row keeps
// its first fields up to the first gap, and a locked row with a gap before
// its filled fifth field is computed like an unlocked one.
TEST(GeneratorRun, LockedRows)
{
    GenRun run;
    run.source.parameters().tipCount = 3;
    run.lock(2, {"5", "9", "", "30", "", ""});
    run.lock(9, {"17", "3", "45", "8", "22", "1"});
    run.lock(10, {"4", "11", "19", "", "", ""});
    run.lock(14, {"2", "12", "22", "32", "42", "49"});
    run.lock(3, {"6", "7", "", "", "44", "48"});
    run.rows.rows[4].fields = texts({"1", "2", "3", "4", "5", "6"}); // unlocked: emptied
    const auto result = run.go();
    ASSERT_FALSE(result.budgetUsedUp);

    EXPECT_EQ(run.fields(9), texts({"17", "3", "45", "8", "22", "1"}));
    EXPECT_EQ(run.fields(14), texts({"2", "12", "22", "32", "42", "49"}));
    EXPECT_TRUE(run.empty(10));
    for (int r : {4, 5, 6, 7, 8, 11, 12, 13})
        EXPECT_TRUE(run.empty(r)) << r;

    const Tip row2 = run.rows.numbers(2);
    EXPECT_NE(std::find(row2.begin(), row2.end(), 5), row2.end());
    EXPECT_NE(std::find(row2.begin(), row2.end(), 9), row2.end());
    EXPECT_EQ(std::set<int>(row2.begin(), row2.end()).size(), 6u);
    EXPECT_EQ(result.store[8], (Tip{17, 3, 45, 8, 22, 1}));

    const Tip row3 = run.rows.numbers(3);
    EXPECT_EQ(std::count(row3.begin(), row3.end(), 0), 0) << "computed in full";
}

// With the budget used up the rest stays empty and message 25 is shown; the
// relaxations happen at their attempts (row 8 has its own two), and every
// changed parameter is back at the end.
TEST(GeneratorRun, BudgetExhaustion)
{
    struct Case
    {
        const char* name;
        int lockedRowsBefore; // rows 1..n locked and complete, the next one cannot be found
        int thousands;
        std::vector<std::pair<int, const char*>> writes;
    };
    const Case cases[] = {
        {"row 1, 1000 attempts: CheckBox8 at 500 only", 0, 1, {{500, "CheckBox8=0"}}},
        {"row 3, 21000 attempts",
         2,
         21,
         {{1000, "UpDown6=6"},
          {10500, "CheckBox8=0"},
          {11000, "UpDown5=2"},
          {11000, "UpDown4=1"},
          {16000, "UpDown5=3"},
          {16000, "UpDown4=2"}}},
        {"row 8, 21000 attempts",
         7,
         21,
         {{1000, "UpDown6=6"}, {10500, "CheckBox8=0"}, {11000, "UpDown5=2"}, {16000, "UpDown4=2"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GenRun run;
        GeneratorParameters& p = run.source.parameters();
        p.budgetThousands = c.thousands;
        p.forcePair = true;
        // Six even and six odd numbers at once: no tip can pass.
        p.requireEven = p.requireOdd = true;
        p.minEven = p.minOdd = 6;
        const char* rowsOfLocked[7][6] = {
            {"1", "2", "3", "4", "5", "6"},       {"7", "8", "9", "10", "11", "12"},
            {"13", "14", "15", "16", "17", "18"}, {"19", "20", "21", "22", "23", "24"},
            {"25", "26", "27", "28", "29", "30"}, {"31", "32", "33", "34", "35", "36"},
            {"37", "38", "39", "40", "41", "42"}};
        for (int r = 1; r <= c.lockedRowsBefore; ++r) {
            const auto& f = rowsOfLocked[r - 1];
            run.lock(r, {f[0], f[1], f[2], f[3], f[4], f[5]});
        }
        run.lock(13, {"43", "44", "45", "46", "47", "48"});

        const auto result = run.go();
        EXPECT_TRUE(result.budgetUsedUp);
        EXPECT_EQ(result.attempts, c.thousands * 1000);
        EXPECT_EQ(result.finalMessage, QStringLiteral("Ändern Sie die Parameter um 12 Tipps zuberechnen"));
        EXPECT_EQ(run.statusLines.last(), result.finalMessage);
        for (int r = c.lockedRowsBefore + 1; r <= 12; ++r)
            EXPECT_TRUE(run.empty(r)) << r;
        EXPECT_EQ(run.fields(13), texts({"43", "44", "45", "46", "47", "48"}));

        std::vector<std::pair<int, QString>> during;
        std::vector<QString> restored;
        for (const auto& w : run.source.writes)
            if (w.attempt <= result.attempts)
                during.emplace_back(w.attempt, w.what);
        ASSERT_EQ(during.size(), c.writes.size());
        EXPECT_EQ(run.source.writes.size(), c.writes.size() + 4) << "four write-backs at the end";
        for (std::size_t i = 0; i < c.writes.size(); ++i) {
            EXPECT_EQ(during[i].first, c.writes[i].first) << i;
            EXPECT_EQ(during[i].second, QString::fromLatin1(c.writes[i].second)) << i;
        }
        const GeneratorParameters after = run.source.parameters();
        EXPECT_TRUE(after.forcePair);
        EXPECT_EQ(after.maxReferenceOverlap, 1);
        EXPECT_EQ(after.maxPreviousOverlap, 1);
        EXPECT_EQ(after.windowHitLimit, 5);
    }
}

// A stop request during row 5: rows 1 to 4 keep their tips, later rows stay
// empty except a locked complete one, and the final message is 26.
TEST(GeneratorRun, StopRequest)
{
    GenRun run;
    run.lock(12, {"3", "13", "23", "33", "43", "49"});
    // The click arrives once row 4 is written, before row 5's first attempt.
    run.callbacks.stopRequested = [&] { return !run.empty(4); };
    const auto result = run.go();
    EXPECT_FALSE(result.budgetUsedUp);
    EXPECT_EQ(result.finalMessage, QStringLiteral("Tipps wurden neu berechnet"));
    for (int r = 1; r <= 4; ++r)
        EXPECT_FALSE(run.empty(r)) << r;
    for (int r : {5, 6, 7, 8, 9, 10, 11, 13, 14})
        EXPECT_TRUE(run.empty(r)) << r;
    EXPECT_EQ(run.fields(12), texts({"3", "13", "23", "33", "43", "49"}));
}

// A pool with fewer than six different numbers cannot fill a row: the run
// ends as with a used-up budget instead of drawing for ever.
TEST(GeneratorRun, PoolTooSmallEndsTheRun)
{
    GenRun run;
    GeneratorParameters& p = run.source.parameters();
    p.onlyPreferredNumbers = true;
    p.preferRare = p.preferOverdue = false;
    const auto result = run.go();
    EXPECT_TRUE(result.poolTooSmall);
    EXPECT_TRUE(result.budgetUsedUp);
    EXPECT_EQ(result.finalMessage, QStringLiteral("Ändern Sie die Parameter um 12 Tipps zuberechnen"));
    for (int r = 1; r <= kRowCount; ++r)
        EXPECT_TRUE(run.empty(r));

    // Five numbers in the pool are enough when a locked row keeps one more.
    GenRun five;
    five.source.parameters().onlyPreferredNumbers = true;
    five.source.parameters().preferRare = five.source.parameters().preferOverdue = false;
    five.source.parameters().tipCount = 1;
    five.source.parameters().avoidRecentHits = false;
    five.weightList = [](const WeightList&) {
        WeightListAnswer a;
        a.kind = WeightListAnswer::Kind::UseEditedList;
        for (int n : {10, 20, 30, 40, 45})
            a.list[n - 1] = {true, QStringLiteral("1")};
        return a;
    };
    five.source.parameters().showWeightList = true;
    five.lock(1, {"2", "", "", "", "", ""});
    const auto r5 = five.go();
    EXPECT_FALSE(r5.poolTooSmall);
    EXPECT_EQ(five.fields(1), texts({"2", "10", "20", "30", "40", "45"}));
}

// Parameters are read afresh at every attempt: lifting an impossible
// condition during the run lets the row through at the next attempt.
TEST(GeneratorRun, ParameterChangeTakesEffectAtTheNextAttempt)
{
    GenRun run;
    run.source.parameters().tipCount = 1;
    run.source.duringRun = [](GeneratorParameters& p, int attempt) {
        if (attempt < 40) {
            p.requireEven = p.requireOdd = true;
            p.minEven = p.minOdd = 6;
        }
    };
    const auto result = run.go();
    EXPECT_GE(result.attempts, 40);
    EXPECT_FALSE(run.empty(1));
}

// The weight list closed without OK or "Rechnen" ends the run before any row.
TEST(GeneratorRun, CancelledWeightList)
{
    GenRun run;
    run.source.parameters().showWeightList = true;
    run.rows.rows[0].fields = texts({"1", "2", "3", "4", "5", "6"});
    WeightList shown;
    run.weightList = [&](const WeightList& list) {
        shown = list;
        return WeightListAnswer{WeightListAnswer::Kind::Cancelled, {}};
    };
    const auto result = run.go();
    EXPECT_TRUE(result.cancelled);
    EXPECT_EQ(result.attempts, 0);
    EXPECT_TRUE(run.empty(1)) << "unlocked rows were emptied before the pool";
    EXPECT_TRUE(shown[0].checked);
}

// A failure inside the run still puts the changed parameters back.
TEST(GeneratorRun, RestoresParametersWhenACallbackThrows)
{
    GenRun run;
    GeneratorParameters& p = run.source.parameters();
    p.budgetThousands = 1;
    p.forcePair = true;
    p.requireEven = p.requireOdd = true;
    p.minEven = p.minOdd = 6;
    int calls = 0;
    run.callbacks.processEvents = [&] {
        if (++calls == 700)
            throw std::runtime_error("window gone");
    };
    EXPECT_THROW(run.go(), std::runtime_error);
    EXPECT_TRUE(run.source.parameters().forcePair);
}

// Check box 35 follows the draws a run shows on its way: the steps back to
// the two earlier draws compare with the statistics start, the end date's
// draw shown again with its own date. Hidden, the box is unchecked and the
// attempts count no Zusatzzahl.
TEST(GeneratorRun, ZusatzBoxFollowsTheDrawsTheRunShows)
{
    const tw::DayCount before = tw::dayCount(2012, 5, 5), after = tw::dayCount(2014, 5, 3);
    struct Case
    {
        const char* name;
        tw::DayCount start, end;
        bool checked, visible;
    };
    for (const Case c : {Case{"both before the rule change", tw::kFirstDrawDay, before, true, true},
                         Case{"statistics start after it", after, before, false, true},
                         Case{"end draw after it", tw::kFirstDrawDay, after, false, false}}) {
        GenRun run;
        GeneratorParameters& p = run.source.parameters();
        p.statisticsStart = c.start;
        p.statisticsEnd = c.end;
        p.countZusatzzahl = true;
        p.tipCount = 1;
        bool countedDuringRun = false;
        run.source.duringRun = [&](GeneratorParameters& read, int) {
            countedDuringRun = read.countZusatzzahl;
        };
        run.go();
        EXPECT_EQ(run.source.zusatzBox().checked, c.checked) << c.name;
        EXPECT_EQ(run.source.zusatzBox().visible, c.visible) << c.name;
        EXPECT_EQ(run.source.read().countZusatzzahl, c.checked && c.visible) << c.name;
        EXPECT_EQ(countedDuringRun, c.checked && c.visible) << c.name;
    }

    // An empty history shows no draw: the box stays as it was.
    FixedParameterSource source;
    source.parameters().countZusatzzahl = true;
    source.parameters().statisticsEnd = tw::dayCount(2020, 1, 1);
    followZusatzBoxOfRunStart(DrawSnapshot{}, source.read(), source);
    EXPECT_TRUE(source.read().countZusatzzahl);
}

// The status line of an attempt, with its blank variants.
TEST(GeneratorRun, StatusLine)
{
    const Tip t = {3, 7, 8, 15, 22, 40};
    const QString tipp = QStringLiteral("Tipp");
    const std::pair<int, const char*> cases[] = {
        {1, "1.Tipp:  3 7  8  15  22  40  QS: 95"},   {2, "2.Tipp:  3 7  8  15  22  40   QS: 95"},
        {3, "3.Tipp:  3 7  8  15  22  40    QS: 95"}, {4, "4.Tipp:  3 7  8  15  22  40   QS: 95"},
        {13, "13.Tipp:  3 7  8  15  22  40  QS: 95"},
    };
    for (auto [row, text] : cases)
        EXPECT_EQ(attemptStatusLine(row, t, 95, tipp), QString::fromLatin1(text));

    GenRun run;
    run.source.parameters().tipCount = 14;
    run.go();
    EXPECT_EQ(run.statusLines.first(), QStringLiteral("Beginn der Tippberechnung"));
    EXPECT_TRUE(std::any_of(run.statusLines.begin(), run.statusLines.end(),
                            [](const QString& s) { return s.startsWith(QStringLiteral("13.Tipp:  ")); }));
}

} // namespace

// "beliebte Kombinationen vermeiden": off, a model changes nothing, not even
// the attempts; on, every computed row stays within the maximum factor, and
// that costs attempts (the rule really rejects).
TEST(GeneratorRun, PopularityRuleOffChangesNothingOnBoundsEveryRow)
{
    const auto model = tw::test::plantedModel();
    GenRun plain, offWithModel, on;
    offWithModel.popularity = &model;
    on.popularity = &model;
    on.source.parameters().avoidPopular = true;
    on.source.parameters().popularityLimitPercent = 100;
    const auto rPlain = plain.go();
    const auto rOff = offWithModel.go();
    const auto rOn = on.go();
    EXPECT_EQ(rPlain.attempts, rOff.attempts);
    for (int r = 1; r <= kRowCount; ++r)
        EXPECT_EQ(plain.fields(r), offWithModel.fields(r)) << "row " << r;
    ASSERT_FALSE(rOn.budgetUsedUp);
    EXPECT_GT(rOn.attempts, rPlain.attempts);
    int plainAbove = 0;
    for (int r = 1; r <= 12; ++r) {
        EXPECT_LE(popularityFactor(on.rows.numbers(r), model), 1.0) << "row " << r;
        plainAbove += popularityFactor(plain.rows.numbers(r), model) > 1.0;
    }
    EXPECT_GT(plainAbove, 0) << "without the rule some rows are above the maximum";
}
