#include "draws/service_answer.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <random>

using namespace tw;
using namespace tw::draws;

namespace {

const DayCount kAsked = dayCount(2019, 10, 12);

struct LineCase
{
    const char* what;
    const char* line;
    bool parses;
    std::array<int, 8> values; // six numbers, Zusatzzahl, Superzahl
    const char* spiel77;
    const char* super6;
};

} // namespace

// Each row pins one rule of the answer line: a wrong delimiter, a default
// that is not applied, or a digit rule applied to the wrong game.
TEST(AnswerLine, ParsesAsTheServiceWritesIt)
{
    const LineCase cases[] = {
        {"full line",
         "12.10.2019,2,15,21,29,30,41,0,4;1561266;590309;",
         true,
         {2, 15, 21, 29, 30, 41, 0, 4},
         "1561266",
         "590309"},
        {"first field is ignored, whatever it says",
         "gestern,1,2,3,4,5,6,7,8;0123456;000001;",
         true,
         {1, 2, 3, 4, 5, 6, 7, 8},
         "0123456",
         "000001"},
        {"nothing after the Superzahl",
         "x,2,15,21,29,30,41,7,4;",
         true,
         {2, 15, 21, 29, 30, 41, 7, 4},
         "0000000",
         "000000"},
        {"Spiel 77 not closed keeps both defaults",
         "x,1,2,3,4,5,6,7,8;1234567",
         true,
         {1, 2, 3, 4, 5, 6, 7, 8},
         "0000000",
         "000000"},
        {"Super 6 not closed keeps its default",
         "x,1,2,3,4,5,6,7,8;1234567;654321",
         true,
         {1, 2, 3, 4, 5, 6, 7, 8},
         "1234567",
         "000000"},
        {"short Spiel 77 zeroes only Spiel 77",
         "x,1,2,3,4,5,6,7,8;12345;654321;",
         true,
         {1, 2, 3, 4, 5, 6, 7, 8},
         "0000000",
         "654321"},
        {"a letter zeroes every Super 6 digit",
         "x,1,2,3,4,5,6,7,8;1234567;65a321;",
         true,
         {1, 2, 3, 4, 5, 6, 7, 8},
         "1234567",
         "000000"},
        {"longer digit texts use their first characters",
         "x,1,2,3,4,5,6,7,8;12345678;6543210;",
         true,
         {1, 2, 3, 4, 5, 6, 7, 8},
         "1234567",
         "654321"},
        {"values are stored modulo 256, unchecked",
         "x,300,0,49,50,-1,6,7,12;",
         true,
         {44, 0, 49, 50, 255, 6, 7, 12},
         "0000000",
         "000000"},
        {"blanks around numbers",
         "x, 1 ,2,3,4,5,6,7, 8 ;",
         true,
         {1, 2, 3, 4, 5, 6, 7, 8},
         "0000000",
         "000000"},
        {"notice without commas", "Heute keine Ziehung", false, {}, "", ""},
        {"empty line", "", false, {}, "", ""},
        {"a number is text", "x,1,2,drei,4,5,6,7,8;", false, {}, "", ""},
        {"only six numbers", "x,1,2,3,4,5,6,8;", false, {}, "", ""},
        {"Superzahl not closed by ;", "x,1,2,3,4,5,6,7,8", false, {}, "", ""},
        // A service that does not know them may leave them empty: none, not a 0.
        {"empty Zusatzzahl and Superzahl",
         "x,1,2,3,4,5,6, ,;",
         true,
         {1, 2, 3, 4, 5, 6, kUnknownValue, kUnknownValue},
         "0000000",
         "000000"},
        {"an empty number", "x,1,,3,4,5,6,7,8;", false, {}, "", ""},
        {"decimal number", "x,1,2,3,4,5,6,7,8.5;", false, {}, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto record = parseAnswerLine(QString::fromUtf8(c.line), kAsked);
        ASSERT_EQ(record.has_value(), c.parses);
        if (!record)
            continue;
        EXPECT_EQ(record->date, double(kAsked));
        for (size_t i = 0; i < 6; ++i)
            EXPECT_EQ(record->numbers[i], c.values[i]);
        EXPECT_EQ(record->zusatzzahl, c.values[6]);
        EXPECT_EQ(record->superzahl, c.values[7]);
        EXPECT_EQ(record->spiel77Text(), c.spiel77);
        EXPECT_EQ(record->super6Text(), c.super6);
    }
}

// Line splitting decides how many records a day gets: a trailing line break
// must not add an empty (unparsable) line, CR LF must not leave a CR behind.
TEST(AnswerLine, SplitsBodiesLikeATextList)
{
    const struct
    {
        QByteArray body;
        QStringList lines;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\n", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(answerLines(c.body), c.lines) << c.body.toStdString();
}

// What the service and the text export write must read back as the same draw.
TEST(AnswerLine, WrittenLinesReadBack)
{
    DrawRecord r;
    r.date = dayCount(1996, 6, 5);
    r.numbers = {12, 25, 4, 23, 49, 27};
    r.zusatzzahl = 47;
    r.superzahl = 0;
    r.spiel77 = {0, 1, 2, 3, 4, 5, 6};
    r.super6 = {9, 8, 7, 6, 5, 4};
    EXPECT_EQ(formatExportLine(r, false), "05.06.1996,12,25,4,23,49,27,47,0;");
    EXPECT_EQ(formatAnswerLine(r, false), "05.06.1996,12,25,4,23,49,27,47,0;0123456;987654;");
    EXPECT_EQ(parseAnswerLine(formatAnswerLine(r, false), r.day()), r);
}

// Unknown values travel as whole numbers and digits that older readers
// parse; marked again on arrival they are the record that was sent, and a
// reader never takes them for a Superzahl 0.
TEST(AnswerLine, UnknownValuesTravelAndComeBackUnknown)
{
    struct Case
    {
        const char* what;
        DayCount day;
        int zusatzzahl, superzahl;
        bool unknownDigits, secondOfDate;
        const char* line;
    };
    const Case cases[] = {
        {"missing Superzahl of a recent draw", dayCount(2026, 10, 7), kUnknownValue, kUnknownValue, true,
         false, "07.10.2026,1,2,3,4,5,6,0,255;0000000;000000;"},
        {"draw B: none existed", dayCount(1998, 6, 3), 0, 0, true, true,
         "03.06.1998,1,2,3,4,5,6,0,0;0000000;000000;"},
        {"before the Superzahl", dayCount(1980, 1, 5), 17, kUnknownValue, true, false,
         "05.01.1980,1,2,3,4,5,6,17,0;0000000;000000;"},
        {"Zusatzzahl left over after the rule change", dayCount(2019, 10, 5), 1, 4, false, false,
         "05.10.2019,1,2,3,4,5,6,0,4;1234567;123456;"},
    };
    for (const auto& c : cases) {
        DrawRecord r;
        r.date = c.day;
        r.numbers = {1, 2, 3, 4, 5, 6};
        r.zusatzzahl = static_cast<std::uint8_t>(c.zusatzzahl);
        r.superzahl = static_cast<std::uint8_t>(c.superzahl);
        r.spiel77 = {1, 2, 3, 4, 5, 6, 7};
        r.super6 = {1, 2, 3, 4, 5, 6};
        if (c.unknownDigits) {
            markSpiel77Unknown(r);
            markSuper6Unknown(r);
        }
        const QString line = formatAnswerLine(r, c.secondOfDate);
        EXPECT_EQ(line, QString::fromLatin1(c.line)) << c.what;
        const auto back = parseAnswerLine(line, c.day);
        ASSERT_TRUE(back) << c.what;
        EXPECT_EQ(withUnknownsMarked(*back, c.secondOfDate), withUnknownsMarked(r, c.secondOfDate)) << c.what;
        EXPECT_EQ(knownSuperzahl(*back, c.secondOfDate), knownSuperzahl(r, c.secondOfDate)) << c.what;
    }
}

// Random and cut-off lines must give a record or nothing, never a crash or
// a record with a date other than the one asked for.
TEST(AnswerLine, SurvivesRandomAndTruncatedInput)
{
    std::mt19937 rng(4711);
    const QString good = QStringLiteral("12.10.2019,2,15,21,29,30,41,0,4;1561266;590309;");
    const QString alphabet = QStringLiteral("0123456789,;.-+ aZ\r\t");
    for (int i = 0; i <= good.size(); ++i) {
        const auto r = parseAnswerLine(good.left(i), kAsked);
        if (r) {
            EXPECT_EQ(r->day(), kAsked);
        }
        // Anything cut before the ";" behind the Superzahl cannot be a draw.
        if (i < good.indexOf(QLatin1Char(';')) + 1) {
            EXPECT_FALSE(r) << good.left(i).toStdString();
        }
    }
    std::uniform_int_distribution<int> len(0, 60), pick(0, static_cast<int>(alphabet.size()) - 1);
    for (int n = 0; n < 5000; ++n) {
        QString line;
        for (int k = len(rng); k > 0; --k)
            line += alphabet[pick(rng)];
        const auto r = parseAnswerLine(line, kAsked);
        if (r) {
            EXPECT_EQ(r->day(), kAsked);
        }
    }
}
