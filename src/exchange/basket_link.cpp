#include "exchange/basket_link.h"
#include "core/atomic_file.h"

#include "core/service_settings.h"

#include <QSaveFile>
#include <QUrl>

namespace tw::exchange {

namespace {

const QString kAmp = QStringLiteral("%26");
const QString kEq = QStringLiteral("%3D");

// A value of the target's query, encoded for that query and then once more
// for the redirect's value that carries the whole target: whatever a tip
// file or a setting holds ("&", "=", "%") stays inside its own value.
QString encodedValue(const QString& value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(QString::fromLatin1(QUrl::toPercentEncoding(value))));
}

QString param(const QString& name, const QString& value)
{
    return kAmp + name + kEq + encodedValue(value);
}

// A basket field is already made of encoded values.
QString fieldParam(const QString& name, const QString& fieldValue)
{
    return kAmp + name + kEq + fieldValue;
}

QString flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

// Both parts of a link share the slip and term parameters.
QString slipParameters(const QString& slipNumber)
{
    return param(QStringLiteral("laufzeit"), QStringLiteral("1")) +
           param(QStringLiteral("is_dauerspiel"), QStringLiteral("0")) +
           param(QStringLiteral("spielscheinnummer"), slipNumber) +
           param(QStringLiteral("dauerspiel_name"), QStringLiteral("0")) +
           param(QStringLiteral("jackpotknacker"), QStringLiteral("0"));
}

// The days a slip is played on, in the words of one part of the link;
// nothing when no day is played.
QString dayParameter(const HandOverPlay& play, const QString& both, const QString& saturday,
                     const QString& wednesday)
{
    const QString& day = play.samstag ? (play.mittwoch ? both : saturday) : wednesday;
    return play.samstag || play.mittwoch ? QStringLiteral("tag_teilnahme%3D") + day : QString();
}

QString gameParameters(bool spiel77, bool super6, bool glueck)
{
    return param(QStringLiteral("spiel77_teilnahme"), flag(spiel77)) +
           param(QStringLiteral("super6_teilnahme"), flag(super6)) +
           param(QStringLiteral("gs_teilnahme"), flag(glueck));
}

QString redirectParameters(const BasketInput& input)
{
    if (input.portal != kRedirectPortal)
        return {};
    return param(QStringLiteral("redirect_warenkorb"), QStringLiteral("1")) +
           param(QStringLiteral("jackpotknacker"), QStringLiteral("0")) +
           param(QStringLiteral("ref"), input.partnerReference);
}

} // namespace

QString basketFieldValue(const TipGrid& grid, int row)
{
    QStringList fields;
    for (int c = 0; c < TipGrid::kColumns; ++c)
        fields << encodedValue(grid.fieldText(row, c));
    return fields.join(QStringLiteral("%2C"));
}

QString firstBasketLink(const QString& baseLink, const BasketInput& input)
{
    QString link = baseLink;
    // No leading "%26" here: the base link ends with one.
    link += dayParameter(input.play, QStringLiteral("misa"), QStringLiteral("sa"), QStringLiteral("mi"));
    link += gameParameters(input.play.spiel77, input.play.super6, input.play.glueck);
    link += slipParameters(input.slipNumber);
    for (int k = 1; k <= 12; ++k)
        link += fieldParam(QStringLiteral("kasten%1").arg(k),
                           input.tipCount >= k ? basketFieldValue(input.grid, k - 1) : QString());
    return link + redirectParameters(input);
}

QString secondBasketLink(const QString& baseLink, const BasketInput& input)
{
    QString link = baseLink;
    if (input.portal == kRedirectPortal) {
        link += dayParameter(input.play, QStringLiteral("B"), QStringLiteral("S"), QStringLiteral("M"));
        // The games were booked with the first basket already.
        link += gameParameters(false, false, false);
        link += slipParameters(input.slipNumber);
    }
    link += fieldParam(QStringLiteral("kasten1"),
                       input.tipCount >= 13 ? basketFieldValue(input.grid, 12) : QString());
    link += fieldParam(QStringLiteral("kasten2"),
                       input.tipCount >= 14 ? basketFieldValue(input.grid, 13) : QString());
    for (int k = 3; k <= 12; ++k)
        link += fieldParam(QStringLiteral("kasten%1").arg(k), QString());
    return link + redirectParameters(input);
}

QStringList basketLinks(const QString& baseLink, const BasketInput& input)
{
    QStringList links{sanitizedLink(firstBasketLink(baseLink, input))};
    if (input.tipCount > 12)
        links << sanitizedLink(secondBasketLink(baseLink, input));
    return links;
}

QString sanitizedLink(const QString& link)
{
    static const QString kUnsafe = QStringLiteral("\"'<>\\`");
    QString out;
    out.reserve(link.size());
    for (const QChar c : link) {
        if (c.unicode() <= 0x20 || c.unicode() == 0x7f || kUnsafe.contains(c))
            out += QStringLiteral("%%1").arg(c.unicode(), 2, 16, QLatin1Char('0')).toUpper();
        else
            out += c;
    }
    return out;
}

bool isWebLink(const QString& link)
{
    return link.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
           link.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
}

HttpRequest baseLinkRequest(const QString& lottoHost, const QString& portal, int tipCount,
                            const ProxySettings& proxy)
{
    HttpRequest request;
    request.url = serviceUrl(lottoHost, QStringLiteral("lotto/lotto.asp"));
    request.query = {{QStringLiteral("Spiel"), QStringLiteral("Lotto")},
                     {QStringLiteral("Wo"), portal},
                     {QStringLiteral("Tipps"), tipCount}};
    request.proxy = proxy;
    return request;
}

BaseLinkAnswer interpretBaseLinkAnswer(const HttpResponse& response, const QString& defaultBaseLink)
{
    BaseLinkAnswer answer;
    if (response.status < 400) {
        const QString link = QString::fromUtf8(response.body).trimmed();
        if (isWebLink(link)) {
            answer.link = link;
            answer.fromService = true;
            return answer;
        }
    } else if (response.body.contains("Mitteilung")) {
        answer.kind = BaseLinkAnswer::Kind::Notice;
        answer.notice = response.body;
        return answer;
    }
    answer.link = defaultBaseLink;
    return answer;
}

QStringList linkPageLines(const QString& displayName, const QString& link)
{
    const QString safe = sanitizedLink(link);
    return {
        QStringLiteral("<html>"),
        QStringLiteral("<head>"),
        QStringLiteral("<title>Tippwerk Online-Abgabe über ") + displayName + QStringLiteral("</Title>"),
        QStringLiteral("<script language=\"JavaScript\">"),
        QStringLiteral("function aufruf() {"),
        QStringLiteral("window.location.href=\"") + safe + QStringLiteral("\";}"),
        QStringLiteral("</script>"),
        QStringLiteral("</head>"),
        QStringLiteral("<body onload=aufruf()>"),
        QStringLiteral("<a href=\"") + safe + QStringLiteral("\">Tipp an ") + displayName +
            QStringLiteral(" übergeben. Sie können den Tipp anschließend kontrollieren und sich erst dann "
                           "anmelden.</a>"),
        QStringLiteral("</body>"),
        QStringLiteral("</html>"),
    };
}

QByteArray formatLinkPage(const QString& displayName, const QString& link)
{
    return (linkPageLines(displayName, link).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}

Status writeLinkPage(const QString& path, const QString& displayName, const QString& link)
{
    return writeFileAtomically(path, formatLinkPage(displayName, link));
}

} // namespace tw::exchange
