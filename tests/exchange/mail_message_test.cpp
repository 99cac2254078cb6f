#include "exchange/mail_message.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace tw::exchange;

namespace {

MailMessage simpleMessage()
{
    MailMessage m;
    m.from = {QStringLiteral("Vorlanz Software"), QStringLiteral("sender@example.org")};
    m.to = {QStringLiteral("Empfänger"), QStringLiteral("to@example.org")};
    m.subject = QStringLiteral("Betreff");
    m.plainBody = QStringLiteral("Text");
    return m;
}

QList<QByteArray> headerLines(const QByteArray& raw)
{
    QList<QByteArray> lines = raw.left(raw.indexOf("\r\n\r\n") + 2).split('\n');
    lines.removeLast();
    return lines;
}

// Decodes a header value made of encoded words and plain text.
QString decodeWords(QByteArray value)
{
    value.replace("\r\n ", " ");
    static const QRegularExpression word(QStringLiteral(R"(=\?UTF-8\?B\?([A-Za-z0-9+/=]*)\?=)"));
    QString s = QString::fromLatin1(value);
    QByteArray out;
    qsizetype pos = 0;
    auto it = word.globalMatch(s);
    bool lastWasWord = false;
    while (it.hasNext()) {
        const auto m = it.next();
        const QString between = s.mid(pos, m.capturedStart() - pos);
        // Blanks between two encoded words are not part of the text.
        if (!(lastWasWord && between.trimmed().isEmpty()))
            out += between.toUtf8();
        out += QByteArray::fromBase64(m.captured(1).toLatin1());
        pos = m.capturedEnd();
        lastWasWord = true;
    }
    out += s.mid(pos).toUtf8();
    return QString::fromUtf8(out);
}

} // namespace

// Line breaks or control characters in any header text must not start a
// header of their own; addresses carrying them are refused outright.
TEST(MailHeaderTest, NoFieldCanAddAHeader)
{
    const QString evil = QStringLiteral("x\r\nBcc: victim@example.net\nX-Evil: 1\r\n\r\nbody");
    struct Case
    {
        const char* name;
        std::function<void(MailMessage&)> apply;
    };
    const Case cases[] = {
        {"subject", [&](MailMessage& m) { m.subject = evil; }},
        {"from name", [&](MailMessage& m) { m.from.name = evil; }},
        {"to name", [&](MailMessage& m) { m.to.name = evil; }},
        {"non-ASCII subject", [&](MailMessage& m) { m.subject = QStringLiteral("Grüße") + evil; }},
        {"mailer", [&](MailMessage& m) { m.mailer = evil; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MailMessage m = simpleMessage();
        c.apply(m);
        const auto built = buildMail(m);
        ASSERT_TRUE(built.ok());
        for (const QByteArray& line : headerLines(built->bytes)) {
            EXPECT_FALSE(line.startsWith("Bcc:")) << line.toStdString();
            EXPECT_FALSE(line.startsWith("X-Evil:")) << line.toStdString();
            EXPECT_TRUE(line.endsWith('\r')) << "bare line feed in: " << line.toStdString();
        }
        EXPECT_EQ(built->envelopeRecipients, QStringList{"to@example.org"});
    }

    const QString badAddresses[] = {QStringLiteral("to@example.org\r\nBcc: v@example.net"),
                                    QStringLiteral("to@example.org>"), QStringLiteral("a b@example.org")};
    for (const QString& a : badAddresses) {
        SCOPED_TRACE(a.toStdString());
        for (int field = 0; field < 4; ++field) {
            MailMessage m = simpleMessage();
            (field == 0   ? m.to.address
             : field == 1 ? m.from.address
             : field == 2 ? m.cc.emplace_back()
                          : m.bcc.emplace_back()) = a;
            EXPECT_FALSE(buildMail(m).ok()) << "field " << field;
        }
    }
}

// Addresses that cannot be delivered are caught before any connection.
TEST(MailAddressTest, ChecksAddresses)
{
    struct Case
    {
        const char* address;
        bool ok;
    };
    const Case cases[] = {
        {"a@example.org", true},
        {"first.last+tag@sub.example.org", true},
        {"", false},
        {"example.org", false},
        {"@example.org", false},
        {"a@", false},
        {"a@b@example.org", false},
        {"a,b@example.org", false},
        {"jürgen@example.org", false},
        {"\"a\"@example.org", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(addressProblem(QString::fromUtf8(c.address)).isEmpty(), c.ok) << c.address;

    EXPECT_EQ(splitAddressList(QStringLiteral(" a@x.de, b@y.de;c@z.de ,, ")),
              (QStringList{"a@x.de", "b@y.de", "c@z.de"}));

    MailMessage m = simpleMessage();
    m.to.address.clear();
    const auto r = buildMail(m);
    ASSERT_FALSE(r.ok());
    EXPECT_TRUE(r.error().message.contains("To-Email"));

    m = simpleMessage();
    m.cc = {QStringLiteral("TO@example.org"), QStringLiteral("cc@example.org")};
    m.bcc = {QStringLiteral("cc@example.org")};
    EXPECT_EQ(buildMail(m)->envelopeRecipients, (QStringList{"to@example.org", "cc@example.org"}));
}

// Non-ASCII names and subjects become encoded words that decode back to the
// text, each word within 75 characters and no line past the fold limit;
// plain ASCII stays readable; specials in names are quoted.
TEST(MailHeaderTest, EncodesNamesAndSubjects)
{
    struct Case
    {
        QString text;
        bool phrase;
        QByteArray plainForm; // empty: must be encoded words
    };
    const Case cases[] = {
        {QStringLiteral("Vorlanz Tippwerk Tipp vom 05.03.2025"), false,
         "Vorlanz Tippwerk Tipp vom 05.03.2025"},
        {QStringLiteral("Müller, Jürgen"), true, {}},
        {QStringLiteral("Smith, John"), true, "\"Smith, John\""},
        {QStringLiteral("Say \"hi\""), true, "\"Say \\\"hi\\\"\""},
        {QStringLiteral("Looks =?UTF-8?B?encoded?="), false, {}},
        {QString(40, QChar(0x00FC)) + QStringLiteral("🎲") + QString(40, QChar(0x00E4)), false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const QByteArray encoded = c.phrase ? encodePhrase(c.text) : encodeUnstructured(c.text);
        if (!c.plainForm.isEmpty()) {
            EXPECT_EQ(encoded, c.plainForm);
            continue;
        }
        for (const QByteArray& w : encoded.split(' '))
            EXPECT_LE(w.size(), 75) << w.toStdString();
        EXPECT_EQ(decodeWords(encoded), c.text);

        MailMessage m = simpleMessage();
        m.subject = c.text;
        for (const QByteArray& line : headerLines(buildMail(m)->bytes))
            EXPECT_LE(line.size(), 79) << line.toStdString(); // 78 + CR
    }
}

// A text line too long for an SMTP line is sent quoted-printable instead of
// being cut by a server; the link line of a tip mail still goes as 8bit.
TEST(MailBodyTest, OverlongLinesSwitchEncoding)
{
    for (int length : {900, 1200}) {
        MailMessage m = simpleMessage();
        m.plainBody = QStringLiteral("ä") + QString(length, QLatin1Char('x'));
        const QByteArray raw = buildMail(m)->bytes;
        const bool expectQp = length > 900;
        EXPECT_EQ(raw.contains("Content-Transfer-Encoding: quoted-printable"), expectQp) << length;
        for (const QByteArray& line : raw.split('\n'))
            EXPECT_LE(line.size(), 999);
    }
}
