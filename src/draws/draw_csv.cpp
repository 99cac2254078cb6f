#include "draws/draw_csv.h"

#include "core/legacy_text.h"
#include "draws/draw_validation.h"

#include <QDate>
#include <QStringList>

#include <algorithm>

namespace tw::draws {

static std::optional<DayCount> parseCsvDate(const QString& text)
{
    if (text.contains(QLatin1Char('-'))) {
        QDate d = QDate::fromString(text, Qt::ISODate);
        if (!d.isValid())
            return std::nullopt;
        return dayCount(d);
    }
    return parseShortDate(text);
}

// An empty field is the unknown mark where one is allowed.
static bool parseSmall(const QString& text, int lo, int hi, bool allowEmpty, std::uint8_t& out)
{
    if (text.isEmpty()) {
        out = kUnknownValue;
        return allowEmpty;
    }
    // Digits only: toInt() would read "2" out of "2\0" and take a sign.
    if (text.size() > 3 || !std::all_of(text.begin(), text.end(), [](QChar c) {
            return c >= QLatin1Char('0') && c <= QLatin1Char('9');
        }))
        return false;
    const int v = text.toInt();
    if (v < lo || v > hi)
        return false;
    out = static_cast<std::uint8_t>(v);
    return true;
}

template <size_t N> static bool parseDigits(const QString& text, std::array<std::uint8_t, N>& out)
{
    out.fill(kUnknownValue);
    if (text.isEmpty())
        return true;
    if (text.size() != static_cast<qsizetype>(N))
        return false;
    for (size_t i = 0; i < N; ++i) {
        QChar c = text[static_cast<qsizetype>(i)];
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        out[i] = static_cast<std::uint8_t>(c.unicode() - '0');
    }
    return true;
}

Result<std::vector<DrawRecord>> parseDrawCsv(const QByteArray& bytes, const QString& sourceName)
{
    return parseDrawCsv(bytes, sourceName, dayCount(QDate::currentDate()));
}

Result<std::vector<DrawRecord>> parseDrawCsv(const QByteArray& bytes, const QString& sourceName,
                                             DayCount today)
{
    QString text = QString::fromUtf8(bytes);
    if (text.startsWith(QChar(0xfeff)))
        text.remove(0, 1);
    const QStringList lines = splitLines(text, TextFormat::DrawCsv);
    std::vector<DrawRecord> records;
    auto fail = [&](int lineNo, const QString& why) {
        return Error{QStringLiteral("%1:%2: %3").arg(sourceName).arg(lineNo).arg(why)};
    };
    bool headerSeen = false;
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        const int lineNo = i + 1;
        if (line.trimmed().isEmpty())
            continue;
        if (!headerSeen) {
            headerSeen = true;
            if (line.trimmed() != QLatin1String(kDrawCsvHeader))
                return fail(lineNo,
                            QStringLiteral("expected the header \"%1\"").arg(QLatin1String(kDrawCsvHeader)));
            continue;
        }
        QStringList f = line.split(QLatin1Char(','));
        if (f.size() != 11)
            return fail(lineNo, QStringLiteral("expected 11 fields, found %1").arg(f.size()));
        for (auto& field : f)
            field = field.trimmed();
        DrawRecord r;
        auto day = parseCsvDate(f[0]);
        if (!day)
            return fail(lineNo, QStringLiteral("\"%1\" is not a date (dd.mm.yyyy)").arg(f[0]));
        r.date = *day;
        for (int n = 0; n < 6; ++n)
            if (!parseSmall(f[1 + n], 1, 49, false, r.numbers[static_cast<size_t>(n)]))
                return fail(
                    lineNo,
                    QStringLiteral("n%1 \"%2\" is not a number from 1 to 49").arg(n + 1).arg(f[1 + n]));
        if (!parseSmall(f[7], 0, 49, true, r.zusatzzahl))
            return fail(lineNo, QStringLiteral("zusatzzahl \"%1\" is not empty or 0 to 49").arg(f[7]));
        if (!parseSmall(f[8], 0, 9, true, r.superzahl))
            return fail(lineNo, QStringLiteral("superzahl \"%1\" is not empty or 0 to 9").arg(f[8]));
        if (!parseDigits(f[9], r.spiel77))
            return fail(lineNo, QStringLiteral("spiel77 \"%1\" is not empty or 7 digits").arg(f[9]));
        if (!parseDigits(f[10], r.super6))
            return fail(lineNo, QStringLiteral("super6 \"%1\" is not empty or 6 digits").arg(f[10]));
        if (!records.empty() && records.back().day() > r.day())
            return fail(lineNo, QStringLiteral("draws must be in ascending date order"));
        if (const auto fault = drawFault(r, records, today)) {
            switch (*fault) {
            case DrawField::Numbers:
                return fail(lineNo, QStringLiteral("n1 … n6 must be six different numbers from 1 to 49"));
            case DrawField::Date:
                return fail(lineNo,
                            QStringLiteral("date \"%1\" is not a day from 09.10.1955 to one week after today")
                                .arg(f[0]));
            case DrawField::SameDay:
                return fail(lineNo,
                            QStringLiteral("date %1 has a draw already: at most two draws on a Wednesday "
                                           "of 1986-2000, one on any other day")
                                .arg(formatShortDate(r.day())));
            default: // the field parsers above keep the other rules
                return fail(lineNo, QStringLiteral("the draw breaks the rules of the draw file"));
            }
        }
        records.push_back(r);
    }
    if (!headerSeen)
        return fail(1, QStringLiteral("the file is empty; expected the header \"%1\"")
                           .arg(QLatin1String(kDrawCsvHeader)));
    markUnknowns(records);
    return records;
}

// The CSV and listing fields of the extra numbers; unknown ones as `unknown`.
static QStringList extraFields(const DrawRecord& r, bool secondDrawOfDate, const QString& unknown)
{
    auto text = [&unknown](std::optional<int> v) { return v ? QString::number(*v) : unknown; };
    return {text(knownZusatzzahl(r)), text(knownSuperzahl(r, secondDrawOfDate)),
            spiel77Known(r) ? r.spiel77Text() : unknown, super6Known(r) ? r.super6Text() : unknown};
}

QByteArray formatDrawCsv(const std::vector<DrawRecord>& records)
{
    QByteArray out = QByteArray(kDrawCsvHeader) + '\n';
    for (int i = 0; i < static_cast<int>(records.size()); ++i) {
        const DrawRecord& r = records[static_cast<size_t>(i)];
        QStringList f;
        f << formatShortDate(r.day());
        for (auto n : r.numbers)
            f << QString::number(n);
        f << extraFields(r, isSecondDrawOfDate(records, i), QString());
        out += f.join(QLatin1Char(',')).toUtf8() + '\n';
    }
    return out;
}

QString formatDrawLine(const DrawRecord& r, bool secondDrawOfDate)
{
    QStringList f;
    f << formatShortDate(r.day());
    for (auto n : r.numbers)
        f << QString::number(n);
    f << extraFields(r, secondDrawOfDate, QStringLiteral("-"));
    return f.join(QLatin1Char(' '));
}

QString formatDrawListing(const std::vector<DrawRecord>& records)
{
    QString text;
    for (int i = 0; i < static_cast<int>(records.size()); ++i)
        text += formatDrawLine(records[static_cast<size_t>(i)], isSecondDrawOfDate(records, i)) + u'\n';
    return text;
}

} // namespace tw::draws
