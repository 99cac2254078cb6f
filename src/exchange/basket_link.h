#pragma once

#include "core/http_client.h"
#include "core/result.h"
#include "core/tip_grid.h"
#include "exchange/handover_play.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace tw::exchange {

// The portal choice whose broker wants its own redirect parameters.
inline const QString kRedirectPortal = QStringLiteral("Lottohelden");
inline const QString kDefaultPortal = QStringLiteral("Lottoland");

// Everything a basket link carries, as the print dialog and the main window
// hold it when the dialog closes.
struct BasketInput
{
    TipGrid grid;
    int tipCount = 12; // rows handed over, 1..14
    HandOverPlay play;
    QString slipNumber;
    QString portal = kDefaultPortal; // text of Lottoportal
    QString partnerReference;
};

// Six field texts of grid row `row` (0-based) joined by an encoded ",".
QString basketFieldValue(const TipGrid& grid, int row);

// The base link points at a redirect service whose target (with its own
// query) travels percent-encoded inside one value, so every "&", "=" and ","
// we append is encoded as well. The base link already ends with "%26".
QString firstBasketLink(const QString& baseLink, const BasketInput& input);
// Rows 13 and 14 go into a second basket; only for a tip count above 12.
QString secondBasketLink(const QString& baseLink, const BasketInput& input);
// One link, or two when the tip count exceeds 12.
QStringList basketLinks(const QString& baseLink, const BasketInput& input);

// Characters that cannot stand in a web address and would end the quoted
// link of the link page are percent-encoded; everything else stays as it is.
QString sanitizedLink(const QString& link);
// An absolute http or https address: the only kind the browser is asked to
// open, so an answer of the service can never name a local program.
bool isWebLink(const QString& link);

// "lotto/lotto.asp?Spiel=Lotto&Wo=<portal>&Tipps=<count>" on the lotto host.
HttpRequest baseLinkRequest(const QString& lottoHost, const QString& portal, int tipCount,
                            const ProxySettings& proxy);

// What the service's answer means for the hand-over.
struct BaseLinkAnswer
{
    enum class Kind {
        Link,   // hand over with `link`
        Notice, // show `notice` as "Meldung.htm" and stop
    };
    Kind kind = Kind::Link;
    QString link;
    QByteArray notice;
    bool fromService = false; // false: the default base link stands in
};
// Below 400 the body is the base link (surrounding white space dropped); from
// 400 a body with "Mitteilung" is a notice for the user. Anything else, and an
// answer that is no web address, falls back to the default base link.
BaseLinkAnswer interpretBaseLinkAnswer(const HttpResponse& response, const QString& defaultBaseLink);

// The twelve lines of the link page "tipp.htm" that forwards the browser to
// the link at once and offers it as a plain anchor as well.
QStringList linkPageLines(const QString& displayName, const QString& link);
QByteArray formatLinkPage(const QString& displayName, const QString& link);
// Replaces the file as a whole; an error carries the message to show.
Status writeLinkPage(const QString& path, const QString& displayName, const QString& link);

inline const QString kLinkPageName = QStringLiteral("tipp.htm");
inline const QString kNoticePageName = QStringLiteral("Meldung.htm");

} // namespace tw::exchange
