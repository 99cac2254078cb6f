#include "exchange/basket_link.h"
#include "support/test_support.h"

#include <QFile>
#include <QUrl>

#include <gtest/gtest.h>

using namespace tw;
using namespace tw::exchange;

namespace {

const QString kBase =
    QStringLiteral("https://weiter.example.org/?ziel=https%3A%2F%2Fkorb.example.org%2Fk%3Fa%3D1%26");

// Row r (1-based) holds six numbers of its own, so a row sent into the wrong
// basket field shows: row 1 is 1..6, row 6 is 31..36, row 13 is 24..29.
TipGrid numberedGrid()
{
    TipGrid g;
    for (int r = 0; r < TipGrid::kRows; ++r)
        for (int c = 0; c < TipGrid::kColumns; ++c)
            g.numbers[r][c] = (r * 6 + c) % 49 + 1;
    return g;
}

BasketInput input(int tipCount)
{
    BasketInput in;
    in.grid = numberedGrid();
    in.tipCount = tipCount;
    in.slipNumber = QStringLiteral("1234567");
    in.partnerReference = QStringLiteral("partner42");
    return in;
}

QString emptyBaskets(int from, int to)
{
    QString s;
    for (int k = from; k <= to; ++k)
        s += QStringLiteral("%26kasten%1%3D").arg(k);
    return s;
}

} // namespace

// One whole link against the text a broker expects, parameter by parameter.
TEST(BasketLink, FirstLinkCarriesEveryParameterInOrder)
{
    BasketInput in = input(2);
    in.play.samstag = in.play.mittwoch = true;
    in.play.spiel77 = true;
    in.play.glueck = true;
    EXPECT_EQ(firstBasketLink(kBase, in),
              kBase +
                  QStringLiteral("tag_teilnahme%3Dmisa%26spiel77_teilnahme%3D1%26super6_teilnahme%3D0"
                                 "%26gs_teilnahme%3D1%26laufzeit%3D1%26is_dauerspiel%3D0"
                                 "%26spielscheinnummer%3D1234567%26dauerspiel_name%3D0%26jackpotknacker%3D0"
                                 "%26kasten1%3D1%2C2%2C3%2C4%2C5%2C6%26kasten2%3D7%2C8%2C9%2C10%2C11%2C12") +
                  emptyBaskets(3, 12));
}

// The day parameter follows the base link's trailing "%26" directly, and
// is left out when no day is chosen.
TEST(BasketLink, DrawDays)
{
    struct Case
    {
        bool sa, mi;
        QString after;
    } cases[] = {
        {true, true, QStringLiteral("tag_teilnahme%3Dmisa%26spiel77")},
        {true, false, QStringLiteral("tag_teilnahme%3Dsa%26spiel77")},
        {false, true, QStringLiteral("tag_teilnahme%3Dmi%26spiel77")},
        {false, false, QStringLiteral("%26spiel77")},
    };
    for (const Case& c : cases) {
        BasketInput in = input(12);
        in.play.samstag = c.sa;
        in.play.mittwoch = c.mi;
        const QString link = firstBasketLink(kBase, in);
        EXPECT_TRUE(link.startsWith(kBase + c.after)) << link;
        EXPECT_EQ(link.count(QStringLiteral("tag_teilnahme")), c.sa || c.mi ? 1 : 0) << link;
    }
}

// The tip count decides the filled fields, not the grid: rows beyond the
// count stay out even when filled, rows within it go in even when empty.
TEST(BasketLink, TipCountDecidesTheBasketFields)
{
    BasketInput in = input(5);
    in.grid.numbers[2] = {};
    const QString link = firstBasketLink(kBase, in);
    EXPECT_TRUE(
        link.contains(QStringLiteral("%26kasten2%3D7%2C8%2C9%2C10%2C11%2C12%26kasten3%3D%2C%2C%2C%2C%2C"
                                     "%26kasten4%3D19%2C")))
        << link;
    EXPECT_TRUE(
        link.contains(QStringLiteral("%26kasten5%3D25%2C26%2C27%2C28%2C29%2C30") + emptyBaskets(6, 12)))
        << link;
    EXPECT_TRUE(link.endsWith(emptyBaskets(6, 12))) << link;
    EXPECT_EQ(basketLinks(kBase, in).size(), 1);
}

// Portal "Lottoland" (the default) gets no redirect, extra jackpot or
// partner parameters; "Lottohelden" gets them at the end of each link.
TEST(BasketLink, RedirectParametersOnlyForTheRedirectPortal)
{
    const QString redirect =
        QStringLiteral("%26redirect_warenkorb%3D1%26jackpotknacker%3D0%26ref%3Dpartner42");
    BasketInput in = input(14);
    for (const QString& link : basketLinks(kBase, in)) {
        EXPECT_FALSE(link.contains(QStringLiteral("redirect_warenkorb"))) << link;
        EXPECT_FALSE(link.contains(QStringLiteral("ref%3D"))) << link;
        EXPECT_EQ(link.count(QStringLiteral("jackpotknacker")),
                  link.contains(QStringLiteral("laufzeit")) ? 1 : 0);
    }
    in.portal = kRedirectPortal;
    for (const QString& link : basketLinks(kBase, in))
        EXPECT_TRUE(link.endsWith(redirect)) << link;
    // Only the exact portal name switches them on.
    in.portal = QStringLiteral("lottohelden");
    EXPECT_FALSE(firstBasketLink(kBase, in).contains(QStringLiteral("redirect_warenkorb")));
}

// More than twelve tips: a second link with rows 13 and 14 as baskets 1 and
// 2; for "Lottoland" it carries no day or game parameters at all.
TEST(BasketLink, SecondLinkForMoreThanTwelveTips)
{
    const QString row13 = QStringLiteral("24%2C25%2C26%2C27%2C28%2C29");
    const QString row14 = QStringLiteral("30%2C31%2C32%2C33%2C34%2C35");
    BasketInput in = input(14);
    in.play.samstag = in.play.mittwoch = true;
    in.play.spiel77 = in.play.super6 = true;
    QStringList links = basketLinks(kBase, in);
    ASSERT_EQ(links.size(), 2);
    EXPECT_TRUE(links[0].contains(QStringLiteral("%26kasten12%3D")));
    EXPECT_EQ(links[1], kBase + QStringLiteral("%26kasten1%3D") + row13 + QStringLiteral("%26kasten2%3D") +
                            row14 + emptyBaskets(3, 12));

    in.portal = kRedirectPortal;
    in.tipCount = 13;
    in.play.samstag = false;
    links = basketLinks(kBase, in);
    ASSERT_EQ(links.size(), 2);
    EXPECT_EQ(links[1],
              kBase +
                  QStringLiteral("tag_teilnahme%3DM%26spiel77_teilnahme%3D0%26super6_teilnahme%3D0"
                                 "%26gs_teilnahme%3D0%26laufzeit%3D1%26is_dauerspiel%3D0"
                                 "%26spielscheinnummer%3D1234567%26dauerspiel_name%3D0"
                                 "%26jackpotknacker%3D0%26kasten1%3D") +
                  row13 + emptyBaskets(2, 12) +
                  QStringLiteral("%26redirect_warenkorb%3D1%26jackpotknacker%3D0%26ref%3Dpartner42"));

    for (auto [sa, mi, day] : {std::tuple{true, true, "B"}, {true, false, "S"}, {false, false, ""}}) {
        in.play.samstag = sa;
        in.play.mittwoch = mi;
        const QString expected = *day ? QStringLiteral("tag_teilnahme%3D") + QLatin1String(day) : QString();
        EXPECT_TRUE(secondBasketLink(kBase, in).startsWith(kBase + expected + QStringLiteral("%26spiel77")));
    }
    in.tipCount = 12;
    EXPECT_EQ(basketLinks(kBase, in).size(), 1);
}

// The browser gets the link as built: the encoded separators must survive
// the trip through QUrl, or the redirect target would lose its query.
TEST(BasketLink, EncodedSeparatorsSurviveTheUrl)
{
    const QString link = basketLinks(kBase, input(12)).first();
    EXPECT_EQ(QString::fromUtf8(QUrl::fromEncoded(link.toUtf8()).toEncoded()), link);
}

// Characters that would end the quoted link of the link page are encoded;
// the link's own percent escapes stay.
TEST(BasketLink, SanitizedLink)
{
    const struct
    {
        QString in, out;
    } cases[] = {
        {QStringLiteral("https://a.example.org/x%26y%3D1"),
         QStringLiteral("https://a.example.org/x%26y%3D1")},
        {QStringLiteral("https://a.example.org/\";alert(1);\""),
         QStringLiteral("https://a.example.org/%22;alert(1);%22")},
        {QStringLiteral("https://a.example.org/<b> c\n"),
         QStringLiteral("https://a.example.org/%3Cb%3E%20c%0A")},
        {QStringLiteral("https://a.example.org/\\'"), QStringLiteral("https://a.example.org/%5C%27")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sanitizedLink(c.in), c.out);
}

// How the number service's answer turns into the base link: only a web
// address counts as one; a notice is kept byte for byte.
TEST(BasketLink, BaseLinkAnswer)
{
    const QString fallback = QStringLiteral("https://standard.example.org/%26");
    const QByteArray notice = "<html><body>Mitteilung: Wartung \xc3\xa4</body></html>";
    const struct
    {
        int status;
        QByteArray body;
        BaseLinkAnswer::Kind kind;
        QString link;
        bool fromService;
    } cases[] = {
        {200, "https://dienst.example.org/r?z=1%26\r\n", BaseLinkAnswer::Kind::Link,
         QStringLiteral("https://dienst.example.org/r?z=1%26"), true},
        {200, "file:///usr/bin/xterm", BaseLinkAnswer::Kind::Link, fallback, false},
        {200, "", BaseLinkAnswer::Kind::Link, fallback, false},
        {400, notice, BaseLinkAnswer::Kind::Notice, QString(), false},
        {503, notice, BaseLinkAnswer::Kind::Notice, QString(), false},
        {400, "Spiel fehlt", BaseLinkAnswer::Kind::Link, fallback, false},
        {399, "Mitteilung", BaseLinkAnswer::Kind::Link, fallback, false},
    };
    for (const auto& c : cases) {
        HttpResponse response;
        response.status = c.status;
        response.body = c.body;
        const BaseLinkAnswer answer = interpretBaseLinkAnswer(response, fallback);
        EXPECT_EQ(answer.kind, c.kind) << c.status << " " << c.body.toStdString();
        EXPECT_EQ(answer.link, c.link) << c.status;
        EXPECT_EQ(answer.fromService, c.fromService) << c.status;
        if (c.kind == BaseLinkAnswer::Kind::Notice) {
            EXPECT_EQ(answer.notice, c.body);
        }
    }
}

TEST(BasketLink, BaseLinkRequest)
{
    const HttpRequest r =
        baseLinkRequest(QStringLiteral("https://dienst.example.org"), kRedirectPortal, 14, {});
    EXPECT_EQ(
        r.fullUrl(),
        QStringLiteral("https://dienst.example.org/lotto/lotto.asp?Spiel=Lotto&Wo=Lottohelden&Tipps=14"));
}

// The link page, line by line, written as a whole.
TEST(LinkPage, Lines)
{
    const QString link = QStringLiteral("https://a.example.org/k%26kasten1%3D1%2C2");
    const QStringList lines = linkPageLines(QStringLiteral("Makler Zwei"), link);
    const QStringList expected{
        QStringLiteral("<html>"),
        QStringLiteral("<head>"),
        QStringLiteral("<title>Tippwerk Online-Abgabe über Makler Zwei</Title>"),
        QStringLiteral("<script language=\"JavaScript\">"),
        QStringLiteral("function aufruf() {"),
        QStringLiteral("window.location.href=\"https://a.example.org/k%26kasten1%3D1%2C2\";}"),
        QStringLiteral("</script>"),
        QStringLiteral("</head>"),
        QStringLiteral("<body onload=aufruf()>"),
        QStringLiteral(
            "<a href=\"https://a.example.org/k%26kasten1%3D1%2C2\">Tipp an Makler Zwei übergeben. Sie "
            "können den Tipp anschließend kontrollieren und sich erst dann anmelden.</a>"),
        QStringLiteral("</body>"),
        QStringLiteral("</html>"),
    };
    EXPECT_EQ(lines, expected);

    test::TempHome home;
    const QString path = home.file(kLinkPageName);
    ASSERT_TRUE(writeLinkPage(path, QStringLiteral("Alt"), QStringLiteral("https://alt.example.org/")));
    ASSERT_TRUE(writeLinkPage(path, QStringLiteral("Makler Zwei"), link));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(file.readAll()),
              expected.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));

    const Status failed =
        writeLinkPage(home.file(QStringLiteral("fehlt/tipp.htm")), QStringLiteral("X"), link);
    EXPECT_FALSE(failed);
    EXPECT_TRUE(failed.error().message.contains(QStringLiteral("tipp.htm")));
}
