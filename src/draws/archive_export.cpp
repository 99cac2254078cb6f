#include "draws/archive_export.h"

#include "core/legacy_text.h"
#include "core/program_texts.h"

#include <QHash>
#include <QStringDecoder>

#include <algorithm>

namespace tw::draws {

namespace {

constexpr int kRowFields = 32;
constexpr int kFirstClassField = 14;

// The header of a block as the export writes it, blanks trimmed.
const QStringList& expectedHeader()
{
    static const QStringList header = [] {
        QStringList h{QStringLiteral("Datum"),
                      QString(),
                      QStringLiteral("Gewinnzahlen"),
                      QStringLiteral("ZZ"),
                      QStringLiteral("S"),
                      QStringLiteral("Spiel77"),
                      QStringLiteral("Super6"),
                      QStringLiteral("Spieleinsatz")};
        for (int k = 1; k <= kPrizeClasses; ++k)
            h << QStringLiteral("Anz. Kl. %1").arg(k) << QStringLiteral("Quote Kl. %1").arg(k);
        return h;
    }();
    return header;
}

// The column a field of a row stands under, for the messages.
QString columnName(int field)
{
    if (field == 0)
        return QStringLiteral("Datum");
    if (field >= 2 && field <= 8)
        return QStringLiteral("Gewinnzahlen");
    switch (field) {
    case 9:
        return QStringLiteral("ZZ");
    case 10:
        return QStringLiteral("S");
    case 11:
        return QStringLiteral("Spiel77");
    case 12:
        return QStringLiteral("Super6");
    case 13:
        return QStringLiteral("Spieleinsatz");
    default:
        break;
    }
    const int k = (field - kFirstClassField) / 2 + 1;
    return (field - kFirstClassField) % 2 == 0 ? QStringLiteral("Anz. Kl. %1").arg(k)
                                               : QStringLiteral("Quote Kl. %1").arg(k);
}

bool isNone(const QString& field)
{
    return field == QLatin1String("--");
}

bool allDigits(QStringView text)
{
    if (text.isEmpty())
        return false;
    for (QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// "330.060" or "330060": digits, optionally grouped by three with points.
std::optional<std::int64_t> groupedNumber(QStringView text)
{
    if (text.isEmpty() || text.size() > 19)
        return std::nullopt;
    const qsizetype firstPoint = text.indexOf(u'.');
    if (firstPoint >= 0) {
        if (firstPoint == 0 || firstPoint > 3)
            return std::nullopt;
        for (qsizetype i = firstPoint; i < text.size(); i += 4)
            if (text[i] != u'.' || i + 4 > text.size() || !allDigits(text.mid(i + 1, 3)))
                return std::nullopt;
    }
    std::int64_t value = 0;
    int digits = 0;
    for (QChar c : text) {
        if (c == u'.')
            continue;
        if (c < u'0' || c > u'9')
            return std::nullopt;
        if (++digits > 15)
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

QString errorAt(const QString& source, int line, const QString& what)
{
    return uiText("archive.error_at_line").arg(source).arg(line).arg(what);
}

struct RowParser
{
    const QStringList& fields;
    QString error;

    QString field(int i) const { return fields[i]; }

    bool fail(QString message)
    {
        error = std::move(message);
        return false;
    }

    std::optional<int> smallNumber(int i, int lo, int hi)
    {
        bool ok = false;
        const int v = field(i).toInt(&ok);
        if (!ok || !allDigits(field(i)) || v < lo || v > hi)
            return std::nullopt;
        return v;
    }

    template <size_t N> bool digits(int i, std::optional<std::array<std::uint8_t, N>>& out)
    {
        const QString text = field(i);
        if (text.isEmpty() || isNone(text))
            return true;
        if (text.size() != static_cast<qsizetype>(N) || !allDigits(text))
            return fail(uiText("archive.bad_digits").arg(columnName(i), text).arg(N));
        std::array<std::uint8_t, N> d{};
        for (size_t k = 0; k < N; ++k)
            d[k] = static_cast<std::uint8_t>(text[static_cast<qsizetype>(k)].unicode() - u'0');
        out = d;
        return true;
    }

    bool parse(ArchiveDraw& draw)
    {
        const auto day = parseShortDate(field(0));
        if (!day || field(0).size() != 10)
            return fail(uiText("archive.bad_date").arg(field(0)));
        draw.day = *day;

        for (int i = 0; i < 6; ++i) {
            const auto n = smallNumber(2 + i, 1, 49);
            if (!n)
                return fail(uiText("archive.bad_number").arg(columnName(2 + i), field(2 + i)));
            for (int j = 0; j < i; ++j)
                if (draw.numbers[static_cast<size_t>(j)] == *n)
                    return fail(uiText("archive.repeated_number").arg(*n));
            draw.numbers[static_cast<size_t>(i)] = static_cast<std::uint8_t>(*n);
        }
        if (!field(8).isEmpty() && !isNone(field(8)))
            return fail(uiText("archive.seventh_number").arg(field(8)));

        if (!field(9).isEmpty() && !isNone(field(9))) {
            const auto zz = smallNumber(9, 1, 49);
            if (!zz)
                return fail(uiText("archive.bad_zusatzzahl").arg(field(9)));
            if (!hasZusatzzahl(draw.day))
                return fail(uiText("archive.late_zusatzzahl").arg(field(9)));
            draw.zusatzzahl = *zz;
        }
        if (!field(10).isEmpty() && !isNone(field(10))) {
            const auto sz = smallNumber(10, 0, 9);
            if (!sz)
                return fail(uiText("archive.bad_superzahl").arg(field(10)));
            draw.superzahl = *sz;
        }
        if (!digits(11, draw.spiel77) || !digits(12, draw.super6))
            return false;
        return parsePayouts(draw);
    }

    bool parsePayouts(ArchiveDraw& draw)
    {
        int empty = 0;
        for (int i = 13; i < kRowFields; ++i)
            if (field(i).isEmpty())
                ++empty;
        if (empty == kRowFields - 13)
            return true; // not paid out yet
        if (empty != 0)
            return fail(uiText("archive.partial_payouts"));

        DrawPayouts payouts;
        payouts.day = draw.day;
        const auto stake = parseEuroCents(field(13));
        if (!stake)
            return fail(uiText("archive.bad_amount").arg(columnName(13), field(13)));
        payouts.stakeCents = *stake;
        for (int k = 1; k <= kPrizeClasses; ++k) {
            const int countField = kFirstClassField + 2 * (k - 1);
            const int payoutField = countField + 1;
            const QString count = field(countField);
            const QString payout = field(payoutField);
            ClassPayout& c = payouts.ofClass(k);
            if (isNone(count) || isNone(payout)) {
                if (!isNone(count) || !isNone(payout))
                    return fail(uiText("archive.mismatched_payout")
                                    .arg(columnName(payoutField), payout, count, columnName(countField)));
                c.outcome = ClassOutcome::NotPaid;
                continue;
            }
            const auto cents = parseEuroCents(payout);
            if (!cents)
                return fail(uiText("archive.bad_amount").arg(columnName(payoutField), payout));
            c.payoutCents = *cents;
            if (count.compare(QLatin1String("Jackpot"), Qt::CaseInsensitive) == 0) {
                c.outcome = ClassOutcome::NoWinner;
                continue;
            }
            const auto winners = parseGroupedCount(count);
            if (!winners)
                return fail(uiText("archive.bad_count").arg(columnName(countField), count));
            c.outcome = *winners > 0 ? ClassOutcome::Winners : ClassOutcome::NoWinner;
            c.winners = *winners;
        }
        draw.payouts = payouts;
        return true;
    }
};

enum class Place {
    BeforeHeader, // start, or after a footer
    InRows,
    InFooter,
};

// The text of the bytes: UTF-16 when it says so, else UTF-8 or Windows-1252.
std::optional<QString> decodeExport(const QByteArray& bytes)
{
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder utf16(bytes.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE
                                                          : QStringDecoder::Utf16BE);
        QString text = utf16.decode(bytes.mid(2));
        if (utf16.hasError())
            return std::nullopt;
        return text;
    }
    // Text of any 8-bit encoding has no NUL; UTF-16 without its mark has many.
    if (bytes.contains('\0'))
        return std::nullopt;
    return decodeLegacyText(bytes);
}

bool isFooterLine(const QString& trimmed)
{
    return trimmed.startsWith(QLatin1String("Spieleins"), Qt::CaseInsensitive) ||
           trimmed.startsWith(QLatin1String("Alle Angaben"), Qt::CaseInsensitive);
}

bool closesBlock(const QString& trimmed)
{
    return trimmed.startsWith(QLatin1String("Alle Angaben"), Qt::CaseInsensitive);
}

} // namespace

std::vector<DrawPayouts> payoutsOf(const ArchiveExport& archive)
{
    std::vector<DrawPayouts> payouts;
    for (const ArchiveDraw& d : archive.draws)
        if (d.payouts)
            payouts.push_back(*d.payouts);
    return payouts;
}

std::optional<std::int64_t> parseEuroCents(const QString& text)
{
    const QString t = text.trimmed();
    const qsizetype comma = t.indexOf(u',');
    const QStringView whole = comma < 0 ? QStringView(t) : QStringView(t).left(comma);
    const auto euros = groupedNumber(whole);
    if (!euros || *euros > 100'000'000'000LL)
        return std::nullopt;
    std::int64_t cents = 0;
    if (comma >= 0) {
        const QStringView fraction = QStringView(t).mid(comma + 1);
        if (fraction.isEmpty() || fraction.size() > 2 || !allDigits(fraction))
            return std::nullopt;
        cents = fraction.toInt() * (fraction.size() == 1 ? 10 : 1);
    }
    return *euros * 100 + cents;
}

std::optional<std::int64_t> parseGroupedCount(const QString& text)
{
    return groupedNumber(QStringView(text).trimmed());
}

Result<ArchiveExport> parseArchiveExport(const QByteArray& bytes, const QString& sourceName)
{
    return parseArchiveExport(bytes, sourceName, dayCount(QDate::currentDate()));
}

Result<ArchiveExport> parseArchiveExport(const QByteArray& bytes, const QString& sourceName, DayCount today)
{
    const std::optional<QString> text = decodeExport(bytes);
    if (!text)
        return Error{uiText("archive.not_text").arg(sourceName)};
    const QStringList lines = splitLines(*text, TextFormat::ArchiveExport);

    ArchiveExport out;
    QHash<DayCount, int> lineOfDay;
    Place place = Place::BeforeHeader;
    int lastLine = 0;
    for (int n = 0; n < lines.size(); ++n) {
        const int lineNumber = n + 1;
        const QString trimmed = lines[n].trimmed();
        if (trimmed.isEmpty()) {
            if (place == Place::InRows)
                place = Place::InFooter;
            continue;
        }
        lastLine = lineNumber;
        QStringList fields = lines[n].split(u';');
        for (QString& f : fields)
            f = f.trimmed();

        if (fields.first() == QLatin1String("Datum")) {
            if (place != Place::BeforeHeader)
                return Error{uiText("archive.truncated").arg(sourceName).arg(lineNumber - 1)};
            if (fields != expectedHeader())
                return Error{errorAt(sourceName, lineNumber, uiText("archive.bad_header"))};
            place = Place::InRows;
            ++out.sections;
            continue;
        }
        if (isFooterLine(trimmed)) {
            if (place == Place::BeforeHeader)
                return Error{errorAt(sourceName, lineNumber, uiText("archive.unexpected_line").arg(trimmed))};
            place = closesBlock(trimmed) ? Place::BeforeHeader : Place::InFooter;
            continue;
        }
        if (!trimmed.front().isDigit())
            return Error{
                errorAt(sourceName, lineNumber, uiText("archive.unexpected_line").arg(trimmed.left(60)))};
        if (place == Place::BeforeHeader)
            return Error{errorAt(sourceName, lineNumber, uiText("archive.row_before_header"))};
        if (place == Place::InFooter)
            return Error{errorAt(sourceName, lineNumber, uiText("archive.row_after_footer"))};
        if (fields.size() != kRowFields)
            return Error{errorAt(sourceName, lineNumber,
                                 uiText("archive.field_count").arg(fields.size()).arg(kRowFields))};

        ArchiveDraw draw;
        draw.line = lineNumber;
        RowParser row{fields, {}};
        if (!row.parse(draw))
            return Error{errorAt(sourceName, lineNumber, row.error)};
        // A draw before the first one, or so far ahead that every later
        // update would start behind it, never gets into the draw file.
        if (draw.day < kFirstDrawDay || draw.day > today + 7)
            return Error{errorAt(sourceName, lineNumber, uiText("archive.date_out_of_range").arg(fields[0]))};
        if (const auto seen = lineOfDay.constFind(draw.day); seen != lineOfDay.constEnd())
            return Error{errorAt(sourceName, lineNumber,
                                 uiText("archive.duplicate_draw").arg(formatShortDate(draw.day)).arg(*seen))};
        lineOfDay.insert(draw.day, lineNumber);
        out.draws.push_back(std::move(draw));
    }
    if (place != Place::BeforeHeader)
        return Error{uiText("archive.truncated").arg(sourceName).arg(lastLine)};
    if (out.draws.empty())
        return Error{uiText("archive.no_draws").arg(sourceName)};
    std::stable_sort(out.draws.begin(), out.draws.end(),
                     [](const ArchiveDraw& a, const ArchiveDraw& b) { return a.day < b.day; });
    return out;
}

} // namespace tw::draws
