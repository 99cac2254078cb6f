#include "evaluation/tip_listing.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

using namespace tw;
using namespace tw::evaluation;

namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// The header names the next draw: with both draw kinds the next Wednesday
// or Saturday, with one kind (or none) a week on.
TEST(TipListing, HeaderDate)
{
    struct Case
    {
        const char* what;
        DayCount shown;
        bool saturday, wednesday;
        const char* header;
    };
    const Case cases[] = {
        {"Saturday, both kinds", dayCount(2021, 6, 5), true, true,
         "Vorlanzs Tippwerk Tipp für Mittwoch 09.06.21"},
        {"Wednesday, both kinds", dayCount(2021, 6, 9), true, true,
         "Vorlanzs Tippwerk Tipp für Samstag 12.06.21"},
        {"Saturday, only Saturdays", dayCount(2021, 6, 5), true, false,
         "Vorlanzs Tippwerk Tipp für Samstag 12.06.21"},
        {"Wednesday, only Wednesdays", dayCount(2021, 6, 9), false, true,
         "Vorlanzs Tippwerk Tipp für Mittwoch 16.06.21"},
        {"no kind checked", dayCount(2021, 6, 5), false, false,
         "Vorlanzs Tippwerk Tipp für Samstag 12.06.21"},
    };
    for (const auto& c : cases) {
        TipListingInput in;
        in.day = c.shown;
        in.saturdayDraws = c.saturday;
        in.wednesdayDraws = c.wednesday;
        auto lines = tipListingLines(in);
        ASSERT_TRUE(lines.ok()) << c.what;
        EXPECT_EQ(lines->value(0), QString::fromUtf8(c.header)) << c.what;
    }
}

// Row lines: label, message 24, "%2d" numbers three blanks apart; rows with
// an empty first field are skipped without a gap.
TEST(TipListing, RowLines)
{
    TipListingInput in;
    in.day = dayCount(2021, 6, 5);
    in.grid[0] = {3, 7, 12, 25, 33, 49};
    in.grid[1] = {1, 2, 3, 4, 5, 6};
    in.grid[4] = {10, 20, 30, 40, 41, 42};
    in.grid[9] = {11, 12, 13, 14, 15, 16};
    in.grid[13] = {44, 45, 46, 47, 48, 49};
    in.tipWord = QStringLiteral("Tip");
    auto lines = tipListingLines(in);
    ASSERT_TRUE(lines.ok());
    const QStringList expected = {
        QStringLiteral("Vorlanzs Tippwerk Tipp für Mittwoch 09.06.21"),
        QString(46, u'~'),
        QString(),
        QStringLiteral(" 1. Tip:  3    7   12   25   33   49"),
        QStringLiteral(" 2. Tip:  1    2    3    4    5    6"),
        QStringLiteral(" 5. Tip: 10   20   30   40   41   42"),
        QStringLiteral("10. Tip: 11   12   13   14   15   16"),
        QStringLiteral("14. Tip: 44   45   46   47   48   49"),
    };
    EXPECT_EQ(*lines, expected);

    TipListingInput emptyGrid;
    emptyGrid.day = dayCount(2021, 6, 5);
    EXPECT_EQ(tipListingLines(emptyGrid)->size(), 3);
}

// The file: UTF-8 with CR LF after every line, replaced on each run; a
// listed row with a gap writes nothing and leaves an earlier file as it was.
TEST(TipListing, FileWrittenWholeOrNotAtAll)
{
    test::TempHome home;
    TipListingInput in;
    in.day = dayCount(2021, 6, 5);
    in.grid[0] = {1, 2, 3, 4, 5, 6};

    auto written = writeTipListing(home.path(), in);
    ASSERT_TRUE(written.ok()) << written.error().message;
    EXPECT_EQ(*written, QDir::toNativeSeparators(home.file("Tipp.txt")));
    const QByteArray expected = QStringLiteral("Vorlanzs Tippwerk Tipp für Mittwoch 09.06.21\r\n").toUtf8() +
                                QByteArray(46, '~') + "\r\n\r\n" +
                                " 1. Tipp:  1    2    3    4    5    6\r\n";
    EXPECT_EQ(readAll(home.file("Tipp.txt")), expected);

    in.grid[0] = {7, 8, 9, 10, 11, 12};
    ASSERT_TRUE(writeTipListing(home.path(), in).ok());
    EXPECT_TRUE(readAll(home.file("Tipp.txt")).endsWith(" 1. Tipp:  7    8    9   10   11   12\r\n"));
    const QByteArray before = readAll(home.file("Tipp.txt"));

    for (const int gap : {kNoNumber, kNotANumber}) {
        TipListingInput broken = in;
        broken.grid[2] = {5, 6, 7, gap, 9, 10};
        EXPECT_FALSE(tipListingLines(broken).ok());
        EXPECT_FALSE(writeTipListing(home.path(), broken).ok());
        EXPECT_EQ(readAll(home.file("Tipp.txt")), before);
    }

    EXPECT_FALSE(writeTipListing(home.file("no such folder"), in).ok());
}
