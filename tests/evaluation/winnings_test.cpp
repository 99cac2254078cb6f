#include "evaluation/winnings.h"

#include "draws/archive_export.h"
#include "support/test_support.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace tw;
using namespace tw::evaluation;

namespace {

// The payouts of the official export, read once.
const draws::PayoutTable& officialPayouts()
{
    static const draws::PayoutTable table = [] {
        QFile f(test::assetDir() + QStringLiteral("/Quoten.csv.bundled"));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        auto parsed = draws::parseArchiveExport(f.readAll(), QStringLiteral("Quoten.csv"));
        EXPECT_TRUE(parsed.ok());
        return draws::PayoutTable(draws::payoutsOf(*parsed));
    }();
    return table;
}

HitResult hits(int hitCount, bool super, bool zusatz = false)
{
    HitResult h;
    h.hitCount = hitCount;
    h.super = super;
    h.zusatz = zusatz;
    return h;
}

// The grid checked against a draw of the file's record layout.
struct Checked
{
    Grid grid{};
    FullCheckResult result;
};

Checked check(DayCount day, std::array<std::uint8_t, 6> numbers, int superzahl, std::vector<Tip> rows,
              const QString& slipNumber)
{
    Checked c;
    for (size_t r = 0; r < rows.size(); ++r)
        c.grid[r] = rows[r];
    draws::DrawRecord record;
    record.date = day;
    record.numbers = numbers;
    record.zusatzzahl = 0;
    record.superzahl = static_cast<std::uint8_t>(superzahl);
    FullCheckInput in;
    in.grid = c.grid;
    in.draw = hitDraw(record, false);
    in.slipNumber = slipNumber;
    c.result = fullCheck(in);
    return c;
}

} // namespace

// Hits, Superzahl and Zusatzzahl to the class of each era.
TEST(Winnings, PrizeClassesOfEachEra)
{
    const DayCount now = dayCount(2019, 10, 5);
    const DayCount zusatzEra = dayCount(2005, 6, 4);
    const DayCount beforeSuperzahl = dayCount(1990, 6, 2);
    const struct
    {
        DayCount day;
        HitResult hits;
        int klasse;
    } cases[] = {
        {now, hits(6, true), 1},
        {now, hits(6, false), 2},
        {now, hits(5, true), 3},
        {now, hits(5, false), 4},
        {now, hits(4, true), 5},
        {now, hits(4, false), 6},
        {now, hits(3, true), 7},
        {now, hits(3, false), 8},
        {now, hits(2, true), 9},
        {now, hits(2, false), 0},
        {now, hits(1, true), 0},
        {now, hits(0, false), 0},
        {now, hits(3, false, true), 8}, // a Zusatzzahl mark no longer counts
        {zusatzEra, hits(6, true), 1},
        {zusatzEra, hits(6, false), 2},
        {zusatzEra, hits(5, false, true), 3},
        {zusatzEra, hits(5, true), 4},
        {zusatzEra, hits(4, false, true), 5},
        {zusatzEra, hits(4, false), 6},
        {zusatzEra, hits(3, false, true), 7},
        {zusatzEra, hits(3, true), 8},
        {zusatzEra, hits(2, true), 0},
        {beforeSuperzahl, hits(6, false), 0},
        {beforeSuperzahl, hits(3, false), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(prizeClass(c.hits, c.day), c.klasse)
            << formatShortDate(c.day) << " " << c.hits.hitCount << " super " << c.hits.super << " zusatz "
            << c.hits.zusatz;
}

// Real payouts of 03.01.2018 (45 10 34 31 15 35, Superzahl 8): three hits
// with the Superzahl are class 7 (23,30 €), two with it class 9 (5,00 €);
// the slip of three tips cost 3 x 1,00 € plus the fee on that Wednesday.
TEST(Winnings, RowsAndSlipOnARealDraw)
{
    const DayCount day = dayCount(2018, 1, 3);
    const draws::DrawPayouts* payouts = officialPayouts().find(day);
    ASSERT_NE(payouts, nullptr);
    const Checked c = check(day, {45, 10, 34, 31, 15, 35}, 8,
                            {{1, 2, 3, 10, 15, 31}, {1, 2, 3, 4, 10, 15}, {1, 2, 3, 4, 5, 6}}, "1234568");
    SlipPlay play;
    play.oneDrawFee = 0.20;
    const SlipWinnings won = slipWinnings(c.grid, c.result, day, payouts, play);
    EXPECT_EQ(won.rows[0].prizeClass, 7);
    EXPECT_EQ(won.rows[0].text, QStringLiteral("Kl. 7: 23,30 €"));
    EXPECT_EQ(won.rows[1].text, QStringLiteral("Kl. 9: 5,00 €"));
    EXPECT_EQ(won.rows[2].prizeClass, 0);
    EXPECT_TRUE(won.rows[2].text.isEmpty());
    EXPECT_EQ(won.tipsPaid, 3);
    EXPECT_EQ(won.wonCents, 2830);
    EXPECT_EQ(won.costCents, 320);
    EXPECT_EQ(won.summary, QStringLiteral("Gewinn 28,30 € bei 3,20 € Einsatz"));

    // Without the Superzahl digit on the slip the same rows are class 8 and nothing.
    const Checked plain =
        check(day, {45, 10, 34, 31, 15, 35}, 8, {{1, 2, 3, 10, 15, 31}, {1, 2, 3, 4, 10, 15}}, "");
    const SlipWinnings less = slipWinnings(plain.grid, plain.result, day, payouts, play);
    EXPECT_EQ(less.rows[0].text, QStringLiteral("Kl. 8: 11,70 €"));
    EXPECT_EQ(less.rows[1].prizeClass, 0);
    EXPECT_EQ(less.wonCents, 1170);
}

// A class nobody won pays its jackpot, a class that paid nothing pays 0; a
// draw without stored payouts shows the class alone; rows 13 and 14 are no
// part of the slip's cost and total.
TEST(Winnings, JackpotNothingPaidAndNoPayouts)
{
    const DayCount jan2018 = dayCount(2018, 1, 3);
    const Checked six = check(jan2018, {45, 10, 34, 31, 15, 35}, 8, {{10, 15, 31, 34, 35, 45}}, "0000008");
    SlipPlay play;
    const SlipWinnings jackpot =
        slipWinnings(six.grid, six.result, jan2018, officialPayouts().find(jan2018), play);
    EXPECT_EQ(jackpot.rows[0].text, QStringLiteral("Kl. 1: 6.803.818,90 € (Jackpot)"));
    EXPECT_EQ(jackpot.wonCents, 680381890);

    const DayCount jan2019 = dayCount(2019, 1, 23); // class 1 "--" that day
    const Checked six2019 = check(jan2019, {42, 33, 35, 37, 7, 6}, 3, {{6, 7, 33, 35, 37, 42}}, "1111113");
    const SlipWinnings none =
        slipWinnings(six2019.grid, six2019.result, jan2019, officialPayouts().find(jan2019), play);
    EXPECT_EQ(none.rows[0].text, QStringLiteral("Kl. 1: keine Quote"));
    EXPECT_EQ(none.wonCents, 0);

    const DayCount later = dayCount(2026, 4, 4); // numbers published, payouts not yet
    const Checked unpaid = check(later, {48, 15, 18, 23, 6, 28}, 2, {{6, 15, 18, 1, 2, 3}}, "");
    const SlipWinnings unknown =
        slipWinnings(unpaid.grid, unpaid.result, later, officialPayouts().find(later), play);
    EXPECT_EQ(unknown.rows[0].text, QStringLiteral("Kl. 8"));
    EXPECT_FALSE(unknown.payoutsKnown);
    EXPECT_EQ(unknown.summary, QStringLiteral("für diese Ziehung sind keine Quoten gespeichert"));

    std::vector<Tip> fourteen(14, Tip{1, 2, 3, 4, 5, 7});
    fourteen[13] = {10, 15, 31, 1, 2, 3};
    const Checked many = check(jan2018, {45, 10, 34, 31, 15, 35}, 8, fourteen, "");
    const SlipWinnings slip =
        slipWinnings(many.grid, many.result, jan2018, officialPayouts().find(jan2018), play);
    EXPECT_EQ(slip.rows[13].text, QStringLiteral("Kl. 8: 11,70 €"));
    EXPECT_EQ(slip.tipsPaid, 12);
    EXPECT_EQ(slip.wonCents, 0);
    EXPECT_EQ(slip.costCents, 1250); // 12 x 1,00 € + 0,50 € (the fee when none is given)
}

// The stake of a row in each era.
TEST(Winnings, RowStakes)
{
    EXPECT_EQ(rowStakeCents(dayCount(2013, 5, 1)), 75);
    EXPECT_EQ(rowStakeCents(dayCount(2013, 5, 4)), 100);
    EXPECT_EQ(rowStakeCents(dayCount(2020, 9, 19)), 100);
    EXPECT_EQ(rowStakeCents(dayCount(2020, 9, 23)), 120);
}
