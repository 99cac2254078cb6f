#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

namespace tw::test {

// A message as the loopback server received it: the raw bytes and the
// server's own reading of envelope, headers and MIME tree.
struct ReceivedMail
{
    QByteArray raw;
    QJsonObject summary;

    QStringList recipients() const
    {
        QStringList out;
        for (const auto& v : summary.value(QStringLiteral("rcpt_tos")).toArray())
            out << v.toString();
        return out;
    }
    QString header(const QString& name) const
    {
        return summary.value(QStringLiteral("headers")).toObject().value(name).toString();
    }
    bool hasHeader(const QString& name) const
    {
        return summary.value(QStringLiteral("headers")).toObject().contains(name);
    }
    QJsonObject tree() const { return summary.value(QStringLiteral("tree")).toObject(); }
    // The parameters of MAIL FROM, upper-cased ("BODY=8BITMIME", "SIZE=1234").
    QStringList mailOptions() const
    {
        QStringList out;
        for (const auto& v : summary.value(QStringLiteral("mail_options")).toArray())
            out << v.toString();
        return out;
    }
};

// The MIME tree as a compact text: "multipart/mixed(multipart/alternative(
// text/plain,text/html),application/pdf)".
inline QString shape(const QJsonObject& node)
{
    QString s = node.value(QStringLiteral("type")).toString();
    if (node.contains(QStringLiteral("children"))) {
        QStringList kids;
        for (const auto& c : node.value(QStringLiteral("children")).toArray())
            kids << shape(c.toObject());
        s += QLatin1Char('(') + kids.join(QLatin1Char(',')) + QLatin1Char(')');
    }
    return s;
}

inline QByteArray payload(const QJsonObject& node)
{
    return QByteArray::fromHex(node.value(QStringLiteral("hex")).toString().toLatin1());
}

// Runs tests/exchange/smtp_test_server.py on 127.0.0.1 with STARTTLS and a
// certificate made for this run; user "tester", password "geheim". Without
// eightBitMime the server offers no 8BITMIME and refuses 8-bit data.
class SmtpTestServer
{
public:
    explicit SmtpTestServer(const QStringList& reject = {}, bool starttls = true, bool eightBitMime = true)
    {
        if (QByteArray(TW_PYTHON).isEmpty()) {
            m_error = QStringLiteral("no python3 with aiosmtpd");
            return;
        }
        QStringList args{QStringLiteral(TW_SMTP_TEST_SERVER), QStringLiteral("--dir"), m_dir.path()};
        for (const QString& r : reject)
            args << QStringLiteral("--reject") << r;
        if (!starttls)
            args << QStringLiteral("--no-starttls");
        if (!eightBitMime)
            args << QStringLiteral("--no-8bitmime");
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral(TW_PYTHON), args);
        // Start-up bound: the server prints its port once it listens.
        while (m_process.waitForReadyRead(15000)) {
            const QByteArray line = m_process.readLine().trimmed();
            if (line.startsWith("PORT ")) {
                m_port = line.mid(5).toInt();
                return;
            }
        }
        m_error = QStringLiteral("test SMTP server did not start");
    }

    ~SmtpTestServer() { stop(); }

    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    bool running() const { return m_port > 0; }
    QString error() const { return m_error; }
    int port() const { return m_port; }
    QString host() const { return QStringLiteral("127.0.0.1:%1").arg(m_port); }
    QString caFile() const { return m_dir.filePath(QStringLiteral("cert.pem")); }

    QList<ReceivedMail> messages() const
    {
        QList<ReceivedMail> out;
        for (int n = 1;; ++n) {
            QFile raw(m_dir.filePath(QStringLiteral("%1.eml").arg(n)));
            QFile json(m_dir.filePath(QStringLiteral("%1.json").arg(n)));
            if (!raw.open(QIODevice::ReadOnly) || !json.open(QIODevice::ReadOnly))
                break;
            out << ReceivedMail{raw.readAll(), QJsonDocument::fromJson(json.readAll()).object()};
        }
        return out;
    }

    // Verbs the server received, in order ("STARTTLS", "AUTH", "MAIL", "DATA",
    // "QUIT").
    QStringList commands() const
    {
        QFile log(m_dir.filePath(QStringLiteral("commands.log")));
        QStringList out;
        if (log.open(QIODevice::ReadOnly))
            for (const QByteArray& line : log.readAll().split('\n'))
                if (!line.isEmpty())
                    out << QString::fromUtf8(line.split(' ').first());
        return out;
    }

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    int m_port = 0;
    QString m_error;
};

} // namespace tw::test
