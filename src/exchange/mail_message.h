#pragma once

#include "core/result.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

namespace tw::exchange {

struct MailAddress
{
    QString name;
    QString address;
};

// What the mail window holds when "Send Mail" is pressed. Lists of CC and
// BCC addresses and attachment paths as the user typed them.
struct MailMessage
{
    MailAddress from;
    MailAddress to;
    QStringList cc;
    QStringList bcc;
    QString subject;
    QString plainBody;
    QString htmlBody;
    QStringList attachments; // full paths; entries naming no file are skipped
    bool readReceipt = false;
    QString mailer = QStringLiteral("Vorlanz Software");
};

// The rendered message and what the envelope needs.
struct BuiltMail
{
    QByteArray bytes; // CRLF line ends, ready for the DATA phase
    // The same message for a server that does not offer 8BITMIME (RFC 6152):
    // text parts with 8-bit characters in quoted-printable, the others 7bit,
    // so that it is plain ASCII. Boundaries, headers and attachments as in
    // `bytes`.
    QByteArray sevenBitBytes;
    QString envelopeFrom;
    QStringList envelopeRecipients; // To, CC and BCC, each once
    QStringList skippedAttachments;
};

struct MimeOptions
{
    QDateTime date = QDateTime::currentDateTime();
    // Fresh random text per call; tests may fix it.
    std::function<QByteArray()> uniqueToken;
};

// Splits a list written with "," or ";" into trimmed, non-empty entries.
QStringList splitAddressList(const QString& text);

// Empty when the address can go into an envelope and a header as it is:
// one "@" with text on both sides, plain ASCII, no blanks, brackets, quotes,
// separators or control characters.
QString addressProblem(const QString& address);

// Line breaks and control characters become blanks, so that no text can
// start a header line of its own.
QString cleanHeaderText(const QString& text);

// A header value as it goes on the wire: plain when it is printable ASCII,
// otherwise RFC 2047 encoded words ("=?UTF-8?B?...?="), each short enough
// for a folded line.
QByteArray encodeUnstructured(const QString& text);
// A display name: as it stands, in quotes, or as encoded words.
QByteArray encodePhrase(const QString& name);
// "name <address>" or just "<address>" when the name is empty.
QByteArray encodeMailbox(const MailAddress& mailbox);

// Checks the addresses, reads the attachments and renders the MIME message
// (in both forms of BuiltMail):
// "multipart/alternative" with the text parts when there are no attachment
// lines, else "multipart/mixed" with an alternative container (when both
// texts exist) or the one text part, then one part per attachment.
Result<BuiltMail> buildMail(const MailMessage& message, const MimeOptions& options = {});

} // namespace tw::exchange
