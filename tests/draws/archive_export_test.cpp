#include "draws/archive_export.h"
#include "support/test_support.h"

#include <QFile>
#include <QStringEncoder>

#include <gtest/gtest.h>

using namespace tw;
using namespace tw::draws;

namespace {

QByteArray readBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The unmodified official export of 2018-01-03 to 2026-04-04 (862 draws).
QByteArray officialExport()
{
    return readBytes(test::assetDir() + QStringLiteral("/Quoten.csv.bundled"));
}

const ArchiveDraw* drawOn(const ArchiveExport& e, DayCount day)
{
    for (const ArchiveDraw& d : e.draws)
        if (d.day == day)
            return &d;
    return nullptr;
}

// The bytes with line `line` (from 1) replaced.
QByteArray withLine(const QByteArray& bytes, int line, const QByteArray& replacement)
{
    QList<QByteArray> lines = bytes.split('\n');
    lines[line - 1] = replacement + (lines[line - 1].endsWith('\r') ? "\r" : "");
    return lines.join('\n');
}

QByteArray lineOf(const QByteArray& bytes, int line)
{
    return bytes.split('\n').value(line - 1).chopped(1);
}

} // namespace

// The shared export read whole: every draw, the layout's special values
// (Jackpot, "--", thousands points, decimal commas) and the last row that has
// its numbers but no payouts yet.
TEST(ArchiveExport, ReadsTheOfficialExport)
{
    const QByteArray bytes = officialExport();
    ASSERT_FALSE(bytes.isEmpty());
    auto parsed = parseArchiveExport(bytes, QStringLiteral("Quoten.csv"));
    ASSERT_TRUE(parsed.ok()) << parsed.error().message;
    EXPECT_EQ(parsed->draws.size(), 862u);
    EXPECT_EQ(parsed->sections, 9);
    for (size_t i = 1; i < parsed->draws.size(); ++i)
        ASSERT_LT(parsed->draws[i - 1].day, parsed->draws[i].day);

    const ArchiveDraw& first = parsed->draws.front();
    EXPECT_EQ(first.day, dayCount(2018, 1, 3));
    EXPECT_EQ(first.line, 2);
    EXPECT_EQ(first.numbers, (std::array<std::uint8_t, 6>{45, 10, 34, 31, 15, 35}));
    EXPECT_FALSE(first.zusatzzahl);
    EXPECT_EQ(first.superzahl, 8);
    EXPECT_EQ(*first.spiel77, (std::array<std::uint8_t, 7>{8, 9, 7, 7, 1, 8, 0}));
    EXPECT_EQ(*first.super6, (std::array<std::uint8_t, 6>{3, 7, 3, 1, 5, 9}));
    ASSERT_TRUE(first.payouts);
    EXPECT_EQ(first.payouts->stakeCents, 2290948500);
    EXPECT_EQ(first.payouts->ofClass(1), (ClassPayout{ClassOutcome::NoWinner, 0, 680381890}));
    EXPECT_EQ(first.payouts->ofClass(3), (ClassPayout{ClassOutcome::Winners, 36, 1196640}));
    EXPECT_EQ(first.payouts->ofClass(9), (ClassPayout{ClassOutcome::Winners, 274544, 500}));

    // A class that paid nothing ("--"), a jackpot won by one, Super 6 with a leading zero.
    const ArchiveDraw* jan2019 = drawOn(*parsed, dayCount(2019, 1, 23));
    ASSERT_TRUE(jan2019 && jan2019->payouts);
    EXPECT_EQ(jan2019->payouts->ofClass(1).outcome, ClassOutcome::NotPaid);
    EXPECT_EQ(jan2019->payouts->ofClass(2), (ClassPayout{ClassOutcome::Winners, 3, 1073589280}));
    const ArchiveDraw* sample = drawOn(*parsed, dayCount(2019, 10, 5));
    ASSERT_TRUE(sample);
    auto sorted = sample->numbers;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::array<std::uint8_t, 6>{8, 17, 27, 36, 47, 49}));
    EXPECT_EQ(sample->superzahl, 5);

    const ArchiveDraw& last = parsed->draws.back();
    EXPECT_EQ(last.day, dayCount(2026, 4, 4));
    EXPECT_FALSE(last.payouts);
    EXPECT_EQ(last.superzahl, 2);
    int withPayouts = 0;
    for (const ArchiveDraw& d : parsed->draws)
        withPayouts += d.payouts ? 1 : 0;
    EXPECT_EQ(withPayouts, 861);
}

// The committed excerpt (two blocks of the export, its newest row unpaid)
// reads like the same rows of the whole file.
TEST(ArchiveExport, ExcerptFixtureMatchesTheWholeExport)
{
    auto excerpt =
        parseArchiveExport(readBytes(test::fixture(QStringLiteral("valid-official-archive-excerpt.csv"))),
                           QStringLiteral("excerpt"));
    ASSERT_TRUE(excerpt.ok()) << excerpt.error().message;
    auto whole = parseArchiveExport(officialExport(), QStringLiteral("whole"));
    ASSERT_TRUE(whole.ok());
    EXPECT_EQ(excerpt->sections, 2);
    ASSERT_EQ(excerpt->draws.size(), 10u);
    for (const ArchiveDraw& d : excerpt->draws) {
        const ArchiveDraw* same = drawOn(*whole, d.day);
        ASSERT_TRUE(same) << formatShortDate(d.day);
        EXPECT_EQ(d.numbers, same->numbers);
        EXPECT_EQ(d.superzahl, same->superzahl);
        EXPECT_EQ(d.spiel77, same->spiel77);
        EXPECT_EQ(d.super6, same->super6);
        EXPECT_EQ(d.payouts, same->payouts);
    }
}

// The same text in another encoding reads alike; bytes that are no text
// (UTF-16 without its mark) are refused with a message, not misread.
TEST(ArchiveExport, Encodings)
{
    const QByteArray cp1252 = officialExport();
    auto reference = parseArchiveExport(cp1252, QStringLiteral("cp1252"));
    ASSERT_TRUE(reference.ok());
    QString text;
    for (char c : cp1252)
        text += QChar(char16_t(static_cast<unsigned char>(c))); // the file's only non-ASCII letter is "ä"

    const QByteArray utf8 = text.toUtf8();
    QStringEncoder toUtf16(QStringEncoder::Utf16LE);
    const QByteArray utf16 = QByteArray("\xFF\xFE", 2) + QByteArray(toUtf16(text));
    const QByteArray utf16WithoutMark = utf16.mid(2);
    for (const QByteArray& copy : {utf8, QByteArray("\xEF\xBB\xBF") + utf8, utf16}) {
        auto parsed = parseArchiveExport(copy, QStringLiteral("copy"));
        ASSERT_TRUE(parsed.ok()) << parsed.error().message;
        ASSERT_EQ(parsed->draws.size(), reference->draws.size());
        EXPECT_EQ(parsed->draws.back().numbers, reference->draws.back().numbers);
        EXPECT_EQ(parsed->draws[100].payouts, reference->draws[100].payouts);
    }
    auto refused = parseArchiveExport(utf16WithoutMark, QStringLiteral("Export.csv"));
    ASSERT_FALSE(refused.ok());
    EXPECT_TRUE(refused.error().message.startsWith(QStringLiteral("Export.csv ist keine Textdatei")))
        << refused.error().message;
}

// A damaged export is refused as a whole, and the message names the line and
// what is wrong there.
TEST(ArchiveExport, DamagedCopiesNameTheLine)
{
    const QByteArray good = officialExport();
    const QByteArray row2 = lineOf(good, 2); // 03.01.2018; ;45;10;34;31;15;35;--;--;8;8977180;373159; ...
    auto replaced = [&](const char* from, const char* to) {
        QByteArray row = row2;
        const qsizetype at = row.indexOf(from);
        EXPECT_GE(at, 0) << from;
        row.replace(at, qsizetype(qstrlen(from)), to);
        return withLine(good, 2, row);
    };
    const qsizetype middleOfLine500 = [&] {
        qsizetype at = 0;
        for (int n = 1; n < 500; ++n)
            at = good.indexOf('\n', at) + 1;
        return at + 40;
    }();
    const qsizetype endOfLine500 = good.indexOf('\n', middleOfLine500) + 1;

    const struct
    {
        const char* what;
        QByteArray bytes;
        const char* message;
    } cases[] = {
        {"cut in the middle of a row", good.left(middleOfLine500), "Zeile 500: 12 Felder statt 32"},
        {"cut between two rows", good.left(endOfLine500), "endet mitten in den Daten (nach Zeile 500)"},
        {"a number above 49", replaced(";45;10;", ";50;10;"),
         "Zeile 2: Spalte „Gewinnzahlen“: „50“ ist keine Zahl"},
        {"a number twice", replaced(";45;10;", ";45;45;"), "Zeile 2: die Zahl 45 steht zweimal"},
        {"a letter for a number", replaced(";45;10;", ";4x;10;"), "Zeile 2: Spalte „Gewinnzahlen“: „4x“"},
        {"a field missing", replaced(";8;8977180;", ";8977180;"), "Zeile 2: 31 Felder statt 32"},
        {"a field too many", replaced(";8;8977180;", ";8;;8977180;"), "Zeile 2: 33 Felder statt 32"},
        {"a Spiel 77 number of six digits", replaced(";8977180;", ";897718;"),
         "Spalte „Spiel77“: „897718“ sind nicht 7 Ziffern"},
        {"a Superzahl of two digits", replaced(";8;8977180;", ";18;8977180;"),
         "Spalte „S“: „18“ ist keine Superzahl"},
        {"a Zusatzzahl after 2013", replaced(";--;--;8;", ";--;12;8;"),
         "seit dem 04.05.2013 gibt es keine Zusatzzahl"},
        {"a broken amount", replaced("22.909.485,00", "22.90.485,00"),
         "Spalte „Spieleinsatz“: „22.90.485,00“ ist kein Betrag"},
        {"a broken count", replaced(";        36;", ";       3,6;"),
         "Spalte „Anz. Kl. 3“: „3,6“ ist keine Zahl von Gewinnern"},
        {"payouts in part", replaced("22.909.485,00", "             "),
         "Spieleinsatz und Quoten sind nur zum Teil angegeben"},
        {"a bad date", replaced("03.01.2018", "31.02.2018"), "Zeile 2: „31.02.2018“ ist kein Datum"},
        {"a date before the first draw", replaced("03.01.2018", "03.01.1009"),
         "Zeile 2: das Datum 03.01.1009 liegt vor der ersten Ziehung"},
        {"a date far ahead", replaced("03.01.2018", "03.01.2099"), "Zeile 2: das Datum 03.01.2099 liegt vor"},
        {"a draw twice", withLine(good, 3, row2),
         "Zeile 3: die Ziehung vom 03.01.2018 steht schon in Zeile 2"},
        {"an unknown header", withLine(good, 1, "Datum;Zahlen"), "Zeile 1: unbekannter Spaltenkopf"},
        {"rows without a header", good.mid(good.indexOf('\n') + 1),
         "Zeile 1: eine Ziehung vor dem Spaltenkopf"},
        {"text among the rows", withLine(good, 50, "Hallo"), "Zeile 50: unerwarteter Text „Hallo“"},
        {"an empty file", QByteArray(), "enthält keine Ziehungen"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto parsed = parseArchiveExport(c.bytes, QStringLiteral("Quoten.csv"));
        ASSERT_FALSE(parsed.ok());
        EXPECT_TRUE(parsed.error().message.startsWith(QStringLiteral("Quoten.csv")));
        EXPECT_TRUE(parsed.error().message.contains(QString::fromUtf8(c.message))) << parsed.error().message;
    }
}

// The Jackpot row of a class carries the amount carried over; "--" pairs
// only with "--", and nobody-won with a count of 0 is a jackpot as well.
TEST(ArchiveExport, ClassFields)
{
    const QByteArray good = officialExport();
    QByteArray row = lineOf(good, 2);
    const QByteArray jackpot = "   Jackpot; 6.803.818,90;";
    ASSERT_GE(row.indexOf(jackpot), 0);
    auto parse = [&](const QByteArray& classOne) {
        QByteArray r = row;
        r.replace(r.indexOf(jackpot), jackpot.size(), classOne);
        return parseArchiveExport(withLine(good, 2, r), QStringLiteral("x"));
    };
    auto zero = parse("0;1.000,00;");
    ASSERT_TRUE(zero.ok()) << zero.error().message;
    EXPECT_EQ(zero->draws.front().payouts->ofClass(1), (ClassPayout{ClassOutcome::NoWinner, 0, 100000}));
    auto none = parse("--;--;");
    ASSERT_TRUE(none.ok());
    EXPECT_EQ(none->draws.front().payouts->ofClass(1), (ClassPayout{}));
    auto mixed = parse("Jackpot;--;");
    ASSERT_FALSE(mixed.ok());
    EXPECT_TRUE(
        mixed.error().message.contains(QStringLiteral("Spalte „Quote Kl. 1“: „--“ passt nicht zu „Jackpot“")))
        << mixed.error().message;
}

// Amounts and counts as the export writes them, and near misses.
TEST(ArchiveExport, AmountsAndCounts)
{
    const struct
    {
        const char* text;
        std::optional<std::int64_t> cents;
    } amounts[] = {
        {"22.909.485,00", 2290948500},
        {"5,00", 500},
        {" 11.966,40 ", 1196640},
        {"5", 500},
        {"5,5", 550},
        {"1.000", 100000},
        {"0,00", 0},
        {"1.23,00", {}},
        {"1,234", {}},
        {"", {}},
        {"abc", {}},
        {".123", {}},
        {"123.", {}},
        {"1..234", {}},
        {"1.2345", {}},
        {"-5,00", {}},
        {"5,", {}},
        {"1.000.000.000.000.000,00", {}},
    };
    for (const auto& a : amounts)
        EXPECT_EQ(parseEuroCents(QString::fromLatin1(a.text)), a.cents) << a.text;
    EXPECT_EQ(parseGroupedCount(QStringLiteral("330.060")), 330060);
    EXPECT_EQ(parseGroupedCount(QStringLiteral("7")), 7);
    EXPECT_EQ(parseGroupedCount(QStringLiteral("3,6")), std::nullopt);
    EXPECT_EQ(parseGroupedCount(QStringLiteral("Jackpot")), std::nullopt);
}
