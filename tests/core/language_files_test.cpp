#include "shell/caption_table.h"
#include "shell/language_files.h"
#include "shell/languages.h"
#include "support/test_support.h"
#include "support/write_file.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace tw;
using namespace tw::shell;

namespace {

using tw::test::writeFile;

} // namespace

// The search looks at the start entry and the ten after it, no further and
// never before the start; names are compared trimmed.
TEST(CaptionSearch, ElevenEntryWindowFromTheLastMatch)
{
    std::vector<CaptionKey> keys;
    for (int i = 0; i < 30; ++i)
        keys.push_back({"Form1", QStringLiteral("C%1").arg(i)});
    keys.push_back({"  Form2 ", "\tLabel1 "});
    keys.push_back({"Form3", "Label1"});

    const struct
    {
        const char* what;
        QString owner;
        QString component;
        int start;
        std::optional<int> found;
    } cases[] = {
        {"at the start", "Form1", "C4", 4, 4},
        {"tenth after the start", "Form1", "C14", 4, 14},
        {"eleventh after the start", "Form1", "C15", 4, std::nullopt},
        {"before the start", "Form1", "C3", 4, std::nullopt},
        {"other owner", "Form2", "C5", 0, std::nullopt},
        {"trimmed lines", "Form2", "Label1", 25, 30},
        {"same name, owner decides", "Form3", "Label1", 25, 31},
        {"window runs past the end", "Form3", "Label1", 28, 31},
        {"start past the end", "Form1", "C1", 40, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(findCaptionEntry(keys, c.owner, c.component, c.start), c.found) << c.what;
}

// Base mode gives caption, hint and charset from lines 5i+2..5i+4; translated
// mode caption and hint from lines 2i, 2i+1 and no charset. Missing lines read
// as empty, never as a neighbour's text.
TEST(CaptionTable, TextsInBaseAndTranslatedMode)
{
    const QStringList base{"Form1", "BitBtn4", "Tipps &berechnen", "Startet die Berechnung", "1",
                           "Form1", "Label28", "1. Tipp",          "Ist \"Tipp\" rot",       "204",
                           "Form1", "Label29"};
    CaptionTable baseTable(base);
    EXPECT_FALSE(baseTable.isTranslated());
    ASSERT_EQ(baseTable.keys().size(), 3u);
    EXPECT_EQ(baseTable.keys()[1].component, "Label28");
    const CaptionTexts second = baseTable.texts(1);
    EXPECT_EQ(second.caption, "1. Tipp");
    EXPECT_EQ(second.hint, "Ist \"Tipp\" rot");
    EXPECT_EQ(second.charset, QString("204"));
    const CaptionTexts cut = baseTable.texts(2);
    EXPECT_EQ(cut.caption, "");
    EXPECT_EQ(cut.charset, QString(""));

    CaptionTable translated(base, QStringList{"&Calculate tips", "Starts the calculation", "1st tip"});
    EXPECT_TRUE(translated.isTranslated());
    EXPECT_EQ(translated.keys().size(), 3u);
    const CaptionTexts first = translated.texts(0);
    EXPECT_EQ(first.caption, "&Calculate tips");
    EXPECT_EQ(first.hint, "Starts the calculation");
    EXPECT_FALSE(first.charset.has_value());
    EXPECT_EQ(translated.texts(1).caption, "1st tip");
    EXPECT_EQ(translated.texts(1).hint, "");
    EXPECT_EQ(translated.texts(2).caption, "");
}

TEST(CaptionTable, ExportLinesHaveTheFileLayouts)
{
    const std::vector<CaptionEntry> entries{{"Form1", "BitBtn4", "Tipps &berechnen", "", 1},
                                            {"Form5", "Label3", "Papier", "Papierwahl", 238}};
    EXPECT_EQ(baseTableLines(entries), (QStringList{"Form1", "BitBtn4", "Tipps &berechnen", "", "1", "Form5",
                                                    "Label3", "Papier", "Papierwahl", "238"}));
    EXPECT_EQ(translationLines(entries), (QStringList{"Tipps &berechnen", "", "Papier", "Papierwahl"}));
}

// A label showing a value ("12", "0,50") is not a text to translate; a
// decimal point is no German decimal separator.
TEST(CaptionTable, NumberTextsUseTheDecimalComma)
{
    const struct
    {
        QString text;
        bool number;
    } cases[] = {
        {"12", true},   {"-3,5", true}, {" 7 ", true},  {",5", true},     {"1E5", true},   {"2,5e-3", true},
        {"0,50", true}, {"", false},    {"1.5", false}, {"1.000", false}, {"Tipp", false}, {"1. Tipp", false},
        {"e5", false},  {"1E", false},  {"inf", false}, {"-", false},     {"12a", false},  {"1,2,3", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readsAsNumber(c.text), c.number) << c.text.toStdString();
}

// The charset is a font byte: anything else ends that component's update.
TEST(CaptionTable, CharsetLines)
{
    const struct
    {
        QString line;
        std::optional<int> value;
    } cases[] = {
        {"0", 0},
        {"1", 1},
        {"204", 204},
        {" 238 ", 238},
        {"255", 255},
        {"", std::nullopt},
        {"256", std::nullopt},
        {"-1", std::nullopt},
        {"Arial", std::nullopt},
        {"1,0", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseCharset(c.line), c.value) << c.line.toStdString();
}

TEST(Languages, MenuTableAndCodes)
{
    const char* codes[] = {"de", "en", "fr", "sp", "tr", "ru", "nl", "cz", "pl"};
    for (int i = 0; i < 9; ++i) {
        ASSERT_TRUE(languageAt(i).has_value());
        EXPECT_STREQ(languageAt(i)->code, codes[i]);
        EXPECT_EQ(QString::fromUtf8(languageAt(i)->handler),
                  QString::fromUtf8(languageAt(i)->action) + "Click");
    }
    EXPECT_STREQ(languageAt(7)->action, "schechisch1");
    EXPECT_FALSE(languageAt(-1));
    EXPECT_FALSE(languageAt(9));
}

// Which files of a language exist decides what a switch replaces.
TEST(LanguageFiles, ReadsThePresentFilesOfOneLanguage)
{
    test::TempHome dir;
    const QString home = dir.path() + QDir::separator();
    const QString base = baseTablePath(home);
    EXPECT_EQ(base, home + "land" + QDir::separator() + "bezeich.txt");

    auto none = readLanguageFiles(base, "en");
    ASSERT_TRUE(none);
    EXPECT_FALSE(none->baseTableFound);

    writeFile(base, "Form1\nBitBtn4\nTipps &berechnen\n\n1\n");
    writeFile(languageFilePath(home, "bezeich.txt.en"), "&Calculate tips\n\n");
    writeFile(languageFilePath(home, "Radio3.txt.en"), "how often\r\noverdue\r\n");
    writeFile(languageFilePath(home, "meldungen.txt.tr"), "Sayı dağılımı\n");

    auto en = readLanguageFiles(base, "en");
    ASSERT_TRUE(en);
    EXPECT_TRUE(en->baseTableFound);
    EXPECT_EQ(en->baseTable.size(), 5);
    EXPECT_EQ(en->translation, QStringList({"&Calculate tips", ""}));
    EXPECT_FALSE(en->radio1.has_value());
    EXPECT_FALSE(en->radio2.has_value());
    EXPECT_EQ(en->radio3, QStringList({"how often", "overdue"}));
    EXPECT_FALSE(en->messages.has_value());

    auto tr = readLanguageFiles(base, "tr");
    ASSERT_TRUE(tr);
    EXPECT_FALSE(tr->translation.has_value());
    EXPECT_EQ(tr->messages, QStringList({"Sayı dağılımı"}));
}
