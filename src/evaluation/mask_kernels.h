#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace tw::evaluation {

// The hot loops over per-draw bit masks (see hit_mask.h), each in a portable
// and a hardware-popcount build chosen at run time (core/popcount.h). The
// masks must be exact: a draw the masks cannot represent is the caller's to
// test with the hit test itself.

// The first index in [from, to) whose mask shares `threshold` or more bits
// with `tip`; `to` when none does.
std::size_t firstMaskReaching(const std::uint64_t* masks, std::size_t from, std::size_t to, std::uint64_t tip,
                              int threshold);

// Adds 1 to counts[k] for each index in [from, to) whose mask shares k bits
// with `tip` (more than 6 count as 6), in index order, and stops after the
// first index that shares `threshold` or more: its index is returned, `to`
// when there is none.
std::size_t countSharedBitsUntil(const std::uint64_t* masks, std::size_t from, std::size_t to,
                                 std::uint64_t tip, int threshold, std::array<int, 7>& counts);

} // namespace tw::evaluation
