#include "draws/draw_entry.h"
#include "support/test_support.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace tw;
using namespace tw::draws;

static DrawRecord draw(int y, int m, int d, std::array<std::uint8_t, 6> n = {1, 2, 3, 4, 5, 6}, int zz = 7)
{
    DrawRecord r;
    r.date = dayCount(y, m, d);
    r.numbers = n;
    r.zusatzzahl = static_cast<std::uint8_t>(zz);
    return r;
}

static std::vector<DayCount> days(const std::vector<DrawRecord>& records)
{
    std::vector<DayCount> out;
    for (const auto& r : records)
        out.push_back(r.day());
    return out;
}

// The order of the file is what the stepping and every statistic rely on:
// an entry must land in date order and replace, not duplicate, its date.
TEST(DrawEntry, InsertsInDateOrderAndReplacesTheSameDate)
{
    const std::vector<DrawRecord> file{draw(2019, 10, 2), draw(2019, 10, 5), draw(2019, 10, 9)};
    const struct
    {
        const char* what;
        DrawRecord entered;
        std::vector<DayCount> expected;
    } cases[] = {
        {"after the last: appended",
         draw(2019, 10, 12),
         {dayCount(2019, 10, 2), dayCount(2019, 10, 5), dayCount(2019, 10, 9), dayCount(2019, 10, 12)}},
        {"between two: inserted",
         draw(2019, 10, 6),
         {dayCount(2019, 10, 2), dayCount(2019, 10, 5), dayCount(2019, 10, 6), dayCount(2019, 10, 9)}},
        {"before the first",
         draw(2019, 9, 28),
         {dayCount(2019, 9, 28), dayCount(2019, 10, 2), dayCount(2019, 10, 5), dayCount(2019, 10, 9)}},
        {"same date: replaced in place",
         draw(2019, 10, 5, {9, 10, 11, 12, 13, 14}),
         {dayCount(2019, 10, 2), dayCount(2019, 10, 5), dayCount(2019, 10, 9)}},
        {"same date as the last",
         draw(2019, 10, 9, {9, 10, 11, 12, 13, 14}),
         {dayCount(2019, 10, 2), dayCount(2019, 10, 5), dayCount(2019, 10, 9)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto out = insertDraw(file, c.entered);
        EXPECT_EQ(days(out), c.expected);
        EXPECT_EQ(std::count(out.begin(), out.end(), c.entered), 1);
    }
    EXPECT_EQ(days(insertDraw({}, draw(2019, 10, 5))), std::vector<DayCount>{dayCount(2019, 10, 5)});
}

// A day with draws A and B is one date: entering it replaces both, and
// deleting it removes both.
TEST(DrawEntry, TwoDrawDayIsReplacedAndDeletedAsOne)
{
    const std::vector<DrawRecord> file{draw(1996, 6, 1), draw(1996, 6, 5, {1, 2, 3, 4, 5, 6}),
                                       draw(1996, 6, 5, {7, 8, 9, 10, 11, 12}), draw(1996, 6, 8)};
    const auto replaced = insertDraw(file, draw(1996, 6, 5, {20, 21, 22, 23, 24, 25}));
    EXPECT_EQ(days(replaced),
              (std::vector<DayCount>{dayCount(1996, 6, 1), dayCount(1996, 6, 5), dayCount(1996, 6, 8)}));
    EXPECT_EQ(days(withoutDay(file, dayCount(1996, 6, 5))),
              (std::vector<DayCount>{dayCount(1996, 6, 1), dayCount(1996, 6, 8)}));
    EXPECT_EQ(withoutDay(file, dayCount(1996, 6, 6)), file);
}

// The rewrite also cleans the file: Wednesday draws before the first real
// one go, and the known wrong draw of 06.03.1996 is mended; an append does
// neither.
TEST(DrawEntry, RewriteDropsEarlyWednesdaysAndMendsTheKnownDraw)
{
    const std::vector<DrawRecord> file{draw(1986, 5, 28),
                                       draw(1986, 5, 31),
                                       draw(1986, 6, 4),
                                       draw(1996, 3, 6, {3, 1, 1, 1, 1, 40}),
                                       draw(1996, 3, 6, {4, 1, 1, 1, 1, 40}),
                                       draw(1996, 3, 9)};
    const auto out = insertDraw(file, draw(1990, 1, 6));
    EXPECT_EQ(days(out),
              (std::vector<DayCount>{dayCount(1986, 5, 31), dayCount(1986, 6, 4), dayCount(1990, 1, 6),
                                     dayCount(1996, 3, 6), dayCount(1996, 3, 6), dayCount(1996, 3, 9)}));
    EXPECT_EQ(out[3].numbers, (std::array<std::uint8_t, 6>{3, 10, 13, 14, 19, 40}));
    EXPECT_EQ(out[4].numbers, (std::array<std::uint8_t, 6>{4, 1, 1, 1, 1, 40}));

    const auto appended = insertDraw(file, draw(1996, 3, 13));
    EXPECT_EQ(appended.size(), file.size() + 1);
    EXPECT_EQ(appended[0], file[0]);
    // A record that can only go behind dropped Wednesdays is still written.
    const auto last = insertDraw({draw(1980, 1, 5), draw(1980, 1, 9)}, draw(1980, 1, 7));
    EXPECT_EQ(days(last), (std::vector<DayCount>{dayCount(1980, 1, 5), dayCount(1980, 1, 7)}));
}

// The entry window's values: numbers sorted, spinner ranges kept, digits
// that are not single digits refused with a message.
TEST(DrawEntry, EntryValuesBecomeARecord)
{
    DrawRecord stored = draw(2020, 2, 1, {5, 9, 12, 20, 33, 41}, 0);
    stored.superzahl = 3;
    stored.spiel77 = {1, 2, 3, 4, 5, 6, 7};
    stored.super6 = {6, 5, 4, 3, 2, 1};
    EntryValues v = entryValuesFrom(stored);
    EXPECT_EQ(v.zusatzzahl, std::nullopt) << "a draw of 2020 has no Zusatzzahl, not a 1";
    EXPECT_EQ(v.spiel77[6], "7");
    v.numbers = {12, 5, 33, 2, 49, 17};
    auto r = recordFromEntry(v);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r->numbers, (std::array<std::uint8_t, 6>{2, 5, 12, 17, 33, 49}));
    EXPECT_EQ(r->superzahl, 3);
    EXPECT_EQ(r->spiel77Text(), "1234567");

    const struct
    {
        const char* text;
        bool ok;
    } digits[] = {{"0", true},  {"9", true},   {" 4 ", true}, {"", false},
                  {"x", false}, {"12", false}, {"-1", false}};
    for (const auto& d : digits) {
        EntryValues w = v;
        w.super6[2] = QString::fromUtf8(d.text);
        EXPECT_EQ(recordFromEntry(w).ok(), d.ok) << d.text;
    }
    EntryValues bad = v;
    bad.spiel77[0] = QStringLiteral("x");
    EXPECT_EQ(recordFromEntry(bad).error().message, "'x' ist kein gültiger Integerwert");
}

// What the window leaves unknown, or what a draw of its date cannot have had,
// is stored as unknown: no invented Zusatzzahl from 04.05.2013 on, no
// Superzahl before it was drawn, no number of a game whose edits are empty.
TEST(DrawEntry, UnknownValuesAreStoredAsUnknown)
{
    struct Case
    {
        const char* what;
        DayCount day;
        std::optional<int> zusatzzahl, superzahl;
        bool emptyDigits;
        int storedZusatzzahl, storedSuperzahl;
    };
    constexpr int U = kUnknownValue;
    const Case cases[] = {
        {"Zusatzzahl from the rule change on", dayCount(2013, 5, 4), 17, 8, false, U, 8},
        {"last Zusatzzahl", dayCount(2013, 5, 1), 5, 9, false, 5, 9},
        {"Zusatzzahl left unknown", dayCount(1998, 5, 30), std::nullopt, 4, false, U, 4},
        {"Superzahl before it was drawn", dayCount(1991, 11, 30), 17, 3, false, 17, U},
        {"Superzahl left unknown", dayCount(2026, 10, 7), std::nullopt, std::nullopt, true, U, U},
    };
    for (const auto& c : cases) {
        EntryValues v;
        v.day = c.day;
        v.numbers = {1, 2, 3, 4, 5, 6};
        v.zusatzzahl = c.zusatzzahl;
        v.superzahl = c.superzahl;
        for (auto& d : v.spiel77)
            d = c.emptyDigits ? QString() : QStringLiteral("1");
        for (auto& d : v.super6)
            d = c.emptyDigits ? QStringLiteral(" ") : QStringLiteral("2");
        const auto r = recordFromEntry(v);
        ASSERT_TRUE(r.ok()) << c.what;
        EXPECT_EQ(r->zusatzzahl, c.storedZusatzzahl) << c.what;
        EXPECT_EQ(r->superzahl, c.storedSuperzahl) << c.what;
        EXPECT_EQ(spiel77Known(*r), !c.emptyDigits) << c.what;
        EXPECT_EQ(super6Known(*r), !c.emptyDigits) << c.what;
        // The window opened on the stored draw shows the same unknowns.
        const EntryValues shown = entryValuesFrom(*r);
        EXPECT_EQ(shown.zusatzzahl.has_value(), c.storedZusatzzahl != U) << c.what;
        EXPECT_EQ(shown.superzahl.has_value(), c.storedSuperzahl != U) << c.what;
        EXPECT_EQ(shown.spiel77[0].isEmpty(), c.emptyDigits) << c.what;
    }
    EXPECT_TRUE(entryHasZusatzzahl(dayCount(2013, 5, 1)));
    EXPECT_FALSE(entryHasZusatzzahl(dayCount(2013, 5, 4)));
    EXPECT_FALSE(entryHasSuperzahl(dayCount(1995, 11, 29)));
    EXPECT_TRUE(entryHasSuperzahl(dayCount(1995, 12, 6)));
}

TEST(DrawEntry, TemplateIsTheShownDrawElseTheLast)
{
    DrawSnapshot s;
    s.records = {draw(2019, 10, 2, {1, 2, 3, 4, 5, 6}), draw(2019, 10, 5, {7, 8, 9, 10, 11, 12})};
    // With the unknown marks of the file (no Zusatzzahl in 2019).
    EXPECT_EQ(entryTemplate(s, dayCount(2019, 10, 2)), withUnknownsMarked(s.records[0], false));
    EXPECT_EQ(entryTemplate(s, dayCount(2019, 10, 3)), withUnknownsMarked(s.records[1], false));
    EXPECT_EQ(entryTemplate({}, dayCount(2019, 10, 3)).day(), dayCount(2019, 10, 3));
}

// The file operations: the result lands on disk, and a failure (here: no
// draw file to delete from) leaves nothing half-written behind.
TEST(DrawEntry, FileOperationsReplaceTheFile)
{
    test::TempHome home;
    const QString path = home.file(kDrawFileName);
    ASSERT_TRUE(
        writeDrawFile(path, {draw(2019, 10, 2), draw(2019, 10, 5), draw(2019, 10, 5, {9, 9, 9, 9, 9, 9})}));
    ASSERT_TRUE(enterDraw(path, draw(2019, 10, 3)));
    ASSERT_TRUE(deleteDrawsOfDay(path, dayCount(2019, 10, 5)));
    auto s = readDrawFile(path);
    ASSERT_TRUE(s.ok());
    EXPECT_EQ(days(s->records), (std::vector<DayCount>{dayCount(2019, 10, 2), dayCount(2019, 10, 3)}));
    EXPECT_EQ(QFile(path).size(), 64);

    EXPECT_FALSE(deleteDrawsOfDay(home.file(QStringLiteral("missing.dat")), dayCount(2019, 10, 2)).ok());
    EXPECT_FALSE(QFile::exists(home.file(QStringLiteral("missing.dat"))));
}
