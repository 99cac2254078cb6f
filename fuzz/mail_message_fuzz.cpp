// The mail built from what the mail window holds: names, subject, bodies,
// CC list and an attachment's file name are outside text. No text may end
// a header line or start one of its own.
//
// Input: fields separated by the byte 0x1E, in the order of fieldNames.
#include "fuzz_support.h"

#include "exchange/mail_message.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>

using namespace tw;
using namespace tw::exchange;

namespace {

const QList<QByteArray> kHeaderNames = {"Date",
                                        "From",
                                        "To",
                                        "Cc",
                                        "Subject",
                                        "Message-ID",
                                        "X-Mailer",
                                        "MIME-Version",
                                        "Content-Transfer-Encoding",
                                        "Content-Type",
                                        "Disposition-Notification-To"};
const QList<QByteArray> kPartHeaderNames = {"Content-Type", "Content-Transfer-Encoding",
                                            "Content-Disposition"};

// Lines end with CR LF only; each is a header of a known name (once) or the
// continuation of the one before.
void checkHeaderBlock(const QByteArray& block, const QList<QByteArray>& allowed, const QByteArray& all)
{
    fuzz::check(!block.contains('\0'), "no NUL in a header", QString::fromLatin1(block.left(300)));
    QList<QByteArray> seen;
    for (const QByteArray& line : block.split('\n')) {
        fuzz::check(line.endsWith('\r') || line.isEmpty(), "a header line ends with CR LF",
                    QString::fromLatin1(all.left(600)));
        const QByteArray l = line.endsWith('\r') ? line.chopped(1) : line;
        fuzz::check(!l.contains('\r'), "no bare CR in a header", QString::fromLatin1(l));
        fuzz::check(l.size() <= 998, "a header line stays in the line limit");
        if (l.isEmpty())
            continue;
        if (l.startsWith(' ') || l.startsWith('\t')) {
            fuzz::check(!seen.isEmpty(), "a continuation follows a header");
            continue;
        }
        const qsizetype colon = l.indexOf(':');
        fuzz::check(colon > 0, "a header line has a name", QString::fromLatin1(l));
        const QByteArray name = l.left(colon);
        fuzz::check(allowed.contains(name), "only the message's own headers", QString::fromLatin1(l));
        fuzz::check(!seen.contains(name), "every header once", QString::fromLatin1(l));
        seen << name;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir dir;
    const QList<QByteArray> fields = fuzz::bytesOf(data, size).split('\x1e');
    auto field = [&](int i) { return QString::fromUtf8(fields.value(i)); };

    MailMessage m;
    m.from = {field(0), QStringLiteral("tipps@example.org")};
    m.to = {field(1), QStringLiteral("ich@example.org")};
    m.subject = field(2);
    m.mailer = field(3);
    m.plainBody = field(4);
    m.htmlBody = field(5);
    m.cc = splitAddressList(field(6));
    m.readReceipt = size % 2 == 1;

    // An attachment whose file name the user chose.
    QString attachment;
    const QString name = field(7);
    if (!name.isEmpty() && !name.contains(u'/') && !name.contains(QChar(0)) && name != QStringLiteral(".") &&
        name != QStringLiteral("..") && name.toUtf8().size() < 200) {
        attachment = dir.filePath(name);
        QFile f(attachment);
        if (f.open(QIODevice::WriteOnly)) {
            f.write("Tipps\r\n");
            f.close();
            m.attachments << attachment;
        } else {
            attachment.clear();
        }
    }

    MimeOptions options;
    options.date = QDateTime(QDate(2019, 10, 12), QTime(18, 0), QTimeZone::utc());
    static quint64 counter = 0;
    options.uniqueToken = [] { return QByteArray::number(++counter, 16); };
    const auto built = buildMail(m, options);
    if (!attachment.isEmpty())
        QFile::remove(attachment);
    if (!built) {
        fuzz::check(!m.cc.isEmpty(), "a mail with valid addresses builds", built.error().message);
        return 0;
    }
    const QByteArray& bytes = built->bytes;
    const qsizetype headEnd = bytes.indexOf("\r\n\r\n");
    fuzz::check(headEnd > 0, "the header ends with an empty line");
    checkHeaderBlock(bytes.left(headEnd + 2), kHeaderNames, bytes);

    // Line ends in the whole message are CR LF.
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n')
            fuzz::check(i > 0 && bytes[i - 1] == '\r', "no bare LF in the message");
        if (bytes[i] == '\r')
            fuzz::check(i + 1 < bytes.size() && bytes[i + 1] == '\n', "no bare CR in the message");
    }

    // The attachment's own headers, right after its boundary line.
    if (!m.attachments.isEmpty() && built->skippedAttachments.isEmpty()) {
        const qsizetype at = bytes.lastIndexOf("\r\nContent-Transfer-Encoding: base64\r\n");
        fuzz::check(at > 0, "the attachment is base64");
        const qsizetype start = bytes.lastIndexOf("\r\n--=_tw_", at);
        fuzz::check(start > 0, "the attachment follows a boundary");
        const qsizetype headerStart = bytes.indexOf("\r\n", start + 2) + 2;
        const qsizetype end = bytes.indexOf("\r\n\r\n", headerStart);
        checkHeaderBlock(bytes.mid(headerStart, end + 2 - headerStart), kPartHeaderNames, bytes);
    }
    for (const QString& r : built->envelopeRecipients)
        fuzz::check(addressProblem(r).isEmpty(), "only checked addresses in the envelope", r);
    return 0;
}
