#include "draws/draw_csv.h"
#include "draws/draw_file.h"
#include "support/test_support.h"
#include "support/write_file.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace tw;
using namespace tw::draws;

static DrawRecord makeDraw(int y, int m, int d, std::array<std::uint8_t, 6> n, int zz = 0, int sz = 0)
{
    DrawRecord r;
    r.date = dayCount(y, m, d);
    r.numbers = n;
    r.zusatzzahl = static_cast<std::uint8_t>(zz);
    r.superzahl = static_cast<std::uint8_t>(sz);
    return r;
}

using tw::test::writeFile;

// The byte layout is the file format: offsets must not move.
TEST(DrawRecord, ExactByteLayout)
{
    DrawRecord r = makeDraw(2019, 10, 5, {8, 17, 27, 36, 47, 49}, 0, 5);
    r.spiel77 = {1, 5, 6, 1, 2, 6, 6};
    r.super6 = {5, 9, 0, 3, 0, 9};
    const QByteArray b = encodeRecord(r);
    ASSERT_EQ(b.size(), 32);
    double d = 0;
    std::memcpy(&d, b.constData(), 8);
    EXPECT_EQ(d, 43743.0);
    EXPECT_EQ(b.mid(8, 6), QByteArray("\x08\x11\x1b\x24\x2f\x31", 6));
    EXPECT_EQ(b[14], 0);
    EXPECT_EQ(b[15], 5);
    EXPECT_EQ(b.mid(16, 7), QByteArray("\x01\x05\x06\x01\x02\x06\x06", 7));
    EXPECT_EQ(b.mid(23, 6), QByteArray("\x05\x09\x00\x03\x00\x09", 6));
    EXPECT_EQ(b.mid(29, 3), QByteArray(3, '\0'));
    EXPECT_EQ(decodeRecord(b.constData()), r);
    EXPECT_EQ(r.spiel77Text(), "1561266");
    EXPECT_EQ(r.super6Text(), "590309");
    EXPECT_EQ(r.crossSum(), 184);
}

TEST(DrawFile, WriteReadAppend)
{
    test::TempHome home;
    const QString path = home.file(kDrawFileName);
    std::vector<DrawRecord> first{makeDraw(2013, 5, 1, {1, 2, 3, 4, 5, 6}, 7, 8)};
    ASSERT_TRUE(writeDrawFile(path, first));
    std::vector<DrawRecord> more{makeDraw(2013, 5, 4, {9, 10, 11, 12, 13, 14}, 0, 3)};
    ASSERT_TRUE(appendDraws(path, more));
    auto snap = readDrawFile(path);
    ASSERT_TRUE(snap);
    ASSERT_EQ(snap->size(), 2);
    EXPECT_EQ(snap->records[0], first[0]);
    EXPECT_EQ(snap->records[1], more[0]);
    EXPECT_EQ(QFileInfo(path).size(), 64);
}

// A file cut in the middle of a record keeps its whole records and says so;
// appending after such a tail must not shift the new records.
TEST(DrawFile, TornTailIsReportedAndIgnored)
{
    test::TempHome home;
    const QString path = home.file(kDrawFileName);
    QByteArray bytes = serializeDraws({makeDraw(2000, 1, 1, {1, 2, 3, 4, 5, 6})});
    bytes += QByteArray(13, '\x7f');
    writeFile(path, bytes);
    auto snap = readDrawFile(path);
    ASSERT_TRUE(snap);
    EXPECT_EQ(snap->size(), 1);
    EXPECT_EQ(snap->trailingBytes, 13);
    EXPECT_TRUE(trailingBytesWarning(path, *snap).contains("13"));
    ASSERT_TRUE(appendDraws(path, {makeDraw(2000, 1, 5, {7, 8, 9, 10, 11, 12})}));
    snap = readDrawFile(path);
    ASSERT_TRUE(snap);
    ASSERT_EQ(snap->size(), 2);
    EXPECT_EQ(snap->trailingBytes, 0);
    EXPECT_EQ(snap->records[1].numbers[0], 7);
}

TEST(DrawFile, MissingAndEmptyFiles)
{
    test::TempHome home;
    const QString path = home.file(kDrawFileName);
    auto missing = readDrawFile(path);
    ASSERT_FALSE(missing);
    EXPECT_TRUE(missing.error().message.contains(kDrawFileName));
    ASSERT_TRUE(ensureDrawFile(path));
    auto empty = readDrawFile(path);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());
    EXPECT_EQ(clampPosition(*empty, 5), -1);
}

// Three old 16-byte records become 96 bytes with zero Spiel 77 / Super 6.
TEST(DrawFile, MigrationFromOldFile)
{
    test::TempHome home;
    QByteArray old;
    std::vector<DrawRecord> draws{makeDraw(1990, 1, 6, {1, 2, 3, 4, 5, 6}, 7, 0),
                                  makeDraw(1990, 1, 13, {11, 12, 13, 14, 15, 16}, 17, 0),
                                  makeDraw(1992, 1, 4, {21, 22, 23, 24, 25, 26}, 27, 9)};
    for (const auto& r : draws)
        old += encodeRecord(r).left(16);
    writeFile(home.file(kOldDrawFileName), old);

    auto migrated = migrateOldDrawFile(home.path());
    ASSERT_TRUE(migrated);
    EXPECT_TRUE(*migrated);
    EXPECT_EQ(QFileInfo(home.file(kDrawFileName)).size(), 96);
    auto snap = readDrawFile(home.file(kDrawFileName));
    ASSERT_TRUE(snap);
    ASSERT_EQ(snap->size(), 3);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(snap->records[i], draws[i]);
    EXPECT_EQ(QFileInfo(home.file(kOldDrawFileName)).size(), 48); // old file kept

    // A second run does nothing: the new file exists.
    auto again = migrateOldDrawFile(home.path());
    ASSERT_TRUE(again);
    EXPECT_FALSE(*again);
}

TEST(DrawFile, BundledHistoryOnlyWhenNoDrawFileExists)
{
    test::TempHome home;
    const QString bundled = QDir(test::assetDir()).filePath("Zahlen08.dat.bundled");
    auto installed = installBundledHistory(home.path(), bundled);
    ASSERT_TRUE(installed);
    EXPECT_TRUE(*installed);
    auto snap = readDrawFile(home.file(kDrawFileName));
    ASSERT_TRUE(snap);
    EXPECT_GT(snap->size(), 6000);

    test::TempHome withOld;
    writeFile(withOld.file(kOldDrawFileName), QByteArray(16, '\0'));
    auto skipped = installBundledHistory(withOld.path(), bundled);
    ASSERT_TRUE(skipped);
    EXPECT_FALSE(*skipped);
}

// The bundled history is real data: spot-check it against published draws.
TEST(BundledHistory, KnownDraws)
{
    auto snap = readDrawFile(QDir(test::assetDir()).filePath("Zahlen08.dat.bundled"));
    ASSERT_TRUE(snap);
    EXPECT_EQ(snap->trailingBytes, 0);
    auto find = [&](DayCount day) -> std::vector<DrawRecord> {
        std::vector<DrawRecord> out;
        for (const auto& r : snap->records)
            if (r.day() == day)
                out.push_back(r);
        return out;
    };
    EXPECT_EQ(snap->records.front().day(), kFirstDrawDay);
    auto first = find(kFirstDrawDay);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].numbers, (std::array<std::uint8_t, 6>{3, 12, 13, 16, 23, 41}));

    auto d2019 = find(dayCount(2019, 10, 5));
    ASSERT_EQ(d2019.size(), 1u);
    auto sorted = d2019[0].numbers;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::array<std::uint8_t, 6>{8, 17, 27, 36, 47, 49}));
    EXPECT_EQ(d2019[0].superzahl, 5);
    EXPECT_EQ(d2019[0].spiel77Text(), "1561266");
    EXPECT_EQ(d2019[0].super6Text(), "590309");

    auto last = find(dayCount(2013, 5, 1));
    ASSERT_EQ(last.size(), 1u);
    EXPECT_EQ(last[0].zusatzzahl, 5);
    EXPECT_EQ(last[0].superzahl, 9);

    auto ab = find(dayCount(1986, 6, 4)); // two Wednesday draws, A first, drawing order
    ASSERT_EQ(ab.size(), 2u);
    EXPECT_EQ(ab[0].numbers, (std::array<std::uint8_t, 6>{30, 27, 35, 38, 11, 26}));
    EXPECT_EQ(ab[1].numbers, (std::array<std::uint8_t, 6>{28, 31, 4, 15, 43, 35}));

    for (size_t i = 1; i < snap->records.size(); ++i)
        ASSERT_LE(snap->records[i - 1].day(), snap->records[i].day()) << i;
}

// CSV import must name file and line for every malformed input.
TEST(DrawCsv, ErrorsNameTheLine)
{
    struct Case
    {
        const char* body;
        int line;
        const char* what;
    };
    const Case cases[] = {
        {"", 1, "header"},
        {"date,x\n", 1, "header"},
        {"%H\n05.10.2019,8,17,27,36,47\n", 2, "11 fields"},
        {"%H\n32.10.2019,8,17,27,36,47,49,,5,,\n", 2, "date"},
        {"%H\n05.10.2019,8,17,27,36,47,50,,5,,\n", 2, "n6"},
        {"%H\n05.10.2019,8,17,27,36,47,49,,10,,\n", 2, "superzahl"},
        {"%H\n05.10.2019,8,17,27,36,47,49,,5,12345,\n", 2, "spiel77"},
        {"%H\n05.10.2019,8,17,27,36,47,49,,5,,12a456\n", 2, "super6"},
        {"%H\n04.06.1986,5,17,18,22,28,47,36,0,0000000,000000\n04.06.19861986,5,17,18,22,28,47,36,0,0000000,"
         "000000\n",
         3, "date"},
        {"%H\n\n05.10.2019,8,17,27,36,47,49,,5,,\n01.10.2019,8,17,27,36,47,49,,5,,\n", 4, "ascending"},
        // Rows that every later reader would inherit: the field is named.
        {"%H\n05.10.2019,7,7,7,7,7,7,,5,,\n", 2, "n1 … n6"},
        {"%H\n05.10.2019,8,17,27,36,+7,49,,5,,\n", 2, "n5"},
        {"%H\n01.01.0001,8,17,27,36,47,49,,5,,\n", 2, "date"},
        {"%H\n31.12.9999,8,17,27,36,47,49,,5,,\n", 2, "date"},
        {"%H\n9999-12-31,8,17,27,36,47,49,,5,,\n", 2, "date"},
        {"%H\n05.10.2019,8,17,27,36,47,49,,5,,\n05.10.2019,1,2,3,4,5,6,,5,,\n", 3, "has a draw already"},
        {"%H\n03.01.1990,8,17,27,36,47,49,1,,,\n03.01.1990,1,2,3,4,5,6,7,,,\n03.01.1990,1,2,3,4,5,9,7,,,\n",
         4, "at most two draws on a Wednesday"},
    };
    for (const auto& c : cases) {
        QByteArray body(c.body);
        body.replace("%H", kDrawCsvHeader);
        auto r = parseDrawCsv(body, "in.csv");
        ASSERT_FALSE(r) << c.body;
        EXPECT_TRUE(r.error().message.startsWith(QStringLiteral("in.csv:%1:").arg(c.line)))
            << r.error().message.toStdString();
        EXPECT_TRUE(r.error().message.contains(c.what)) << r.error().message.toStdString();
    }
}

// Unknown values leave the export empty and come back as unknown; a
// Superzahl 0 stays a 0; draw B gets no Superzahl from an older file's 0.
TEST(DrawCsv, UnknownValuesRoundTrip)
{
    QByteArray csv(kDrawCsvHeader);
    csv += "\n03.06.1998,1,2,3,4,5,6,17,0,,\n"
           "03.06.1998,7,8,9,10,11,12,0,0,0000000,000000\n"
           "30.09.2026,8,17,27,36,47,49,,0,1561266,590309\n"
           "07.10.2026,8,17,27,36,47,49,,,,\n";
    const DayCount today = dayCount(2026, 10, 8);
    auto read = parseDrawCsv(csv, "in.csv", today);
    ASSERT_TRUE(read) << read.error().message.toStdString();
    ASSERT_EQ(read->size(), 4u);
    const auto& r = *read;
    EXPECT_EQ(r[0].zusatzzahl, 17);
    EXPECT_EQ(r[0].superzahl, 0);
    EXPECT_EQ(r[1].zusatzzahl, kUnknownValue);
    EXPECT_EQ(r[1].superzahl, kUnknownValue);
    EXPECT_FALSE(spiel77Known(r[1]));
    EXPECT_EQ(r[2].superzahl, 0);
    EXPECT_EQ(r[3].superzahl, kUnknownValue);
    EXPECT_EQ(r[3].spiel77[0], kUnknownValue);

    const QByteArray out = formatDrawCsv(r);
    EXPECT_EQ(out, QByteArray(kDrawCsvHeader) + "\n03.06.1998,1,2,3,4,5,6,17,0,,\n"
                                                "03.06.1998,7,8,9,10,11,12,,,,\n"
                                                "30.09.2026,8,17,27,36,47,49,,0,1561266,590309\n"
                                                "07.10.2026,8,17,27,36,47,49,,,,\n");
    EXPECT_EQ(parseDrawCsv(out, "out.csv", today).value(), r);
    EXPECT_EQ(formatDrawListing(r).split(u'\n').value(1), "03.06.1998 7 8 9 10 11 12 - - - -");
}

// A NUL inside a field once read as the digits before it.
TEST(DrawCsv, FieldsWithControlCharactersAreRefused)
{
    QByteArray body = QByteArray(kDrawCsvHeader) + "\n05.10.2019,2";
    body += '\0';
    body += ",17,27,36,47,49,,5,,\n";
    auto r = parseDrawCsv(body, "in.csv");
    ASSERT_FALSE(r);
    EXPECT_TRUE(r.error().message.contains("n1")) << r.error().message.toStdString();
    // Both Wednesday draws of 1990 are fine, as is a draw a week ahead.
    const QByteArray ok = QByteArray(kDrawCsvHeader) +
                          "\n03.01.1990,8,17,27,36,47,49,1,,,\n03.01.1990,1,2,3,4,5,6,7,,,\n"
                          "12.10.2019,1,2,3,4,5,6,,1,,\n";
    EXPECT_TRUE(parseDrawCsv(ok, "ok.csv", dayCount(2019, 10, 5)));
    EXPECT_FALSE(parseDrawCsv(ok, "ok.csv", dayCount(2019, 10, 4)));
}

TEST(DrawCsv, RoundTrip)
{
    DrawRecord r = makeDraw(2019, 10, 5, {49, 8, 17, 27, 36, 47}, 0, 5);
    r.spiel77 = {0, 5, 6, 1, 2, 6, 6};
    r.super6 = {0, 0, 0, 3, 0, 9};
    const QByteArray csv = formatDrawCsv({r, makeDraw(2019, 10, 9, {1, 2, 3, 4, 5, 6})});
    auto back = parseDrawCsv(csv, "x");
    ASSERT_TRUE(back) << back.error().message.toStdString();
    ASSERT_EQ(back->size(), 2u);
    // The Zusatzzahl 0 of 2019 is none: it comes back as the unknown mark.
    EXPECT_EQ((*back)[0], withUnknownsMarked(r, false));
    EXPECT_EQ(formatDrawLine(r, false), "05.10.2019 49 8 17 27 36 47 - 5 0561266 000309");
    auto iso = parseDrawCsv(QByteArray(kDrawCsvHeader) + "\r\n2019-10-05,1,2,3,4,5,6,,,,\r\n", "x");
    ASSERT_TRUE(iso);
    EXPECT_EQ((*iso)[0].day(), dayCount(2019, 10, 5));
}
