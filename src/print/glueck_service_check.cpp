#include "print/glueck_service_check.h"

#include "core/service_settings.h"

namespace tw::print {

GlueckAnswer ServiceGlueckChecker::check(const SlipDigits& digits, int level)
{
    HttpRequest request;
    request.url = serviceUrl(m_host, glueckCheckRequest(digits, level));
    const auto response = m_fetch(request);
    if (!response || response->status >= 400)
        return GlueckAnswer::Failed;
    return glueckAnswerFromBody(response->body);
}

} // namespace tw::print
