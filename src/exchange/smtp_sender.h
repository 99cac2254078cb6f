#pragma once

#include "core/result.h"
#include "exchange/mail_message.h"

#include <QString>

#include <functional>

namespace tw::exchange {

// Where to send: "host" means port 25; "host:port" (or "[v6]:port") picks
// the port, since many providers take mail only on 587.
struct SmtpEndpoint
{
    QString host;
    int port = 25;
};
Result<SmtpEndpoint> parseSmtpHost(const QString& text);

struct SmtpSettings
{
    QString host; // as typed, see parseSmtpHost
    QString user; // empty: no login
    QString password;
    // An extra CA certificate file (PEM) to trust besides the system's,
    // e.g. for a company server. Verification itself is never switched off.
    QString caFile;
    long connectTimeoutSeconds = 20;
    // A connection that moves no data for this long is given up.
    long stallTimeoutSeconds = 60;
};

struct SmtpEvents
{
    // One line per stage of the connection ("Connected.", "Starting TLS." ...).
    std::function<void(const QString&)> status;
    // A recipient the server refused, with the server's text.
    std::function<void(const QString& recipient, const QString& serverText)> refused;
    // The connection that was made is closed again (not called when none
    // was made at all, e.g. a refused connection).
    std::function<void()> disconnected;
};

// Sends one rendered message over SMTP with STARTTLS required: a server
// that does not upgrade the connection ends the send before any login or
// message goes out, and its certificate must verify. The connection is
// closed before send() returns. Refused recipients do not end the send as
// long as one recipient was accepted.
class SmtpSender
{
public:
    SmtpSender(SmtpSettings settings, SmtpEvents events);

    Status send(const BuiltMail& mail);

private:
    SmtpSettings m_settings;
    SmtpEvents m_events;
};

} // namespace tw::exchange
