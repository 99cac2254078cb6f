#include "exchange/loopback_http.h"
#include "exchange/script_update.h"
#include "support/test_support.h"

#include <QDateTime>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

using namespace tw;
using namespace tw::exchange;

namespace {

QString writeTemplate(const test::TempHome& home, const QDateTime& modified)
{
    const QString path = home.file(QStringLiteral("Tippportal_lotto.vks"));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write("alt");
    f.flush();
    f.setFileTime(modified, QFileDevice::FileModificationTime);
    f.close();
    return path;
}

QByteArray content(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// An update replaces the template only when it is newer, answered with 200
// over HTTPS; a plain HTTP host is never even asked.
TEST(ScriptUpdate, Decisions)
{
    const QDateTime local = QDateTime(QDate(2020, 5, 1), QTime(12, 0), Qt::UTC);
    const struct
    {
        const char* name;
        QString host;
        int status;
        std::optional<QDateTime> lastModified;
        ScriptUpdate expected;
        bool asked;
    } cases[] = {
        {"newer", QStringLiteral("https://h.example.org/"), 200, local.addSecs(60), ScriptUpdate::Replaced,
         true},
        {"same age", QStringLiteral("https://h.example.org/"), 200, local, ScriptUpdate::Skipped, true},
        {"older", QStringLiteral("https://h.example.org/"), 200, local.addDays(-1), ScriptUpdate::Skipped,
         true},
        {"no date", QStringLiteral("https://h.example.org/"), 200, std::nullopt, ScriptUpdate::Skipped, true},
        {"not found", QStringLiteral("https://h.example.org/"), 404, local.addDays(1), ScriptUpdate::Skipped,
         true},
        {"plain http", QStringLiteral("http://h.example.org/"), 200, local.addDays(1), ScriptUpdate::Skipped,
         false},
        {"bare host", QStringLiteral("h.example.org"), 200, local.addDays(1), ScriptUpdate::Skipped, false},
    };
    for (const auto& c : cases) {
        test::TempHome home;
        const QString path = writeTemplate(home, local);
        std::vector<HttpRequest> asked;
        auto fetch = [&](const HttpRequest& r) -> Result<HttpResponse> {
            asked.push_back(r);
            HttpResponse res;
            res.status = c.status;
            res.body = "neu";
            res.lastModified = c.lastModified;
            return res;
        };
        EXPECT_EQ(updateClickScript(path, c.host, {}, fetch), c.expected) << c.name;
        EXPECT_EQ(content(path), c.expected == ScriptUpdate::Replaced ? QByteArray("neu") : QByteArray("alt"))
            << c.name;
        ASSERT_EQ(asked.size(), c.asked ? 1u : 0u) << c.name;
        if (c.asked) {
            EXPECT_EQ(asked[0].url, QStringLiteral("https://h.example.org/scripts/Tippportal_lotto.vks.txt"));
            EXPECT_EQ(asked[0].maxRedirects, 0);
        }
    }

    test::TempHome home;
    int calls = 0;
    EXPECT_EQ(updateClickScript(home.file(QStringLiteral("fehlt.vks")),
                                QStringLiteral("https://h.example.org/"), {},
                                [&](const HttpRequest&) -> Result<HttpResponse> {
                                    ++calls;
                                    return HttpResponse{};
                                }),
              ScriptUpdate::Skipped);
    EXPECT_EQ(calls, 0);
}

// A real HTTPS server on loopback whose certificate nobody vouches for:
// the client refuses it, and the template stays as it was.
TEST(ScriptUpdate, UntrustedCertificateIsRefused)
{
    test::TempHome home;
    const QString cert = home.file(QStringLiteral("cert.pem"));
    const QString key = home.file(QStringLiteral("key.pem"));
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                   QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-keyout"), key,
                   QStringLiteral("-out"), cert, QStringLiteral("-days"), QStringLiteral("1"),
                   QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
                   QStringLiteral("subjectAltName=IP:127.0.0.1")});
    ASSERT_TRUE(openssl.waitForFinished(60000));
    ASSERT_EQ(openssl.exitCode(), 0) << openssl.readAllStandardError().toStdString();

    test::LoopbackHttp<httplib::SSLServer> https(cert.toLocal8Bit().constData(),
                                                 key.toLocal8Bit().constData());
    ASSERT_TRUE(https.server().is_valid());
    https.server().Get(R"(/scripts/(.+)\.txt)", [](const httplib::Request&, httplib::Response& res) {
        res.set_header("Last-Modified", "Tue, 01 Jan 2030 00:00:00 GMT");
        res.set_content("neu", "text/plain");
    });
    https.start();
    const QString path = writeTemplate(home, QDateTime(QDate(2020, 5, 1), QTime(12, 0), Qt::UTC));
    EXPECT_EQ(updateClickScript(path, https.url("https"), {}, HttpClient::fetcher()), ScriptUpdate::Skipped);
    EXPECT_EQ(content(path), QByteArray("alt"));
    EXPECT_TRUE(https.requests().empty());
}
