#include "exchange/smtp_sender.h"

#include "core/curl_library.h"
#include "core/program_texts.h"

#include <QRegularExpression>

#include <curl/curl.h>
#include <poll.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace tw::exchange {

namespace {

// Follows the SMTP dialogue through libcurl's debug stream and turns it into
// stage lines. Only fixed texts and addresses leave here: the AUTH lines
// carry the credentials and are never echoed.
class Dialogue
{
public:
    Dialogue(const SmtpSettings& settings, const SmtpEvents& events) : m_settings(settings), m_events(events)
    {
    }

    void text(const QByteArray& line)
    {
        if (line.startsWith("Connected to")) {
            m_connected = true;
            status(QStringLiteral("Connected."));
        } else if (line.startsWith("SSL connection using"))
            status(QStringLiteral("TLS established (%1).").arg(QString::fromLatin1(line.mid(20)).trimmed()));
    }

    void sent(const QByteArray& command)
    {
        const QByteArray upper = command.left(10).toUpper();
        if (upper.startsWith("STARTTLS")) {
            m_last = Command::StartTls;
            status(QStringLiteral("Starting TLS."));
        } else if (upper.startsWith("AUTH")) {
            if (m_last != Command::Auth)
                status(QStringLiteral("Authenticating as %1.").arg(m_settings.user));
            m_last = Command::Auth;
        } else if (upper.startsWith("MAIL FROM")) {
            m_last = Command::MailFrom;
            status(QStringLiteral("Sending message."));
        } else if (upper.startsWith("RCPT TO")) {
            m_last = Command::RcptTo;
            m_recipient = QString::fromUtf8(command.mid(8).trimmed());
            if (m_recipient.startsWith(QLatin1Char('<')) && m_recipient.endsWith(QLatin1Char('>')))
                m_recipient = m_recipient.mid(1, m_recipient.size() - 2);
        } else if (upper.startsWith("DATA")) {
            m_last = Command::Data;
            m_dataAnswered = false;
        } else if (upper.startsWith("QUIT")) {
            m_last = Command::Quit;
            status(QStringLiteral("Disconnecting."));
        } else if (upper.startsWith("EHLO") || upper.startsWith("HELO")) {
            m_last = Command::Hello;
            // Only what the server offers after the last greeting counts
            // (after STARTTLS it greets anew, RFC 3207).
            m_eightBitMime = false;
            m_sizeOffered = false;
        } else if (m_last != Command::Auth) {
            m_last = Command::Other;
        }
        // Further AUTH lines (the SASL exchange) keep m_last at Auth.
    }

    void received(const QByteArray& chunk)
    {
        // A reply may span several lines; the last one carries the outcome.
        const QList<QByteArray> lines = chunk.trimmed().split('\n');
        const QByteArray last = lines.isEmpty() ? QByteArray() : lines.last().trimmed();
        if (m_last == Command::Hello)
            for (const QByteArray& line : lines) {
                // "250-8BITMIME", "250 SIZE 10240000": the keyword after the code.
                const QByteArray keyword = line.trimmed().mid(4).split(' ').value(0).toUpper();
                if (line.startsWith("250") && keyword == "8BITMIME")
                    m_eightBitMime = true;
                else if (line.startsWith("250") && keyword == "SIZE")
                    m_sizeOffered = true;
            }
        if (last.size() < 3)
            return;
        m_lastReply = QString::fromUtf8(last);
        const int code = last.left(3).toInt();
        switch (m_last) {
        case Command::None:
            if (code == 220)
                status(QStringLiteral("Server ready: %1").arg(QString::fromUtf8(last.mid(4))));
            break;
        case Command::Auth:
            if (code == 235)
                status(QStringLiteral("Authenticated."));
            break;
        case Command::RcptTo:
            if (code >= 400) {
                if (m_events.refused)
                    m_events.refused(m_recipient, m_lastReply);
            } else {
                status(QStringLiteral("Recipient %1 accepted.").arg(m_recipient));
            }
            break;
        case Command::Data:
            if (code == 354 && !m_dataAnswered) {
                m_dataAnswered = true;
                status(QStringLiteral("Sending data."));
            } else if (code == 250) {
                status(QStringLiteral("Message accepted: %1").arg(QString::fromUtf8(last.mid(4))));
            }
            break;
        default:
            break;
        }
    }

    QString lastReply() const { return m_lastReply; }
    bool wasConnected() const { return m_connected; }
    bool eightBitMime() const { return m_eightBitMime; }
    bool sizeOffered() const { return m_sizeOffered; }
    void status(const QString& line) const
    {
        if (m_events.status)
            m_events.status(line);
    }

private:
    enum class Command { None, Hello, StartTls, Auth, MailFrom, RcptTo, Data, Quit, Other };
    const SmtpSettings& m_settings;
    const SmtpEvents& m_events;
    Command m_last = Command::None;
    QString m_recipient;
    QString m_lastReply;
    bool m_dataAnswered = false;
    bool m_connected = false;
    bool m_eightBitMime = false;
    bool m_sizeOffered = false;
};

// The envelope and the message on a connection that libcurl opened, secured
// and logged into: libcurl cannot add BODY=8BITMIME to MAIL FROM, so this
// part of the dialogue is spoken here. Every command and reply also goes
// through the dialogue, for its stage lines and refused recipients.
class Transaction
{
public:
    Transaction(CURL* curl, curl_socket_t socket, Dialogue& dialogue, long timeoutSeconds)
        : m_curl(curl), m_socket(socket), m_dialogue(dialogue),
          m_timeoutMs(static_cast<int>(timeoutSeconds * 1000))
    {
    }

    Status run(const BuiltMail& mail)
    {
        const bool eightBit = m_dialogue.eightBitMime();
        const QByteArray& message = eightBit ? mail.bytes : mail.sevenBitBytes;
        QByteArray from = "MAIL FROM:<" + mail.envelopeFrom.toUtf8() + '>';
        if (eightBit)
            from += " BODY=8BITMIME";
        if (m_dialogue.sizeOffered())
            from += " SIZE=" + QByteArray::number(message.size());
        if (Status st = command(from, 250); !st)
            return st;

        int accepted = 0;
        QString lastRefusal;
        for (const QString& r : mail.envelopeRecipients) {
            const auto reply = exchange("RCPT TO:<" + r.toUtf8() + '>');
            if (!reply)
                return reply.error();
            if (reply->code / 100 == 2)
                ++accepted;
            else
                lastRefusal = reply->text;
        }
        if (accepted == 0)
            return Error{uiText("mail.refused").arg(QStringLiteral("RCPT TO"), lastRefusal)};

        if (Status st = command("DATA", 354); !st)
            return st;
        if (Status st = sendAll(dotStuffed(message) + ".\r\n"); !st)
            return st;
        const auto reply = readReply();
        if (!reply)
            return reply.error();
        m_dialogue.received(reply->raw);
        if (reply->code != 250)
            return Error{uiText("mail.refused").arg(QStringLiteral("DATA"), reply->text)};
        return Status::success();
    }

    // Ends the session politely, whatever came before; a server that is
    // gone already changes nothing.
    void quit()
    {
        const auto reply = exchange("QUIT");
        (void)reply;
    }

private:
    struct Reply
    {
        int code = 0;
        QString text; // the last line, as the server wrote it
        QByteArray raw;
    };

    // A line that starts with a dot gets a second one (RFC 5321 4.5.2); the
    // message ends with a line break before the final dot.
    static QByteArray dotStuffed(const QByteArray& message)
    {
        QByteArray out;
        out.reserve(message.size() + message.size() / 64 + 8);
        bool lineStart = true;
        for (char c : message) {
            if (lineStart && c == '.')
                out += '.';
            out += c;
            lineStart = c == '\n';
        }
        if (!out.endsWith("\r\n"))
            out += "\r\n";
        return out;
    }

    Status command(const QByteArray& line, int expected)
    {
        const auto reply = exchange(line);
        if (!reply)
            return reply.error();
        if (reply->code != expected)
            return Error{uiText("mail.refused").arg(QString::fromUtf8(line.split(':').first()), reply->text)};
        return Status::success();
    }

    Result<Reply> exchange(const QByteArray& line)
    {
        m_dialogue.sent(line);
        if (Status st = sendAll(line + "\r\n"); !st)
            return st.error();
        auto reply = readReply();
        if (reply)
            m_dialogue.received(reply->raw);
        return reply;
    }

    bool wait(bool forReading)
    {
        pollfd p{};
        p.fd = m_socket;
        p.events = forReading ? POLLIN : POLLOUT;
        return ::poll(&p, 1, m_timeoutMs) > 0;
    }

    Status sendAll(const QByteArray& bytes)
    {
        qsizetype at = 0;
        while (at < bytes.size()) {
            size_t sent = 0;
            const CURLcode rc =
                curl_easy_send(m_curl, bytes.constData() + at,
                               static_cast<size_t>(std::min<qsizetype>(bytes.size() - at, 16384)), &sent);
            if (rc == CURLE_AGAIN) {
                if (!wait(false))
                    return Error{uiText("mail.no_answer").arg(m_timeoutMs / 1000)};
                continue;
            }
            if (rc != CURLE_OK)
                return Error{uiText("mail.connection_lost").arg(QString::fromUtf8(curl_easy_strerror(rc)))};
            at += static_cast<qsizetype>(sent);
        }
        return Status::success();
    }

    // One reply, which may span several lines ("250-..." continues it).
    Result<Reply> readReply()
    {
        for (;;) {
            // Lines end in CR LF; a bare LF is taken as well.
            qsizetype start = 0;
            for (qsizetype end; (end = m_buffer.indexOf('\n', start)) >= 0; start = end + 1) {
                QByteArray line = m_buffer.mid(start, end - start);
                if (line.endsWith('\r'))
                    line.chop(1);
                if (line.size() >= 3 && (line.size() == 3 || line[3] == ' ')) {
                    Reply reply;
                    reply.code = line.left(3).toInt();
                    reply.text = QString::fromUtf8(line);
                    reply.raw = m_buffer.left(end + 1);
                    m_buffer.remove(0, end + 1);
                    return reply;
                }
            }
            char chunk[4096];
            size_t got = 0;
            const CURLcode rc = curl_easy_recv(m_curl, chunk, sizeof chunk, &got);
            if (rc == CURLE_AGAIN) {
                if (!wait(true))
                    return Error{uiText("mail.no_answer").arg(m_timeoutMs / 1000)};
                continue;
            }
            if (rc != CURLE_OK)
                return Error{uiText("mail.connection_lost").arg(QString::fromUtf8(curl_easy_strerror(rc)))};
            if (got == 0)
                return Error{uiText("mail.connection_lost")
                                 .arg(QString::fromUtf8(curl_easy_strerror(CURLE_RECV_ERROR)))};
            m_buffer.append(chunk, static_cast<qsizetype>(got));
        }
    }

    CURL* m_curl;
    curl_socket_t m_socket;
    Dialogue& m_dialogue;
    int m_timeoutMs;
    QByteArray m_buffer;
};

int onDebug(CURL*, curl_infotype type, char* data, size_t size, void* userdata)
{
    auto* d = static_cast<Dialogue*>(userdata);
    const QByteArray bytes(data, static_cast<qsizetype>(size));
    switch (type) {
    case CURLINFO_TEXT:
        d->text(bytes);
        break;
    case CURLINFO_HEADER_OUT:
        d->sent(bytes);
        break;
    case CURLINFO_HEADER_IN:
        d->received(bytes);
        break;
    default:
        break;
    }
    return 0;
}

struct CurlDeleter
{
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct SlistDeleter
{
    void operator()(curl_slist* s) const { curl_slist_free_all(s); }
};

} // namespace

Result<SmtpEndpoint> parseSmtpHost(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return Error{QStringLiteral("Kein SMTP-Server (Host) angegeben")};
    // Host names, IPv4 and bracketed IPv6 only: anything else could turn
    // the server text into a different request.
    static const QRegularExpression form(QStringLiteral(
        R"(^(?:([A-Za-z0-9](?:[A-Za-z0-9.\-_]*[A-Za-z0-9])?)|\[([0-9A-Fa-f:.]+)\])(?::(\d{1,5}))?$)"));
    const auto m = form.match(t);
    if (!m.hasMatch())
        return Error{QStringLiteral("Ungültiger SMTP-Server: \"%1\"").arg(t)};
    SmtpEndpoint ep;
    ep.host = m.captured(1).isEmpty() ? m.captured(2) : m.captured(1);
    if (!m.captured(3).isEmpty()) {
        ep.port = m.captured(3).toInt();
        if (ep.port < 1 || ep.port > 65535)
            return Error{QStringLiteral("Ungültiger Port im SMTP-Server: \"%1\"").arg(t)};
    }
    return ep;
}

SmtpSender::SmtpSender(SmtpSettings settings, SmtpEvents events)
    : m_settings(std::move(settings)), m_events(std::move(events))
{
}

Status SmtpSender::send(const BuiltMail& mail)
{
    const auto endpoint = parseSmtpHost(m_settings.host);
    if (!endpoint)
        return endpoint.error();
    if (mail.envelopeRecipients.isEmpty())
        return Error{QStringLiteral("Kein Empfänger angegeben")};

    if (!startCurlLibrary())
        return Error{QStringLiteral("Die Netzwerkbibliothek ließ sich nicht starten")};

    Dialogue dialogue(m_settings, m_events);
    const bool v6 = endpoint->host.contains(QLatin1Char(':'));
    const QByteArray url = "smtp://" +
                           (v6 ? '[' + endpoint->host.toLatin1() + ']' : endpoint->host.toLatin1()) + ':' +
                           QByteArray::number(endpoint->port);
    dialogue.status(QStringLiteral("Connecting to %1:%2.").arg(endpoint->host).arg(endpoint->port));

    CURLcode rc = CURLE_OK;
    Status sent = Status::success();
    char errorBuffer[CURL_ERROR_SIZE] = {};
    {
        std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
        if (!curl)
            return Error{QStringLiteral("Die Netzwerkbibliothek ließ sich nicht starten")};
        CURL* c = curl.get();
        const QByteArray user = m_settings.user.toUtf8();
        const QByteArray password = m_settings.password.toUtf8();
        const QByteArray caFile = m_settings.caFile.toLocal8Bit();

        curl_easy_setopt(c, CURLOPT_URL, url.constData());
        curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp");
        curl_easy_setopt(c, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
        curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
        // CAINFO names the extra file; the system's certificate folder
        // (CAPATH) stays in use beside it.
        if (!caFile.isEmpty())
            curl_easy_setopt(c, CURLOPT_CAINFO, caFile.constData());
        if (!user.isEmpty()) {
            curl_easy_setopt(c, CURLOPT_USERNAME, user.constData());
            curl_easy_setopt(c, CURLOPT_PASSWORD, password.constData());
        }
        // libcurl greets, upgrades to TLS and logs in; the envelope and the
        // message follow on that connection (Transaction).
        curl_easy_setopt(c, CURLOPT_CONNECT_ONLY, 1L);
        curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, m_settings.connectTimeoutSeconds);
        curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, m_settings.stallTimeoutSeconds);
        curl_easy_setopt(c, CURLOPT_SERVER_RESPONSE_TIMEOUT, m_settings.stallTimeoutSeconds);
        curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorBuffer);
        curl_easy_setopt(c, CURLOPT_VERBOSE, 1L);
        curl_easy_setopt(c, CURLOPT_DEBUGFUNCTION, onDebug);
        curl_easy_setopt(c, CURLOPT_DEBUGDATA, &dialogue);

        rc = curl_easy_perform(c);
        if (rc == CURLE_OK) {
            curl_socket_t socket = CURL_SOCKET_BAD;
            rc = curl_easy_getinfo(c, CURLINFO_ACTIVESOCKET, &socket);
            if (rc == CURLE_OK && socket != CURL_SOCKET_BAD) {
                Transaction transaction(c, socket, dialogue, m_settings.stallTimeoutSeconds);
                sent = transaction.run(mail);
                transaction.quit();
            } else if (rc == CURLE_OK) {
                rc = CURLE_COULDNT_CONNECT;
            }
        }
    }
    if (dialogue.wasConnected()) {
        dialogue.status(QStringLiteral("Disconnected."));
        if (m_events.disconnected)
            m_events.disconnected();
    }

    if (rc == CURLE_OK)
        return sent;
    QString message = QString::fromUtf8(errorBuffer).trimmed();
    if (message.isEmpty())
        message = QString::fromUtf8(curl_easy_strerror(rc));
    const QString reply = dialogue.lastReply();
    if (reply.size() >= 3 && reply[0] >= QLatin1Char('4') && reply[0] <= QLatin1Char('5') &&
        !message.contains(reply))
        message += QStringLiteral(" (%1)").arg(reply);
    return Error{message};
}

} // namespace tw::exchange
