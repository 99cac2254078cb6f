#include "core/service_settings.h"

namespace tw {

static void readHost(const SettingsStore::Key& key, const QString& name, QString& host)
{
    if (!key.exists(name))
        return;
    const auto value = key.value(name);
    if (value && value->kind == SettingsStore::Kind::String && !value->string.trimmed().isEmpty())
        host = value->string.trimmed();
}

ServiceSettings ServiceSettings::load(const SettingsStore::Key& key)
{
    ServiceSettings s;
    readHost(key, kNumbersHostValue, s.numbersHost);
    readHost(key, kLottoHostValue, s.lottoHost);
    readHost(key, kEvaluationHostValue, s.evaluationHost);
    readHost(key, kStatisticsHostValue, s.statisticsHost);
    readHost(key, kArchiveAddressValue, s.archiveAddress);
    return s;
}

void ServiceSettings::save(SettingsStore::Key& key) const
{
    key.writeString(kNumbersHostValue, numbersHost);
    key.writeString(kLottoHostValue, lottoHost);
    key.writeString(kEvaluationHostValue, evaluationHost);
    key.writeString(kStatisticsHostValue, statisticsHost);
    key.writeString(kArchiveAddressValue, archiveAddress);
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
    auto text = [&key](const QString& name, const QString& fallback) {
        const auto value = key.value(name);
        return value && value->kind == SettingsStore::Kind::String ? value->string : fallback;
    };
    const QString host = text(QStringLiteral("ProxyHostEdit"), QString()).trimmed();
    if (host.isEmpty())
        return ProxySettings{};
    return proxyFromEdits(host, text(QStringLiteral("ProxyPortEdit"), QStringLiteral("80")));
}

} // namespace tw
