#pragma once

#include "draws/draw_record.h"

#include <optional>
#include <vector>

namespace tw::draws {

// The parts of a draw that a draw from outside (an upload to the service, a
// row of a CSV import) can get wrong, each with its own rule:
enum class DrawField {
    Numbers,    // six different numbers 1..49
    Zusatzzahl, // 1..49 or unknown
    Superzahl,  // 0..9 or unknown
    Spiel77,    // seven digits 0..9, or unknown
    Super6,     // six digits 0..9, or unknown
    Date,       // from 09.10.1955 to one week after today
    SameDay,    // at most two draws on a Wednesday of 1986-2000, one otherwise
};

// The most draws one day can have: both Wednesday draws (A and B) of
// 1986-2000, one on any other day.
int drawsAllowedOn(DayCount day);

// The first field of record that breaks its rule, or nothing. A
// Zusatzzahl or Superzahl of 0xFF, and for the Zusatzzahl the 0 older
// files stored, is unknown and allowed; so are digit groups that are all
// unknown. A draw every client of the service would inherit, or a date so
// far ahead that every later update starts behind it, never gets in.
std::optional<DrawField> drawFault(const DrawRecord& record, DayCount today);

// The same, and the day rule against the records already there (the file,
// or the rows read before it).
std::optional<DrawField> drawFault(const DrawRecord& record, const std::vector<DrawRecord>& existing,
                                   DayCount today);

} // namespace tw::draws
