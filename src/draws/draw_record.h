#pragma once

#include "core/date.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>

namespace tw::draws {

// One draw as stored in the draw file: 32 bytes, little-endian.
//   0  8  IEEE double day count (whole days when we write)
//   8  6  winning numbers 1..49
//  14  1  Zusatzzahl (meaningful before 04.05.2013)
//  15  1  Superzahl 0..9
//  16  7  Spiel 77 digits, first digit first, each 0..9
//  23  6  Super 6 digits
//  29  3  padding, ignored on reading, zero on writing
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

// Encodes exactly 32 bytes into out (must have room for them).
void encodeRecord(const DrawRecord& record, char* out);
QByteArray encodeRecord(const DrawRecord& record);
// Decodes 32 bytes (or the first 16 of an old record when oldLayout is set).
DrawRecord decodeRecord(const char* in, bool oldLayout = false);

} // namespace tw::draws
