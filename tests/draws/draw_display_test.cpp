#include "draws/draw_display.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

using namespace tw;
using namespace tw::draws;

static DrawRecord draw(DayCount day, std::array<std::uint8_t, 6> n, int zz, int sz)
{
    DrawRecord r;
    r.date = day;
    r.numbers = n;
    r.zusatzzahl = static_cast<std::uint8_t>(zz);
    r.superzahl = static_cast<std::uint8_t>(sz);
    return r;
}

// The separators are part of what users read: two blanks between numbers,
// " Z:" before the rule change and three blanks after it.
TEST(DrawDisplay, ExactTexts)
{
    DrawRecord r = draw(dayCount(2019, 10, 5), {2, 15, 21, 29, 30, 41}, 0, 4);
    r.spiel77 = {1, 2, 3, 4, 5, 6, 7};
    r.super6 = {0, 0, 1, 2, 3, 4};
    DrawDisplay d = drawDisplay(r, false);
    EXPECT_EQ(d.numbersLine, "Sa 05.10.19    2  15  21  29  30  41    S:4");
    EXPECT_EQ(d.drawBarLine, d.numbersLine);
    EXPECT_EQ(d.crossSumLine, "QS: 138");
    EXPECT_EQ(d.spiel77Line, "Sa 05.10.19    1  2  3  4  5  6  7");
    EXPECT_EQ(d.super6Line, "Sa 05.10.19    0  0  1  2  3  4");
    EXPECT_EQ(d.spiel77Number, "1234567");
    EXPECT_EQ(d.super6Number, "001234");
    EXPECT_EQ(d.numbers, (std::array<int, 9>{0, 2, 15, 21, 29, 30, 41, kUnknownValue, 4}));
    EXPECT_EQ(d.day, dayCount(2019, 10, 5));

    struct Case
    {
        DayCount day;
        const char* tail;
    };
    const Case eras[] = {
        {dayCount(2013, 5, 1), "  6 Z:7 S:9"}, // last Wednesday with a Zusatzzahl
        {dayCount(2013, 5, 4), "  6    S:9"},  // first draw without
    };
    for (const auto& c : eras) {
        const QString text = drawDisplay(draw(c.day, {1, 2, 3, 4, 5, 6}, 7, 9), false).numbersLine;
        EXPECT_TRUE(text.endsWith(QString::fromUtf8(c.tail))) << text;
    }
    EXPECT_TRUE(zusatzBoxVisible(dayCount(2000, 1, 1)));
    EXPECT_TRUE(zusatzBoxVisible(dayCount(2013, 5, 3)));
    EXPECT_FALSE(zusatzBoxVisible(kRuleChangeDay));
}

// What a draw does not know shows as "–", never as a 0 that looks drawn:
// the marks of newer files and the zeros of older ones where none existed.
TEST(DrawDisplay, UnknownValuesShowAsDash)
{
    struct Case
    {
        const char* what;
        DayCount day;
        int zusatzzahl, superzahl;
        bool secondOfDate;
        const char* tail;
    };
    const Case cases[] = {
        {"missing Superzahl of the newest draws", dayCount(2026, 10, 7), kUnknownValue, kUnknownValue, false,
         "  6    S:–"},
        {"a real Superzahl 0", dayCount(2026, 9, 30), 0, 0, false, "  6    S:0"},
        {"draw B of an older file", dayCount(1998, 6, 3), 0, 0, true, "  6 Z:– S:–"},
        {"draw A keeps its values", dayCount(1998, 6, 3), 17, 0, false, "  6 Z:17 S:0"},
        {"Saturday before the Superzahl", dayCount(1991, 11, 30), 17, 0, false, "  6 Z:17 S:–"},
        {"Wednesday before its Superzahl", dayCount(1995, 11, 29), 17, 3, false, "  6 Z:17 S:–"},
        {"before the Zusatzzahl", dayCount(1956, 1, 8), 0, 0, false, "  6 Z:– S:–"},
    };
    for (const auto& c : cases) {
        const DrawDisplay d =
            drawDisplay(draw(c.day, {1, 2, 3, 4, 5, 6}, c.zusatzzahl, c.superzahl), c.secondOfDate);
        EXPECT_TRUE(d.numbersLine.endsWith(QString::fromUtf8(c.tail)))
            << c.what << ": " << d.numbersLine.toStdString();
        EXPECT_EQ(d.drawBarLine, d.numbersLine);
    }

    // Digit groups: the marks and the all-zero digits of older files.
    DrawRecord r = draw(dayCount(2026, 10, 7), {1, 2, 3, 4, 5, 6}, kUnknownValue, kUnknownValue);
    markSpiel77Unknown(r);
    DrawDisplay d = drawDisplay(r, false);
    EXPECT_EQ(d.spiel77Line, "Mi 07.10.26    –  –  –  –  –  –  –");
    EXPECT_EQ(d.super6Line, "Mi 07.10.26    –  –  –  –  –  –");
    EXPECT_TRUE(d.spiel77Number.isEmpty());
    EXPECT_TRUE(d.super6Number.isEmpty());
    EXPECT_EQ(d.numbers[7], kUnknownValue);
    EXPECT_EQ(d.numbers[8], kUnknownValue);

    // In a file the second record of a date is draw B.
    const std::vector<DrawRecord> file{draw(dayCount(1998, 6, 3), {1, 2, 3, 4, 5, 6}, 17, 4),
                                       draw(dayCount(1998, 6, 3), {7, 8, 9, 10, 11, 12}, 0, 0)};
    EXPECT_TRUE(drawDisplayAt(file, 0).numbersLine.endsWith(QStringLiteral("S:4")));
    EXPECT_TRUE(drawDisplayAt(file, 1).numbersLine.endsWith(QStringLiteral("S:–")));
}

class DrawStepping : public ::testing::Test
{
protected:
    // Sa, Mi, Sa, Mo (holiday), Mi
    void SetUp() override
    {
        const DayCount sat = dayCount(2019, 10, 5);
        for (DayCount d : {sat, sat + 4, sat + 7, sat + 9, sat + 11})
            snap.records.push_back(draw(d, {1, 2, 3, 4, 5, 6}, 0, 0));
    }
    DrawSnapshot snap;
    DrawKindFilter both;
    DrawKindFilter saturdaysOnly{true, false};
    DrawKindFilter wednesdaysOnly{false, true};
    DrawKindFilter none{false, false};
};

TEST_F(DrawStepping, StepsAndClamps)
{
    struct Case
    {
        const char* what;
        bool next;
        int from;
        DrawKindFilter* filter;
        int expected;
    };
    const Case cases[] = {
        {"next inside", true, 0, &both, 1},
        {"next at last stays", true, 4, &both, 4},
        {"next past the end clamps", true, 40, &both, 4},
        {"previous from 1 shows first", false, 1, &both, 0},
        {"previous at first stays", false, 0, &both, 0},
        {"previous from beyond the end", false, 40, &both, 4},
        {"next skips Wednesday", true, 0, &saturdaysOnly, 2},
        {"next keeps holiday Monday", true, 2, &saturdaysOnly, 3},
        {"next never ends on deselected last", true, 3, &saturdaysOnly, 3},
        {"previous skips Wednesday", false, 2, &saturdaysOnly, 0},
        {"previous stops at deselected first", false, 1, &wednesdaysOnly, 0},
        {"nothing selected: only the holiday Monday passes", true, 0, &none, 3},
        {"nothing selected, no holiday ahead: back to first", true, 3, &none, 3},
    };
    for (const auto& c : cases) {
        StepResult r = c.next ? stepNext(snap, c.from, *c.filter) : stepPrevious(snap, c.from, *c.filter);
        EXPECT_TRUE(r.shown) << c.what;
        EXPECT_EQ(r.position, c.expected) << c.what;
    }
}

TEST_F(DrawStepping, EmptyFileShowsNothing)
{
    DrawSnapshot empty;
    EXPECT_EQ(stepNext(empty, 7, both).position, 0);
    EXPECT_FALSE(stepNext(empty, 7, both).shown);
    EXPECT_FALSE(stepPrevious(empty, 7, both).shown);
}

TEST_F(DrawStepping, NextFromDeselectedEndGoesBackToSelected)
{
    // Last record is a Wednesday; with Wednesdays off the forward step ends on
    // the last Saturday draw instead.
    snap.records.pop_back();                                                        // drop the last Wednesday
    snap.records.push_back(draw(dayCount(2019, 10, 16), {1, 2, 3, 4, 5, 6}, 0, 0)); // Mi
    DrawKindFilter satOnlyNoMonday{true, false};
    snap.records[3] = draw(dayCount(2019, 10, 13), {1, 2, 3, 4, 5, 6}, 0, 0); // So
    EXPECT_EQ(stepNext(snap, 3, satOnlyNoMonday).position, 3);
    EXPECT_EQ(stepNext(snap, 2, satOnlyNoMonday).position, 3);
}

// Faults caught: a draw line left in the language before a switch; a
// number, the date or the spacing changed with the words; the unknown
// sign after a mark taken for no value; a line of another kind rewritten.
TEST(DrawLineWords, RetranslateKeepsNumbersAndSpacing)
{
    const DrawLineWords german{QStringLiteral("Sa"), QStringLiteral("Z:"), QStringLiteral("S:"),
                               QStringLiteral("QS: %1")};
    const DrawLineWords english{QStringLiteral("Sat"), QStringLiteral("B:"), QStringLiteral("S:"),
                                QStringLiteral("Sum: %1")};
    const struct
    {
        const char* line;
        const char* expected;
    } cases[] = {
        {"Sa 04.05.13    4  5  7  8  9  10 Z:6 S:3", "Sat 04.05.13    4  5  7  8  9  10 B:6 S:3"},
        {"Sa 04.05.13    4  5  7  8  9  10    S:–", "Sat 04.05.13    4  5  7  8  9  10    S:–"},
        {"Sa 12.06.99    1  2  3  4  5  6 Z:– S:–", "Sat 12.06.99    1  2  3  4  5  6 B:– S:–"},
        {"Sa 04.05.13   7 6 5 4 5 6 7 ", "Sat 04.05.13   7 6 5 4 5 6 7 "},
        {"QS: 43", "Sum: 43"},
        {"Mi 08.05.13    1  2  3  4  5  6    S:1", "Mi 08.05.13    1  2  3  4  5  6    S:1"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(retranslateDrawLine(QString::fromUtf8(c.line), german, english),
                  QString::fromUtf8(c.expected));
    }
}
