#include "evaluation/draw_search.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

using namespace tw;
using namespace tw::draws;
using namespace tw::evaluation;

namespace {

DrawRecord record(DayCount day, std::array<std::uint8_t, 6> numbers, int zusatzzahl, int superzahl)
{
    DrawRecord r;
    r.date = day;
    r.numbers = numbers;
    r.zusatzzahl = static_cast<std::uint8_t>(zusatzzahl);
    r.superzahl = static_cast<std::uint8_t>(superzahl);
    r.spiel77 = {0, 1, 2, 3, 4, 5, 6};
    r.super6 = {9, 8, 7, 6, 5, 4};
    return r;
}

// A picker's date-time as a day count with a fraction.
double day(int year, int month, int dayOfMonth)
{
    return static_cast<double>(dayCount(year, month, dayOfMonth));
}

class DrawSearchTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        snapshot.records = {
            record(dayCount(2013, 4, 27), {3, 10, 11, 28, 32, 43}, 41, 3),
            record(dayCount(2013, 5, 1), {9, 12, 15, 16, 22, 28}, 5, 9),
            record(dayCount(2013, 5, 4), {5, 7, 11, 21, 22, 48}, 0, 8),
            record(dayCount(2013, 5, 8), {4, 6, 11, 22, 30, 42}, 0, 7),
        };
    }
    DrawSnapshot snapshot;
};

} // namespace

// The first record on or after the picked date, the last one past the end.
TEST_F(DrawSearchTest, OnOrAfterPickedDate)
{
    struct Case
    {
        const char* what;
        double picked;
        int position;
    };
    const Case cases[] = {
        {"before the first", day(2000, 1, 1), 0},
        {"on the first", day(2013, 4, 27), 0},
        {"between two draws", day(2013, 4, 28), 1},
        {"on a later draw", day(2013, 5, 4), 2},
        {"on the last", day(2013, 5, 8), 3},
        {"past the last", day(2030, 1, 1), 3},
        {"time of day rounds down", day(2013, 5, 4) + 0.4, 2},
        {"time of day rounds up", day(2013, 5, 3) + 0.6, 2},
    };
    for (const auto& c : cases) {
        const DrawSearch s = searchDraw(snapshot, c.picked);
        ASSERT_TRUE(s.shown()) << c.what;
        EXPECT_EQ(s.position, c.position) << c.what;
        const DrawRecord& r = snapshot.records[static_cast<size_t>(c.position)];
        EXPECT_EQ(s.display.day, r.day()) << c.what;
        EXPECT_EQ(s.pickerDate, r.day()) << c.what;
        EXPECT_EQ(s.display.numbers[1], r.numbers[0]) << c.what;
        EXPECT_EQ(s.display.numbers[8], r.superzahl) << c.what;
        EXPECT_TRUE(s.runsFullCheck()) << c.what;
    }
    EXPECT_EQ(searchDraw(snapshot, dayCount(2013, 5, 3) + 0.6).workingDate, dayCount(2013, 5, 4));

    const DrawSearch empty = searchDraw(DrawSnapshot{}, dayCount(2013, 5, 4));
    EXPECT_EQ(empty.outcome, DrawSearch::Outcome::Empty);
    EXPECT_EQ(empty.workingDate, dayCount(2013, 5, 4));
    EXPECT_TRUE(empty.runsFullCheck());
}

// The display lines of the search, separators exact: three blanks after the
// date of the digit lines and a blank after each digit; the numbers line of
// the first record of a longer file has one blank more after its date.
TEST_F(DrawSearchTest, DisplayLines)
{
    struct Case
    {
        const char* what;
        int index;
        QString numbersLine;
    };
    const Case cases[] = {
        {"first record, more follow", 0, "Sa 27.04.13     3  10  11  28  32  43 Z:41 S:3"},
        {"last draw with a Zusatzzahl", 1, "Mi 01.05.13    9  12  15  16  22  28 Z:5 S:9"},
        {"first draw without", 2, "Sa 04.05.13    5  7  11  21  22  48    S:8"},
    };
    for (const auto& c : cases) {
        const DrawSearch s = searchDraw(snapshot, snapshot.records[static_cast<size_t>(c.index)].date);
        EXPECT_EQ(s.display.numbersLine, c.numbersLine) << c.what;
        EXPECT_EQ(s.display.drawBarLine, c.numbersLine) << c.what;
    }

    const DrawSearch s = searchDraw(snapshot, dayCount(2013, 5, 4));
    EXPECT_EQ(s.display.super6Line, "Sa 04.05.13   9 8 7 6 5 4 ");
    EXPECT_EQ(s.display.spiel77Line, "Sa 04.05.13   0 1 2 3 4 5 6 ");
    EXPECT_EQ(s.display.crossSumLine, "QS: 114");
    EXPECT_EQ(s.display.spiel77Number, "0123456");
    EXPECT_EQ(s.display.super6Number, "987654");

    // A file of one record: its only record is shown with two blanks.
    DrawSnapshot single;
    single.records = {snapshot.records[2]};
    EXPECT_EQ(searchDraw(single, 0).display.numbersLine, "Sa 04.05.13    5  7  11  21  22  48    S:8");
}

// The operation on the file: a missing file is created empty and reported,
// an unreadable one is an error, the bundled history is searched as it is.
TEST(DrawSearchFile, MissingEmptyUnreadableAndReal)
{
    test::TempHome home;
    const QString path = home.file("Zahlen08.dat");

    auto missing = searchDrawFile(path, dayCount(2020, 1, 1));
    ASSERT_TRUE(missing.ok());
    EXPECT_EQ(missing->outcome, DrawSearch::Outcome::NoFile);
    EXPECT_FALSE(missing->runsFullCheck());
    EXPECT_TRUE(missing->createError.isEmpty());
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(QFile(path).size(), 0);

    auto empty = searchDrawFile(path, dayCount(2020, 1, 1));
    ASSERT_TRUE(empty.ok());
    EXPECT_EQ(empty->outcome, DrawSearch::Outcome::Empty);

    ASSERT_TRUE(QDir(home.path()).mkdir("folder"));
    EXPECT_FALSE(searchDrawFile(home.file("folder"), dayCount(2020, 1, 1)).ok());

    const QString bundled = QDir(test::assetDir()).filePath("Zahlen08.dat.bundled");
    auto first = searchDrawFile(bundled, dayCount(1900, 1, 1));
    ASSERT_TRUE(first.ok());
    EXPECT_EQ(first->position, 0);
    EXPECT_EQ(first->display.day, kFirstDrawDay);
    auto change = searchDrawFile(bundled, dayCount(2013, 5, 2));
    ASSERT_TRUE(change.ok());
    EXPECT_EQ(change->display.day, kRuleChangeDay);
    EXPECT_TRUE(change->display.numbersLine.endsWith("    S:8")) << change->display.numbersLine;
    auto past = searchDrawFile(bundled, dayCount(2100, 1, 1));
    ASSERT_TRUE(past.ok());
    auto snapshot = readDrawFile(bundled);
    EXPECT_EQ(past->position, snapshot->size() - 1);
    EXPECT_TRUE(past->tailWarning.isEmpty());
}

// A file cut off inside its last record still shows its whole records and
// says that the tail was ignored.
TEST(DrawSearchFile, TornTailIsReported)
{
    test::TempHome home;
    const QString path = home.file("Zahlen08.dat");
    DrawRecord a;
    a.date = dayCount(2021, 6, 5);
    a.numbers = {1, 2, 3, 4, 5, 6};
    DrawRecord b = a;
    b.date = dayCount(2021, 6, 9);
    ASSERT_TRUE(writeDrawFile(path, {a, b}).ok());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write(QByteArray(11, '\x07'));
    file.close();

    auto found = searchDrawFile(path, dayCount(2030, 1, 1));
    ASSERT_TRUE(found.ok());
    EXPECT_EQ(found->position, 1);
    EXPECT_EQ(found->display.day, dayCount(2021, 6, 9));
    EXPECT_TRUE(found->tailWarning.contains("11")) << found->tailWarning;
}
