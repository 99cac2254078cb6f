#include "exchange/tip_mail.h"

#include "core/settings_store.h"
#include "support/test_support.h"

#include <QUrlQuery>

#include <gtest/gtest.h>

using namespace tw::exchange;

namespace {

TipFieldTexts rowsOneAndThree()
{
    TipFieldTexts f{};
    f[0] = {"3", "7", "12", "25", "33", "49"};
    f[2] = {"1", "2", "3", "4", "5", "6"};
    return f;
}

} // namespace

// Fault caught: a mail promising an evaluation link that points at the
// sender's own computer, which no recipient can open.
TEST(TipMailTest, NoLinkWhenTheEvaluationHostIsThisComputer)
{
    const struct
    {
        const char* host;
        bool link;
    } cases[] = {
        {"http://127.0.0.1:8049/", false},
        {"http://127.1.2.3/", false},
        {"http://localhost:8049", false},
        {"http://LOCALHOST/", false},
        {"http://[::1]:8049/", false},
        {"", false},
        {"http://auswertung.example.org/", true},
        {"http://192.168.1.5:8049/", true},
        {"https://128.0.0.1/", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.host);
        EvaluationPage page;
        page.host = QString::fromLatin1(c.host);
        EXPECT_EQ(page.reachableFromElsewhere(), c.link);
        const TipMailText mail = composeTipMail(rowsOneAndThree(), QDate(2025, 3, 5), page);
        EXPECT_EQ(mail.linkLeftOut, !c.link);
        EXPECT_EQ(mail.body.contains(QStringLiteral("auswerten.asp")), c.link) << mail.body;
        EXPECT_TRUE(mail.body.startsWith(QStringLiteral("3,7,12,25,33,49\n1,2,3,4,5,6"))) << mail.body;
        if (!c.link) {
            EXPECT_EQ(mail.body.split('\n').size(), 2) << "the tip lines only";
        }
    }
}

// Only rows with a first field become body lines; the link still carries
// all 84 pairs in row and position order, empty ones with empty values.
TEST(TipMailTest, BodyLinesAndEvaluationLink)
{
    EvaluationPage page;
    page.host = QStringLiteral("http://auswertung.example.org");
    const TipMailText mail = composeTipMail(rowsOneAndThree(), QDate(2025, 3, 5), page);
    EXPECT_EQ(mail.subject, "Vorlanz Tippwerk Tipp vom 05.03.2025");

    const QStringList lines = mail.body.split('\n');
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[0], "3,7,12,25,33,49");
    EXPECT_EQ(lines[1], "1,2,3,4,5,6");
    EXPECT_EQ(lines[2], " ");
    EXPECT_EQ(lines[3], " ");
    EXPECT_EQ(lines[4], QStringLiteral("Web-Link für Online Auswertung:"));
    const QString prefix = QStringLiteral("http://auswertung.example.org/auswerten.asp?");
    ASSERT_TRUE(lines[5].startsWith(prefix));

    const QString query = lines[5].mid(prefix.size());
    EXPECT_TRUE(query.startsWith("Z1_1=3&Z1_2=7&"));
    EXPECT_TRUE(query.endsWith("&Z14_6="));
    const auto pairs = QUrlQuery(query).queryItems();
    ASSERT_EQ(pairs.size(), 84);
    int i = 0;
    for (int r = 1; r <= 14; ++r) {
        for (int c = 1; c <= 6; ++c, ++i) {
            EXPECT_EQ(pairs[i].first, QStringLiteral("Z%1_%2").arg(r).arg(c));
            const QString expected = r == 1   ? rowsOneAndThree()[0][c - 1]
                                     : r == 3 ? QString::number(c)
                                              : QString();
            EXPECT_EQ(pairs[i].second, expected) << r << "_" << c;
        }
    }

    // A full last row ends the query with its last number.
    TipFieldTexts full = rowsOneAndThree();
    full[13] = {"10", "20", "30", "40", "41", "42"};
    EXPECT_TRUE(evaluationQuery(full).endsWith("&Z14_6=42"));
    // A stray character in a field cannot add a pair of its own.
    full[1][0] = QStringLiteral("5&Z9_9=1");
    EXPECT_EQ(QUrlQuery(evaluationQuery(full)).queryItems().size(), 84);
}

// The evaluation host is a setting; a missing or empty value keeps the
// default, and the page name is joined with exactly one slash.
TEST(TipMailTest, EvaluationHostSetting)
{
    tw::SettingsStore store;
    EXPECT_EQ(EvaluationPage::load(store).host, EvaluationPage().host);
    store.openKey(tw::kLottoKey).writeString(EvaluationPage::kValueName, QStringLiteral("  "));
    EXPECT_EQ(EvaluationPage::load(store).host, EvaluationPage().host);

    EvaluationPage page{QStringLiteral("https://tipps.example.org/service/")};
    page.save(store);
    const auto reread = tw::SettingsStore::parse(store.serialize());
    EXPECT_EQ(EvaluationPage::load(reread).address(), "https://tipps.example.org/service/auswerten.asp");
    EXPECT_EQ(EvaluationPage{QStringLiteral("http://h:8049")}.address(), "http://h:8049/auswerten.asp");
}

// "Text in HTML übernehmen": tags around the text, "<br>" after each line
// feed, "&nbsp;" after each blank; the user's own "<" stays text.
TEST(TipMailTest, HtmlFromText)
{
    const struct
    {
        QString text, html;
    } cases[] = {
        {"a b\nc", "<html><body>a &nbsp;b\n<br>c</body></html>"},
        {"", "<html><body></body></html>"},
        {"x\n\ny", "<html><body>x\n<br>\n<br>y</body></html>"},
        {"1<2 & 3>2", "<html><body>1&lt;2 &nbsp;&amp; &nbsp;3&gt;2</body></html>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(htmlFromText(c.text), c.html) << c.text.toStdString();
}
