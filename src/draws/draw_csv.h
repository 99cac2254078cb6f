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
// Zusatzzahl and Superzahl may be empty or 0 (no such number); spiel77 and super6
// are digit strings of exactly 7 and 6 digits, or empty (all zero digits).
inline const char kDrawCsvHeader[] = "date,n1,n2,n3,n4,n5,n6,zusatzzahl,superzahl,spiel77,super6";

// Parses the CSV text; the first error names the source and line and the
// field. Every row must keep the rules of the draw file (six different
// numbers 1..49, a date from 09.10.1955 to a week after today, the draws a
// day may have); today defaults to the clock's.
Result<std::vector<DrawRecord>> parseDrawCsv(const QByteArray& text, const QString& sourceName);
Result<std::vector<DrawRecord>> parseDrawCsv(const QByteArray& text, const QString& sourceName,
                                             DayCount today);
QByteArray formatDrawCsv(const std::vector<DrawRecord>& records);

// One line of the "draws" listing: date, six numbers, Zusatzzahl, Superzahl,
// Spiel 77 digits, Super 6 digits, separated by blanks.
QString formatDrawLine(const DrawRecord& record);

} // namespace tw::draws
