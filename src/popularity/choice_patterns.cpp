#include "popularity/choice_patterns.h"

#include <bit>
#include <cstddef>

namespace tw::popularity {

namespace {

// The slip shows the numbers as a 7 × 7 grid, 1..7 in the top row.
int cell(int row, int column)
{
    return row * 7 + column + 1;
}

std::uint64_t maskOfNumbers(std::initializer_list<int> numbers)
{
    std::uint64_t mask = 0;
    for (int n : numbers)
        mask |= std::uint64_t{1} << n;
    return mask;
}

std::uint64_t bit(int n)
{
    return std::uint64_t{1} << n;
}

// n, n + step, ... (length numbers), every start that stays within 1..49.
PatternFamily progressions(const char* name, int length, int step)
{
    PatternFamily family{name, length, {}};
    for (int first = 1; first + step * (length - 1) <= 49; ++first) {
        std::uint64_t mask = 0;
        for (int i = 0; i < length; ++i)
            mask |= bit(first + step * i);
        family.cores.push_back(mask);
    }
    return family;
}

// The 16 lines of seven cells: 7 rows, 7 columns, 2 diagonals.
std::vector<std::vector<int>> slipLines(int kind)
{
    std::vector<std::vector<int>> lines;
    if (kind == 0)
        for (int r = 0; r < 7; ++r)
            lines.push_back(
                {cell(r, 0), cell(r, 1), cell(r, 2), cell(r, 3), cell(r, 4), cell(r, 5), cell(r, 6)});
    if (kind == 1)
        for (int c = 0; c < 7; ++c)
            lines.push_back(
                {cell(0, c), cell(1, c), cell(2, c), cell(3, c), cell(4, c), cell(5, c), cell(6, c)});
    if (kind == 2) {
        std::vector<int> down, up;
        for (int i = 0; i < 7; ++i) {
            down.push_back(cell(i, i));
            up.push_back(cell(i, 6 - i));
        }
        lines.push_back(down);
        lines.push_back(up);
    }
    return lines;
}

// Six of a line's seven cells.
PatternFamily sixOfLines(const char* name, int kind)
{
    PatternFamily family{name, 6, {}};
    for (const auto& line : slipLines(kind)) {
        std::uint64_t all = 0;
        for (int n : line)
            all |= bit(n);
        for (int n : line)
            family.cores.push_back(all & ~bit(n));
    }
    return family;
}

// Five neighbouring cells of a line.
PatternFamily fiveOfLines(const char* name, int kind)
{
    PatternFamily family{name, 5, {}};
    for (const auto& line : slipLines(kind))
        for (std::size_t start = 0; start + 5 <= line.size(); ++start) {
            std::uint64_t mask = 0;
            for (std::size_t i = start; i < start + 5; ++i)
                mask |= bit(line[i]);
            family.cores.push_back(mask);
        }
    return family;
}

// A block of 2 × 3 or 3 × 2 cells.
PatternFamily blocks()
{
    PatternFamily family{"block", 6, {}};
    for (auto [height, width] : {std::pair{2, 3}, std::pair{3, 2}})
        for (int r = 0; r + height <= 7; ++r)
            for (int c = 0; c + width <= 7; ++c) {
                std::uint64_t mask = 0;
                for (int i = 0; i < height; ++i)
                    for (int j = 0; j < width; ++j)
                        mask |= bit(cell(r + i, c + j));
                family.cores.push_back(mask);
            }
    return family;
}

// A cross of five cells: a centre and the four cells k steps away along the diagonals.
PatternFamily crosses()
{
    PatternFamily family{"x5", 5, {}};
    for (int k = 1; k <= 3; ++k)
        for (int r = k; r < 7 - k; ++r)
            for (int c = k; c < 7 - k; ++c)
                family.cores.push_back(maskOfNumbers({cell(r, c), cell(r - k, c - k), cell(r - k, c + k),
                                                      cell(r + k, c - k), cell(r + k, c + k)}));
    return family;
}

std::vector<PatternFamily> makeFamilies()
{
    static const char* const kFive[] = {"ap5/1", "ap5/2", "ap5/3", "ap5/4",  "ap5/5",  "ap5/6",
                                        "ap5/7", "ap5/8", "ap5/9", "ap5/10", "ap5/11", "ap5/12"};
    static const char* const kSix[] = {"ap6/1", "ap6/2", "ap6/3", "ap6/4", "ap6/5",
                                       "ap6/6", "ap6/7", "ap6/8", "ap6/9"};
    std::vector<PatternFamily> families;
    for (int step = 1; step <= 12; ++step) {
        families.push_back(progressions(kFive[step - 1], 5, step));
        if (step <= 9)
            families.push_back(progressions(kSix[step - 1], 6, step));
    }
    families.push_back(sixOfLines("rows6", 0));
    families.push_back(sixOfLines("columns6", 1));
    families.push_back(sixOfLines("diagonals6", 2));
    families.push_back(fiveOfLines("rows5", 0));
    families.push_back(fiveOfLines("columns5", 1));
    families.push_back(fiveOfLines("diagonals5", 2));
    families.push_back(blocks());
    families.push_back(crosses());
    return families;
}

// overlapTable[s][a][m]: a core of s numbers shares a with the combination;
// the chance that the whole tip shares m.
struct OverlapTable
{
    std::array<std::array<std::array<double, 7>, 7>, 7> value{};
    OverlapTable()
    {
        for (int s = 0; s <= 6; ++s)
            for (int a = 0; a <= s; ++a)
                for (int j = 0; a + j <= 6; ++j)
                    value[s][a][a + j] = hypergeometric(49 - s, 6 - a, 6 - s, j);
    }
};

const OverlapTable& overlapTable()
{
    static const OverlapTable table;
    return table;
}

} // namespace

const std::vector<PatternFamily>& patternFamilies()
{
    static const std::vector<PatternFamily> families = makeFamilies();
    return families;
}

std::array<double, 7> familyOverlap(const PatternFamily& family, std::uint64_t combinationMask)
{
    const auto& table = overlapTable().value[family.coreSize];
    std::array<int, 7> coresWith{};
    for (auto core : family.cores)
        ++coresWith[std::popcount(core & combinationMask)];
    std::array<double, 7> overlap{};
    for (int a = 0; a <= family.coreSize; ++a)
        for (int m = 0; m <= 6; ++m)
            overlap[m] += coresWith[a] * table[a][m];
    for (auto& v : overlap)
        v /= static_cast<double>(family.cores.size());
    return overlap;
}

double familyNumberChance(const PatternFamily& family, int number)
{
    int holding = 0;
    for (auto core : family.cores)
        holding += (core >> number) & 1;
    const double filled = static_cast<double>(6 - family.coreSize) / (49 - family.coreSize);
    const double inCore = static_cast<double>(holding) / family.cores.size();
    return inCore + (1.0 - inCore) * filled;
}

} // namespace tw::popularity
