#include "exchange/tip_file.h"
#include "core/atomic_file.h"

#include "core/legacy_text.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace tw::exchange {

namespace {

QString rowText(const TipGrid& grid, int row)
{
    QStringList fields;
    for (int c = 0; c < TipGrid::kColumns; ++c)
        fields << grid.fieldText(row, c);
    return fields.join(u',');
}

} // namespace

QByteArray formatTipFile(const TipGrid& grid, const QString& slipNumber)
{
    QStringList lines;
    for (int r = 0; r < TipGrid::kRows; ++r)
        lines << rowText(grid, r);
    lines << slipNumber;
    return encodeTextLines(lines, TextEncoding::SystemCodePage);
}

Status saveTipFile(const QString& path, const TipGrid& grid, const QString& slipNumber)
{
    return writeFileAtomically(path, formatTipFile(grid, slipNumber));
}

QString proposedTipFileName(DayCount shown, DayCount today)
{
    const bool drawDay = isWednesday(shown) || isSaturday(shown) || isSunday(shown);
    return formatCompactDate(drawDay ? nextDrawDay(shown) : today) + QStringLiteral(".hlt");
}

Result<QStringList> readTipFileLines(const QString& path)
{
    return readLegacyFile(path, TextFormat::TipFile);
}

std::array<QString, 6> splitTipLine(const QString& line)
{
    std::array<QString, 6> fields;
    QString rest = line;
    for (int i = 0; i < 5; ++i) {
        const qsizetype comma = rest.indexOf(u',');
        if (comma < 0) {
            // Fewer than five commas: this field gets the rest, the later ones nothing.
            fields[i] = rest;
            rest.clear();
            return fields;
        }
        fields[i] = rest.left(comma);
        rest = rest.mid(comma + 1);
    }
    // The sixth field ends at a ":" (text after a tip) or at a "," (the
    // Superzahl of a hand-over line).
    const qsizetype colon = rest.indexOf(u':');
    const qsizetype comma = rest.indexOf(u',');
    if (colon >= 0)
        fields[5] = rest.left(colon);
    else if (comma >= 0)
        fields[5] = rest.left(comma);
    else
        fields[5] = rest;
    return fields;
}

TipGrid clearUnlockedRows(const TipGrid& grid)
{
    TipGrid out = grid;
    for (int r = 0; r < TipGrid::kRows; ++r)
        if (!grid.locked[r])
            out.numbers[r].fill(0);
    return out;
}

LoadedTips applyTipFile(const TipGrid& before, const QStringList& lines)
{
    LoadedTips loaded{clearUnlockedRows(before), std::nullopt};
    auto putRow = [&](int row, const QString& line) {
        const auto fields = splitTipLine(line);
        for (int c = 0; c < TipGrid::kColumns; ++c)
            loaded.grid.numbers[row][c] = tipFieldValue(fields[c]);
    };
    const int count = static_cast<int>(lines.size());
    for (int r = 0; r < 12 && r < count; ++r)
        putRow(r, lines.at(r));
    // Lines 13 and 14 are either rows or the slip number of an older file;
    // the last of lines 13 to 15 that exists is the slip number.
    for (int i = 12; i < 15 && i < count; ++i) {
        const QString& line = lines.at(i);
        loaded.slipNumber = line;
        if (i < 14 && line.contains(u','))
            putRow(i, line);
    }
    return loaded;
}

QString handOverFilePath(const QString& home, DayCount workingDate)
{
    return QDir(home).filePath(QStringLiteral("Tipps/") + formatCompactDate(workingDate) +
                               QStringLiteral(".hlt"));
}

QByteArray formatHandOverFile(const TipGrid& grid, int superzahl)
{
    QStringList lines;
    for (int r = 0; r < TipGrid::kRows; ++r)
        if (grid.rowStarted(r))
            lines << rowText(grid, r) + u',' + QString::number(superzahl);
    return encodeTextLines(lines, TextEncoding::SystemCodePage);
}

Status writeHandOverFile(const QString& home, DayCount workingDate, const TipGrid& grid, int superzahl)
{
    if (!QDir(home).mkpath(QStringLiteral("Tipps")))
        return Error{QStringLiteral("Der Ordner \"%1\" kann nicht angelegt werden.")
                         .arg(QDir(home).filePath("Tipps"))};
    return writeFileAtomically(handOverFilePath(home, workingDate), formatHandOverFile(grid, superzahl));
}

} // namespace tw::exchange
