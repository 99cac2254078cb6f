#include "exchange/tip_file.h"

#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace tw;
using namespace tw::exchange;

namespace {

using Row = std::array<int, 6>;

TipGrid sampleGrid()
{
    TipGrid g;
    g.numbers[0] = {3, 11, 17, 28, 40, 45};
    g.numbers[1] = {1, 2, 3, 4, 5, 6};
    g.numbers[4] = {7, 8, 9, 10, 11, 12};
    return g;
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path;
    return f.readAll();
}

LoadedTips loadFixture(const char* name, const TipGrid& before = {})
{
    const auto lines = readTipFileLines(test::fixture(QString::fromLatin1(name)));
    EXPECT_TRUE(lines.ok()) << name;
    return applyTipFile(before, lines.ok() ? *lines : QStringList{});
}

} // namespace

// The saved layout: 14 rows with five commas each, the slip number last,
// CR LF; and what is saved loads back unchanged.
TEST(TipFile, SaveAndLoadRoundTrip)
{
    test::TempHome home;
    TipGrid g = sampleGrid();
    g.numbers[13] = {44, 45, 46, 47, 48, 49};
    const QString path = home.file("20191016.hlt");
    ASSERT_TRUE(saveTipFile(path, g, "1234567").ok());
    EXPECT_EQ(readAll(path), readAll(test::fixture("valid-saved-tips.hlt")));

    const auto back = applyTipFile(TipGrid{}, *readTipFileLines(path));
    EXPECT_EQ(back.grid.numbers, g.numbers);
    EXPECT_EQ(back.slipNumber, QString("1234567"));

    // An empty slip number is still written as line 15 and read back empty.
    ASSERT_TRUE(saveTipFile(path, TipGrid{}, QString()).ok());
    const auto lines = *readTipFileLines(path);
    ASSERT_EQ(lines.size(), 15);
    EXPECT_EQ(lines.at(12), ",,,,,");
    EXPECT_EQ(applyTipFile(sampleGrid(), lines).slipNumber, QString());

    EXPECT_FALSE(saveTipFile(home.file("missing/dir/x.hlt"), g, "1").ok());
}

// Every layout the loader meets: old twelve rows, hand-over lines with the
// Superzahl, comments after ":", invalid numbers, short lines, a BOM and a
// Windows code page.
TEST(TipFile, LoadsEveryLayout)
{
    struct Case
    {
        const char* fixture;
        std::vector<std::pair<int, Row>> rows; // expected non-empty rows
        std::optional<QString> slipNumber;
    };
    const Case cases[] = {
        {"legacy-twelve-rows.hlt",
         {{0, {3, 11, 17, 28, 40, 45}}, {1, {1, 2, 3, 4, 5, 6}}, {11, {9, 19, 29, 39, 41, 49}}},
         QString("7654321")},
        {"valid-handover.hlt",
         {{0, {3, 11, 17, 28, 40, 45}}, {1, {1, 2, 3, 4, 5, 6}}, {2, {10, 20, 30, 40, 41, 42}}},
         std::nullopt},
        {"valid-bom-colon.hlt", {{0, {1, 2, 3, 4, 5, 6}}, {1, {7, 12, 0, 33, 0, 2}}}, std::nullopt},
        {"broken-short-lines.hlt",
         {{0, {1, 2, 3, 0, 0, 0}}, {1, {0, 0, 0, 0, 0, 0}}, {2, {7, 8, 0, 0, 49, 0}}},
         std::nullopt},
        {"legacy-cp1252-slipnumber.hlt", {}, QString::fromUtf8("Glück €")},
    };
    for (const Case& c : cases) {
        const LoadedTips loaded = loadFixture(c.fixture);
        TipGrid want;
        for (const auto& [row, numbers] : c.rows)
            want.numbers[row] = numbers;
        if (c.rows.empty())
            for (int r = 0; r < 12; ++r)
                want.numbers[r] = {1, 2, 3, 4, 5, 6};
        EXPECT_EQ(loaded.grid.numbers, want.numbers) << c.fixture;
        EXPECT_EQ(loaded.slipNumber, c.slipNumber) << c.fixture;
    }
}

// Lines 13 to 15: a line with a comma is a row as well, the last existing
// line is the slip number.
TEST(TipFile, LinesThirteenToFifteen)
{
    QStringList lines;
    for (int i = 0; i < 12; ++i)
        lines << ",,,,,";
    EXPECT_EQ(applyTipFile({}, lines + QStringList{"1,2,3,4,5,6"}).grid.numbers[12], (Row{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(applyTipFile({}, lines + QStringList{"1,2,3,4,5,6"}).slipNumber, QString("1,2,3,4,5,6"));
    const auto two = applyTipFile({}, lines + QStringList{"4711", "1,2,3,4,5,6"});
    EXPECT_EQ(two.grid.numbers[12], Row{});
    EXPECT_EQ(two.grid.numbers[13], (Row{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(two.slipNumber, QString("1,2,3,4,5,6"));
    const auto three = applyTipFile({}, lines + QStringList{"4711", "0815", "2222222", "ignored"});
    EXPECT_EQ(three.slipNumber, QString("2222222"));
}

// Loading clears unlocked rows first, keeps locked rows the file does not
// reach, and overwrites locked rows it does reach.
TEST(TipFile, LockedRows)
{
    TipGrid before;
    for (int r = 0; r < TipGrid::kRows; ++r)
        before.numbers[r] = {r + 1, r + 2, r + 3, r + 4, r + 5, r + 6};
    before.locked[2] = true;
    before.locked[9] = true;
    const LoadedTips loaded = loadFixture("valid-handover.hlt", before);
    EXPECT_EQ(loaded.grid.numbers[2], (Row{10, 20, 30, 40, 41, 42}));
    EXPECT_EQ(loaded.grid.numbers[9], before.numbers[9]);
    EXPECT_EQ(loaded.grid.numbers[5], Row{});
    EXPECT_EQ(loaded.grid.locked, before.locked);
    EXPECT_FALSE(readTipFileLines(test::fixture("no-such-file.hlt")).ok());
}

// The field rule applied to loaded texts.
TEST(TipFile, FieldRule)
{
    const struct
    {
        const char* text;
        int value;
    } cases[] = {{"7", 7},  {"007", 7}, {"49", 49}, {"50", 0},   {"0", 0},
                 {"-3", 0}, {"x", 0},   {"", 0},    {" 12 ", 12}};
    for (const auto& c : cases)
        EXPECT_EQ(tipFieldValue(QString::fromLatin1(c.text)), c.value) << c.text;
}

// Proposed names follow the next draw day of the shown draw.
TEST(TipFile, ProposedName)
{
    const DayCount today = dayCount(2024, 2, 6);
    EXPECT_EQ(proposedTipFileName(dayCount(2019, 10, 12), today), "20191016.hlt"); // Saturday
    EXPECT_EQ(proposedTipFileName(dayCount(2019, 10, 16), today), "20191019.hlt"); // Wednesday
    EXPECT_EQ(proposedTipFileName(dayCount(2019, 10, 13), today), "20191016.hlt"); // Sunday
    EXPECT_EQ(proposedTipFileName(dayCount(2019, 10, 14), today), "20240206.hlt"); // Monday: today
}

// Hand-over file: only started rows, the slip's Superzahl appended, the
// Tipps folder created; an empty grid an empty file; failures reported to
// the caller and an old file left whole.
TEST(TipFile, HandOverFile)
{
    test::TempHome home;
    const DayCount day = dayCount(2019, 10, 16);
    ASSERT_TRUE(writeHandOverFile(home.path(), day, sampleGrid(), 7).ok());
    const QString path = handOverFilePath(home.path(), day);
    EXPECT_TRUE(path.endsWith("Tipps/20191016.hlt"));
    EXPECT_EQ(readAll(path), QByteArray("3,11,17,28,40,45,7\r\n1,2,3,4,5,6,7\r\n7,8,9,10,11,12,7\r\n"));

    TipGrid gap;
    gap.numbers[3] = {0, 5, 6, 7, 8, 9}; // first field empty: not handed over
    ASSERT_TRUE(writeHandOverFile(home.path(), day, gap, 1).ok());
    EXPECT_EQ(readAll(path), QByteArray());

    // Home is a file: the folder cannot be made, nothing is written.
    QFile blocker(home.file("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(writeHandOverFile(home.file("blocker"), day, sampleGrid(), 7).ok());
}
