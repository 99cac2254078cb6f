// The update against a number service that answers the first draw days and
// then misbehaves on the wire: the update ends within its time-outs, every
// draw stored before the fault stays in the file, and the status bar says
// what happened.
#include "core/http_client.h"
#include "draws/draw_file.h"
#include "draws/draw_update.h"
#include "draws/service_answer.h"
#include "support/bundled_draws.h"
#include "support/raw_http_server.h"
#include "support/test_support.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace tw;
using namespace tw::draws;
using Connection = test::RawHttpServer::Connection;
using namespace std::chrono_literals;

namespace {

const std::vector<DrawRecord>& bundled()
{
    return test::bundledHistory().records;
}

std::vector<DrawRecord> upTo(DayCount last)
{
    std::vector<DrawRecord> out;
    for (const auto& r : bundled())
        if (r.day() <= last)
            out.push_back(r);
    return out;
}

// The answer line of the day the request asks for ("Datum=yyyymmdd").
QByteArray answerFor(const QByteArray& requestLine)
{
    const qsizetype at = requestLine.indexOf("Datum=");
    const QByteArray compact = requestLine.mid(at + 6, 8);
    for (const auto& r : bundled())
        if (formatCompactDate(r.day()).toLatin1() == compact)
            return formatAnswerLine(r, false).toUtf8() + "\r\n";
    return {};
}

bool ok(Connection& c, const QByteArray& requestLine)
{
    const QByteArray body = answerFor(requestLine);
    return c.send("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" +
                  body);
}

using Fault = std::function<bool(Connection&, const QByteArray&)>;

const Fault kSilent = [](Connection& c, const QByteArray&) {
    c.wait(30s);
    return false;
};
const Fault kDribble = [](Connection& c, const QByteArray& line) {
    const QByteArray body = answerFor(line) + QByteArray(5000, ' ');
    const QByteArray answer =
        "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
    for (char ch : answer) {
        if (!c.send(QByteArray(1, ch)))
            break;
        c.wait(300ms);
    }
    return false;
};
const Fault kCloseMidBody = [](Connection& c, const QByteArray& line) {
    const QByteArray body = answerFor(line);
    c.send("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" +
           body.left(body.size() / 2));
    return false;
};
const Fault kEndless = [](Connection& c, const QByteArray& line) {
    c.send("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + answerFor(line));
    const QByteArray block(256 * 1024, '\n');
    while (c.send(block)) {
    }
    return false;
};
const Fault kRedirectLoop = [](Connection& c, const QByteArray&) {
    return c.send("HTTP/1.1 302 Found\r\nLocation: /zahlen/again\r\nContent-Length: 0\r\n\r\n");
};
const Fault kNoStatusLine = [](Connection& c, const QByteArray& line) {
    c.send(answerFor(line));
    return false;
};

} // namespace

TEST(UpdateFaults, DrawsStoredBeforeTheFaultStay)
{
    ASSERT_GT(bundled().size(), 6000u);
    const DayCount stored = dayCount(2019, 9, 21);
    const DayCount today = dayCount(2019, 10, 13);
    // 25.09. and 28.09. are answered, 02.10. meets the fault.
    const DayCount answered = dayCount(2019, 9, 28);
    const struct
    {
        const char* name;
        Fault fault;
        const char* messagePart;
    } cases[] = {
        {"never answers", kSilent, "Zeitüberschreitung"},
        {"byte by byte", kDribble, "Zeitüberschreitung"},
        {"closes mid-body", kCloseMidBody, "brach mitten in der Antwort ab"},
        {"body without end", kEndless, "zu groß"},
        {"redirects in a loop", kRedirectLoop, "Zu viele Weiterleitungen"},
        {"no status line", kNoStatusLine, "Ungültige Antwort"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempHome home;
        const QString drawFile = home.file(kDrawFileName);
        ASSERT_TRUE(writeDrawFile(drawFile, upTo(stored)));
        int served = 0;
        test::RawHttpServer server([&](Connection& conn, const QByteArray& line) {
            return ++served <= 2 ? ok(conn, line) : c.fault(conn, line);
        });
        UpdateParams p;
        p.drawFile = drawFile;
        p.today = today;
        p.numbersHost = server.url();
        p.connectTimeoutMs = 1000;
        p.readTimeoutMs = 1000;
        p.totalTimeoutMs = 2500;
        QStringList status;
        const auto outcome = runUpdate(p, {HttpClient::fetcher(),
                                           [&](int panel, const QString& text) {
                                               if (panel == 1)
                                                   status << text;
                                           },
                                           {}});
        EXPECT_EQ(outcome.end, UpdateEnd::RequestFailed);
        EXPECT_EQ(outcome.recordsAdded, 2);
        EXPECT_TRUE(outcome.message.contains(QString::fromUtf8(c.messagePart))) << outcome.message;
        ASSERT_FALSE(status.isEmpty());
        EXPECT_EQ(status.last(), outcome.message);
        const auto onDisk = readDrawFile(drawFile);
        ASSERT_TRUE(onDisk.ok());
        EXPECT_EQ(onDisk->records, upTo(answered));
    }
}
