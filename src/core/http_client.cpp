#include "core/http_client.h"
#include "core/curl_library.h"

#include "core/program_texts.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace tw {

QString buildQuery(const std::vector<QueryItem>& items)
{
    static const QByteArray kKeep = "-._~/:@!$'()*+,;";
    QString query;
    for (const auto& item : items) {
        if (!query.isEmpty())
            query += QLatin1Char('&');
        query += QString::fromLatin1(item.key.toUtf8().toPercentEncoding(kKeep));
        query += QLatin1Char('=');
        query += QString::fromLatin1(item.value.toUtf8().toPercentEncoding(kKeep));
    }
    return query;
}

QString HttpRequest::fullUrl() const
{
    if (query.empty())
        return url;
    return url + (url.contains(QLatin1Char('?')) ? QLatin1Char('&') : QLatin1Char('?')) + buildQuery(query);
}

QString standardStatusText(int status)
{
    switch (status) {
    case 200:
        return QStringLiteral("OK");
    case 201:
        return QStringLiteral("Created");
    case 202:
        return QStringLiteral("Accepted");
    case 204:
        return QStringLiteral("No Content");
    case 301:
        return QStringLiteral("Moved Permanently");
    case 302:
        return QStringLiteral("Found");
    case 303:
        return QStringLiteral("See Other");
    case 304:
        return QStringLiteral("Not Modified");
    case 307:
        return QStringLiteral("Temporary Redirect");
    case 308:
        return QStringLiteral("Permanent Redirect");
    case 400:
        return QStringLiteral("Bad Request");
    case 401:
        return QStringLiteral("Unauthorized");
    case 403:
        return QStringLiteral("Forbidden");
    case 404:
        return QStringLiteral("Not Found");
    case 405:
        return QStringLiteral("Method Not Allowed");
    case 408:
        return QStringLiteral("Request Timeout");
    case 429:
        return QStringLiteral("Too Many Requests");
    case 500:
        return QStringLiteral("Internal Server Error");
    case 501:
        return QStringLiteral("Not Implemented");
    case 502:
        return QStringLiteral("Bad Gateway");
    case 503:
        return QStringLiteral("Service Unavailable");
    case 504:
        return QStringLiteral("Gateway Timeout");
    default:
        return {};
    }
}

namespace {

struct Transfer
{
    QByteArray body;
    QString statusText;
    qint64 maxBody = 0;
    bool tooLarge = false;
};

size_t onBody(char* data, size_t size, size_t count, void* user)
{
    auto* transfer = static_cast<Transfer*>(user);
    const auto n = static_cast<qsizetype>(size * count);
    if (transfer->body.size() + n > transfer->maxBody) {
        transfer->tooLarge = true;
        return 0; // ends the transfer with a write error
    }
    transfer->body.append(data, n);
    return size * count;
}

// Keeps the reason phrase of the last status line: after a redirect or a
// "100 Continue" a new status line starts the answer again.
size_t onHeader(char* data, size_t size, size_t count, void* user)
{
    const QByteArray line = QByteArray(data, static_cast<qsizetype>(size * count)).trimmed();
    if (line.startsWith("HTTP/")) {
        const QList<QByteArray> parts = line.split(' ');
        QByteArray reason;
        for (qsizetype i = 2; i < parts.size(); ++i) {
            if (!reason.isEmpty())
                reason += ' ';
            reason += parts[i];
        }
        static_cast<Transfer*>(user)->statusText = QString::fromLatin1(reason);
    }
    return size * count;
}

QString failureText(CURLcode code, const char* detail, const HttpRequest& request, bool tooLarge,
                    bool connected)
{
    const QString what = QString::fromUtf8(*detail ? detail : curl_easy_strerror(code));
    if (tooLarge || code == CURLE_FILESIZE_EXCEEDED)
        return uiText("http.too_large").arg(request.url).arg(request.maxBodyBytes);
    switch (code) {
    case CURLE_PARTIAL_FILE:
    case CURLE_RECV_ERROR:
        return uiText("http.broken_off").arg(request.url, what);
    case CURLE_GOT_NOTHING:
        return uiText("http.no_answer").arg(request.url, what);
    case CURLE_WEIRD_SERVER_REPLY:
        return uiText("http.bad_answer").arg(request.url, what);
    case CURLE_OPERATION_TIMEDOUT:
        return uiText("http.timeout").arg(request.url, what);
    case CURLE_COULDNT_CONNECT:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
        return uiText("http.no_connection").arg(request.url, what);
    case CURLE_UNSUPPORTED_PROTOCOL:
        // With a connection made it was the reply that was no HTTP (no
        // status line, an unknown version), not the address.
        if (connected)
            return uiText("http.bad_answer").arg(request.url, what);
        [[fallthrough]];
    case CURLE_URL_MALFORMAT:
        return uiText("http.bad_address").arg(request.url, what);
    case CURLE_TOO_MANY_REDIRECTS:
        return uiText("http.too_many_redirects").arg(request.url);
    default:
        return uiText("http.failed").arg(request.url, what);
    }
}

} // namespace

namespace {

using Handle = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;

Handle newHandle()
{
    if (!startCurlLibrary())
        return Handle(nullptr, &curl_easy_cleanup);
    return Handle(curl_easy_init(), &curl_easy_cleanup);
}

Error noLibrary()
{
    return Error{QStringLiteral("Die HTTP-Bibliothek konnte nicht gestartet werden.")};
}

// One request on a handle. A handle used again keeps its open connection
// to the host (keep-alive) and its name cache; every option is set anew.
Result<HttpResponse> perform(CURL* curl, const HttpRequest& request)
{
    curl_easy_reset(curl);

    const QByteArray url = request.fullUrl().toUtf8();
    const QByteArray proxy = request.proxy.host.trimmed().toUtf8();
    const QByteArray accept = ("Accept: " + request.accept).toUtf8();
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(
        curl_slist_append(nullptr, accept.constData()), &curl_slist_free_all);
    Transfer transfer;
    transfer.maxBody = request.maxBodyBytes;
    char errorBuffer[CURL_ERROR_SIZE] = {0};

    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "Tippwerk/" TIPPWERK_VERSION);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, request.maxRedirects > 0 ? 1L : 0L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, static_cast<long>(request.maxRedirects));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.connectTimeoutMs));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(request.totalTimeoutMs));
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBodyBytes));
    // The read time-out is an idle limit: less than one byte per period ends
    // the request. libcurl counts it in whole seconds.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME,
                     static_cast<long>(std::max(1, (request.readTimeoutMs + 999) / 1000)));
    // An empty proxy also switches off proxies from the environment, so the
    // setting on the options tab is the only one that counts.
    curl_easy_setopt(curl, CURLOPT_PROXY, proxy.constData());
    if (!proxy.isEmpty())
        curl_easy_setopt(curl, CURLOPT_PROXYPORT, static_cast<long>(request.proxy.port));
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_FILETIME, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &onBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &onHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);

    const CURLcode code = curl_easy_perform(curl);
    if (code != CURLE_OK) {
        const char* ip = nullptr;
        const bool connected = curl_easy_getinfo(curl, CURLINFO_PRIMARY_IP, &ip) == CURLE_OK && ip && *ip;
        return Error{failureText(code, errorBuffer, request, transfer.tooLarge, connected)};
    }

    HttpResponse response;
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    response.statusText =
        transfer.statusText.isEmpty() ? standardStatusText(response.status) : transfer.statusText;
    response.body = std::move(transfer.body);
    curl_off_t fileTime = -1;
    if (curl_easy_getinfo(curl, CURLINFO_FILETIME_T, &fileTime) == CURLE_OK && fileTime >= 0)
        response.lastModified = QDateTime::fromSecsSinceEpoch(static_cast<qint64>(fileTime), Qt::UTC);
    return response;
}

} // namespace

Result<HttpResponse> HttpClient::get(const HttpRequest& request)
{
    Handle handle = newHandle();
    if (!handle)
        return noLibrary();
    return perform(handle.get(), request);
}

HttpFetch HttpClient::fetcher()
{
    return [](const HttpRequest& request) { return HttpClient::get(request); };
}

struct HttpSession::Private
{
    std::mutex mutex;
    Handle handle{nullptr, &curl_easy_cleanup};
};

HttpSession::HttpSession() : m_d(std::make_unique<Private>()) {}

HttpSession::~HttpSession() = default;

Result<HttpResponse> HttpSession::get(const HttpRequest& request)
{
    std::lock_guard lock(m_d->mutex);
    if (!m_d->handle)
        m_d->handle = newHandle();
    if (!m_d->handle)
        return noLibrary();
    return perform(m_d->handle.get(), request);
}

HttpFetch HttpClient::sessionFetcher()
{
    auto session = std::make_shared<HttpSession>();
    return [session](const HttpRequest& request) { return session->get(request); };
}

} // namespace tw
