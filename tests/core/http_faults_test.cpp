// The HTTP client against servers that misbehave on the wire. Every case
// must end (the short time-outs of the request bound the slow ones) with an
// error that says what happened.
#include "core/http_client.h"
#include "support/raw_http_server.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

using namespace tw;
using Connection = test::RawHttpServer::Connection;
using namespace std::chrono_literals;

namespace {

bool silent(Connection& c, const QByteArray&)
{
    c.wait(30s);
    return false;
}

// A valid answer, one byte now and then: never idle long enough for the
// read time-out, so only the limit on the whole request ends it.
bool dribble(Connection& c, const QByteArray&)
{
    const QByteArray answer = "HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n" + QByteArray(100000, 'x');
    for (char ch : answer) {
        if (!c.send(QByteArray(1, ch)))
            break;
        c.wait(300ms);
    }
    return false;
}

bool closeMidBody(Connection& c, const QByteArray&)
{
    c.send("HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n" + QByteArray(100, '1'));
    return false;
}

bool closeAtOnce(Connection&, const QByteArray&)
{
    return false;
}

// A body without end and without a length.
bool endless(Connection& c, const QByteArray&)
{
    c.send("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n");
    const QByteArray block(64 * 1024, 'x');
    while (c.send(block)) {
    }
    return false;
}

bool declaredHuge(Connection& c, const QByteArray&)
{
    c.send("HTTP/1.1 200 OK\r\nContent-Length: 10000000000\r\n\r\n" + QByteArray(1000, 'x'));
    c.wait(5s);
    return false;
}

bool redirectLoop(Connection& c, const QByteArray&)
{
    return c.send("HTTP/1.1 302 Found\r\nLocation: /again\r\nContent-Length: 0\r\n\r\n");
}

auto raw(QByteArray bytes)
{
    return [bytes](Connection& c, const QByteArray&) {
        c.send(bytes);
        return false;
    };
}

} // namespace

TEST(HttpFaults, EveryMisbehaviourEndsWithAReason)
{
    const struct
    {
        const char* name;
        test::RawHttpServer::Answer answer;
        const char* messagePart;
    } cases[] = {
        {"accepts and never answers", silent, "Zeitüberschreitung"},
        {"answers byte by byte", dribble, "Zeitüberschreitung"},
        {"closes mid-body", closeMidBody, "brach mitten in der Antwort ab"},
        {"closes without an answer", closeAtOnce, "Keine Antwort"},
        {"body without end", endless, "zu groß"},
        {"declares a huge body", declaredHuge, "zu groß"},
        {"redirects in a loop", redirectLoop, "Zu viele Weiterleitungen"},
        {"no status line", raw("Lottozahlen\r\n\r\n1,2,3\r\n"), "Ungültige Antwort"},
        {"status not a number", raw("HTTP/1.1 abc OK\r\nContent-Length: 0\r\n\r\n"), "Ungültige Antwort"},
        {"header line broken", raw("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\x01\x02\r\n\r\nabcde"),
         "Ungültige Antwort"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::RawHttpServer server(c.answer);
        HttpRequest request;
        request.url = server.url(QStringLiteral("zahlen.asp"));
        request.connectTimeoutMs = 1000;
        request.readTimeoutMs = 1000;
        request.totalTimeoutMs = 2500;
        request.maxBodyBytes = 256 * 1024;
        request.maxRedirects = 5;
        const auto response = HttpClient::get(request);
        ASSERT_FALSE(response.ok()) << "status " << response->status;
        EXPECT_TRUE(response.error().message.contains(QString::fromUtf8(c.messagePart)))
            << response.error().message;
        EXPECT_TRUE(response.error().message.contains(request.url)) << response.error().message;
    }
}

// Within the limits the same server answers normally: the limits do not cut
// a good answer short.
TEST(HttpFaults, AnswersWithinTheLimitsArrive)
{
    const QByteArray body(200 * 1024, 'z');
    test::RawHttpServer server(
        raw("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body));
    HttpRequest request;
    request.url = server.url(QStringLiteral("zahlen.asp"));
    request.maxBodyBytes = body.size();
    const auto response = HttpClient::get(request);
    ASSERT_TRUE(response.ok()) << response.error().message;
    EXPECT_EQ(response->status, 200);
    EXPECT_EQ(response->body, body);
}
