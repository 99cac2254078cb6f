#pragma once

#include "core/http_client.h"
#include "exchange/basket_link.h"
#include "exchange/handover_settings.h"

#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

namespace tw::exchange {

// What the online hand-over does for the print dialog's hand-over target.
enum class HandOverAction {
    WriteTipFile, // 0: the hand-over file and nothing else
    BasketLink,   // 1: the broker's basket in the browser
    ClickScript,  // 2: a filled click script for the automation program
};
HandOverAction handOverAction(int target);

// The message of the status bar when a link was handed to the browser
// directly: a blocked pop-up is the usual reason it does not show.
QString linkNotOpenedHint(const QString& portalName);

struct BasketHandOverParams
{
    QString home; // program folder: "Meldung.htm" and "tipp.htm" go there
    QString lottoHost;
    ProxySettings proxy;
    HandOverSettings settings;
    BasketInput input;     // portal and partner reference are taken from here
    bool linkPage = false; // "Linkseite aktivieren"
    int target = 1;        // names the broker of the first link
};

struct BasketHandOverHooks
{
    HttpFetch fetch;
    std::function<bool(const QUrl&)> open;      // the browser (or the default application of a file)
    std::function<void()> waitBeforeSecondLink; // ten seconds, the window staying responsive
    std::function<void(const QString&)> status; // status bar panel 1
};

struct BasketHandOverOutcome
{
    enum class End {
        Opened, // the link(s) went to the browser
        Notice, // the service's notice was saved and opened
        Failed, // `error` is to be shown
    };
    End end = End::Failed;
    QStringList links;
    bool fromService = false;
    QString noticePath;
    QString error;
};

// The hand-over to the broker's basket: the base link from the number
// service (or the service's notice instead), the link or links built from
// it, each opened directly or through the link page.
BasketHandOverOutcome runBasketHandOver(const BasketHandOverParams& params, const BasketHandOverHooks& hooks);

// Seconds between the two links of more than twelve tips, so the broker has
// taken the first basket before the second arrives.
inline constexpr int kSecondLinkDelayMs = 10000;

} // namespace tw::exchange
