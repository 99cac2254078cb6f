// The stand-in service against clients that misbehave: a second service on
// a busy port, uploads that break the draw rules, script names with control
// characters, header floods, and idle or slow connections that must not
// keep others waiting.
#include "draws/service_process.h"

#include "core/http_client.h"
#include "draws/draw_file.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QUrl>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace tw;
using namespace tw::draws;

namespace {

int portOf(const QString& url)
{
    return QUrl(url).port();
}

// A plain TCP connection to the service, for what the HTTP client would
// never send.
class RawClient
{
public:
    explicit RawClient(int port)
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = htons(static_cast<uint16_t>(port));
        m_connected = ::connect(m_fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    }
    ~RawClient() { ::close(m_fd); }
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    bool connected() const { return m_connected; }
    // Sends until done or the service stops reading.
    bool send(const QByteArray& bytes)
    {
        qsizetype done = 0;
        while (done < bytes.size()) {
            const ssize_t n =
                ::send(m_fd, bytes.constData() + done, size_t(bytes.size() - done), MSG_NOSIGNAL);
            if (n <= 0)
                return false;
            done += n;
        }
        return true;
    }
    // Everything until the service closes the connection or waitMs pass.
    QByteArray receiveAll(int waitMs)
    {
        QByteArray all;
        char buf[4096];
        pollfd p{m_fd, POLLIN, 0};
        while (::poll(&p, 1, waitMs) > 0) {
            const ssize_t n = ::recv(m_fd, buf, sizeof buf, 0);
            if (n <= 0)
                break;
            all.append(buf, n);
        }
        return all;
    }

private:
    int m_fd = -1;
    bool m_connected = false;
};

Result<HttpResponse> get(const QString& base, const QString& path, const std::vector<QueryItem>& query = {})
{
    HttpRequest request;
    request.url = base + path;
    request.query = query;
    return HttpClient::get(request);
}

std::vector<QueryItem> upload(const QString& date, std::array<int, 6> n, const QString& zusatz,
                              const QString& super, const QString& spiel77 = QStringLiteral("1234567"),
                              const QString& super6 = QStringLiteral("123456"))
{
    std::vector<QueryItem> q{{QStringLiteral("Programm"), QStringLiteral("ZivazUZ")},
                             {QStringLiteral("Datum"), date}};
    for (int i = 0; i < 6; ++i)
        q.emplace_back(QStringLiteral("Zahl%1").arg(i + 1), n[static_cast<size_t>(i)]);
    q.emplace_back(QStringLiteral("Zusatz"), zusatz);
    q.emplace_back(QStringLiteral("Super"), super);
    q.emplace_back(QStringLiteral("Spiel77"), spiel77);
    q.emplace_back(QStringLiteral("Super6"), super6);
    return q;
}

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// A second service on a port that is taken must not start: with a shared
// port the requests split between the two and an update skips days for good.
TEST(ServiceLimits, BusyPortIsAnError)
{
    test::TempHome home;
    const QString file = home.file(kDrawFileName);
    ASSERT_TRUE(writeDrawFile(file, {}));
    test::ServiceProcess first({QStringLiteral("--draws"), file});
    ASSERT_TRUE(first.running());
    const QString port = QString::number(portOf(first.url()));

    QProcess second;
    second.start(QDir(test::binDir()).filePath(QStringLiteral("tippwerk-service")),
                 {QStringLiteral("--draws"), file, QStringLiteral("--port"), port});
    ASSERT_TRUE(second.waitForFinished(10000)) << "the second service kept running on a busy port";
    EXPECT_NE(second.exitCode(), 0);
    EXPECT_FALSE(second.readAllStandardOutput().contains("Listening"));
    EXPECT_TRUE(second.readAllStandardError().contains("in use"));
    EXPECT_TRUE(get(first.url(), QStringLiteral("zahlen/lotto_neu.asp"),
                    {{QStringLiteral("Programm"), QStringLiteral("ZivazUZ")},
                     {QStringLiteral("Datum"), QStringLiteral("20191005")}})
                    .ok());
}

// Uploads that every client of the service would inherit are refused with
// the rule of the field they break, and the file stays as it was.
TEST(ServiceLimits, UploadsKeepTheDrawRules)
{
    test::TempHome home;
    const QString file = home.file(kDrawFileName);
    ASSERT_TRUE(writeDrawFile(file, {}));
    test::ServiceProcess service({QStringLiteral("--draws"), file, QStringLiteral("--accept-uploads")});
    ASSERT_TRUE(service.running());
    const QString path = QStringLiteral("zahlen/ZivazUZ_eintragen.asp");
    const std::array<int, 6> good{3, 11, 19, 27, 35, 43};
    ASSERT_EQ(get(service.url(), path, upload("20191005", good, "0", "4"))->body, "OK");
    ASSERT_EQ(get(service.url(), path, upload("19900103", good, "7", "4"))->body, "OK"); // draw A
    const QByteArray stored = bytesOf(file);

    const struct
    {
        const char* what;
        std::vector<QueryItem> query;
        const char* field;
    } refused[] = {
        {"number 0", upload("20191012", {0, 11, 19, 27, 35, 43}, "0", "4"), "Zahl1 … Zahl6"},
        {"number 50", upload("20191012", {3, 11, 19, 27, 35, 50}, "0", "4"), "Zahl1 … Zahl6"},
        {"number 255", upload("20191012", {3, 11, 19, 27, 255, 43}, "0", "4"), "Zahl1 … Zahl6"},
        {"six equal numbers", upload("20191012", {7, 7, 7, 7, 7, 7}, "0", "4"), "Zahl1 … Zahl6"},
        {"Superzahl 10", upload("20191012", good, "0", "10"), "Super:"},
        {"Superzahl 200", upload("20191012", good, "0", "200"), "Super:"},
        {"Zusatzzahl 99", upload("20091010", good, "99", "4"), "Zusatz:"},
        {"year 0001", upload("00010106", good, "0", "4"), "Datum"},
        {"year 9999", upload("99991231", good, "0", "4"), "Datum:"},
        {"Spiel 77 with a letter", upload("20191012", good, "0", "4", "12345a7"), "Spiel77:"},
        {"second draw of a Saturday", upload("20191005", {1, 2, 3, 4, 5, 6}, "0", "4"), "an diesem Tag"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        const auto answer = get(service.url(), path, c.query);
        ASSERT_TRUE(answer.ok()) << answer.error().message;
        EXPECT_EQ(answer->status, 400);
        EXPECT_TRUE(QString::fromUtf8(answer->body).contains(QString::fromUtf8(c.field)))
            << answer->body.toStdString();
        EXPECT_EQ(bytesOf(file), stored) << "a refused upload changed the file";
    }

    // A Wednesday of 1986-2000 takes draw B, and no third; unknown values
    // come empty and are stored with the unknown mark.
    EXPECT_EQ(get(service.url(), path, upload("19900103", {1, 2, 3, 4, 5, 6}, "8", ""))->body, "OK");
    EXPECT_EQ(get(service.url(), path, upload("19900103", {1, 2, 3, 4, 5, 7}, "8", ""))->status, 400);
    EXPECT_EQ(get(service.url(), path, upload("20191012", good, "", "", "", ""))->body, "OK");
    const auto records = readDrawFile(file)->records;
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[1].numbers, (std::array<std::uint8_t, 6>{1, 2, 3, 4, 5, 6})) << "B follows A";
    EXPECT_EQ(records[1].superzahl, kUnknownValue);
    EXPECT_EQ(records[3].zusatzzahl, kUnknownValue);
    EXPECT_EQ(records[3].spiel77, (std::array<std::uint8_t, 7>{255, 255, 255, 255, 255, 255, 255}));
}

// A script name is decoded from the path: a NUL or another control
// character in it must not cut the name down to a file that exists.
TEST(ServiceLimits, ScriptNamesWithControlCharactersAreRefused)
{
    test::TempHome home;
    QDir(home.path()).mkdir(QStringLiteral("scripts"));
    QFile script(home.file(QStringLiteral("scripts/vks")));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("SEITE 1\r\n");
    script.close();
    test::ServiceProcess service({QStringLiteral("--draws"), home.file(kDrawFileName),
                                  QStringLiteral("--scripts"), home.file(QStringLiteral("scripts"))});
    ASSERT_TRUE(service.running());
    EXPECT_EQ(get(service.url(), QStringLiteral("scripts/vks.txt"))->status, 200);
    for (const char* name : {"vks%00evil", "vks%00", "vks%0a", "vks%1f", "vks%7f"}) {
        SCOPED_TRACE(name);
        const auto answer = get(service.url(), QStringLiteral("scripts/%1.txt").arg(QLatin1String(name)));
        ASSERT_TRUE(answer.ok());
        EXPECT_EQ(answer->status, 404);
        EXPECT_FALSE(answer->body.contains("SEITE"));
    }
}

// Heads beyond the limits are refused at once rather than collected, and
// the service goes on answering.
TEST(ServiceLimits, OversizedRequestsAreRefused)
{
    test::TempHome home;
    test::ServiceProcess service({QStringLiteral("--draws"), home.file(kDrawFileName)});
    ASSERT_TRUE(service.running());
    const int port = portOf(service.url());
    const QByteArray line =
        "GET /zahlen/lotto_neu.asp?Programm=ZivazUZ&Datum=20191005 HTTP/1.1\r\nHost: x\r\n";
    const struct
    {
        const char* what;
        QByteArray request;
        const char* status;
    } cases[] = {
        {"a header flood", line + QByteArray("X-Flood: ") + QByteArray(200000, 'a'), "431"},
        {"too many fields", line + QByteArray("X: y\r\n").repeated(500) + "\r\n", "431"},
        {"a body beyond the limit", line + "Content-Length: 10000000\r\n\r\n", "413"},
        {"a chunked body", line + "Transfer-Encoding: chunked\r\n\r\n", "501"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RawClient client(port);
        ASSERT_TRUE(client.connected());
        client.send(c.request);
        const QByteArray answer = client.receiveAll(5000);
        EXPECT_TRUE(answer.startsWith(QByteArray("HTTP/1.1 ") + c.status)) << answer.left(80).toStdString();
    }
    EXPECT_EQ(get(service.url(), QStringLiteral("zahlen/lotto_neu.asp"),
                  {{QStringLiteral("Programm"), QStringLiteral("ZivazUZ")},
                   {QStringLiteral("Datum"), QStringLiteral("20191005")}})
                  ->status,
              200);
}

// Connections that send nothing or a byte now and then hold no worker: a
// normal request among them is answered (well within the client's
// time-outs; the load benchmark measures how fast).
TEST(ServiceLimits, IdleAndSlowClientsDoNotBlockOthers)
{
    test::TempHome home;
    test::ServiceProcess service({QStringLiteral("--draws"), home.file(kDrawFileName)});
    ASSERT_TRUE(service.running());
    const int port = portOf(service.url());
    std::vector<std::unique_ptr<RawClient>> held;
    for (int i = 0; i < 100; ++i)
        held.push_back(std::make_unique<RawClient>(port));
    for (int i = 0; i < 30; ++i) {
        held.push_back(std::make_unique<RawClient>(port));
        held.back()->send("GET /zahlen/lotto_neu.asp?Programm=Ziv");
    }
    for (int round = 0; round < 3; ++round) {
        const auto answer = get(service.url(), QStringLiteral("zahlen/lotto_neu.asp"),
                                {{QStringLiteral("Programm"), QStringLiteral("ZivazUZ")},
                                 {QStringLiteral("Datum"), QStringLiteral("20191005")}});
        ASSERT_TRUE(answer.ok()) << answer.error().message;
        EXPECT_EQ(answer->status, 200);
        for (int i = 100; i < 130; ++i)
            held[static_cast<size_t>(i)]->send("a");
    }
}
