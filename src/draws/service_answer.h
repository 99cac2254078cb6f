#pragma once

#include "draws/draw_record.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace tw::draws {

// One line of the number service's answer for a draw day:
//   <first field>,n1,n2,n3,n4,n5,n6,zusatz,super;spiel77;super6;
// The first field is not used: the record gets the requested date. The eight
// numbers must be whole numbers (stored modulo 256, unchecked otherwise),
// except that an empty Zusatzzahl or Superzahl is the unknown mark;
// Spiel 77 and Super 6 default to zero digits when missing, unclosed or not
// made of digits. Returns nothing for a line that does not parse (a notice).
// The record is as received; the update marks what it does not know
// (withUnknownsMarked, the second line of a day being draw B).
std::optional<DrawRecord> parseAnswerLine(const QString& line, DayCount requestedDay);

// Splits an answer body into lines as a text list does: "\r\n", "\n" or "\r"
// end a line, a final line break does not start another, an empty body has
// no lines.
QStringList answerLines(const QByteArray& body);

// Values the draw does not know travel in forms every reader already
// parses (a whole number, seven and six digits):
//  - Zusatzzahl: 0 (no Zusatzzahl is 0; older readers never counted it).
//  - Superzahl: 0 where none existed (before 07.12.1991 on Saturdays,
//    06.12.1995 on Wednesdays, draw B), as it always was; 255 where one was
//    drawn but is not known. Readers store the byte 255, the unknown mark.
//  - Spiel 77 / Super 6: all zero digits, the unknown of older files.
// A record read back from these forms and marked (withUnknownsMarked) is the
// record that was sent.
inline constexpr int kWireUnknownSuperzahl = 255;
int wireZusatzzahl(const DrawRecord& record);
int wireSuperzahl(const DrawRecord& record, bool secondDrawOfDate);
// "1234567" / "123456", zero digits for an unknown group.
QString wireSpiel77(const DrawRecord& record);
QString wireSuper6(const DrawRecord& record);

// The first part of the line, as written by the text export and the service:
// "dd.mm.yyyy,n1,...,n6,zusatz,super;"
QString formatExportLine(const DrawRecord& record, bool secondDrawOfDate);
// The full answer line with the Spiel 77 and Super 6 digits, each closed by ";".
QString formatAnswerLine(const DrawRecord& record, bool secondDrawOfDate);

// A whole decimal number with an optional sign, blanks around it allowed.
std::optional<long long> parseWholeNumber(const QString& text);

} // namespace tw::draws
