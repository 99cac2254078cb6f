#pragma once

#include "core/result.h"
#include "draws/draw_record.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace tw::draws {

// The CSV layout of tippwerk-cli import-csv / export-csv:
//
//   date,n1,n2,n3,n4,n5,n6,zusatzzahl,superzahl,spiel77,super6
//   05.10.2019,8,17,27,36,47,49,0,5,1561266,590309
//
// One header row, comma separated, UTF-8. The date is dd.mm.yyyy (an ISO
// yyyy-mm-dd date is accepted too). The numbers stay in the order given.
// An empty Zusatzzahl, Superzahl, spiel77 or super6 is not known; spiel77 and
// super6 are otherwise digit strings of exactly 7 and 6 digits. A Zusatzzahl
// 0, all-zero digits, and any value the era rules rule out (a Superzahl
// before it was drawn or of draw B, a Zusatzzahl from 04.05.2013 on) are read
// as not known too. The export writes every unknown value empty.
inline const char kDrawCsvHeader[] = "date,n1,n2,n3,n4,n5,n6,zusatzzahl,superzahl,spiel77,super6";

// Parses the CSV text; the first error names the source and line and the
// field. Every row must keep the rules of the draw file (six different
// numbers 1..49, a date from 09.10.1955 to a week after today, the draws a
// day may have); today defaults to the clock's. The records come with the
// unknown marks, as the draw file keeps them.
Result<std::vector<DrawRecord>> parseDrawCsv(const QByteArray& text, const QString& sourceName);
Result<std::vector<DrawRecord>> parseDrawCsv(const QByteArray& text, const QString& sourceName,
                                             DayCount today);
QByteArray formatDrawCsv(const std::vector<DrawRecord>& records);

// One line of the "draws" listing: date, six numbers, Zusatzzahl, Superzahl,
// Spiel 77 digits, Super 6 digits, separated by blanks; "-" for a value
// that is not known.
QString formatDrawLine(const DrawRecord& record, bool secondDrawOfDate);
// The whole listing, one line per record, each ended by a line break.
QString formatDrawListing(const std::vector<DrawRecord>& records);

} // namespace tw::draws
