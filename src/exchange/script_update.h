#pragma once

#include "core/http_client.h"

#include <QString>

namespace tw::exchange {

// The newest text of a template on the maker's web host:
// "scripts/" + file name + ".txt". No redirects are followed, so an answer
// can never come from another host or over plain HTTP.
HttpRequest scriptUpdateRequest(const QString& lottoHost, const QString& templatePath,
                                const ProxySettings& proxy);

enum class ScriptUpdate {
    Replaced,
    Skipped, // not HTTPS, no template, no answer, not newer: all silent
};

// A template is code the automation program runs, so an update is taken
// only over HTTPS with a verified certificate, only when the answer is 200
// with a Last-Modified later than the local file's modification time, and
// only for a template that exists already. Everything else is skipped
// without a word, as a failed update always was.
ScriptUpdate updateClickScript(const QString& templatePath, const QString& lottoHost,
                               const ProxySettings& proxy, const HttpFetch& fetch);

} // namespace tw::exchange
