#include "exchange/mail_message.h"
#include "exchange/smtp_sender.h"

#include "support/smtp_test_server.h"
#include "support/test_support.h"
#include "support/write_file.h"

#include <QFile>
#include <QJsonArray>

#include <gtest/gtest.h>

#include <algorithm>

using namespace tw::exchange;
using tw::test::payload;
using tw::test::shape;
using tw::test::SmtpTestServer;

namespace {

MailMessage baseMessage()
{
    MailMessage m;
    m.from = {QStringLiteral("Vorlanz Software"), QStringLiteral("sender@example.org")};
    m.to = {QStringLiteral("Jürgen Müller"), QStringLiteral("juergen@example.org")};
    m.subject = QStringLiteral("Vorlanz Tippwerk Tipp vom 05.03.2025");
    m.plainBody = QStringLiteral("3,7,12,25,33,49\nGrüße");
    return m;
}

struct Outcome
{
    tw::Status status;
    QStringList lines;
    QList<QPair<QString, QString>> refused;
    int disconnects = 0;
};

Outcome sendVia(const SmtpTestServer& server, const MailMessage& message, const QString& password = "geheim",
                const QString& caFile = {})
{
    Outcome out;
    auto built = buildMail(message);
    if (!built) {
        out.status = built.error();
        return out;
    }
    SmtpSettings s;
    s.host = server.host();
    s.user = QStringLiteral("tester");
    s.password = password;
    s.caFile = caFile.isNull() ? server.caFile() : caFile;
    s.connectTimeoutSeconds = 5;
    s.stallTimeoutSeconds = 10;
    SmtpEvents events;
    events.status = [&](const QString& l) { out.lines << l; };
    events.refused = [&](const QString& r, const QString& t) { out.refused.append({r, t}); };
    events.disconnected = [&] { ++out.disconnects; };
    out.status = SmtpSender(s, events).send(*built);
    return out;
}

class SmtpSendTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!server.running())
            GTEST_SKIP() << server.error().toStdString();
    }
    SmtpTestServer server;
    tw::test::TempHome home;

    QString writeFile(const QString& name, const QByteArray& content)
    {
        QFile f(home.file(name));
        f.open(QIODevice::WriteOnly);
        f.write(content);
        return f.fileName();
    }
};

} // namespace

// The MIME tree follows the window's contents: alternative without
// attachment lines, mixed with them, the alternative container only when
// both texts exist, attachments that vanished left out.
TEST_F(SmtpSendTest, MimeTreeFollowsTheContents)
{
    const QString pdf = writeFile(QStringLiteral("schein.pdf"), QByteArray("%PDF-1.4\n\x00\xff binary", 18));
    const QString missing = home.file(QStringLiteral("weg.txt"));
    struct Case
    {
        const char* name;
        QString plain, html;
        QStringList attachments;
        QString expected;
    };
    const Case cases[] = {
        {"plain only", "a b", "", {}, "multipart/alternative(text/plain)"},
        {"plain and html",
         "a b",
         "<html><body>a</body></html>",
         {},
         "multipart/alternative(text/plain,text/html)"},
        {"attachment, both texts",
         "a b",
         "<html>x</html>",
         {pdf},
         "multipart/mixed(multipart/alternative(text/plain,text/html),application/pdf)"},
        {"attachment, plain only", "a b", "", {pdf}, "multipart/mixed(text/plain,application/pdf)"},
        {"missing attachment skipped",
         "a b",
         "",
         {missing, pdf},
         "multipart/mixed(text/plain,application/pdf)"},
        {"only missing attachments", "a b", "", {missing}, "multipart/mixed(text/plain)"},
    };
    int sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MailMessage m = baseMessage();
        m.plainBody = c.plain;
        m.htmlBody = c.html;
        m.attachments = c.attachments;
        const Outcome o = sendVia(server, m);
        ASSERT_TRUE(o.status.ok()) << o.status.error().message.toStdString();
        const auto got = server.messages();
        ASSERT_EQ(got.size(), ++sent);
        EXPECT_EQ(shape(got.last().tree()), c.expected);
    }
}

// Text parts travel as UTF-8 in 8bit; the attachment keeps its name, its
// type from the extension, its disposition and every byte.
TEST_F(SmtpSendTest, PartsCarryCharsetEncodingAndContent)
{
    const QByteArray bytes("%PDF-1.4\n\x00\x01\xfe\xff end", 17);
    const QString pdf = writeFile(QStringLiteral("Tipp Übersicht.pdf"), bytes);
    MailMessage m = baseMessage();
    m.htmlBody = QStringLiteral("<html><body>Grüße</body></html>");
    m.attachments = {pdf};
    const Outcome o = sendVia(server, m);
    ASSERT_TRUE(o.status.ok()) << o.status.error().message.toStdString();
    const auto mail = server.messages().value(0);
    const auto top = mail.tree();
    const auto alt = top.value("children").toArray().at(0).toObject();
    const auto plain = alt.value("children").toArray().at(0).toObject();
    const auto html = alt.value("children").toArray().at(1).toObject();
    const auto att = top.value("children").toArray().at(1).toObject();

    for (const auto& part : {plain, html}) {
        EXPECT_EQ(part.value("charset").toString(), "utf-8");
        EXPECT_EQ(part.value("cte").toString(), "8bit");
    }
    auto text = [](const QJsonObject& part) {
        return QString::fromUtf8(payload(part)).replace("\r\n", "\n");
    };
    EXPECT_EQ(text(plain), "3,7,12,25,33,49\nGrüße");
    EXPECT_EQ(text(html), "<html><body>Grüße</body></html>");
    // 8bit means the UTF-8 bytes themselves are on the wire.
    EXPECT_TRUE(mail.raw.contains(QStringLiteral("Grüße").toUtf8()));

    EXPECT_EQ(att.value("type").toString(), "application/pdf");
    EXPECT_EQ(att.value("disposition").toString(), "attachment");
    EXPECT_EQ(att.value("filename").toString(), QStringLiteral("Tipp Übersicht.pdf"));
    EXPECT_EQ(att.value("name").toString(), QStringLiteral("Tipp Übersicht.pdf"));
    EXPECT_EQ(payload(att), bytes);
    // The local folder is nobody's business.
    EXPECT_FALSE(mail.raw.contains(home.path().toUtf8()));
}

// 8-bit text goes out as 8bit only to a server that offers 8BITMIME, and
// then MAIL FROM says so (RFC 6152); a server without it gets plain ASCII,
// the 8-bit text parts in quoted-printable, and reads the same text. Lines
// that start with a dot arrive as they were written.
TEST(SmtpEightBitTest, DeclaredWhenOfferedQuotedPrintableOtherwise)
{
    tw::test::TempHome home;
    const QByteArray pdf("%PDF-1.4\n\x00\xff\x80 binary", 18);
    const QString attachment = home.file(QStringLiteral("schein.pdf"));
    tw::test::writeFile(attachment, pdf);
    MailMessage m = baseMessage();
    m.plainBody = QStringLiteral("3,7,12,25,33,49\n.\n..Punkte\nGrüße aus Köln");
    m.htmlBody = QStringLiteral("<html><body>plain ASCII</body></html>");
    m.attachments = {attachment};
    const struct
    {
        const char* name;
        bool offered;
        const char* plainEncoding;
        const char* htmlEncoding;
    } cases[] = {
        {"server offers 8BITMIME", true, "8bit", "8bit"},
        {"server without 8BITMIME", false, "quoted-printable", "7bit"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SmtpTestServer server({}, true, c.offered);
        if (!server.running())
            GTEST_SKIP() << server.error().toStdString();
        const Outcome o = sendVia(server, m);
        ASSERT_TRUE(o.status.ok()) << o.status.error().message.toStdString();
        ASSERT_EQ(server.messages().size(), 1);
        const auto mail = server.messages()[0];
        const QStringList options = mail.mailOptions();
        EXPECT_EQ(options.contains(QStringLiteral("BODY=8BITMIME")), c.offered)
            << options.join(' ').toStdString();
        EXPECT_TRUE(std::any_of(options.begin(), options.end(), [](const QString& option) {
            return option.startsWith(QStringLiteral("SIZE="));
        })) << "the server offers SIZE";
        const bool eightBitOnTheWire = std::any_of(
            mail.raw.begin(), mail.raw.end(), [](char b) { return static_cast<unsigned char>(b) >= 0x80; });
        EXPECT_EQ(eightBitOnTheWire, c.offered);
        EXPECT_EQ(mail.header("Content-Transfer-Encoding"), c.offered ? "8bit" : "7bit");

        const auto top = mail.tree();
        EXPECT_EQ(shape(top), "multipart/mixed(multipart/alternative(text/plain,text/html),application/pdf)");
        const auto alt = top.value("children").toArray().at(0).toObject();
        const auto plain = alt.value("children").toArray().at(0).toObject();
        const auto html = alt.value("children").toArray().at(1).toObject();
        EXPECT_EQ(plain.value("cte").toString(), c.plainEncoding);
        EXPECT_EQ(html.value("cte").toString(), c.htmlEncoding);
        EXPECT_EQ(QString::fromUtf8(payload(plain)).replace("\r\n", "\n"), m.plainBody);
        EXPECT_EQ(QString::fromUtf8(payload(html)).replace("\r\n", "\n"), m.htmlBody);
        EXPECT_EQ(payload(top.value("children").toArray().at(1).toObject()), pdf);
    }
}

// Addresses: From and To with names (also non-ASCII), CC in the header,
// BCC only in the envelope, the read receipt only when asked for, the
// mailer name, and the user's login.
TEST_F(SmtpSendTest, HeadersAndEnvelope)
{
    for (bool receipt : {true, false}) {
        SCOPED_TRACE(receipt ? "with receipt" : "without receipt");
        MailMessage m = baseMessage();
        m.cc = splitAddressList(QStringLiteral("cc1@example.org, cc2@example.org"));
        m.bcc = splitAddressList(QStringLiteral("hidden@example.org"));
        m.readReceipt = receipt;
        m.subject = QStringLiteral("Tipp für Köln – 05.03.2025");
        ASSERT_TRUE(sendVia(server, m).status.ok());
        const auto mail = server.messages().last();
        EXPECT_EQ(mail.summary.value("mail_from").toString(), "sender@example.org");
        EXPECT_EQ(mail.recipients(), (QStringList{"juergen@example.org", "cc1@example.org", "cc2@example.org",
                                                  "hidden@example.org"}));
        EXPECT_EQ(mail.summary.value("login").toString(), "tester");
        EXPECT_TRUE(mail.summary.value("tls").toBool());
        EXPECT_EQ(mail.header("From"), "Vorlanz Software <sender@example.org>");
        EXPECT_EQ(mail.header("To"), QStringLiteral("Jürgen Müller <juergen@example.org>"));
        EXPECT_EQ(mail.header("Cc"), "cc1@example.org, cc2@example.org");
        EXPECT_FALSE(mail.hasHeader("Bcc"));
        EXPECT_FALSE(mail.raw.contains("hidden@example.org"));
        EXPECT_EQ(mail.header("Subject"), QStringLiteral("Tipp für Köln – 05.03.2025"));
        EXPECT_EQ(mail.header("X-Mailer"), "Vorlanz Software");
        EXPECT_EQ(mail.header("MIME-Version"), "1.0");
        EXPECT_EQ(mail.hasHeader("Disposition-Notification-To"), receipt);
        if (receipt) {
            EXPECT_EQ(mail.header("Disposition-Notification-To"), "Vorlanz Software <sender@example.org>");
        }
    }
}

// Status lines follow the stages of the connection, and nothing of the
// password shows up in them.
TEST_F(SmtpSendTest, StatusLinesFollowTheStages)
{
    const Outcome o = sendVia(server, baseMessage());
    ASSERT_TRUE(o.status.ok());
    const QStringList expectedInOrder{"Connecting to",
                                      "Connected.",
                                      "Starting TLS.",
                                      "TLS established",
                                      "Authenticating as tester.",
                                      "Authenticated.",
                                      "Sending message.",
                                      "Sending data.",
                                      "Message accepted",
                                      "Disconnecting.",
                                      "Disconnected."};
    qsizetype at = 0;
    for (const QString& stage : expectedInOrder) {
        while (at < o.lines.size() && !o.lines[at].startsWith(stage))
            ++at;
        EXPECT_LT(at, o.lines.size()) << "missing or out of order: " << stage.toStdString() << "\n"
                                      << o.lines.join('\n').toStdString();
    }
    for (const QString& l : o.lines)
        EXPECT_FALSE(l.contains("geheim")) << l.toStdString();
    // The session ends with QUIT; the server writes it down before it answers.
    EXPECT_EQ(server.commands().value(server.commands().size() - 1), "QUIT")
        << server.commands().join(' ').toStdString();
}

// A refused recipient is reported with the server's text; the others still
// get the mail. When every recipient is refused the send fails.
TEST(SmtpRefusedTest, RefusedRecipientsOneByOne)
{
    SmtpTestServer server({"bad1@example.org", "bad2@example.org"});
    if (!server.running())
        GTEST_SKIP() << server.error().toStdString();
    MailMessage m = baseMessage();
    m.cc = {QStringLiteral("bad1@example.org"), QStringLiteral("ok@example.org")};
    m.bcc = {QStringLiteral("bad2@example.org")};
    Outcome o = sendVia(server, m);
    ASSERT_TRUE(o.status.ok()) << o.status.error().message.toStdString();
    ASSERT_EQ(o.refused.size(), 2);
    EXPECT_EQ(o.refused[0].first, "bad1@example.org");
    EXPECT_TRUE(o.refused[0].second.startsWith("550")) << o.refused[0].second.toStdString();
    EXPECT_TRUE(o.refused[0].second.contains("Recipient address rejected"));
    EXPECT_EQ(o.refused[1].first, "bad2@example.org");
    ASSERT_EQ(server.messages().size(), 1);
    EXPECT_EQ(server.messages()[0].recipients(), (QStringList{"juergen@example.org", "ok@example.org"}));

    m = baseMessage();
    m.to.address = QStringLiteral("bad1@example.org");
    o = sendVia(server, m);
    EXPECT_FALSE(o.status.ok());
    EXPECT_EQ(o.refused.size(), 1);
    EXPECT_EQ(server.messages().size(), 1);
}

// Failures end the send with an error text and no message delivered.
TEST_F(SmtpSendTest, FailuresAreReported)
{
    Outcome o = sendVia(server, baseMessage(), QStringLiteral("falsch"));
    EXPECT_FALSE(o.status.ok());
    EXPECT_EQ(o.disconnects, 1);
    EXPECT_TRUE(o.status.error().message.contains("535")) << o.status.error().message.toStdString();

    // Without the test CA the throw-away certificate must not be accepted.
    const qsizetype before = server.commands().size();
    o = sendVia(server, baseMessage(), QStringLiteral("geheim"), QLatin1String(""));
    EXPECT_FALSE(o.status.ok());
    EXPECT_TRUE(o.status.error().message.contains("certificate", Qt::CaseInsensitive))
        << o.status.error().message.toStdString();
    EXPECT_TRUE(server.messages().isEmpty());
    EXPECT_FALSE(server.commands().mid(before).contains("AUTH"));

    // Nobody listening any more.
    const QString host = server.host();
    server.stop();
    SmtpSettings s{host, "tester", "geheim", {}, 5, 5};
    const auto built = buildMail(baseMessage());
    ASSERT_TRUE(built.ok());
    int disconnects = 0;
    const tw::Status st = SmtpSender(s, {{}, {}, [&] { ++disconnects; }}).send(*built);
    EXPECT_FALSE(st.ok());
    EXPECT_EQ(disconnects, 0) << "no connection, so nothing to report as closed";
    EXPECT_FALSE(st.error().message.isEmpty());
}

// A server that offers no STARTTLS gets neither the login nor the message.
TEST(SmtpPlainServerTest, NoStartTlsNoLogin)
{
    SmtpTestServer server({}, false);
    if (!server.running())
        GTEST_SKIP() << server.error().toStdString();
    const Outcome o = sendVia(server, baseMessage(), QStringLiteral("geheim"), QLatin1String(""));
    EXPECT_FALSE(o.status.ok());
    EXPECT_FALSE(server.commands().contains("AUTH")) << server.commands().join(' ').toStdString();
    EXPECT_FALSE(server.commands().contains("MAIL"));
    EXPECT_TRUE(server.messages().isEmpty());
}

// The port comes from "host:port"; 25 otherwise. Anything that is not a
// host name or address is refused before it can reach libcurl's URL.
TEST(SmtpHostTest, ParsesHostAndPort)
{
    struct Case
    {
        const char* text;
        bool ok;
        const char* host;
        int port;
    };
    const Case cases[] = {
        {"mail.example.org", true, "mail.example.org", 25},
        {" mail.example.org:587 ", true, "mail.example.org", 587},
        {"127.0.0.1:2525", true, "127.0.0.1", 2525},
        {"[::1]:2525", true, "::1", 2525},
        {"[::1]", true, "::1", 25},
        {"", false, "", 0},
        {"mail.example.org:0", false, "", 0},
        {"mail.example.org:70000", false, "", 0},
        {"smtp://mail.example.org", false, "", 0},
        {"mail.example.org/path", false, "", 0},
        {"user@mail.example.org", false, "", 0},
        {"mail example.org", false, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto r = parseSmtpHost(QString::fromUtf8(c.text));
        ASSERT_EQ(r.ok(), c.ok);
        if (c.ok) {
            EXPECT_EQ(r->host, QString::fromUtf8(c.host));
            EXPECT_EQ(r->port, c.port);
        }
    }
}
