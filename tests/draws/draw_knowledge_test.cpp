#include "draws/draw_file.h"
#include "draws/draw_record.h"
#include "support/bundled_draws.h"
#include "support/test_support.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace tw;
using namespace tw::draws;

static DrawRecord drawOn(int y, int m, int d, int zusatzzahl, int superzahl)
{
    DrawRecord r;
    r.date = dayCount(y, m, d);
    r.numbers = {1, 2, 3, 4, 5, 6};
    r.zusatzzahl = static_cast<std::uint8_t>(zusatzzahl);
    r.superzahl = static_cast<std::uint8_t>(superzahl);
    return r;
}

// A 0 or an out-of-range byte must never pass as a drawn value: the era rules
// decide where an older file's 0 meant "none", the mark where ours did.
struct KnowledgeCase
{
    const char* name;
    int y, m, d;
    int zusatzzahl, superzahl;
    bool secondOfDate;
    std::optional<int> expectZusatzzahl, expectSuperzahl;
};

class DrawKnowledge : public ::testing::TestWithParam<KnowledgeCase>
{
};

TEST_P(DrawKnowledge, KnowsOnlyWhatExisted)
{
    const auto& c = GetParam();
    const DrawRecord r = drawOn(c.y, c.m, c.d, c.zusatzzahl, c.superzahl);
    EXPECT_EQ(knownZusatzzahl(r), c.expectZusatzzahl);
    EXPECT_EQ(knownSuperzahl(r, c.secondOfDate), c.expectSuperzahl);
}

INSTANTIATE_TEST_SUITE_P(
    Records, DrawKnowledge,
    ::testing::Values(
        KnowledgeCase{"SaturdayBeforeSuperzahl", 1991, 11, 30, 17, 0, false, 17, std::nullopt},
        KnowledgeCase{"FirstSaturdaySuperzahl", 1991, 12, 7, 17, 0, false, 17, 0},
        KnowledgeCase{"WednesdayBeforeItsSuperzahl", 1995, 11, 29, 17, 3, false, 17, std::nullopt},
        KnowledgeCase{"FirstWednesdaySuperzahl", 1995, 12, 6, 17, 3, false, 17, 3},
        KnowledgeCase{"BDrawNeverHasOne", 1998, 6, 3, 0, 0, true, std::nullopt, std::nullopt},
        KnowledgeCase{"MarkedUnknown", 2026, 10, 7, kUnknownValue, kUnknownValue, false, std::nullopt,
                      std::nullopt},
        KnowledgeCase{"OutOfRangeSuperzahl", 2010, 1, 2, 12, 10, false, 12, std::nullopt},
        KnowledgeCase{"LastZusatzzahl", 2013, 5, 1, 5, 9, false, 5, 9},
        KnowledgeCase{"NoZusatzzahlAfterRuleChange", 2013, 5, 4, 5, 8, false, std::nullopt, 8},
        KnowledgeCase{"ZusatzzahlZeroIsUnknown", 1960, 1, 3, 0, 0, false, std::nullopt, std::nullopt},
        KnowledgeCase{"ZusatzzahlOutOfRange", 1960, 1, 3, 50, 0, false, std::nullopt, std::nullopt}),
    [](const auto& instance) { return std::string(instance.param.name); });

// Digit groups: all zero is the older files' unknown, any byte above 9 ours.
TEST(DrawKnowledge, DigitGroups)
{
    DrawRecord r = drawOn(2019, 10, 5, 0, 5);
    EXPECT_FALSE(spiel77Known(r));
    EXPECT_FALSE(super6Known(r));
    r.spiel77 = {1, 5, 6, 1, 2, 6, 6};
    r.super6 = {0, 0, 0, 0, 0, 1};
    EXPECT_TRUE(spiel77Known(r));
    EXPECT_TRUE(super6Known(r));
    markSpiel77Unknown(r);
    r.super6[3] = 10;
    EXPECT_FALSE(spiel77Known(r));
    EXPECT_FALSE(super6Known(r));
}

// The B draw is recognised from the file: the second record of one date.
TEST(DrawKnowledge, SecondDrawOfDateComesFromTheFile)
{
    const std::vector<DrawRecord> file{drawOn(1998, 5, 30, 9, 4), drawOn(1998, 6, 3, 11, 2),
                                       drawOn(1998, 6, 3, 0, 0)};
    EXPECT_EQ(knownSuperzahlAt(file, 0), 4);
    EXPECT_EQ(knownSuperzahlAt(file, 1), 2);
    EXPECT_EQ(knownSuperzahlAt(file, 2), std::nullopt);
    EXPECT_EQ(knownSuperzahlAt(file, 3), std::nullopt);
    EXPECT_FALSE(isSecondDrawOfDate(file, 1));
    EXPECT_TRUE(isSecondDrawOfDate(file, 2));
}

// The bundled history carries the marks exactly where the program would set
// them, so it reads the same whether a reader applies the era rules or not.
TEST(DrawKnowledge, BundledHistoryIsMarkedAsTheProgramMarks)
{
    const DrawSnapshot& bundled = test::bundledHistory();
    ASSERT_FALSE(bundled.records.empty());
    std::vector<DrawRecord> marked = bundled.records;
    markUnknowns(marked);
    EXPECT_EQ(marked, bundled.records);
    int unknownSuperzahlen = 0;
    for (int i = 0; i < bundled.size(); ++i)
        if (!knownSuperzahlAt(bundled.records, i) &&
            superzahlExisted(bundled.records[size_t(i)].day(), isSecondDrawOfDate(bundled.records, i)))
            ++unknownSuperzahlen;
    EXPECT_EQ(unknownSuperzahlen, 39) << "37 Wednesday A draws of 1996-2000, 03.10. and 07.10.2026";
}
