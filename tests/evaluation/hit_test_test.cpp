#include "draws/draw_file.h"
#include "evaluation/hit_mask.h"
#include "evaluation/hit_test.h"
#include "support/bundled_draws.h"
#include "support/hit_draws.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QDir>

#include <map>
#include <random>

using namespace tw;
using namespace tw::evaluation;

namespace {

using test::makeDraw;

// Independent formulation of the counting rule: a value held a times in the
// tip and b times among the winning numbers makes a * b equal pairs.
struct Oracle
{
    int hitCount = 0;
    std::array<std::uint8_t, 6> placeHits{};
    bool zusatz = false;
};

Oracle oracle(const HitDraw& d, const Tip& tip)
{
    std::map<int, int> drawn;
    for (int i = 1; i <= 6; ++i)
        ++drawn[d.numbers[static_cast<size_t>(i)]];
    Oracle o;
    for (size_t j = 0; j < 6; ++j) {
        if (tip[j] == kNoNumber)
            continue;
        const auto it = drawn.find(tip[j]);
        if (it != drawn.end()) {
            o.hitCount += it->second;
            o.placeHits[j] = 1;
        }
        if (d.day < kRuleChangeDay && tip[j] == d.numbers[7]) {
            o.placeHits[j] = 2;
            o.zusatz = true;
        }
    }
    return o;
}

std::vector<HitDraw> bundledDraws()
{
    const draws::DrawSnapshot& history = test::bundledHistory();
    EXPECT_FALSE(history.records.empty());
    std::vector<HitDraw> out;
    for (int i = 0; i < history.size(); ++i)
        out.push_back(hitDrawAt(history.records, i));
    return out;
}

Tip randomTip(std::mt19937& rng)
{
    // Mostly tips the grid can hold, some with repeats and empty places like
    // the group statistics pass.
    std::uniform_int_distribution<int> number(1, 49), kind(0, 9);
    Tip t{};
    for (auto& n : t)
        n = number(rng);
    const int k = kind(rng);
    if (k == 0)
        t[3] = t[1];
    else if (k == 1)
        t[4] = t[5] = kNoNumber;
    return t;
}

} // namespace

// The pairwise count, the per-place marks and the Zusatzzahl against every
// real draw of the bundled history: catches a wrong loop order, a missed
// duplicate count or the Zusatzzahl counted in the wrong era.
TEST(HitTest, MatchesOracleOnRealHistory)
{
    const auto history = bundledDraws();
    ASSERT_GT(history.size(), 6000u);
    std::mt19937 rng(20130504);
    for (const HitDraw& d : history) {
        for (int k = 0; k < 8; ++k) {
            Tip tip = randomTip(rng);
            if (k == 0) // a tip that surely hits: the draw itself
                for (size_t j = 0; j < 6; ++j)
                    tip[j] = d.numbers[j + 1];
            const HitResult r = checkTip(d, tip, {});
            const Oracle o = oracle(d, tip);
            ASSERT_EQ(r.hitCount, o.hitCount) << formatShortDate(d.day).toStdString();
            ASSERT_EQ(r.placeHits, o.placeHits) << formatShortDate(d.day).toStdString();
            ASSERT_EQ(r.zusatz, o.zusatz) << formatShortDate(d.day).toStdString();
            ASSERT_FALSE(r.stopped);

            // The mask path must give the same answer for every pair.
            const QuickHits q = quickHits(maskDraw(d), maskTip(tip), {});
            ASSERT_EQ(q.hitCount, r.hitCount);
            ASSERT_EQ(q.zusatz, r.zusatz);
        }
    }
}

// The Zusatzzahl belongs to draws dated before 04.05.2013 only.
TEST(HitTest, ZusatzzahlEra)
{
    struct Case
    {
        const char* what;
        DayCount day;
        bool zusatz;
    };
    const Case cases[] = {
        {"27.04.2013", dayCount(2013, 4, 27), true},
        {"01.05.2013, last draw with it", dayCount(2013, 5, 1), true},
        {"04.05.2013, first without", dayCount(2013, 5, 4), false},
        {"2015", dayCount(2015, 3, 7), false},
    };
    const Tip tip{1, 2, 3, 6, 40, 41};
    for (const auto& c : cases) {
        const HitDraw d = makeDraw(c.day, {4, 5, 7, 8, 40, 10}, 6, 3);
        const HitResult r = checkTip(d, tip, {});
        EXPECT_EQ(r.zusatz, c.zusatz) << c.what;
        EXPECT_EQ(r.placeHits[3], c.zusatz ? 2 : 0) << c.what;
        EXPECT_EQ(r.placeHits[4], 1) << c.what;
        EXPECT_EQ(r.hitCount, 1) << c.what << ": the Zusatzzahl never adds a hit";
        EXPECT_EQ(maskDraw(d).zusatz != 0, c.zusatz) << c.what;
    }
}

// The Superzahl digit is the slip number's seventh character.
TEST(HitTest, SuperzahlFromSlipNumber)
{
    struct Case
    {
        const char* slipNumber;
        int digit;
    };
    const Case cases[] = {
        {"1234567", 7},  {"0000000", 0},  {"12345678", 7}, // seventh, not last
        {"", -1},        {"123456", -1},                   // too short: no hit possible
        {"123456x", -1}, {"123456 ", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(slipSuperDigit(QString::fromUtf8(c.slipNumber)), c.digit) << c.slipNumber;

    const HitDraw d = makeDraw(dayCount(2020, 1, 4), {1, 2, 3, 4, 5, 6}, 0, 7);
    EXPECT_TRUE(checkTip(d, {10, 11, 12, 13, 14, 15}, {slipSuperDigit("1234567")}).super);
    EXPECT_FALSE(checkTip(d, {10, 11, 12, 13, 14, 15}, {slipSuperDigit("1234568")}).super);
    EXPECT_FALSE(checkTip(d, {10, 11, 12, 13, 14, 15}, {slipSuperDigit("")}).super);
    // Superzahl 0 is a real digit, not "no slip number".
    const HitDraw zero = makeDraw(dayCount(2020, 1, 4), {1, 2, 3, 4, 5, 6}, 0, 0);
    EXPECT_TRUE(checkTip(zero, {10, 11, 12, 13, 14, 15}, {slipSuperDigit("1234560")}).super);
    EXPECT_FALSE(checkTip(zero, {10, 11, 12, 13, 14, 15}, {slipSuperDigit("")}).super);
}

// An unknown Superzahl or Zusatzzahl never counts: not the mark of newer
// files, not an older file's 0 on a day before the Superzahl was drawn or
// the 0 of draw B, whatever the slip number and the tip hold. The masks of
// the fast path agree.
TEST(HitTest, UnknownValuesNeverCount)
{
    const int U = draws::kUnknownValue;
    struct Case
    {
        const char* what;
        DayCount day;
        int zusatzzahl, superzahl;
        bool secondOfDate; // the record is draw B of its date
        bool zusatz, super;
    };
    const Case cases[] = {
        {"marked unknown", dayCount(2026, 10, 7), U, U, false, false, false},
        {"a drawn 0", dayCount(2026, 9, 26), U, 0, false, false, true},
        {"0 before 07.12.1991", dayCount(1985, 10, 5), 9, 0, false, true, false},
        {"0 on a Wednesday before 06.12.1995", dayCount(1995, 11, 29), 9, 0, false, true, false},
        {"first Wednesday Superzahl", dayCount(1995, 12, 6), 9, 0, false, true, true},
        {"0 of draw B", dayCount(1998, 6, 3), 0, 0, true, false, false},
        {"unknown Zusatzzahl of 1998", dayCount(1998, 6, 3), U, 0, false, false, true},
    };
    // The tip holds 0..9 nowhere but 9 (the Zusatzzahl of some cases), and 255.
    const Tip tip{9, 20, 21, 22, 23, 255};
    for (const auto& c : cases) {
        draws::DrawRecord r;
        r.date = c.day;
        r.numbers = {1, 2, 3, 4, 5, 6};
        r.zusatzzahl = static_cast<std::uint8_t>(c.zusatzzahl);
        r.superzahl = static_cast<std::uint8_t>(c.superzahl);
        const HitDraw d = hitDraw(r, c.secondOfDate);
        const HitOptions slipEndingIn0{slipSuperDigit(QStringLiteral("1234560"))};
        const HitResult hits = checkTip(d, tip, slipEndingIn0);
        EXPECT_EQ(hits.zusatz, c.zusatz) << c.what;
        EXPECT_EQ(hits.super, c.super) << c.what;
        const QuickHits quick = quickHits(maskDraw(d), maskTip(tip), slipEndingIn0);
        EXPECT_EQ(quick.zusatz, c.zusatz) << c.what << " (mask path)";
        EXPECT_EQ(quick.super, c.super) << c.what << " (mask path)";
        EXPECT_TRUE(maskDraw(d).exact) << c.what << ": an unknown value keeps the fast path";
        // A Zahl array filled straight from the bytes (as older code did)
        // still gives no Superzahl where none existed.
        if (!c.secondOfDate) {
            const HitDraw raw = makeDraw(c.day, {1, 2, 3, 4, 5, 6}, c.zusatzzahl, c.superzahl);
            EXPECT_EQ(checkTip(raw, tip, slipEndingIn0).super, c.super) << c.what << " (raw bytes)";
        }
    }
}

// Repeated, empty and out-of-range values: the plain pairwise rule decides,
// except that an empty place (0) never equals anything.
TEST(HitTest, DuplicatesEmptyAndOutOfRange)
{
    const DayCount day = dayCount(2020, 1, 4);
    struct Case
    {
        const char* what;
        std::array<int, 6> drawn;
        int zusatzzahl;
        Tip tip;
        int hitCount;
        std::array<std::uint8_t, 6> placeHits;
    };
    const Case cases[] = {
        {"drawn number held twice counts twice",
         {4, 5, 7, 8, 9, 10},
         0,
         {4, 4, 20, 21, 22, 23},
         2,
         {1, 1, 0, 0, 0, 0}},
        {"six equal places", {4, 5, 7, 8, 9, 10}, 0, {9, 9, 9, 9, 9, 9}, 6, {1, 1, 1, 1, 1, 1}},
        {"broken record with a number twice",
         {4, 4, 7, 8, 9, 10},
         0,
         {4, 20, 21, 22, 23, 24},
         2,
         {1, 0, 0, 0, 0, 0}},
        {"empty places never hit a zero byte",
         {0, 5, 7, 8, 9, 10},
         0,
         {5, 0, 0, 0, 0, 0},
         1,
         {1, 0, 0, 0, 0, 0}},
        {"numbers past 49 compare as numbers",
         {4, 5, 7, 8, 9, 99},
         0,
         {99, 50, 0, 1, 2, 3},
         1,
         {1, 0, 0, 0, 0, 0}},
        {"negative numbers never hit", {4, 5, 7, 8, 9, 10}, 0, {-4, -5, 1, 2, 3, 11}, 0, {0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        const HitDraw d = makeDraw(day, c.drawn, c.zusatzzahl, 0);
        const HitResult r = checkTip(d, c.tip, {});
        EXPECT_EQ(r.hitCount, c.hitCount) << c.what;
        EXPECT_EQ(r.placeHits, c.placeHits) << c.what;
        const QuickHits q = quickHits(maskDraw(d), maskTip(c.tip), {});
        EXPECT_EQ(q.hitCount, c.hitCount) << c.what << " (mask path)";
    }

    // A Zusatzzahl equal to a winning number (broken record): the place is
    // marked 2, the hit still counts.
    const HitDraw broken = makeDraw(dayCount(2000, 1, 1), {4, 5, 7, 8, 9, 10}, 5, 0);
    const HitResult r = checkTip(broken, {5, 20, 21, 22, 23, 24}, {});
    EXPECT_EQ(r.hitCount, 1);
    EXPECT_EQ(r.placeHits[0], 2);
    EXPECT_TRUE(r.zusatz);
    EXPECT_TRUE(quickHits(maskDraw(broken), maskTip({5, 20, 21, 22, 23, 24}), {}).zusatz);
}

// A place that is not a number ends the test where the comparison first
// meets it: while comparing the first winning number, after the places
// before it. Later winning numbers, the Zusatzzahl and the Superzahl are
// never reached.
TEST(HitTest, UnreadablePlaceKeepsResultsSoFar)
{
    const HitDraw d = makeDraw(dayCount(2000, 1, 1), {4, 5, 7, 8, 9, 10}, 11, 7);
    const HitOptions slip{slipSuperDigit("1234567")};
    struct Case
    {
        const char* what;
        Tip tip;
        int hitCount;
        std::array<std::uint8_t, 6> placeHits;
    };
    const Case cases[] = {
        {"first winning number before the gap counts", {4, kNotANumber, 5, 11, 9, 10}, 1, {1, 0, 0, 0, 0, 0}},
        {"second winning number is never compared", {5, 7, kNotANumber, 4, 9, 10}, 0, {0, 0, 0, 0, 0, 0}},
        {"gap in the first place", {kNotANumber, 4, 5, 7, 8, 9}, 0, {0, 0, 0, 0, 0, 0}},
        {"two before the gap", {4, 4, kNotANumber, 1, 2, 3}, 2, {1, 1, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        const HitResult r = checkTip(d, c.tip, slip);
        EXPECT_TRUE(r.stopped) << c.what;
        EXPECT_EQ(r.hitCount, c.hitCount) << c.what;
        EXPECT_EQ(r.placeHits, c.placeHits) << c.what;
        EXPECT_FALSE(r.zusatz) << c.what;
        EXPECT_FALSE(r.super) << c.what;
        const QuickHits q = quickHits(maskDraw(d), maskTip(c.tip), slip);
        EXPECT_EQ(q.hitCount, c.hitCount) << c.what << " (mask path)";
        EXPECT_FALSE(q.super) << c.what << " (mask path)";
    }
}

// Field texts as the grid holds them.
TEST(HitTest, TipValueOfFieldText)
{
    struct Case
    {
        const char* text;
        int value;
    };
    const Case cases[] = {
        {"7", 7},           {"49", 49},          {"07", 7},
        {"0", 0},           {"", kNoNumber},     {"  ", kNoNumber},
        {"x", kNotANumber}, {"4a", kNotANumber}, {"1.5", kNotANumber},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tipValue(QString::fromUtf8(c.text)), c.value) << c.text;
}
