#include "evaluation/check_command.h"

#include "core/home.h"
#include "core/settings_store.h"
#include "draws/draw_file.h"
#include "draws/payout_store.h"
#include "support/bundled_draws.h"
#include "support/test_support.h"
#include "support/write_file.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace tw;
using namespace tw::evaluation;

namespace {

class CheckCommandTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        draws::DrawRecord before;
        before.date = dayCount(2013, 4, 27);
        before.numbers = {4, 5, 7, 8, 9, 10};
        before.zusatzzahl = 6;
        before.superzahl = 3;
        before.spiel77 = {7, 6, 5, 4, 5, 6, 7};
        before.super6 = {1, 1, 1, 1, 1, 1};
        draws::DrawRecord after;
        after.date = dayCount(2013, 6, 1);
        after.numbers = {4, 5, 6, 7, 8, 9};
        after.zusatzzahl = 1;
        after.superzahl = 3;
        after.spiel77 = {1, 2, 3, 4, 5, 6, 0};
        after.super6 = {2, 3, 4, 5, 6, 7};
        ASSERT_TRUE(draws::writeDrawFile(drawFile(), {before, after}).ok());

        writeTips("1,2,3,4,5,6\r\n17,3,45,8,22,1\r\n1,2,3,4,5,\r\n", "1234563");
    }

    // The tip file: the three rows of `firstRows`, eleven empty ones and the
    // slip number.
    void writeTips(const QByteArray& firstRows, const QByteArray& slipNumber) const
    {
        QByteArray text = firstRows;
        for (int r = 4; r <= 14; ++r)
            text += ",,,,,\r\n";
        test::writeFile(tipFile(), text + slipNumber + "\r\n");
    }

    QString drawFile() const { return home.file("Zahlen08.dat"); }
    QString tipFile() const { return home.file("tips.hlt"); }

    int run(const QStringList& args)
    {
        out.clear();
        err.clear();
        QTextStream o(&out);
        QTextStream e(&err);
        const CommandContext context{o, e, home.path(), [this] { return Result<QString>(drawFile()); }, 0};
        return runCheckCommand(args, context);
    }

    test::TempHome home;
    QString out;
    QString err;
};

// The rows of a tip file checked against the draw of the date, in both eras,
// with the file's slip number or one given on the command line.
TEST_F(CheckCommandTest, RowsAgainstTheDrawOfTheDate)
{
    struct Case
    {
        const char* what;
        QStringList args;
        QStringList expected;
    };
    const std::vector<Case> cases = {
        {"after the change: three hits with the Superzahl win",
         {"--date", "01.06.2013"},
         {"Ziehung: Sa 01.06.13    4  5  6  7  8  9    S:3",
          " 1:  1  2  3  4  5  6  QS  21  Treffer 3 + S      Gewinn ja    Felder 000111",
          " 2:  1  3  8 17 22 45  QS  96  Treffer 1 + S      Gewinn nein  Felder 001000", " 3: unvollständig",
          " 4: unvollständig", "14: unvollständig", "Statistik: 0:0/0 1:1/0 2:0/0 3:1/0 4:0/0 5:0/0 6:0/0"}},
        {"before it: the Zusatzzahl marks, two hits and the Superzahl do not win",
         {"--date", "27.04.2013"},
         {"Ziehung: Sa 27.04.13     4  5  7  8  9  10 Z:6 S:3",
          " 1:  1  2  3  4  5  6  QS  21  Treffer 2 + Z + S  Gewinn nein  Felder 000112",
          " 2:  1  3  8 17 22 45  QS  96  Treffer 1 + S      Gewinn nein  Felder 001000",
          "Statistik: 0:0/0 1:1/0 2:0/1 3:0/0 4:0/0 5:0/0 6:0/0"}},
        {"a day without a draw takes the next; another slip number, Super 6 played",
         {"--date", "28.04.2013", "--losnr", "1234567", "--super6", "yes", "--spiel77", "yes"},
         {"Ziehung: Sa 01.06.13    4  5  6  7  8  9    S:3",
          " 1:  1  2  3  4  5  6  QS  21  Treffer 3          Gewinn ja    Felder 000111",
          " 2:  1  3  8 17 22 45  QS  96  Treffer 1          Gewinn nein  Felder 001000",
          "Losnummer: Super6: 234567 (Gewinn)"}},
        {"Spiel 77 differing in the last digit",
         {"--date", "01.06.2013", "--losnr", "1234567", "--spiel77", "yes"},
         {"Losnummer: Schein Nr : 1234567"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(run(QStringList{"--tips", tipFile()} + c.args), 0) << err;
        const QStringList lines = out.split(u'\n');
        for (const QString& line : c.expected)
            EXPECT_TRUE(lines.contains(line)) << "missing: " << line << "\nin:\n" << out;
    }
}

// The bundled history: a Superzahl that is not known, or did not exist yet,
// gives no "+ S" and no "2 + S" win to a slip number ending in 0, in the
// file as shipped and in an older copy that kept 0 for what it did not know
// (the era rules read that 0 before 07.12.1991); a drawn Superzahl still does.
TEST_F(CheckCommandTest, NoFalseSuperzahlWinOnTheBundledHistory)
{
    const draws::DrawSnapshot& bundled = test::bundledHistory();
    ASSERT_FALSE(bundled.records.empty());
    std::vector<draws::DrawRecord> older = bundled.records;
    for (auto& r : older)
        for (auto* byte : {&r.zusatzzahl, &r.superzahl})
            if (*byte == draws::kUnknownValue)
                *byte = 0;

    // Rows: 12 and 25 of 07.10.2026; 5 and 6 of 30.09.2026; 30, 31, 37 of 05.10.1985.
    writeTips("1,2,3,4,12,25\r\n1,2,3,4,5,6\r\n1,2,3,30,31,37\r\n", "1234560");

    struct Case
    {
        const char* what;
        const char* date;
        const char* slipNumber;
        bool olderCopyToo; // a 0 inside the Superzahl's era cannot be told from a drawn 0
        QStringList expected;
    };
    const std::vector<Case> cases = {
        {"Superzahl of 07.10.2026 not known",
         "07.10.2026",
         "1234560",
         false,
         {"Ziehung: Mi 07.10.26    12  25  29  37  39  42    S:–",
          " 1:  1  2  3  4 12 25  QS  47  Treffer 2          Gewinn nein  Felder 000011"}},
        {"Superzahl 9 of 30.09.2026 drawn",
         "30.09.2026",
         "1234569",
         true,
         {"Ziehung: Mi 30.09.26    5  6  10  20  38  44    S:9",
          " 2:  1  2  3  4  5  6  QS  21  Treffer 2 + S      Gewinn ja    Felder 000011"}},
        {"no Superzahl before 07.12.1991",
         "05.10.1985",
         "1234560",
         true,
         {"Ziehung: Sa 05.10.85    30  31  37  38  45  48 Z:9 S:–",
          " 3:  1  2  3 30 31 37  QS 104  Treffer 3          Gewinn ja    Felder 000111"}},
    };
    for (const bool olderCopy : {false, true}) {
        ASSERT_TRUE(draws::writeDrawFile(drawFile(), olderCopy ? older : bundled.records).ok());
        for (const Case& c : cases) {
            if (olderCopy && !c.olderCopyToo)
                continue;
            SCOPED_TRACE(std::string(olderCopy ? "older copy: " : "as shipped: ") + c.what);
            ASSERT_EQ(run({"--tips", tipFile(), "--date", c.date, "--losnr", c.slipNumber}), 0) << err;
            const QStringList lines = out.split(u'\n');
            for (const QString& line : c.expected)
                EXPECT_TRUE(lines.contains(line)) << "missing: " << line << "\nin:\n" << out;
        }
    }
}

// Wrong use ends with exit code 2, unreadable input with 1, both with a
// message; a missing draw file is not created.
TEST_F(CheckCommandTest, Failures)
{
    const std::vector<std::pair<QStringList, int>> cases = {
        {{"--tips", tipFile()}, 2},
        {{"--date", "01.06.2013"}, 2},
        {{"--tips", tipFile(), "--date", "31.02.2013"}, 2},
        {{"--tips", tipFile(), "--date"}, 2},
        {{"--tips", tipFile(), "--date", "01.06.2013", "--what"}, 2},
        {{"--tips", tipFile(), "--date", "01.06.2013", "--losnr", "12&4567"}, 2},
        {{"--tips", tipFile(), "--date", "01.06.2013", "--spiel77"}, 2},
        {{"--tips", home.file("missing.hlt"), "--date", "01.06.2013"}, 1},
        {{"--tips", tipFile(), "--date", "01.06.2013", "--file", home.file("none.dat")}, 1},
    };
    for (const auto& [args, code] : cases) {
        SCOPED_TRACE(args.join(' ').toStdString());
        EXPECT_EQ(run(args), code);
        EXPECT_FALSE(err.isEmpty());
        EXPECT_TRUE(out.isEmpty());
    }
    EXPECT_FALSE(QFile::exists(home.file("none.dat")));
}

// On a real draw with its official payouts (03.01.2018, Superzahl 8): each
// winning row's class and payout, then the slip's winnings against its cost
// with the stored fee; rows on a draw without payouts show the class alone.
TEST_F(CheckCommandTest, WinningRowsWithRealPayouts)
{
    QFile::remove(drawFile());
    ASSERT_TRUE(QFile::copy(bundledHistoryPath(test::assetDir()), drawFile()));
    ASSERT_TRUE(*draws::installBundledPayouts(home.path(), test::assetDir() + "/Quoten.csv.bundled"));
    writeTips("1,2,3,10,15,31\r\n1,2,3,4,10,15\r\n1,2,3,4,5,6\r\n", "1234568");
    {
        SettingsStore settings(home.file("settings.reg"));
        settings.openKey(kLottoKey).writeString("ZWEIPREIS", "0,30");
        ASSERT_TRUE(settings.save().ok());
    }

    ASSERT_EQ(run({"--tips", tipFile(), "--date", "03.01.2018", "--settings", home.file("settings.reg")}), 0)
        << err;
    QStringList lines = out.split(u'\n');
    for (const char* line :
         {"Quote  1: Kl. 7: 23,30 €", "Quote  2: Kl. 9: 5,00 €", "Schein: Gewinn 28,30 € bei 3,30 € Einsatz"})
        EXPECT_TRUE(lines.contains(QString::fromUtf8(line))) << "missing: " << line << "\nin:\n" << out;
    EXPECT_FALSE(out.contains("Quote  3:"));

    // 04.04.2026: the numbers are out, the payouts are not (48 15 18 23 6 28, SZ 2).
    writeTips("6,15,18,1,2,3\r\n,,,,,\r\n,,,,,\r\n", "");
    ASSERT_EQ(run({"--tips", tipFile(), "--date", "04.04.2026", "--settings", home.file("settings.reg")}), 0)
        << err;
    lines = out.split(u'\n');
    EXPECT_TRUE(lines.contains("Quote  1: Kl. 8")) << out;
    EXPECT_TRUE(lines.contains("Schein: für diese Ziehung sind keine Quoten gespeichert")) << out;
}

} // namespace
