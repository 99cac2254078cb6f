#pragma once

#include "core/http_client.h"
#include "print/slip_number.h"

#include <QString>

namespace tw::print {

// The number service's Glücksspirale check of a slip number over HTTP. The
// print settings window's own client uses no proxy. An answer with an error
// status counts as no answer, as the client reports it so.
class ServiceGlueckChecker : public GlueckChecker
{
public:
    explicit ServiceGlueckChecker(QString numbersHost, HttpFetch fetch = HttpClient::fetcher())
        : m_host(std::move(numbersHost)), m_fetch(std::move(fetch))
    {
    }

    void setHost(const QString& numbersHost) { m_host = numbersHost; }
    GlueckAnswer check(const SlipDigits& digits, int level) override;

private:
    QString m_host;
    HttpFetch m_fetch;
};

} // namespace tw::print
