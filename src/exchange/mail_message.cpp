#include "exchange/mail_message.h"

#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>

namespace tw::exchange {

namespace {

constexpr int kMaxEncodedWord = 75; // RFC 2047 limit per encoded word
constexpr int kMaxLineOctets = 998; // RFC 5322 limit of a line without CRLF
constexpr int kFoldColumn = 76;

QByteArray randomToken()
{
    quint64 a = QRandomGenerator::system()->generate64();
    quint64 b = QRandomGenerator::system()->generate64();
    return QByteArray::number(a, 16) + QByteArray::number(b, 16);
}

bool isPrintableAscii(const QString& text)
{
    for (QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() > 0x7E)
            return false;
    return true;
}

// Encoded words of at most 75 characters, never splitting a character's
// UTF-8 bytes across two words.
QByteArray encodedWords(const QString& text)
{
    // 36 bytes make 60-character words (the limit is 75), short enough to
    // follow a header name on the same line.
    const int maxRaw = 36;
    static_assert(36 / 3 * 4 + 12 <= kMaxEncodedWord);
    QList<QByteArray> words;
    QByteArray chunk;
    for (qsizetype i = 0; i < text.size(); ++i) {
        QString one(text[i]);
        if (text[i].isHighSurrogate() && i + 1 < text.size())
            one += text[++i];
        const QByteArray bytes = one.toUtf8();
        if (chunk.size() + bytes.size() > maxRaw) {
            words << "=?UTF-8?B?" + chunk.toBase64() + "?=";
            chunk.clear();
        }
        chunk += bytes;
    }
    if (!chunk.isEmpty() || words.isEmpty())
        words << "=?UTF-8?B?" + chunk.toBase64() + "?=";
    return words.join(' ');
}

// Folds a header line at blanks so lines stay near 76 characters; a word
// longer than that stays whole (it is still far below the hard limit).
QByteArray headerLine(const QByteArray& name, const QByteArray& value)
{
    QByteArray out = name + ':';
    int column = out.size();
    for (const QByteArray& word : value.split(' ')) {
        if (column + 1 + word.size() > kFoldColumn && column > name.size() + 1) {
            out += "\r\n";
            column = 0;
        }
        out += ' ' + word;
        column += 1 + word.size();
    }
    return out + "\r\n";
}

QByteArray crlfText(QString text)
{
    text.remove(QChar(0));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QByteArray bytes = text.toUtf8();
    bytes.replace("\n", "\r\n");
    // The line end before a boundary belongs to the boundary, so one is
    // always added: a text that ends in a line break keeps it.
    return bytes + "\r\n";
}

bool hasOverlongLine(const QByteArray& crlfBytes)
{
    qsizetype start = 0;
    while (start < crlfBytes.size()) {
        qsizetype end = crlfBytes.indexOf("\r\n", start);
        if (end < 0)
            end = crlfBytes.size();
        if (end - start > kMaxLineOctets)
            return true;
        start = end + 2;
    }
    return false;
}

// Quoted-printable for the rare text whose lines are too long to travel as
// 8bit; servers cut or refuse such lines.
QByteArray quotedPrintable(const QByteArray& crlfBytes)
{
    QByteArray out;
    for (const QByteArray& line : crlfBytes.split('\n')) {
        QByteArray l = line;
        if (l.endsWith('\r'))
            l.chop(1);
        int column = 0;
        for (qsizetype i = 0; i < l.size(); ++i) {
            const auto b = static_cast<unsigned char>(l[i]);
            const bool last = i + 1 == l.size();
            QByteArray piece;
            if ((b >= 33 && b <= 126 && b != '=') || ((b == ' ' || b == '\t') && !last))
                piece = QByteArray(1, char(b));
            else
                piece = '=' + QByteArray::number(b, 16).toUpper().rightJustified(2, '0');
            if (column + piece.size() > 75) {
                out += "=\r\n";
                column = 0;
            }
            out += piece;
            column += piece.size();
        }
        out += "\r\n";
    }
    out.chop(2); // the split left one empty piece after the final CRLF
    return out;
}

bool hasEightBitByte(const QByteArray& bytes)
{
    return std::any_of(bytes.begin(), bytes.end(),
                       [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

// A text part in UTF-8. With `eightBit` (the server takes 8BITMIME) it
// travels as 8bit; without, an 8-bit text goes quoted-printable and an ASCII
// one is 7bit. Lines too long for either always go quoted-printable.
QByteArray textPart(const char* type, const QString& text, bool eightBit)
{
    const QByteArray body = crlfText(text);
    const QByteArray head = QByteArray("Content-Type: ") + type + "; charset=UTF-8\r\n";
    if (hasOverlongLine(body) || (!eightBit && hasEightBitByte(body)))
        return head + "Content-Transfer-Encoding: quoted-printable\r\n\r\n" + quotedPrintable(body);
    return head +
           (eightBit ? "Content-Transfer-Encoding: 8bit\r\n\r\n"
                     : "Content-Transfer-Encoding: 7bit\r\n\r\n") +
           body;
}

QByteArray quotedParameter(const QString& value)
{
    QByteArray q = value.toUtf8();
    q.replace("\\", "\\\\").replace("\"", "\\\"");
    return '"' + q + '"';
}

QByteArray attachmentPart(const QFileInfo& info, const QByteArray& content)
{
    const QString fileName = cleanHeaderText(info.fileName());
    const QString type = QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchExtension).name();
    QByteArray name;
    QByteArray disposition = "attachment";
    if (isPrintableAscii(fileName)) {
        name = quotedParameter(fileName);
        disposition += "; filename=" + name;
    } else {
        // Encoded words in "name" for older readers, RFC 2231 for the rest.
        name = '"' + encodedWords(fileName) + '"';
        disposition += "; filename*=UTF-8''" + fileName.toUtf8().toPercentEncoding();
    }
    QByteArray out = "Content-Type: " + type.toLatin1() + "; name=" + name + "\r\n";
    out += "Content-Transfer-Encoding: base64\r\n";
    out += "Content-Disposition: " + disposition + "\r\n\r\n";
    const QByteArray b64 = content.toBase64();
    for (qsizetype i = 0; i < b64.size(); i += 76)
        out += b64.mid(i, 76) + "\r\n";
    return out;
}

QByteArray multipart(const char* subtype, const QByteArray& boundary, const QList<QByteArray>& parts)
{
    QByteArray out =
        QByteArray("Content-Type: multipart/") + subtype + ";\r\n boundary=\"" + boundary + "\"\r\n\r\n";
    for (const QByteArray& p : parts)
        out += "--" + boundary + "\r\n" + p + (p.endsWith("\r\n") ? "" : "\r\n");
    out += "--" + boundary + "--\r\n";
    return out;
}

QString domainOf(const QString& address)
{
    const qsizetype at = address.lastIndexOf(QLatin1Char('@'));
    return at < 0 ? QStringLiteral("localhost") : address.mid(at + 1);
}

} // namespace

QStringList splitAddressList(const QString& text)
{
    QStringList out;
    for (const QString& piece : text.split(QRegularExpression(QStringLiteral("[,;]"))))
        if (!piece.trimmed().isEmpty())
            out << piece.trimmed();
    return out;
}

QString addressProblem(const QString& address)
{
    if (address.isEmpty())
        return QStringLiteral("keine Adresse angegeben");
    static const QString forbidden = QStringLiteral(" \t<>()[],;:\\\"");
    for (QChar c : address) {
        if (c.unicode() < 0x21 || c.unicode() > 0x7E || forbidden.contains(c))
            return QStringLiteral("ungültiges Zeichen in der Adresse \"%1\"").arg(cleanHeaderText(address));
    }
    const qsizetype at = address.indexOf(QLatin1Char('@'));
    if (at <= 0 || at == address.size() - 1 || address.indexOf(QLatin1Char('@'), at + 1) >= 0)
        return QStringLiteral("\"%1\" ist keine E-Mail-Adresse").arg(address);
    return {};
}

QString cleanHeaderText(const QString& text)
{
    QString out = text;
    for (QChar& c : out)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    return out;
}

QByteArray encodeUnstructured(const QString& text)
{
    const QString clean = cleanHeaderText(text).trimmed();
    if (isPrintableAscii(clean) && !clean.contains(QStringLiteral("=?")))
        return clean.toLatin1();
    return encodedWords(clean);
}

QByteArray encodePhrase(const QString& name)
{
    const QString clean = cleanHeaderText(name).trimmed();
    if (clean.isEmpty())
        return {};
    if (!isPrintableAscii(clean) || clean.contains(QStringLiteral("=?")))
        return encodedWords(clean);
    static const QRegularExpression atoms(QStringLiteral("^[A-Za-z0-9!#$%&'*+/=?^_`{|}~ -]+$"));
    if (atoms.match(clean).hasMatch())
        return clean.toLatin1();
    return quotedParameter(clean);
}

QByteArray encodeMailbox(const MailAddress& mailbox)
{
    const QByteArray phrase = encodePhrase(mailbox.name);
    const QByteArray addr = '<' + mailbox.address.trimmed().toLatin1() + '>';
    return phrase.isEmpty() ? addr : phrase + ' ' + addr;
}

namespace {

// The checked addresses of a message.
struct Envelope
{
    QString from;
    QString to;
    QStringList cc;
    QStringList bcc;
};

// Addresses first: a bad one ends the send before any connection.
Result<Envelope> checkedEnvelope(const MailMessage& message)
{
    Envelope e;
    e.from = message.from.address.trimmed();
    if (const QString p = addressProblem(e.from); !p.isEmpty())
        return Error{QStringLiteral("Absender (From-Email): ") + p};
    e.to = message.to.address.trimmed();
    if (e.to.isEmpty())
        return Error{QStringLiteral("Kein Empfänger (To-Email) angegeben")};
    if (const QString p = addressProblem(e.to); !p.isEmpty())
        return Error{QStringLiteral("Empfänger (To-Email): ") + p};
    for (const QString& a : message.cc) {
        if (const QString p = addressProblem(a.trimmed()); !p.isEmpty())
            return Error{QStringLiteral("CC: ") + p};
        e.cc << a.trimmed();
    }
    for (const QString& a : message.bcc) {
        if (const QString p = addressProblem(a.trimmed()); !p.isEmpty())
            return Error{QStringLiteral("BCC: ") + p};
        e.bcc << a.trimmed();
    }
    return e;
}

// The parts in the order the window lists them. The text parts twice: as
// 8bit for a server with 8BITMIME, and in a 7-bit form for one without.
struct MailParts
{
    QList<QByteArray> text;
    QList<QByteArray> sevenBitText;
    QList<QByteArray> attachments;
    bool withAttachments = false; // attachment lines given, read or not
};

MailParts mailParts(const MailMessage& message, QStringList& skippedAttachments)
{
    MailParts parts;
    QStringList attachmentLines;
    for (const QString& line : message.attachments)
        if (!line.trimmed().isEmpty())
            attachmentLines << line.trimmed();
    parts.withAttachments = !attachmentLines.isEmpty();
    if (!message.plainBody.isEmpty()) {
        parts.text << textPart("text/plain", message.plainBody, true);
        parts.sevenBitText << textPart("text/plain", message.plainBody, false);
    }
    if (!message.htmlBody.isEmpty()) {
        parts.text << textPart("text/html", message.htmlBody, true);
        parts.sevenBitText << textPart("text/html", message.htmlBody, false);
    }
    for (const QString& path : attachmentLines) {
        const QFileInfo info(path);
        QFile file(path);
        if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
            skippedAttachments << path;
            continue;
        }
        parts.attachments << attachmentPart(info, file.readAll());
    }
    // A multipart without any part is not a valid message; an empty text
    // part keeps it readable everywhere.
    if (parts.text.isEmpty() && parts.attachments.isEmpty()) {
        parts.text << textPart("text/plain", QString(), true);
        parts.sevenBitText << textPart("text/plain", QString(), false);
    }
    return parts;
}

// A boundary that occurs in no part of either form, nor inside `other` or
// the other way round (the mixed container holds the alternative one).
QByteArray freshBoundary(const MailParts& parts, const QByteArray& other,
                         const std::function<QByteArray()>& token)
{
    for (;;) {
        const QByteArray b = "=_tw_" + token();
        bool clash = !other.isEmpty() && (other.contains(b) || b.contains(other));
        for (const QByteArray& p : parts.text + parts.sevenBitText + parts.attachments)
            clash = clash || p.contains(b);
        if (!clash)
            return b;
    }
}

QByteArray headerBlock(const MailMessage& message, const Envelope& e, const MimeOptions& options,
                       const std::function<QByteArray()>& token)
{
    QByteArray head;
    head += headerLine("Date", options.date.toString(Qt::RFC2822Date).toLatin1());
    head += headerLine("From", encodeMailbox(MailAddress{message.from.name, e.from}));
    head += headerLine("To", encodeMailbox(MailAddress{message.to.name, e.to}));
    if (!e.cc.isEmpty()) {
        QList<QByteArray> list;
        for (const QString& a : e.cc)
            list << '<' + a.toLatin1() + '>';
        head += headerLine("Cc", list.join(", "));
    }
    head += headerLine("Subject", encodeUnstructured(message.subject));
    head += headerLine("Message-ID", '<' + token() + '@' + domainOf(e.from).toLatin1() + '>');
    if (message.readReceipt)
        head +=
            headerLine("Disposition-Notification-To", encodeMailbox(MailAddress{message.from.name, e.from}));
    head += headerLine("X-Mailer", encodeUnstructured(message.mailer));
    head += "MIME-Version: 1.0\r\n";
    return head;
}

} // namespace

Result<BuiltMail> buildMail(const MailMessage& message, const MimeOptions& options)
{
    const std::function<QByteArray()> token = options.uniqueToken ? options.uniqueToken : randomToken;
    const auto envelope = checkedEnvelope(message);
    if (!envelope)
        return envelope.error();
    BuiltMail built;
    built.envelopeFrom = envelope->from;
    for (const QString& a : QStringList{envelope->to} + envelope->cc + envelope->bcc)
        if (!built.envelopeRecipients.contains(a, Qt::CaseInsensitive))
            built.envelopeRecipients << a;

    const MailParts parts = mailParts(message, built.skippedAttachments);
    const QByteArray alternativeBoundary = freshBoundary(parts, {}, token);
    const QByteArray mixedBoundary =
        parts.withAttachments ? freshBoundary(parts, alternativeBoundary, token) : QByteArray();
    auto content = [&](const QList<QByteArray>& texts) {
        if (!parts.withAttachments)
            return multipart("alternative", alternativeBoundary, texts);
        QList<QByteArray> mixed;
        if (!message.plainBody.isEmpty() && !message.htmlBody.isEmpty())
            mixed << multipart("alternative", alternativeBoundary, texts);
        else
            mixed << texts;
        mixed << parts.attachments;
        return multipart("mixed", mixedBoundary, mixed);
    };

    const QByteArray head = headerBlock(message, *envelope, options, token);
    built.bytes = head + "Content-Transfer-Encoding: 8bit\r\n" + content(parts.text);
    built.sevenBitBytes = head + "Content-Transfer-Encoding: 7bit\r\n" + content(parts.sevenBitText);
    return built;
}

} // namespace tw::exchange
