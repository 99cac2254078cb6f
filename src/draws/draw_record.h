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
inline const DayCount kFirstSaturdaySuperzahlDay = 33579; // 07.12.1991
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

// Encodes exactly 32 bytes into out (must have room for them).
void encodeRecord(const DrawRecord& record, char* out);
QByteArray encodeRecord(const DrawRecord& record);
// Decodes 32 bytes (or the first 16 of an old record when oldLayout is set).
DrawRecord decodeRecord(const char* in, bool oldLayout = false);

} // namespace tw::draws
