#pragma once

#include <array>

namespace tw::shell {

// Where the 14 rows of the tip grid live among the main window's controls.
// Numbers N stand for the controls "EditN" and "LabelN"; the numbering has
// gaps because rows 7 to 14 were added to the window after the parameters.
constexpr int kTipRows = 14;
constexpr int kTipColumns = 6;

constexpr std::array<int, kTipRows> kRowFirstEdit{1, 7, 13, 19, 25, 31, 43, 49, 56, 62, 68, 74, 96, 102};
constexpr std::array<int, kTipRows> kRowLabel{28, 30, 31, 32, 33, 34, 46, 48, 62, 61, 63, 64, 98, 99};
constexpr std::array<int, kTipRows> kRowHitLabel{22, 23, 24, 25, 26, 27, 45, 47, 65, 66, 69, 70, 100, 102};
constexpr std::array<int, kTipRows> kRowCrossSumLabel{36, 37, 38, 39, 40, 41,  49,
                                                      50, 67, 68, 71, 72, 101, 103};

// Number of the edit holding row r, column c (both from 1), 0 when outside the grid.
constexpr int tipEditNumber(int row, int column)
{
    if (row < 1 || row > kTipRows || column < 1 || column > kTipColumns)
        return 0;
    return kRowFirstEdit[static_cast<std::size_t>(row - 1)] + column - 1;
}

// Row (1..14) of a tip edit number, 0 when the edit is not a tip field.
constexpr int tipRowOfEdit(int editNumber)
{
    for (int r = 1; r <= kTipRows; ++r) {
        const int first = kRowFirstEdit[static_cast<std::size_t>(r - 1)];
        if (editNumber >= first && editNumber < first + kTipColumns)
            return r;
    }
    return 0;
}

} // namespace tw::shell
