#pragma once

#include <QString>

namespace tw::shell {

// Web addresses the main window opens from its labels. They are settings of
// this build, not of the user: the product's own pages and the broker
// partner link behind any label that names "lottobay".
struct LinkSettings
{
    QString productHome = QStringLiteral("https://tippwerk.example.org/");
    QString resultsArchive = QStringLiteral("https://www.lotto.de/lotto-6aus49/lottozahlen");
    QString makerHome = QStringLiteral("https://vorlanz.example.org/");
    QString partnerLink = QStringLiteral("https://partner.example.org/lottobay?ref=tippwerk");
};

} // namespace tw::shell
