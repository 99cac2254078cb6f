#include "print/glueck_service.h"

#include "core/service_settings.h"

namespace tw::print {

ServiceGlueckChecker::ServiceGlueckChecker(std::function<QString()> host, HttpFetch fetch)
    : m_host(std::move(host)), m_fetch(fetch ? std::move(fetch) : HttpClient::fetcher())
{
}

HttpRequest ServiceGlueckChecker::request(const QString& host, const SlipDigits& digits, int level)
{
    HttpRequest r;
    r.url = serviceUrl(host, QStringLiteral("zahlen/checkgluecks.asp"));
    for (int i = 0; i < 7; ++i)
        r.query.emplace_back(QStringLiteral("Z%1").arg(i + 1), digits[static_cast<size_t>(i)]);
    r.query.emplace_back(QStringLiteral("Test"), level);
    // The check goes straight to the service, never through the proxy of the
    // main window.
    r.proxy = {};
    r.accept = QStringLiteral("text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8");
    return r;
}

GlueckAnswer ServiceGlueckChecker::check(const SlipDigits& digits, int level)
{
    const QString host = m_host ? m_host() : kDefaultServiceHost;
    const auto response = m_fetch(request(host, digits, level));
    // An error page is no answer of the check: reading it as "won" would
    // reject every slip number while the service is broken.
    if (!response || response->status >= 400)
        return GlueckAnswer::Failed;
    return glueckAnswerFromBody(response->body);
}

} // namespace tw::print
