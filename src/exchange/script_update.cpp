#include "exchange/script_update.h"
#include "core/atomic_file.h"

#include "core/service_settings.h"

#include <QFileInfo>
#include <QSaveFile>

namespace tw::exchange {

HttpRequest scriptUpdateRequest(const QString& lottoHost, const QString& templatePath,
                                const ProxySettings& proxy)
{
    HttpRequest request;
    request.url = serviceUrl(lottoHost, QStringLiteral("scripts/") + QFileInfo(templatePath).fileName() +
                                            QStringLiteral(".txt"));
    request.proxy = proxy;
    request.maxRedirects = 0;
    return request;
}

ScriptUpdate updateClickScript(const QString& templatePath, const QString& lottoHost,
                               const ProxySettings& proxy, const HttpFetch& fetch)
{
    const QFileInfo local(templatePath);
    if (!fetch || !local.isFile())
        return ScriptUpdate::Skipped;
    const HttpRequest request = scriptUpdateRequest(lottoHost, templatePath, proxy);
    if (!request.url.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        return ScriptUpdate::Skipped;
    const auto response = fetch(request);
    if (!response || response->status != 200 || !response->lastModified)
        return ScriptUpdate::Skipped;
    if (*response->lastModified <= local.lastModified().toUTC())
        return ScriptUpdate::Skipped;
    if (!writeFileAtomically(templatePath, response->body))
        return ScriptUpdate::Skipped;
    return ScriptUpdate::Replaced;
}

} // namespace tw::exchange
