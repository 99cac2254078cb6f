// A session sends its requests over one kept-alive connection; the plain
// client opens one per request.
#include "core/http_client.h"
#include "support/raw_http_server.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <mutex>
#include <set>

using namespace tw;

TEST(HttpSession, SequentialRequestsShareOneConnection)
{
    std::mutex mutex;
    std::set<int> peers;
    int requests = 0;
    test::RawHttpServer server([&](test::RawHttpServer::Connection& c, const QByteArray&) {
        {
            std::lock_guard lock(mutex);
            peers.insert(c.peerPort());
            ++requests;
        }
        return c.send("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nContent-Type: text/plain\r\n\r\nOK");
    });
    const struct
    {
        const char* what;
        HttpFetch (*make)();
        size_t connections;
    } cases[] = {
        {"session", &HttpClient::sessionFetcher, 1},
        {"one handle per request", &HttpClient::fetcher, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        {
            std::lock_guard lock(mutex);
            peers.clear();
            requests = 0;
        }
        // The test server serves one connection at a time: the session (and
        // its open connection) ends with this block.
        const HttpFetch fetch = c.make();
        for (int i = 0; i < 5; ++i) {
            HttpRequest request;
            request.url = server.url(QStringLiteral("zahlen/lotto_neu.asp"));
            request.query = {{QStringLiteral("Datum"), 20191005 + i}};
            const auto answer = fetch(request);
            ASSERT_TRUE(answer.ok()) << answer.error().message;
            EXPECT_EQ(answer->body, "OK");
        }
        std::lock_guard lock(mutex);
        EXPECT_EQ(requests, 5);
        EXPECT_EQ(peers.size(), c.connections);
    }
}
