#include "core/date.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

using namespace tw;

// Wrong epoch or weekday arithmetic shifts every stored draw by days.
TEST(Date, KnownDayCounts)
{
    struct Case
    {
        int y, m, d;
        DayCount expected;
    };
    const Case cases[] = {
        {1899, 12, 30, 0},
        {1955, 10, 9, 20371},
        {2013, 5, 4, 41398},
        {2000, 1, 1, 36526},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(dayCount(c.y, c.m, c.d), c.expected) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(toQDate(c.expected), QDate(c.y, c.m, c.d));
    }
    EXPECT_EQ(kRuleChangeDay, dayCount(2013, 5, 4));
    EXPECT_EQ(kFirstDrawDay, dayCount(1955, 10, 9));
}

TEST(Date, WeekdaysAndDrawKinds)
{
    const DayCount sat = dayCount(2019, 10, 5), sun = sat + 1, mon = sat + 2, wed = sat + 4;
    EXPECT_EQ(weekday(sat), 6);
    EXPECT_EQ(weekday(dayCount(1899, 12, 30)), 6);
    EXPECT_TRUE(isSaturdayDraw(sat));
    EXPECT_TRUE(isSaturdayDraw(sun));
    EXPECT_FALSE(isSaturdayDraw(mon));
    EXPECT_TRUE(isWednesdayDraw(wed));
    EXPECT_FALSE(isWednesdayDraw(sat));
}

// The update and the tip-file name step through draw days with these rules.
TEST(Date, NextDrawDay)
{
    const DayCount sat = dayCount(2019, 10, 5);
    struct Case
    {
        DayCount from, to;
    };
    const Case cases[] = {
        {sat, sat + 4},     // Saturday -> Wednesday
        {sat + 4, sat + 7}, // Wednesday -> Saturday
        {sat + 1, sat + 4}, // Sunday -> Wednesday
        {sat + 2, sat + 2}, // Monday stays
        {sat + 6, sat + 6}, // Friday stays
    };
    for (const auto& c : cases)
        EXPECT_EQ(nextDrawDay(c.from), c.to) << formatShortDate(c.from);
}

// Qt's German names carry a point ("Sa."); the display wants two letters.
TEST(Date, GermanFormats)
{
    EXPECT_EQ(formatShortDate(dayCount(2019, 10, 5)), "05.10.2019");
    EXPECT_EQ(formatDrawDate(dayCount(2019, 10, 5)), "Sa 05.10.19");
    EXPECT_EQ(formatDrawDate(dayCount(2013, 5, 1)), "Mi 01.05.13");
    EXPECT_EQ(formatDrawDate(dayCount(1955, 10, 9)), "So 09.10.55");
    EXPECT_EQ(formatCompactDate(dayCount(2026, 1, 3)), "20260103");
}

TEST(Date, ParseShortDate)
{
    EXPECT_EQ(parseShortDate("04.05.2013"), kRuleChangeDay);
    EXPECT_EQ(parseShortDate("7.12.1991"), dayCount(1991, 12, 7));
    EXPECT_EQ(parseShortDate("1.12.1995"), dayCount(1995, 12, 1));
    EXPECT_FALSE(parseShortDate("31.02.2000"));
    EXPECT_FALSE(parseShortDate("2000-01-01"));
    EXPECT_FALSE(parseShortDate(""));
    EXPECT_FALSE(parseShortDate("1.1."));
}

// Years a day count cannot hold used to be accepted and stored as another
// day; a signed two-digit year read as one of this century.
TEST(Date, ParseShortDateRejectsYearsOutsideFourDigits)
{
    for (const char* text :
         {"04.06.19720", "04.06.19861986", "1.1.2000000000", "1.1.-500", "1.1.-5", "1.1.+5"})
        EXPECT_FALSE(parseShortDate(QString::fromLatin1(text))) << text;
    EXPECT_EQ(parseShortDate("31.12.9999"), dayCount(9999, 12, 31));
    EXPECT_EQ(parseShortDate("1.1.0001"), dayCount(1, 1, 1));
}

TEST(Date, WholeDayOfStoredValue)
{
    EXPECT_EQ(wholeDay(41398.0), 41398);
    EXPECT_EQ(wholeDay(41398.75), 41398);
    EXPECT_EQ(wholeDay(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(wholeDay(1e300), 0);
}
