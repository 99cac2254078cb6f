#include "exchange/click_script.h"
#include "support/test_support.h"
#include "support/write_file.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace tw;
using namespace tw::exchange;

namespace {

ClickScriptInput sampleInput()
{
    ClickScriptInput in;
    in.grid.numbers[0] = {3, 11, 17, 28, 40, 45};
    in.grid.numbers[9] = {1, 2, 3, 4, 5, 49};
    in.grid.numbers[13] = {7, 0, 9, 0, 0, 0};
    in.play.samstag = true;
    in.play.spiel77 = true;
    in.losDigits = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                    QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("8")};
    return in;
}

using tw::test::writeFile;

} // namespace

// The buffer replacement: case is ignored, the search goes on after the
// inserted text (so a replacement containing the search text cannot loop),
// and a placeholder never matches inside a longer one.
TEST(replaceAll, Cases)
{
    const struct
    {
        QString buffer, search, replacement, expected;
        int count;
    } cases[] = {
        {QStringLiteral("[Z1_1] [z1_1] [Z1_10]"), QStringLiteral("[Z1_1]"), QStringLiteral("3"),
         QStringLiteral("3 3 [Z1_10]"), 2},
        {QStringLiteral("a[SA]b[sA]"), QStringLiteral("[SA]"), QStringLiteral("[sa][SA]"),
         QStringLiteral("a[sa][SA]b[sa][SA]"), 2},
        {QStringLiteral("[MI][MI]"), QStringLiteral("[mi]"), QString(), QString(), 2},
        {QStringLiteral("[MISA]"), QStringLiteral("[MI]"), QStringLiteral("JA"), QStringLiteral("[MISA]"), 0},
        {QStringLiteral("nichts"), QString(), QStringLiteral("x"), QStringLiteral("nichts"), 0},
    };
    for (const auto& c : cases) {
        QString buffer = c.buffer;
        EXPECT_EQ(replaceAll(buffer, c.search, c.replacement), c.count) << c.buffer;
        EXPECT_EQ(buffer, c.expected) << c.buffer;
    }
}

// Filling a template: the texts of every kind of placeholder, days and games
// as JA/NEIN, empty fields as nothing, and "[TIPPDATEI]" asking for the file.
TEST(ClickScript, FillsEveryKindOfPlaceholder)
{
    const struct
    {
        const char* name;
        QString text;
        QString expected;
        bool tipFile;
    } cases[] = {
        {"numbers", QStringLiteral("[Z1_1],[z6_1];[Z6_10] [Z1_14]-[Z2_14]-[Z3_14] [Z1_2]."),
         QStringLiteral("3,45;49 7--9 ."), false},
        {"only Samstag", QStringLiteral("MI=[MI] SA=[SA] MISA=[MISA]"),
         QStringLiteral("MI=NEIN SA=JA MISA=NEIN"), false},
        {"games", QStringLiteral("[GLUECK] [SPIEL77] [super6]"), QStringLiteral("NEIN JA NEIN"), false},
        {"slip digits", QStringLiteral("[LOS1][LOS2][LOS3][LOS4][LOS5][LOS6][Los7]"),
         QStringLiteral("1234568"), false},
        {"message", QStringLiteral("\"[MELDUNGFERTIG]\""),
         QLatin1Char('"') + kReadyMessage + QLatin1Char('"'), false},
        {"starts with the tip file", QStringLiteral("[TIPPDATEI]\r\nDATEI [tippdatei]"),
         QStringLiteral("/h/Tipps/20191012.hlt\r\nDATEI /h/Tipps/20191012.hlt"), true},
        {"no placeholder", QStringLiteral("SEITE x\r\n[unbekannt] [Z7_1] [Z1_15]\r\n"),
         QStringLiteral("SEITE x\r\n[unbekannt] [Z7_1] [Z1_15]\r\n"), false},
    };
    for (const auto& c : cases) {
        const FilledScript out =
            fillClickScript(c.text, sampleInput(), QStringLiteral("/h/Tipps/20191012.hlt"));
        EXPECT_EQ(out.text, c.expected) << c.name;
        EXPECT_EQ(out.tipFileNeeded, c.tipFile) << c.name;
    }

    ClickScriptInput both = sampleInput();
    both.play.mittwoch = true;
    EXPECT_EQ(fillClickScript(QStringLiteral("[MI][SA][MISA]"), both, {}).text, QStringLiteral("JAJAJA"));
}

// The tip file's path is put in last and never searched again: a program
// folder whose name looks like a placeholder stays as it is.
TEST(ClickScript, TipFilePathIsNotRescanned)
{
    const QString path = QStringLiteral("/daten/[TippDatei] [SA] [Z1_1]/Tipps/20191012.hlt");
    const FilledScript out = fillClickScript(QStringLiteral("[TIPPDATEI]|[TIPPDATEI]"), sampleInput(), path);
    EXPECT_EQ(out.text, path + QLatin1Char('|') + path);
}

// Slip-number digits are typed by the user: a text that looks like a
// placeholder goes in as it stands. "[TIPPDATEI]" typed there must neither
// put the path in nor make the caller write the tip file.
TEST(ClickScript, InsertedTextsAreNotPlaceholders)
{
    const struct
    {
        const char* name;
        QString templ;
        QString los1;
        QString expected;
        bool tipFile;
    } cases[] = {
        {"tip file in a digit", QStringLiteral("[LOS1]"), QStringLiteral("[TIPPDATEI]"),
         QStringLiteral("[TIPPDATEI]"), false},
        {"day in a digit", QStringLiteral("[LOS1] [SA]"), QStringLiteral("[mi]"), QStringLiteral("[mi] JA"),
         false},
        {"field in a digit", QStringLiteral("[LOS1]"), QStringLiteral("[Z1_1]"), QStringLiteral("[Z1_1]"),
         false},
        {"template asks as well", QStringLiteral("[LOS1]|[TIPPDATEI]"), QStringLiteral("[TIPPDATEI]"),
         QStringLiteral("[TIPPDATEI]|/h/x.hlt"), true},
        {"half a placeholder each side", QStringLiteral("[SA[LOS1]"), QStringLiteral("]"),
         QStringLiteral("[SA]"), false},
    };
    for (const auto& c : cases) {
        ClickScriptInput in = sampleInput();
        in.losDigits[0] = c.los1;
        const FilledScript out = fillClickScript(c.templ, in, QStringLiteral("/h/x.hlt"));
        EXPECT_EQ(out.text, c.expected) << c.name;
        EXPECT_EQ(out.tipFileNeeded, c.tipFile) << c.name;
    }
}

// The template list holds the ".vks" files of Home/Script, not folders and
// not other files; the filled script is named by today's date.
TEST(ClickScript, TemplatesAndFilledScript)
{
    test::TempHome home;
    writeFile(home.file(QStringLiteral("Script/a.vks")), "a");
    writeFile(home.file(QStringLiteral("Script/b.VKS")), "b");
    writeFile(home.file(QStringLiteral("Script/c.txt")), "c");
    QDir(home.path()).mkpath(QStringLiteral("Script/ordner.vks"));
    QStringList list = clickScriptTemplates(home.path());
    list.sort();
    EXPECT_EQ(list, (QStringList{home.file(QStringLiteral("Script/a.vks")),
                                 home.file(QStringLiteral("Script/b.VKS"))}));
    EXPECT_TRUE(clickScriptTemplates(home.file(QStringLiteral("leer"))).isEmpty());
    EXPECT_EQ(defaultClickScriptPath(home.path()), home.file(QStringLiteral("Script/Tippportal_lotto.vks")));

    const QString filled = filledScriptPath(home.path(), dayCount(2019, 10, 16));
    EXPECT_EQ(filled, home.file(QStringLiteral("Tipps/20191016.vks")));
    ASSERT_TRUE(writeFilledScript(filled, QStringLiteral("Zeile ä\r\n")));
    QFile f(filled);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("Zeile \xc3\xa4\r\n"));

    EXPECT_FALSE(readClickScriptTemplate(home.file(QStringLiteral("Script/fehlt.vks"))));
    writeFile(home.file(QStringLiteral("Script/alt.vks")), "M\xfc"
                                                           "nchen [SA]");
    EXPECT_EQ(*readClickScriptTemplate(home.file(QStringLiteral("Script/alt.vks"))),
              QStringLiteral("München [SA]"));
}

// The shipped templates between them use every placeholder, and filled they
// leave none behind.
TEST(ClickScript, ShippedTemplatesUseEveryPlaceholder)
{
    const QDir dir(QDir(test::assetDir()).filePath(QStringLiteral("Script")));
    const QStringList files = dir.entryList({QStringLiteral("*.vks")}, QDir::Files);
    ASSERT_GE(files.size(), 2);
    QString all;
    for (const QString& name : files) {
        const auto text = readClickScriptTemplate(dir.filePath(name));
        ASSERT_TRUE(text) << name;
        all += *text;
        const FilledScript out = fillClickScript(*text, sampleInput(), QStringLiteral("/h/Tipps/x.hlt"));
        static const QRegularExpression left(
            QStringLiteral(
                "\\[(Z\\d_\\d+|MI|SA|MISA|GLUECK|SPIEL77|SUPER6|LOS\\d|MELDUNGFERTIG|TIPPDATEI)\\]"),
            QRegularExpression::CaseInsensitiveOption);
        EXPECT_FALSE(left.match(out.text).hasMatch()) << name << ": " << left.match(out.text).captured();
    }
    ASSERT_TRUE(files.contains(QStringLiteral("Tippportal_lotto.vks")));
    std::vector<QString> placeholders{kTipFilePlaceholder};
    for (const auto& [p, text] : placeholderTexts(sampleInput()))
        placeholders.push_back(p);
    for (const QString& p : placeholders)
        EXPECT_TRUE(all.contains(p, Qt::CaseInsensitive)) << p;
}
