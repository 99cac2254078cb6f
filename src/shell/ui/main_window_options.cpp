// The "Internet-Optionen" page: proxy, fees and the web links.
#include "shell/ui/main_window.h"
#include "shell/ui/main_window_parts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace tw::shell::ui {

using namespace parts;

namespace {

// A caption of the page's own, named so that a language switch finds it.
QLabel* namedLabel(const QString& name, const QString& text)
{
    auto* label = new QLabel(text);
    label->setObjectName(name);
    return label;
}

} // namespace

QWidget* TForm1::buildInternetOptionen()
{
    QWidget* page = makePage(QStringLiteral("TabSheet3"));
    QVBoxLayout* layout = scrolledContent(page);

    auto* proxyBox = new QGroupBox(QStringLiteral("Verbindung"));
    proxyBox->setObjectName(QStringLiteral("GroupVerbindung"));
    auto* proxy = new QFormLayout(proxyBox);
    auto* host = make<QLineEdit>(QStringLiteral("ProxyHostEdit"));
    auto* port = make<QLineEdit>(QStringLiteral("ProxyPortEdit"));
    setCharWidth(port, 6);
    // Host and port on one line: the page then fits the smallest window with
    // the archive address below.
    auto* hostLabel = make<QLabel>(QStringLiteral("Label58"));
    auto* hostAndPort = new QHBoxLayout;
    hostAndPort->addWidget(host, 1);
    hostAndPort->addSpacing(8);
    hostAndPort->addWidget(make<QLabel>(QStringLiteral("Label59")));
    hostAndPort->addWidget(port);
    proxy->addRow(hostLabel, hostAndPort);
    layout->addWidget(proxyBox);

    auto* serviceBox = new QGroupBox(QStringLiteral("Zahlendienst"));
    serviceBox->setObjectName(QStringLiteral("GroupZahlendienst"));
    auto* service = new QFormLayout(serviceBox);
    service->addRow(namedLabel(QStringLiteral("LabelServiceZahlen"), QStringLiteral("Ziehungszahlen:")),
                    make<QLineEdit>(QStringLiteral("ServiceHostZahlenEdit")));
    service->addRow(namedLabel(QStringLiteral("LabelServiceLotto"), QStringLiteral("Lotto und Skripte:")),
                    make<QLineEdit>(QStringLiteral("ServiceHostLottoEdit")));
    service->addRow(namedLabel(QStringLiteral("LabelServiceAuswertung"), QStringLiteral("Auswertung:")),
                    make<QLineEdit>(QStringLiteral("ServiceHostAuswertungEdit")));
    service->addRow(namedLabel(QStringLiteral("LabelServiceStatistik"), QStringLiteral("Statistikseite:")),
                    make<QLineEdit>(QStringLiteral("ServiceHostStatistikEdit")));
    auto* archive = make<QLineEdit>(QStringLiteral("ArchivAdresseEdit"));
    service->addRow(namedLabel(QStringLiteral("LabelArchivAdresse"), QStringLiteral("Archiv-Export:")),
                    archive);
    layout->addWidget(serviceBox);

    auto* feeBox = new QGroupBox(QStringLiteral("Bearbeitungsgebühren"));
    feeBox->setObjectName(QStringLiteral("GroupGebuehren"));
    auto* fees = new QFormLayout(feeBox);
    auto* one = make<QLineEdit>(QStringLiteral("Edit81"));
    auto* both = make<QLineEdit>(QStringLiteral("Edit82"));
    setCharWidth(one, 6);
    setCharWidth(both, 6);
    fees->addRow(make<QLabel>(QStringLiteral("Label56")), one);
    fees->addRow(make<QLabel>(QStringLiteral("Label57")), both);
    fees->addRow(make<QCheckBox>(QStringLiteral("CheckBox32")));
    layout->addWidget(feeBox);

    auto* linkBox = new QGroupBox(QStringLiteral("Im Internet"));
    linkBox->setObjectName(QStringLiteral("GroupImInternet"));
    auto* linkRows = new QFormLayout(linkBox);
    linkRows->setRowWrapPolicy(QFormLayout::WrapLongRows);
    linkRows->addRow(make<QLabel>(QStringLiteral("Label55")), link(make<QLabel>(QStringLiteral("Label52"))));
    linkRows->addRow(make<QLabel>(QStringLiteral("Label51")), link(make<QLabel>(QStringLiteral("Label53"))));
    linkRows->addRow(make<QLabel>(QStringLiteral("Label60")), link(make<QLabel>(QStringLiteral("Label54"))));
    layout->addWidget(linkBox);

    // Kept and written back, not offered to the user.
    layout->addWidget(make<QCheckBox>(QStringLiteral("CheckBox21")));
    auto* url = make<QLineEdit>(QStringLiteral("URLEdit"));
    url->setEnabled(false);
    layout->addWidget(url);
    layout->addWidget(make<QLabel>(QStringLiteral("Label73")));
    layout->addWidget(make<QComboBox>(QStringLiteral("Lottoportal")));
    layout->addStretch(1);
    // Somewhat closer rows than the style's: the whole page then fits the
    // smallest window without a scroll bar.
    for (QFormLayout* form : {proxy, service, fees, linkRows})
        form->setVerticalSpacing(std::min(form->verticalSpacing(), 4));
    return page;
}

} // namespace tw::shell::ui
