#include "exchange/ini_file.h"

#include "support/test_support.h"

#include <QFile>

#include <gtest/gtest.h>

using tw::exchange::IniFile;

// Values come back verbatim (commas, "=", blanks inside), names compare
// without case, missing keys read as empty, and a rewrite keeps the rest.
TEST(IniFileTest, RoundTripKeepsValuesVerbatim)
{
    tw::test::TempHome home;
    const QString path = home.file(QStringLiteral("tippwerk.ini"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("\xEF\xBB\xBF[SMTP]\r\nHost=mail.example.org:587\r\n; comment\r\nUser=ich\r\n\r\n"
                "[MAIL]\r\nCC=a@x.de, b@y.de\r\nTo=x=y@z.de\r\n[Other]\r\nKeep= me \r\n");
    }
    auto loaded = IniFile::load(path);
    ASSERT_TRUE(loaded.ok());
    IniFile* ini = &loaded.value();
    EXPECT_EQ(ini->text("smtp", "host"), "mail.example.org:587");
    EXPECT_EQ(ini->text("MAIL", "CC"), "a@x.de, b@y.de");
    EXPECT_EQ(ini->text("MAIL", "To"), "x=y@z.de");
    EXPECT_EQ(ini->text("MAIL", "From"), "");
    EXPECT_FALSE(ini->value("MAIL", "From").has_value());

    ini->setValue("MAIL", "From", "me@example.org");
    ini->setValue("SMTP", "User", "du\r\nPass=x");
    EXPECT_TRUE(ini->remove("SMTP", "Host"));
    ASSERT_TRUE(ini->save(path).ok());

    auto again = IniFile::load(path);
    ASSERT_TRUE(again.ok());
    EXPECT_EQ(again->text("MAIL", "From"), "me@example.org");
    EXPECT_EQ(again->text("SMTP", "User"), "du  Pass=x");
    EXPECT_FALSE(again->value("SMTP", "Pass").has_value());
    EXPECT_FALSE(again->value("SMTP", "Host").has_value());
    EXPECT_EQ(again->text("Other", "Keep"), " me ");
}

// A file saved on Windows in its code page reads as Windows-1252.
TEST(IniFileTest, ReadsWindowsCodePage)
{
    const IniFile ini = IniFile::parse("[MAIL]\nTo=J\xFCrgen \x80\n");
    EXPECT_EQ(ini.text("MAIL", "To"), QStringLiteral("Jürgen €"));
    EXPECT_EQ(IniFile::parse("[MAIL]\nTo=J\xC3\xBCrgen\n").text("MAIL", "To"), QStringLiteral("Jürgen"));
}

// A failed save reports an error and leaves a missing file missing; a
// missing file loads as empty.
TEST(IniFileTest, MissingAndUnwritable)
{
    tw::test::TempHome home;
    auto empty = IniFile::load(home.file("none.ini"));
    ASSERT_TRUE(empty.ok());
    EXPECT_EQ(empty->text("SMTP", "Host"), "");
    EXPECT_FALSE(IniFile().save(home.file("no/such/folder/x.ini")).ok());
}

// Lines that name no key (found by fuzzing: " =x" was kept and then lost on
// the next read) are skipped, so what is read is what a rewrite keeps.
TEST(IniFileTest, LineWithoutKeyIsSkipped)
{
    for (const char* text :
         {"[MAIL]\r\n=x\r\nTo=a\r\n", "[MAIL]\r\n\r=x\nTo=a\n", "[MAIL]\n  \t=x\nTo=a\n"}) {
        const IniFile ini = IniFile::parse(text);
        EXPECT_EQ(ini.serialize(), QByteArray("[MAIL]\r\nTo=a\r\n")) << text;
        EXPECT_EQ(IniFile::parse(ini.serialize()).serialize(), ini.serialize()) << text;
    }
}
