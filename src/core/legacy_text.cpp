#include "core/legacy_text.h"
#include "core/atomic_file.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace tw {

namespace {

// Qt's converter by name comes from ICU, which Debian's Qt is built with;
// its table agrees with Windows on every byte (the tests check all 256).
constexpr char kWindows1252[] = "windows-1252";

// Qt's UTF-16 decoder passes a lone surrogate through, which no UTF-8 file
// can hold: it becomes U+FFFD, as a broken UTF-8 sequence does, so whatever
// is read can be written again unchanged.
QString decodeUtf16(QStringConverter::Encoding encoding, QByteArrayView bytes)
{
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    QString text = decoder.decode(bytes);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            text[i] = QChar::ReplacementCharacter;
    }
    return text;
}

} // namespace

QString decodeWindows1252(QByteArrayView bytes)
{
    QStringDecoder decoder(kWindows1252, QStringConverter::Flag::Stateless);
    if (!decoder.isValid())
        return QString::fromLatin1(bytes); // a Qt without ICU: right but for 0x80..0x9F
    return decoder.decode(bytes);
}

std::optional<QByteArray> encodeWindows1252(QStringView text)
{
    QStringEncoder encoder(kWindows1252, QStringConverter::Flag::Stateless);
    if (!encoder.isValid())
        return std::nullopt;
    QByteArray bytes = encoder.encode(text);
    if (encoder.hasError())
        return std::nullopt;
    return bytes;
}

QString decodeLegacyText(QByteArrayView bytes)
{
    QString text;
    if (bytes.startsWith("\xFF\xFE")) {
        text = decodeUtf16(QStringConverter::Utf16LE, bytes.sliced(2));
    } else if (bytes.startsWith("\xFE\xFF")) {
        text = decodeUtf16(QStringConverter::Utf16BE, bytes.sliced(2));
    } else {
        const QByteArrayView body = bytes.startsWith("\xEF\xBB\xBF") ? bytes.sliced(3) : bytes;
        QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        text = utf8.decode(body);
        if (utf8.hasError())
            return decodeWindows1252(body);
    }
    // Editors that add a byte-order mark to a file that has one: the marks
    // are no part of the first line, and a text never starts with one, so
    // that what is read is written back (without a mark) unchanged.
    qsizetype marks = 0;
    while (marks < text.size() && text[marks] == QChar(0xFEFF))
        ++marks;
    text.remove(0, marks);
    return text;
}

bool loneCrEndsLine(TextFormat format)
{
    switch (format) {
    // Counted by line (five lines per caption entry, line n of a value list
    // is number n): a stray CR taken as a line end would shift every later
    // entry, so it stays a character of its line.
    case TextFormat::LanguageFile:
    case TextFormat::ValueList:
        return false;
    // Windows tools end every line of these with CR LF, our own formats with
    // LF; a CR elsewhere belongs to the value it stands in.
    case TextFormat::MailIni:
    case TextFormat::SettingsFile:
    case TextFormat::DrawCsv:
    case TextFormat::ProgramTexts:
        return false;
    // Records of numbers and separators, where a CR can be nothing but the
    // line end that old Mac editors and some servers write alone.
    case TextFormat::TipFile:
    case TextFormat::ArchiveExport:
    case TextFormat::ServiceAnswer:
        return true;
    }
    return false;
}

QStringList splitLines(QStringView text, TextFormat format)
{
    const bool loneCr = loneCrEndsLine(format);
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        qsizetype breakLength = 0;
        if (c == u'\n')
            breakLength = 1;
        else if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
            breakLength = 2;
        else if (c == u'\r' && loneCr)
            breakLength = 1;
        if (breakLength == 0)
            continue;
        lines.append(text.sliced(start, i - start).toString());
        i += breakLength - 1;
        start = i + 1;
    }
    if (start < n)
        lines.append(text.sliced(start).toString());
    return lines;
}

QStringList readLegacyLines(QByteArrayView bytes, TextFormat format)
{
    return splitLines(decodeLegacyText(bytes), format);
}

Result<QStringList> readLegacyFile(const QString& path, TextFormat format)
{
    const auto bytes = readFileBytes(path);
    if (!bytes)
        return bytes.error();
    return readLegacyLines(*bytes, format);
}

QByteArray encodeTextLines(const QStringList& lines, TextEncoding encoding)
{
    QString text;
    for (const QString& line : lines) {
        text += line;
        text += QLatin1String("\r\n");
    }
    if (encoding == TextEncoding::SystemCodePage)
        return text.toUtf8();

    QStringEncoder encoder(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    return encoder.encode(text);
}

Status writeTextLines(const QString& path, const QStringList& lines, TextEncoding encoding)
{
    return writeFileAtomically(path, encodeTextLines(lines, encoding));
}

} // namespace tw
