#pragma once

#include "core/result.h"
#include "draws/draw_file.h"

#include <QString>

#include <array>
#include <vector>

namespace tw::draws {

// What the entry window "Zahlen der Ziehung eingeben" holds: the spinner
// values and the digit edits as their texts.
struct EntryValues
{
    DayCount day = 0;
    std::array<int, 6> numbers{};
    int zusatzzahl = 1;
    int superzahl = 0;
    std::array<QString, 7> spiel77;
    std::array<QString, 6> super6;
};

// Spinner ranges of the entry window.
constexpr int kEntryNumberMin = 1, kEntryNumberMax = 49;
constexpr int kEntrySuperMin = 0, kEntrySuperMax = 9;

// The record the window starts from: the first one dated exactly shownDay,
// else the last record of the file (an empty file gives an empty record of
// shownDay).
DrawRecord entryTemplate(const DrawSnapshot& snapshot, DayCount shownDay);
// The window's values for a template; the spinners keep values inside their
// ranges, so a Zusatzzahl 0 shows as 1.
EntryValues entryValuesFrom(const DrawRecord& record);
// The record entered: every digit text must be a single digit 0..9, and the
// six numbers are sorted ascending.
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
