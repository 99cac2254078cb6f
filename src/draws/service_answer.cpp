#include "draws/service_answer.h"
#include "core/legacy_text.h"

namespace tw::draws {

std::optional<long long> parseWholeNumber(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    qsizetype i = (t[0] == QLatin1Char('+') || t[0] == QLatin1Char('-')) ? 1 : 0;
    if (i == t.size() || t.size() - i > 18)
        return std::nullopt;
    for (qsizetype j = i; j < t.size(); ++j)
        if (t[j] < QLatin1Char('0') || t[j] > QLatin1Char('9'))
            return std::nullopt;
    return t.toLongLong();
}

// Reads the first `count` characters of text as single digits; anything
// short or not a digit leaves all of them zero (no number).
template <size_t N> static std::array<std::uint8_t, N> digitsOf(const QString& text)
{
    std::array<std::uint8_t, N> digits{};
    if (text.size() < static_cast<qsizetype>(N))
        return {};
    for (size_t i = 0; i < N; ++i) {
        const QChar c = text[static_cast<qsizetype>(i)];
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return {};
        digits[i] = static_cast<std::uint8_t>(c.unicode() - '0');
    }
    return digits;
}

std::optional<DrawRecord> parseAnswerLine(const QString& line, DayCount requestedDay)
{
    qsizetype pos = line.indexOf(QLatin1Char(','));
    if (pos < 0)
        return std::nullopt;
    ++pos;

    std::array<long long, 8> values{};
    for (int i = 0; i < 8; ++i) {
        const QChar end = i < 7 ? QLatin1Char(',') : QLatin1Char(';');
        const qsizetype next = line.indexOf(end, pos);
        if (next < 0)
            return std::nullopt;
        const QString text = line.mid(pos, next - pos);
        // A service that does not know the Zusatzzahl or the Superzahl may
        // leave its field empty; the six numbers must be there.
        const auto value = i >= 6 && text.trimmed().isEmpty() ? std::optional<long long>(kUnknownValue)
                                                              : parseWholeNumber(text);
        if (!value)
            return std::nullopt;
        values[static_cast<size_t>(i)] = *value;
        pos = next + 1;
    }

    QString spiel77 = QStringLiteral("0000000");
    QString super6 = QStringLiteral("000000");
    const qsizetype end77 = line.indexOf(QLatin1Char(';'), pos);
    if (end77 >= 0) {
        spiel77 = line.mid(pos, end77 - pos);
        const qsizetype end6 = line.indexOf(QLatin1Char(';'), end77 + 1);
        if (end6 >= 0)
            super6 = line.mid(end77 + 1, end6 - end77 - 1);
    }

    DrawRecord record;
    record.date = requestedDay;
    for (size_t i = 0; i < 6; ++i)
        record.numbers[i] = static_cast<std::uint8_t>(values[i] & 0xff);
    record.zusatzzahl = static_cast<std::uint8_t>(values[6] & 0xff);
    record.superzahl = static_cast<std::uint8_t>(values[7] & 0xff);
    record.spiel77 = digitsOf<7>(spiel77);
    record.super6 = digitsOf<6>(super6);
    return record;
}

QStringList answerLines(const QByteArray& body)
{
    return splitLines(QString::fromUtf8(body), TextFormat::ServiceAnswer);
}

int wireZusatzzahl(const DrawRecord& record)
{
    return knownZusatzzahl(record).value_or(0);
}

int wireSuperzahl(const DrawRecord& record, bool secondDrawOfDate)
{
    if (const auto known = knownSuperzahl(record, secondDrawOfDate))
        return *known;
    return superzahlExisted(record.day(), secondDrawOfDate) ? kWireUnknownSuperzahl : 0;
}

QString wireSpiel77(const DrawRecord& record)
{
    return spiel77Known(record) ? record.spiel77Text() : QStringLiteral("0000000");
}

QString wireSuper6(const DrawRecord& record)
{
    return super6Known(record) ? record.super6Text() : QStringLiteral("000000");
}

QString formatExportLine(const DrawRecord& record, bool secondDrawOfDate)
{
    QString line = formatShortDate(record.day());
    for (auto n : record.numbers)
        line += QLatin1Char(',') + QString::number(n);
    line += QLatin1Char(',') + QString::number(wireZusatzzahl(record));
    line += QLatin1Char(',') + QString::number(wireSuperzahl(record, secondDrawOfDate)) + QLatin1Char(';');
    return line;
}

QString formatAnswerLine(const DrawRecord& record, bool secondDrawOfDate)
{
    return formatExportLine(record, secondDrawOfDate) + wireSpiel77(record) + QLatin1Char(';') +
           wireSuper6(record) + QLatin1Char(';');
}

} // namespace tw::draws
