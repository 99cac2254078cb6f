#pragma once

#include "core/result.h"
#include "draws/draw_file.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace tw::draws {

// What the entry window "Zahlen der Ziehung eingeben" holds: the spinner
// values and the digit edits as their texts. A Zusatzzahl or Superzahl left
// unknown ("–") is empty, and so is every digit edit of an unknown number.
struct EntryValues
{
    DayCount day = 0;
    std::array<int, 6> numbers{};
    std::optional<int> zusatzzahl;
    std::optional<int> superzahl;
    std::array<QString, 7> spiel77;
    std::array<QString, 6> super6;
};

// Spinner ranges of the entry window; the spinners of the Zusatzzahl and the
// Superzahl have one more position below these, which stands for unknown.
constexpr int kEntryNumberMin = 1, kEntryNumberMax = 49;
constexpr int kEntrySuperMin = 0, kEntrySuperMax = 9;

// Whether the window offers the field for a draw of `day`: the Zusatzzahl
// before 04.05.2013, the Superzahl from the day it was first drawn.
bool entryHasZusatzzahl(DayCount day);
bool entryHasSuperzahl(DayCount day);

// The record the window starts from: the first one dated exactly shownDay,
// else the last record of the file (an empty file gives an empty record of
// shownDay), with the unknown marks of its file.
DrawRecord entryTemplate(const DrawSnapshot& snapshot, DayCount shownDay);
// The window's values for a template: unknown values stay unknown.
EntryValues entryValuesFrom(const DrawRecord& record);
// The record entered: every digit text must be a single digit 0..9 (or all
// of a game empty: not known), and the six numbers are sorted ascending.
// A Zusatzzahl from 04.05.2013 on, a Superzahl before it was drawn and
// whatever was left unknown are stored as unknown.
Result<DrawRecord> recordFromEntry(const EntryValues& values);

// The file after entering `record`: appended when it is newer than the last
// stored draw, otherwise the file is written anew in date order with the
// record in place of any of the same date. The rewrite also drops Wednesday
// draws dated before the first real Wednesday draw (04.06.1986) and mends the
// known wrong draw of 06.03.1996.
std::vector<DrawRecord> insertDraw(const std::vector<DrawRecord>& records, const DrawRecord& record);
// Every record except those dated `day` (a day with draws A and B loses both).
std::vector<DrawRecord> withoutDay(const std::vector<DrawRecord>& records, DayCount day);

// The two operations on the draw file, each replacing it atomically.
Status enterDraw(const QString& drawFile, const DrawRecord& record);
Status deleteDrawsOfDay(const QString& drawFile, DayCount day);

} // namespace tw::draws
