#pragma once

#include <QString>

#include <array>

namespace tw {

// A snapshot of the tip grid of the main window: 14 rows of six fields, 0
// for an empty field, otherwise 1..49, and the lock of every row.
struct TipGrid
{
    static constexpr int kRows = 14;
    static constexpr int kColumns = 6;

    std::array<std::array<int, kColumns>, kRows> numbers{};
    std::array<bool, kRows> locked{};

    bool rowStarted(int row) const { return numbers[row][0] != 0; }
    // The text a tip field shows: decimal without leading zeros, or nothing.
    QString fieldText(int row, int column) const;
    bool operator==(const TipGrid&) const = default;
};

// The grid as the window's check leaves it: the six numbers of every
// complete row (no empty field) in ascending order, other rows untouched.
// Whatever passes tips on (print, hand-over, scripts) sees them so.
TipGrid withCompleteRowsSorted(TipGrid grid);

// The rule of a tip field: a whole number 1..49 stays (written back without
// leading zeros); anything else, including an empty text, empties the field.
// Returns 0 for an emptied field.
int tipFieldValue(const QString& text);

// Object-name numbers of the grid's edits: row r (0..13), column c (0..5) is
// "Edit" + tipFieldNumber(r, c). The print page names its cross labels the same way.
int tipFieldNumber(int row, int column);

} // namespace tw
