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
// numbers must be whole numbers (stored modulo 256, unchecked otherwise);
// Spiel 77 and Super 6 default to zero digits when missing, unclosed or not
// made of digits. Returns nothing for a line that does not parse (a notice).
std::optional<DrawRecord> parseAnswerLine(const QString& line, DayCount requestedDay);

// Splits an answer body into lines as a text list does: "\r\n", "\n" or "\r"
// end a line, a final line break does not start another, an empty body has
// no lines.
QStringList answerLines(const QByteArray& body);

// The first part of the line, as written by the text export and the service:
// "dd.mm.yyyy,n1,...,n6,zusatz,super;"
QString formatExportLine(const DrawRecord& record);
// The full answer line with the Spiel 77 and Super 6 digits, each closed by ";".
QString formatAnswerLine(const DrawRecord& record);

// A whole decimal number with an optional sign, blanks around it allowed.
std::optional<long long> parseWholeNumber(const QString& text);

} // namespace tw::draws
