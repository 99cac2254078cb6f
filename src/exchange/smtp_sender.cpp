#include "exchange/smtp_sender.h"

#include <QRegularExpression>

#include <curl/curl.h>

#include <cstring>
#include <memory>

namespace tw::exchange {

namespace {

struct Upload
{
    const QByteArray* bytes = nullptr;
    qsizetype offset = 0;
};

size_t readUpload(char* buffer, size_t size, size_t count, void* userdata)
{
    auto* up = static_cast<Upload*>(userdata);
    const qsizetype room = static_cast<qsizetype>(size * count);
    const qsizetype n = std::min(room, up->bytes->size() - up->offset);
    std::memcpy(buffer, up->bytes->constData() + up->offset, static_cast<size_t>(n));
    up->offset += n;
    return static_cast<size_t>(n);
}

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

    static const bool initialised = [] { return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; }();
    if (!initialised)
        return Error{QStringLiteral("Die Netzwerkbibliothek ließ sich nicht starten")};

    Dialogue dialogue(m_settings, m_events);
    const bool v6 = endpoint->host.contains(QLatin1Char(':'));
    const QByteArray url = "smtp://" +
                           (v6 ? '[' + endpoint->host.toLatin1() + ']' : endpoint->host.toLatin1()) + ':' +
                           QByteArray::number(endpoint->port);
    dialogue.status(QStringLiteral("Connecting to %1:%2.").arg(endpoint->host).arg(endpoint->port));

    CURLcode rc = CURLE_OK;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    {
        std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
        if (!curl)
            return Error{QStringLiteral("Die Netzwerkbibliothek ließ sich nicht starten")};
        CURL* c = curl.get();
        std::unique_ptr<curl_slist, SlistDeleter> recipients;
        for (const QString& r : mail.envelopeRecipients)
            recipients.reset(curl_slist_append(recipients.release(), ('<' + r.toUtf8() + '>').constData()));
        const QByteArray from = '<' + mail.envelopeFrom.toUtf8() + '>';
        const QByteArray user = m_settings.user.toUtf8();
        const QByteArray password = m_settings.password.toUtf8();
        const QByteArray caFile = m_settings.caFile.toLocal8Bit();
        Upload upload{&mail.bytes, 0};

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
        curl_easy_setopt(c, CURLOPT_MAIL_FROM, from.constData());
        curl_easy_setopt(c, CURLOPT_MAIL_RCPT, recipients.get());
        // Go on past a refused recipient, so each one is reported and the
        // others still get the mail.
        curl_easy_setopt(c, CURLOPT_MAIL_RCPT_ALLLOWFAILS, 1L);
        curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(c, CURLOPT_READFUNCTION, readUpload);
        curl_easy_setopt(c, CURLOPT_READDATA, &upload);
        curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(mail.bytes.size()));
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
        // Leaving the scope closes the connection (QUIT) while the dialogue
        // still listens.
    }
    if (dialogue.wasConnected()) {
        dialogue.status(QStringLiteral("Disconnected."));
        if (m_events.disconnected)
            m_events.disconnected();
    }

    if (rc == CURLE_OK)
        return Status::success();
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
