#pragma once

#include "core/http_client.h"
#include "core/result.h"
#include "core/settings_store.h"

#include <QString>

namespace tw {

// Out of the box every address points at a stand-in number service on this
// computer (tippwerk-service listens there by default), so nothing leaves the
// machine until the user enters the hosts of a real service.
inline const QString kDefaultServiceHost = QStringLiteral("http://127.0.0.1:8049/");

// The hosts of the number service and of the statistics page, persisted
// under value names of our own beside the other settings.
struct ServiceSettings
{
    QString numbersHost = kDefaultServiceHost;    // "zahlen/..."
    QString lottoHost = kDefaultServiceHost;      // "lotto/..." and "scripts/..."
    QString evaluationHost = kDefaultServiceHost; // "auswerten.asp"
    QString statisticsHost = kDefaultServiceHost; // "layer.php" of the rebuild
    // Where the official archive export is downloaded from; empty until the
    // user enters the address of the lottery's download.
    QString archiveAddress;

    // Absent or empty values keep their defaults.
    static ServiceSettings load(const SettingsStore::Key& key);
    void save(SettingsStore::Key& key) const;
};

inline const QString kNumbersHostValue = QStringLiteral("ServiceHostZahlen");
inline const QString kLottoHostValue = QStringLiteral("ServiceHostLotto");
inline const QString kEvaluationHostValue = QStringLiteral("ServiceHostAuswertung");
inline const QString kStatisticsHostValue = QStringLiteral("ServiceHostStatistik");
inline const QString kArchiveAddressValue = QStringLiteral("ArchivAdresse");

// host + path, with "http://" in front of a bare host name and exactly one
// "/" between the two.
QString serviceUrl(const QString& host, const QString& path);

// The proxy of the two edits on the "Internet-Optionen" tab. A port that is
// not a whole number (or lies outside 0..65535) is an error, so no request
// goes out with a port nobody asked for.
Result<ProxySettings> proxyFromEdits(const QString& host, const QString& portText);
// The same from the stored values "ProxyHostEdit" and "ProxyPortEdit" (a
// missing port is 80), for the command line.
Result<ProxySettings> storedProxy(const SettingsStore::Key& key);

} // namespace tw
