#pragma once

#include "core/date.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace tw::draws {

// One draw as stored in the draw file: 32 bytes, little-endian.
//   0  8  IEEE double day count (whole days when we write)
//   8  6  winning numbers 1..49
//  14  1  Zusatzzahl 1..49 (meaningful before 04.05.2013), 0xFF unknown
//  15  1  Superzahl 0..9, 0xFF unknown
//  16  7  Spiel 77 digits, first digit first, each 0..9; all 0xFF unknown
//  23  6  Super 6 digits, likewise
//  29  3  padding, ignored on reading, zero on writing
// Files written before the unknown mark stored 0 for every missing value;
// the readers below tell the two apart by the era rules.
struct DrawRecord
{
    double date = 0.0;
    std::array<std::uint8_t, 6> numbers{};
    std::uint8_t zusatzzahl = 0;
    std::uint8_t superzahl = 0;
    std::array<std::uint8_t, 7> spiel77{};
    std::array<std::uint8_t, 6> super6{};

    static constexpr int kSize = 32;
    static constexpr int kOldSize = 16;

    DayCount day() const { return wholeDay(date); }
    int crossSum() const;
    // The digits written one after another ("1234567").
    QString spiel77Text() const;
    QString super6Text() const;

    bool operator==(const DrawRecord&) const = default;
};

// The byte our writers store for a value the draw does not know.
inline constexpr std::uint8_t kUnknownValue = 0xFF;

// The Superzahl was first drawn on Saturday 07.12.1991 and on Wednesday
// 06.12.1995, and never for the second (B) draw of a two-draw Wednesday.
inline const DayCount kFirstSaturdaySuperzahlDay = 33579;  // 07.12.1991
inline const DayCount kFirstWednesdaySuperzahlDay = 35039; // 06.12.1995

// Whether a draw of this day (and kind) can have had a Superzahl at all.
bool superzahlExisted(DayCount drawDay, bool secondDrawOfDate);

// The values a record knows, or nothing. A value outside its range is
// unknown, and so is any value where the era rules say none existed (the
// 0 of an older file included). An unknown value never counts as a hit and
// is never counted in a statistic.
std::optional<int> knownZusatzzahl(const DrawRecord& record);
std::optional<int> knownSuperzahl(const DrawRecord& record, bool secondDrawOfDate);
// A digit group is known when every digit is 0..9 and they are not all 0
// (the unknown of older files).
bool spiel77Known(const DrawRecord& record);
bool super6Known(const DrawRecord& record);

// The record at index is the second of two draws of one date (the B draw).
bool isSecondDrawOfDate(const std::vector<DrawRecord>& records, int index);
// knownSuperzahl of records[index], with the B-draw rule taken from the file.
std::optional<int> knownSuperzahlAt(const std::vector<DrawRecord>& records, int index);

// Marks the values as unknown, as every writer does for what it was not given.
void markSuperzahlUnknown(DrawRecord& record);
void markZusatzzahlUnknown(DrawRecord& record);
void markSpiel77Unknown(DrawRecord& record);
void markSuper6Unknown(DrawRecord& record);

// The record with the mark on every value it does not know: an older file's
// 0 where none existed, a Zusatzzahl from 04.05.2013 on, a Superzahl before
// it was drawn or of a B draw, digit groups of all zeros. Known values stay
// as they are. Writers store records in this form.
DrawRecord withUnknownsMarked(const DrawRecord& record, bool secondDrawOfDate);
// The same for a whole file in date order (the B draw is the second record
// of a date).
void markUnknowns(std::vector<DrawRecord>& records);

// The window's Zahl[1..8] of a record (index 0 unused): the six numbers, the
// Zusatzzahl and the Superzahl, each unknown value as kUnknownValue, so no
// tip place and no slip digit can ever equal it.
std::array<int, 9> numberSlotsOf(const DrawRecord& record, bool secondDrawOfDate);
// Whether an entry of such an array is a value that can count: a Zusatzzahl
// 1..49, a Superzahl 0..9.
inline bool isZusatzzahlValue(int value)
{
    return value >= 1 && value <= 49;
}
inline bool isSuperzahlValue(int value)
{
    return value >= 0 && value <= 9;
}

// What the displays show for a value that is not known.
inline constexpr char16_t kUnknownSign = u'\u2013'; // "–"
// A known value in decimal, an unknown one as "–".
QString valueText(std::optional<int> value);
// The digits of a known group one after another ("1234567"), empty for an
// unknown group.
QString knownSpiel77Text(const DrawRecord& record);
QString knownSuper6Text(const DrawRecord& record);

// Encodes exactly 32 bytes into out (must have room for them).
void encodeRecord(const DrawRecord& record, char* out);
QByteArray encodeRecord(const DrawRecord& record);
// Decodes 32 bytes (or the first 16 of an old record when oldLayout is set).
DrawRecord decodeRecord(const char* in, bool oldLayout = false);

} // namespace tw::draws
