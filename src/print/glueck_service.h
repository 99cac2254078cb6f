#pragma once

#include "core/http_client.h"
#include "print/slip_number.h"

#include <functional>

namespace tw::print {

// The Glücksspirale check of a slip number through the number service:
// GET <numbers host>zahlen/checkgluecks.asp?Z1=..&Z7=..&Test=level. Only the
// body counts ("OK": not won); a request that gets no answer, or an error
// status, is Failed, which the callers treat as "not won".
class ServiceGlueckChecker : public GlueckChecker
{
public:
    // `host` is asked before every request, so a changed service address is
    // used at once; `fetch` defaults to the program's HTTP client.
    explicit ServiceGlueckChecker(std::function<QString()> host, HttpFetch fetch = {});

    GlueckAnswer check(const SlipDigits& digits, int level) override;

    // The request as it goes out (kept apart for tests).
    static HttpRequest request(const QString& host, const SlipDigits& digits, int level);

private:
    std::function<QString()> m_host;
    HttpFetch m_fetch;
};

} // namespace tw::print
