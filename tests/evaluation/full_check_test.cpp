#include "evaluation/full_check.h"
#include "support/hit_draws.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

using namespace tw;
using namespace tw::evaluation;

namespace {

using test::makeDraw;

FullCheckInput oneRow(const Tip& tip, const HitDraw& draw, const QString& slipNumber = {})
{
    FullCheckInput in;
    in.grid[0] = tip;
    in.draw = draw;
    in.slipNumber = slipNumber;
    in.spiel77Number = QStringLiteral("1111111");
    in.super6Number = QStringLiteral("111111");
    return in;
}

using C = FieldColour;

} // namespace

// Hits, colours, label text, red font and the win sound of one row, across
// both eras of the winning rule.
TEST(FullCheck, RowOutcome)
{
    struct Case
    {
        const char* what;
        DayCount day;
        std::array<int, 6> drawn;
        int zusatzzahl;
        QString slipNumber;
        QString text;
        bool red;
        std::array<FieldColour, 6> colours;
    };
    const std::array<int, 6> fourToNine{4, 5, 6, 7, 8, 9};
    const std::array<int, 6> twoHits{4, 5, 7, 8, 9, 10};
    const Case cases[] = {
        {"three hits with the Superzahl",
         dayCount(2013, 6, 1),
         fourToNine,
         0,
         "1234563",
         "3 + S",
         true,
         {C::Window, C::Window, C::Window, C::Lime, C::Lime, C::Lime}},
        {"two hits and Superzahl on the change day",
         dayCount(2013, 5, 4),
         twoHits,
         0,
         "1234563",
         "2 + S",
         true,
         {C::Window, C::Window, C::Window, C::Lime, C::Lime, C::Window}},
        {"two hits and Superzahl before it",
         dayCount(2013, 5, 3),
         twoHits,
         40,
         "1234563",
         "2 + S",
         false,
         {C::Window, C::Window, C::Window, C::Lime, C::Lime, C::Window}},
        {"two hits without Superzahl",
         dayCount(2015, 1, 3),
         twoHits,
         0,
         "1234564",
         "2",
         false,
         {C::Window, C::Window, C::Window, C::Lime, C::Lime, C::Window}},
        {"Zusatzzahl before the change",
         dayCount(2013, 4, 27),
         twoHits,
         6,
         "1234563",
         "2 + Z + S",
         false,
         {C::Window, C::Window, C::Window, C::Lime, C::Lime, C::Yellow}},
        {"same numbers on the change day",
         dayCount(2013, 5, 4),
         twoHits,
         6,
         "",
         "2",
         false,
         {C::Window, C::Window, C::Window, C::Lime, C::Lime, C::Window}},
        {"three hits, Zusatzzahl and Superzahl",
         dayCount(2000, 1, 1),
         fourToNine,
         1,
         "1234563",
         "3 + Z + S",
         true,
         {C::Yellow, C::Window, C::Window, C::Lime, C::Lime, C::Lime}},
        {"no slip number, no Superzahl",
         dayCount(2015, 1, 3),
         twoHits,
         0,
         "",
         "2",
         false,
         {C::Window, C::Window, C::Window, C::Lime, C::Lime, C::Window}},
    };
    for (const auto& c : cases) {
        const FullCheckResult r =
            fullCheck(oneRow({1, 2, 3, 4, 5, 6}, makeDraw(c.day, c.drawn, c.zusatzzahl, 3), c.slipNumber));
        const RowCheck& row = r.rows[0];
        ASSERT_TRUE(r.ran);
        EXPECT_TRUE(row.complete) << c.what;
        EXPECT_EQ(row.hitText, c.text) << c.what;
        EXPECT_EQ(row.hitFont, c.red ? FontColour::Red : FontColour::Black) << c.what;
        EXPECT_EQ(row.wins, c.red) << c.what;
        EXPECT_EQ(r.playSound(), c.red) << c.what;
        EXPECT_EQ(row.colours, c.colours) << c.what;
        EXPECT_EQ(row.crossSumText, "21") << c.what;
    }
}

// Rows are rewritten sorted, the cross sum is shown, and incomplete rows
// are blanked and left out of the counters.
TEST(FullCheck, SortingCrossSumAndIncompleteRows)
{
    FullCheckInput in;
    in.draw = makeDraw(dayCount(2020, 1, 4), {1, 8, 22, 30, 31, 32}, 0, 0);
    in.grid[0] = {17, 3, 45, 8, 22, 1};
    in.grid[1] = {5, 6, 7, 8, 9, kNoNumber}; // five fields filled
    in.grid[2] = {kNoNumber, 6, 7, 8, 9, 10};
    in.grid[3] = {5, 6, kNotANumber, 8, 9, 10};
    in.grid[4] = {22, 22, 1, 2, 3, 4}; // repeated drawn number
    const FullCheckResult r = fullCheck(in);

    EXPECT_EQ(r.rows[0].numbers, (Tip{1, 3, 8, 17, 22, 45}));
    EXPECT_EQ(r.rows[0].crossSumText, "96");
    EXPECT_EQ(r.rows[0].hitText, "3");
    EXPECT_EQ(r.rows[0].colours,
              (std::array<FieldColour, 6>{C::Lime, C::Window, C::Lime, C::Window, C::Lime, C::Window}));

    for (size_t row : {1u, 2u, 3u, 5u, 13u}) {
        EXPECT_FALSE(r.rows[row].complete) << row;
        EXPECT_TRUE(r.rows[row].hitText.isEmpty()) << row;
        EXPECT_TRUE(r.rows[row].crossSumText.isEmpty()) << row;
        EXPECT_EQ(r.rows[row].colours, (std::array<FieldColour, 6>{})) << row;
        EXPECT_EQ(r.rows[row].hitFont, FontColour::Unchanged) << row;
        EXPECT_FALSE(r.rows[row].wins) << row;
    }
    EXPECT_EQ(r.rows[1].numbers, in.grid[1]) << "an incomplete row is not reordered";

    EXPECT_EQ(r.rows[4].numbers, (Tip{1, 2, 3, 4, 22, 22}));
    EXPECT_EQ(r.rows[4].hitText, "3");
    EXPECT_EQ(r.rows[4].hits.hitCount, 3);
    EXPECT_EQ(r.rows[4].colours[4], C::Lime);
    EXPECT_EQ(r.rows[4].colours[5], C::Lime);

    // Only the two complete rows are counted, both with three hits.
    HitClassCounts expected{};
    expected[3][0] = 2;
    EXPECT_EQ(r.hitClasses, expected);
    EXPECT_EQ(r.winningRows, 2);
}

// The hit classes count every complete row by hit class and Zusatzzahl, and is
// reset on every call, also when the check is disabled.
TEST(FullCheck, StatistikAndDisabledCheck)
{
    FullCheckInput in;
    in.draw = makeDraw(dayCount(2010, 1, 2), {1, 2, 3, 4, 5, 6}, 7, 0);
    in.grid[0] = {10, 11, 12, 13, 14, 15}; // 0
    in.grid[1] = {1, 11, 12, 13, 14, 15};  // 1
    in.grid[2] = {1, 7, 12, 13, 14, 15};   // 1 + Z
    in.grid[3] = {1, 2, 3, 4, 5, 6};       // 6
    in.grid[4] = {1, 2, 3, 4, 5, 7};       // 5 + Z
    in.grid[5] = {20, 21, 22, 23, 24, 25}; // 0
    const FullCheckResult r = fullCheck(in);
    HitClassCounts expected{};
    expected[0][0] = 2;
    expected[1][0] = 1;
    expected[1][1] = 1;
    expected[6][0] = 1;
    expected[5][1] = 1;
    EXPECT_EQ(r.hitClasses, expected);
    EXPECT_EQ(r.rows[4].hitText, "5 + Z");

    in.checkEnabled = false;
    in.grid[0] = {15, 14, 13, 12, 11, 10};
    const FullCheckResult off = fullCheck(in);
    EXPECT_FALSE(off.ran);
    EXPECT_EQ(off.hitClasses, HitClassCounts{});
    EXPECT_FALSE(off.playSound());
    EXPECT_FALSE(off.slip.update);
    for (const RowCheck& row : off.rows)
        EXPECT_TRUE(row.hitText.isEmpty() && !row.complete);
}

// A broken record holding a winning number twice can give more than six
// hits; the row is shown but has no hit class to be counted in.
TEST(FullCheck, MoreThanSixHitsIsNotCounted)
{
    FullCheckInput in;
    in.draw = makeDraw(dayCount(2020, 1, 4), {9, 9, 9, 9, 9, 9}, 0, 0);
    in.grid[0] = {9, 9, 1, 2, 3, 4};
    const FullCheckResult r = fullCheck(in);
    EXPECT_EQ(r.rows[0].hitText, "12");
    EXPECT_EQ(r.hitClasses, HitClassCounts{});
}

// The slip-number label: Spiel 77 and Super 6 compared position by
// position, red exactly when the last digit matches, Super 6 last.
TEST(FullCheck, SlipNumberLabel)
{
    struct Case
    {
        const char* what;
        bool drawShown;
        QString slipNumber, spiel77, super6;
        int playsSpiel77, playsSuper6;
        bool update;
        QString text;
        FontColour font;
    };
    const QString plain = QStringLiteral("Schein Nr : 1234567");
    const Case cases[] = {
        {"Spiel 77 last four digits", true, "1234567", "7654567", "000001", 1, 0, true, "Spiel77: ---4567",
         FontColour::Red},
        {"Spiel 77 last digit differs", true, "1234567", "1234560", "000001", 1, 0, true, plain,
         FontColour::Black},
        {"digit kept across a differing position", true, "1234567", "9934967", "000001", 1, 0, true,
         "Spiel77: --34-67", FontColour::Red},
        {"Spiel 77 not played", true, "1234567", "7654567", "000001", 0, 0, true, plain, FontColour::Black},
        {"Super 6 on the last six digits", true, "1234567", "1111110", "234567", 0, 1, true, "Super6: 234567",
         FontColour::Red},
        {"Super 6 overwrites Spiel 77", true, "1234567", "1234567", "234567", 1, 1, true, "Super6: 234567",
         FontColour::Red},
        {"Spiel 77 stays when Super 6 misses", true, "1234567", "1234567", "234560", 1, 1, true,
         "Spiel77: 1234567", FontColour::Red},
        {"Super 6 partial", true, "1234567", "0000001", "999967", 0, 1, true, "Super6: ----67",
         FontColour::Red},
        {"no slip number", true, "", "1234567", "234567", 1, 1, false, "", FontColour::Unchanged},
        {"no draw shown yet", false, "1234567", "", "", 1, 1, false, "", FontColour::Unchanged},
        // A number the draw does not know is empty: the label still shows the slip number.
        {"unknown numbers of a shown draw", true, "1234567", "", "", 1, 1, true, plain, FontColour::Black},
        {"short slip number never matches", true, "12345", "0012345", "012345", 1, 1, true,
         "Schein Nr : 12345", FontColour::Black},
        // Older files store unknown numbers as zeros; a slip ending in 0 must not win against them.
        {"unknown numbers", true, "1234560", "0000000", "000000", 1, 1, true, "Schein Nr : 1234560",
         FontColour::Black},
    };
    for (const auto& c : cases) {
        const SlipLabel l = compareSlipNumber(c.slipNumber, c.drawShown, c.spiel77, c.super6, c.playsSpiel77,
                                              c.playsSuper6, QStringLiteral("Schein Nr "));
        EXPECT_EQ(l.update, c.update) << c.what;
        if (c.update) {
            EXPECT_EQ(l.text, c.text) << c.what;
            EXPECT_EQ(l.font, c.font) << c.what;
        }
    }

    // The full check passes its inputs and the language's message 12 through.
    FullCheckInput in;
    in.slipNumber = QStringLiteral("1234567");
    in.spiel77Number = QStringLiteral("1234560");
    in.super6Number = QStringLiteral("000001");
    in.playsSpiel77 = 1;
    in.slipCaption = QStringLiteral("Ticket No ");
    EXPECT_EQ(fullCheck(in).slip.text, "Ticket No : 1234567");
}

TEST(FullCheck, ExchangeSort)
{
    const Tip cases[][2] = {
        {{17, 3, 45, 8, 22, 1}, {1, 3, 8, 17, 22, 45}},
        {{6, 5, 4, 3, 2, 1}, {1, 2, 3, 4, 5, 6}},
        {{3, 3, 1, 1, 2, 2}, {1, 1, 2, 2, 3, 3}},
    };
    for (const auto& c : cases) {
        Tip t = c[0];
        sortTip(t);
        EXPECT_EQ(t, c[1]);
    }
}
