#include "core/tip_grid.h"

#include <algorithm>

namespace tw {

QString TipGrid::fieldText(int row, int column) const
{
    const int n = numbers[row][column];
    return n == 0 ? QString() : QString::number(n);
}

TipGrid withCompleteRowsSorted(TipGrid grid)
{
    for (auto& row : grid.numbers)
        if (std::none_of(row.begin(), row.end(), [](int n) { return n == 0; }))
            std::sort(row.begin(), row.end());
    return grid;
}

int tipFieldValue(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    return ok && value >= 1 && value <= 49 ? value : 0;
}

int tipFieldNumber(int row, int column)
{
    // Rows 7 to 12 and 13/14 were added to the window later; their edits were
    // numbered on from what was free at the time.
    static constexpr int kFirst[TipGrid::kRows] = {1, 7, 13, 19, 25, 31, 43, 49, 56, 62, 68, 74, 96, 102};
    return kFirst[row] + column;
}

} // namespace tw
