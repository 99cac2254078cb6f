#pragma once

#include "core/service_settings.h"

#include <QString>

class QWidget;

namespace tw::draws::ui {

// The edits of the service hosts on the "Internet-Optionen" tab.
inline const QString kNumbersHostEdit = QStringLiteral("ServiceHostZahlenEdit");
inline const QString kLottoHostEdit = QStringLiteral("ServiceHostLottoEdit");
inline const QString kEvaluationHostEdit = QStringLiteral("ServiceHostAuswertungEdit");
inline const QString kStatisticsHostEdit = QStringLiteral("ServiceHostStatistikEdit");
inline const QString kArchiveAddressEdit = QStringLiteral("ArchivAdresseEdit");

// Puts the hosts into the edits below form1.
void showServiceHosts(QWidget* form1, const ServiceSettings& hosts);
// The hosts as the edits hold them; an empty or missing edit gives the default.
ServiceSettings serviceHostsFromEdits(const QWidget* form1);
// The proxy as its edits on the same tab hold it; a port that is not a
// number is an error (see proxyFromEdits).
Result<ProxySettings> proxyOfEdits(const QWidget* form1);

} // namespace tw::draws::ui
