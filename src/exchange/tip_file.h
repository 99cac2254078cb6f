#pragma once

#include "core/date.h"
#include "core/result.h"
#include "core/tip_grid.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace tw::exchange {

// Saved tip file: 14 lines of six fields joined by "," (five commas even for
// an empty row), then the slip number. Lines end with CR LF.
QByteArray formatTipFile(const TipGrid& grid, const QString& slipNumber);
// Creates or replaces the file as a whole; a failure leaves an old file intact.
Status saveTipFile(const QString& path, const TipGrid& grid, const QString& slipNumber);

// File name proposed by the save dialog: the next draw day after `shown`
// (today when `shown` is no draw day), "yyyymmdd.hlt".
QString proposedTipFileName(DayCount shown, DayCount today);

// Reads the lines of any tip file as a Windows copy or an editor saved it:
// UTF-8, UTF-16 by its byte-order mark, or Windows-1252; lines end with
// CR LF, LF or a lone CR (TextFormat::TipFile).
Result<QStringList> readTipFileLines(const QString& path);

// Puts one line into a row of six field texts, as the loader splits it.
std::array<QString, 6> splitTipLine(const QString& line);

struct LoadedTips
{
    TipGrid grid;
    // Set when the file had a line 13, 14 or 15: the last of them.
    std::optional<QString> slipNumber;
};

// Applies a tip file to the grid: unlocked rows are emptied first (as the
// delete button does), then every row that has a line is filled, locked or
// not. Accepts the saved layout, the older twelve-row layout and hand-over
// files.
LoadedTips applyTipFile(const TipGrid& before, const QStringList& lines);

// The rows emptied by "delete all tips": those that are not locked.
TipGrid clearUnlockedRows(const TipGrid& grid);

// Hand-over file: Home/Tipps/yyyymmdd.hlt for the working date.
QString handOverFilePath(const QString& home, DayCount workingDate);
// One line per row whose first field is filled: six fields, then the
// Superzahl of the slip.
QByteArray formatHandOverFile(const TipGrid& grid, int superzahl);
// Writes the hand-over file, creating Home/Tipps when needed. The caller
// stays silent on failure; the file is never left half written.
Status writeHandOverFile(const QString& home, DayCount workingDate, const TipGrid& grid, int superzahl);

} // namespace tw::exchange
