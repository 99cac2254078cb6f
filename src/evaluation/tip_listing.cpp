#include "evaluation/tip_listing.h"
#include "core/atomic_file.h"
#include "core/program_texts.h"
#include "popularity/popularity_text.h"

#include <QDir>
#include <QSaveFile>

namespace tw::evaluation {

int nextDrawOffset(DayCount day, bool saturdayDraws, bool wednesdayDraws)
{
    if (saturdayDraws && wednesdayDraws)
        return isWednesday(day) ? 3 : 4;
    return 7;
}

Result<QStringList> tipListingLines(const TipListingInput& input)
{
    const DayCount drawDay = input.day + nextDrawOffset(input.day, input.saturdayDraws, input.wednesdayDraws);
    // The weekday in the language shown, whatever the desktop's language,
    // as the short draw dates elsewhere.
    const QString date = longDayName(drawDay) + QLatin1Char(' ') + toQDate(drawDay).toString(u"dd.MM.yy");

    QStringList lines;
    lines << uiText("listing.header").arg(input.title, date);
    lines << QString(46, u'~');
    lines << QString();

    for (size_t row = 0; row < kGridRows; ++row) {
        const Tip& tip = input.grid[row];
        if (tip[0] == kNoNumber)
            continue;
        QStringList numbers;
        for (size_t j = 0; j < 6; ++j) {
            if (tip[j] == kNoNumber || tip[j] == kNotANumber) {
                return Error{uiText("listing.bad_field").arg(row + 1).arg(j + 1)};
            }
            numbers << QString::asprintf("%2d", tip[j]);
        }
        const QString label = QString::asprintf("%2d. ", static_cast<int>(row + 1));
        QString line = label + input.tipWord + QStringLiteral(": ") + numbers.join(QStringLiteral("   "));
        popularity::Combination combination{};
        for (size_t j = 0; j < 6; ++j)
            combination[j] = static_cast<std::uint8_t>(tip[j]);
        if (input.popularity && popularity::isValidCombination(combination))
            line += QStringLiteral("   ") + uiText("popularity.listing_factor")
                                                .arg(popularity::formatFactor(input.popularity->factor(
                                                    combination, popularity::kShownClass)));
        lines << line;
    }
    return lines;
}

QByteArray tipListingBytes(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toUtf8() + "\r\n";
    return bytes;
}

Result<QString> writeTipListing(const QString& home, const TipListingInput& input)
{
    Result<QStringList> lines = tipListingLines(input);
    if (!lines)
        return lines.error();
    const QString path = QDir(home).filePath(kTipListingFileName);
    if (Status written = writeFileAtomically(path, tipListingBytes(*lines)); !written)
        return written.error();
    return QDir::toNativeSeparators(path);
}

} // namespace tw::evaluation
