#include "core/service_settings.h"

namespace tw {

namespace {

const ServiceHostField kHosts[] = {
    {kNumbersHostValue, &ServiceSettings::numbersHost},
    {kLottoHostValue, &ServiceSettings::lottoHost},
    {kEvaluationHostValue, &ServiceSettings::evaluationHost},
    {kStatisticsHostValue, &ServiceSettings::statisticsHost},
    {kArchiveAddressValue, &ServiceSettings::archiveAddress},
};

} // namespace

std::span<const ServiceHostField> serviceHostFields()
{
    return kHosts;
}

ServiceSettings ServiceSettings::load(const SettingsStore::Key& key)
{
    ServiceSettings s;
    for (const ServiceHostField& h : kHosts)
        s.*h.host = settings::valueOrFallback(key, settings::at(h.value)).toString();
    return s;
}

void ServiceSettings::save(SettingsStore::Key& key) const
{
    for (const ServiceHostField& h : kHosts)
        settings::write(key, h.value, this->*h.host);
}

QString serviceUrl(const QString& host, const QString& path)
{
    QString base = host.trimmed();
    if (!base.contains(QLatin1String("://")))
        base.prepend(QLatin1String("http://"));
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    QString tail = path;
    while (tail.startsWith(QLatin1Char('/')))
        tail.remove(0, 1);
    return base + QLatin1Char('/') + tail;
}

Result<ProxySettings> proxyFromEdits(const QString& host, const QString& portText)
{
    bool ok = false;
    const int port = portText.trimmed().toInt(&ok, 10);
    if (!ok || port < 0 || port > 65535)
        return Error{QStringLiteral("'%1' ist keine gültige Portnummer für den Proxy-Server.").arg(portText)};
    return ProxySettings{host.trimmed(), port};
}

Result<ProxySettings> storedProxy(const SettingsStore::Key& key)
{
    const QString host = settings::valueOrFallback(key, settings::at(kProxyHostValue)).toString().trimmed();
    if (host.isEmpty())
        return ProxySettings{};
    return proxyFromEdits(host, settings::valueOrFallback(key, settings::at(kProxyPortValue)).toString());
}

} // namespace tw
