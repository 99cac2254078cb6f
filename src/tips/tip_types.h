#pragma once

#include <array>
#include <cstdint>

namespace tw::tips {

// Six numbers of one row; 0 marks an empty place.
using Tip = std::array<std::uint8_t, 6>;

// The eight number bytes of a draw: six numbers, Zusatzzahl (0 where none
// is known), Superzahl (the unknown mark where none is known).
using DrawNumbers = std::array<std::uint8_t, 8>;

constexpr int kRowCount = 14;

// The rows produced so far in one run; a row that ended empty holds zeros.
using RunStore = std::array<Tip, kRowCount>;

// The draw shown for the end date and the two draws before it.
struct ReferenceDraws
{
    DrawNumbers reference{};
    DrawNumbers previous{};
    DrawNumbers secondPrevious{};
};

} // namespace tw::tips
