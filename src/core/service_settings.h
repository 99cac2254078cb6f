#pragma once

#include "core/http_client.h"
#include "core/result.h"
#include "core/settings_store.h"
#include "core/settings_table.h"

#include <QString>

#include <span>

namespace tw {

// The hosts of the number service and of the statistics page, persisted
// under value names of our own beside the other settings (the settings
// table's service hosts: trimmed, a blank one is the default).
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

// Each host with the value name that stores it (the settings table names
// its edit on the "Internet-Optionen" tab).
struct ServiceHostField
{
    const QString& value;
    QString ServiceSettings::*host;
};
std::span<const ServiceHostField> serviceHostFields();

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
