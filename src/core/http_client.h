#pragma once

#include "core/result.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tw {

// One key/value pair of a query string. Numbers go in through the int
// constructor so they are always plain decimal without leading zeros.
struct QueryItem
{
    QString key;
    QString value;

    QueryItem(QString k, QString v) : key(std::move(k)), value(std::move(v)) {}
    QueryItem(QString k, long long number) : key(std::move(k)), value(QString::number(number)) {}
    QueryItem(QString k, int number) : key(std::move(k)), value(QString::number(number)) {}
};

// "key=value&key=value", values percent-encoded except for the characters a
// query may carry as they are (so "statistik/gwz_lotto.php" stays readable).
QString buildQuery(const std::vector<QueryItem>& items);

struct ProxySettings
{
    QString host; // empty: no proxy (also none from the environment)
    int port = 80;
};

struct HttpRequest
{
    QString url; // without the query
    std::vector<QueryItem> query;
    ProxySettings proxy;
    int connectTimeoutMs = 5000;
    // Longest time without any byte arriving; a slow but steady answer is fine.
    int readTimeoutMs = 5000;
    // Longest time for the whole request: a server that sends a byte now and
    // then must not hold the program forever.
    int totalTimeoutMs = 60000;
    // Larger answers are refused: every answer of the services is small, and
    // one without end must not fill the memory.
    qint64 maxBodyBytes = 16 * 1024 * 1024;
    int maxRedirects = 15;
    QString accept = QStringLiteral("text/html, */*");

    QString fullUrl() const;
};

// An answer of the server, whatever its status. A failure to get any answer
// (no connection, time-out, bad address) is an Error instead.
struct HttpResponse
{
    int status = 0;
    QString statusText; // the reason phrase, or the usual one when the server sent none
    QByteArray body;
    std::optional<QDateTime> lastModified; // UTC
};

using HttpFetch = std::function<Result<HttpResponse>(const HttpRequest&)>;

// The one HTTP client of the program, on libcurl. Certificate checks stay on.
// Each call is a complete, blocking request; calls from several threads are
// fine since every call uses its own handle.
class HttpClient
{
public:
    static Result<HttpResponse> get(const HttpRequest& request);
    // A fetch function that callers can hand to the update and the rebuild.
    static HttpFetch fetcher();
    // A fetch function whose calls share one connection (one libcurl
    // handle with keep-alive): for a run of sequential requests to one
    // host, such as the update's one request per draw day. Calls from
    // several threads take turns.
    static HttpFetch sessionFetcher();
};

// One libcurl handle reused for request after request, so a connection to
// the host stays open between them.
class HttpSession
{
public:
    HttpSession();
    ~HttpSession();
    HttpSession(const HttpSession&) = delete;
    HttpSession& operator=(const HttpSession&) = delete;

    Result<HttpResponse> get(const HttpRequest& request);

private:
    struct Private;
    std::unique_ptr<Private> m_d;
};

// The reason phrase HTTP/1.1 gives a status ("Not Found"), empty for unknown ones.
QString standardStatusText(int status);

} // namespace tw
