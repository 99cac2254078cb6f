// Rich-text reports: plain paragraphs, escaped so any reader shows the text.
#include "core/rich_text.h"

#include <gtest/gtest.h>

namespace {

using namespace tw;

TEST(RichText, EscapesWhatWouldChangeTheMarkup)
{
    struct Case
    {
        const char* text; // UTF-8
        QByteArray rtf;
    };
    const Case cases[] = {
        {"3x    =>17", "3x    =>17"},
        {"a\\b{c}", "a\\\\b\\{c\\}"},
        {"nächsten", "n\\u228?chsten"},
        {"überübernächsten", "\\u252?ber\\u252?bern\\u228?chsten"},
        {"€", "\\u8364?"},
        {"\xef\xbf\xbd", "\\u-3?"}, // above 32767: signed 16-bit
        {"tab\there", "tab\\tab here"},
        {"two\nlines", "two lines"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rtfEscaped(QString::fromUtf8(c.text)), c.rtf) << c.text;
}

TEST(RichText, DocumentHasOneParagraphPerLine)
{
    const QStringList lines = {"Treffer von Ziehungen in der Datenbank", "0x    =>3", " ", "{Klammer}"};
    const QByteArray doc = rtfDocument(lines);
    EXPECT_TRUE(doc.startsWith("{\\rtf1\\ansi"));
    EXPECT_TRUE(doc.endsWith("}\r\n"));
    EXPECT_EQ(doc.count("\\par\r\n"), lines.size());
    EXPECT_TRUE(doc.contains("0x    =>3\\par"));
    // Braces balance once the escaped ones are left out, and every byte is
    // 7-bit.
    int depth = 0;
    for (qsizetype i = 0; i < doc.size(); ++i) {
        const char ch = doc[i];
        ASSERT_LT(static_cast<unsigned char>(ch), 0x80) << i;
        if (ch == '\\') {
            ++i;
            continue;
        }
        depth += ch == '{' ? 1 : ch == '}' ? -1 : 0;
        ASSERT_GE(depth, 0) << i;
    }
    EXPECT_EQ(depth, 0);
}

} // namespace
