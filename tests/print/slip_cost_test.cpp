#include "print/slip_cost.h"

#include "support/test_support.h"

#include <gtest/gtest.h>

using namespace tw;
using namespace tw::print;

// Stake eras: the change-over days belong to the right side.
TEST(SlipCost, StakeEras)
{
    const struct
    {
        DayCount day;
        double stake;
    } cases[] = {
        {dayCount(2010, 1, 1), 0.75},  {dayCount(2013, 5, 2), 0.75},  {dayCount(2013, 5, 3), 1.00},
        {dayCount(2020, 9, 20), 1.00}, {dayCount(2020, 9, 21), 1.20}, {dayCount(2026, 1, 1), 1.20},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(stakePerTip(c.day), c.stake) << formatShortDate(c.day);
}

// The cost formula: games before doubling, the two-draw fee instead of the
// one-draw fee, nothing without a day in the dialog.
TEST(SlipCost, Formula)
{
    const DayCount today = dayCount(2024, 3, 1);
    struct Case
    {
        SlipCostInput in;
        double shownBefore;
        double inDialog;
    };
    const Case cases[] = {
        {{3, today, true, false, false, false, false, 0.20, 0.30}, 3.80, 3.80},
        {{3, today, true, true, false, false, false, 0.20, 0.30}, 7.50, 7.50},
        {{2, today, false, true, true, true, true, 0.20, 0.30}, 2.4 + 8.75 + 0.20, 2.4 + 8.75 + 0.20},
        {{2, today, true, true, true, false, false, 0.20, 0.30},
         (2.4 + 2.5) * 2 + 0.30,
         (2.4 + 2.5) * 2 + 0.30},
        {{4, today, false, false, true, false, false, 0.20, 0.30}, 4.8 + 2.5 + 0.20, 0.0},
        {{0, dayCount(2012, 1, 1), true, false, false, false, false, 0.5, 1}, 0.5, 0.5},
        {{12, dayCount(2012, 1, 1), true, false, false, false, false, 0, 0}, 9.0, 9.0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(slipCost(c.in), c.shownBefore, 1e-9) << c.in.tips;
        EXPECT_NEAR(dialogSlipCost(c.in), c.inDialog, 1e-9) << c.in.tips;
    }
    EXPECT_NEAR(extraSlipCost(4, 0.20), 9.20, 1e-9);
}

// Shown amounts and typed fees use the German formats.
TEST(SlipCost, FormatsAndFees)
{
    EXPECT_EQ(formatEuro(3.8), "3,80 €");
    EXPECT_EQ(formatEuro(0), "0,00 €");
    EXPECT_EQ(formatEuro(0.125), "0,13 €");
    EXPECT_EQ(formatEuro(1234.5), "1.234,50 €");

    const struct
    {
        const char* text;
        double value;
    } fees[] = {{"0,20", 0.2}, {"1", 1.0},   {" 0,5 ", 0.5}, {"abc", -1},
                {"", -1},      {"0.20", -1}, {"1,2,3", -1}};
    for (const auto& f : fees)
        EXPECT_DOUBLE_EQ(parseFee(QString::fromLatin1(f.text), -1), f.value) << f.text;
}
