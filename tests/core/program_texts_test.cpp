#include "core/program_texts.h"

#include <gtest/gtest.h>

using namespace tw;

namespace {

// Every test starts and ends on the built-in German table.
class ProgramTexts : public ::testing::Test
{
protected:
    void SetUp() override { useGermanProgramTexts(); }
    void TearDown() override { useGermanProgramTexts(); }
};

} // namespace

TEST_F(ProgramTexts, GermanIsBuiltIn)
{
    EXPECT_FALSE(germanProgramTexts().isEmpty());
    EXPECT_EQ(uiText("language.texts_unreadable"),
              QStringLiteral("Die Textdatei %1 kann nicht gelesen werden: %2"));
}

// A loaded language wins, German fills its gaps, and an unknown key shows
// itself rather than an empty text.
TEST_F(ProgramTexts, LoadedLanguageFallsBackToGermanPerKey)
{
    setProgramTexts({{QStringLiteral("some.other"), QStringLiteral("other")}});
    EXPECT_EQ(uiText("some.other"), QStringLiteral("other"));
    EXPECT_EQ(uiText("language.texts_unreadable"), germanProgramTexts().value("language.texts_unreadable"));
    EXPECT_EQ(uiText("no.such.key"), QStringLiteral("no.such.key"));
}

struct ParseCase
{
    const char* name;
    QByteArray bytes;
    bool ok;
    QString key, text;
    QString errorPart;
};

class ProgramTextsParse : public ::testing::TestWithParam<ParseCase>
{
};

// The file layout: BOM, CR LF, comments, escapes; faults name their line.
TEST_P(ProgramTextsParse, ReadsTheLayout)
{
    const auto& c = GetParam();
    auto parsed = parseProgramTexts(c.bytes);
    ASSERT_EQ(parsed.ok(), c.ok) << (parsed ? "" : parsed.error().message.toStdString());
    if (c.ok)
        EXPECT_EQ(parsed->value(c.key), c.text);
    else
        EXPECT_TRUE(parsed.error().message.contains(c.errorPart)) << parsed.error().message.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Files, ProgramTextsParse,
    ::testing::Values(
        ParseCase{"BomAndCrLf",
                  QByteArray("\xEF\xBB\xBF# comment\r\n\r\na.b=Text mit = Zeichen\r\n"),
                  true,
                  "a.b",
                  "Text mit = Zeichen",
                  {}},
        ParseCase{"Escapes", QByteArray("k=eins\\nzwei \\\\ drei\n"), true, "k", "eins\nzwei \\ drei", {}},
        ParseCase{
            "Utf8", QByteArray("k=Übung für Ärger\n"), true, "k", QStringLiteral("Übung für Ärger"), {}},
        ParseCase{"MissingEquals", QByteArray("a=1\nkaputt\n"), false, {}, {}, "Zeile 2"},
        ParseCase{"DuplicateKey", QByteArray("a=1\na=2\n"), false, {}, {}, "Zeile 2"},
        ParseCase{"NotUtf8", QByteArray("a=\xE4\n"), false, {}, {}, "UTF-8"}),
    [](const auto& instance) { return std::string(instance.param.name); });
