#include "evaluation/mask_kernels.h"

#include "core/popcount.h"

#include <algorithm>

namespace tw::evaluation {

namespace {

TW_POPCOUNT_KERNEL std::size_t firstReaching(const std::uint64_t* masks, std::size_t from, std::size_t to,
                                             std::uint64_t tip, int threshold)
{
    std::size_t i = from;
    // Four masks per test: one branch instead of four, and the first of
    // them that reaches is found again below.
    for (; i + 4 <= to; i += 4) {
        const int a = popcount64(masks[i] & tip);
        const int b = popcount64(masks[i + 1] & tip);
        const int c = popcount64(masks[i + 2] & tip);
        const int d = popcount64(masks[i + 3] & tip);
        if (std::max(std::max(a, b), std::max(c, d)) >= threshold)
            break;
    }
    for (; i < to; ++i)
        if (popcount64(masks[i] & tip) >= threshold)
            return i;
    return to;
}

// The counts are gathered in one register, seven lanes of nine bits, and
// added to the array at most every 511 masks, before a lane could overflow.
constexpr int kLaneBits = 9;
constexpr std::size_t kLaneCapacity = (std::size_t{1} << kLaneBits) - 1;

TW_POPCOUNT_KERNEL std::size_t countUntil(const std::uint64_t* masks, std::size_t from, std::size_t to,
                                          std::uint64_t tip, int threshold, std::array<int, 7>& counts)
{
    std::size_t i = from;
    while (i < to) {
        const std::size_t blockEnd = std::min(to, i + kLaneCapacity);
        std::uint64_t lanes = 0;
        bool reached = false;
        for (; i < blockEnd; ++i) {
            const int shared = popcount64(masks[i] & tip);
            lanes += std::uint64_t{1} << (kLaneBits * std::min(shared, 6));
            if (shared >= threshold) {
                reached = true;
                break;
            }
        }
        for (int k = 0; k < 7; ++k)
            counts[static_cast<std::size_t>(k)] +=
                static_cast<int>((lanes >> (kLaneBits * k)) & kLaneCapacity);
        if (reached)
            return i;
    }
    return to;
}

std::size_t firstReachingPortable(const std::uint64_t* masks, std::size_t from, std::size_t to,
                                  std::uint64_t tip, int threshold)
{
    return firstReaching(masks, from, to, tip, threshold);
}

TW_HARDWARE_POPCOUNT std::size_t firstReachingHardware(const std::uint64_t* masks, std::size_t from,
                                                       std::size_t to, std::uint64_t tip, int threshold)
{
    return firstReaching(masks, from, to, tip, threshold);
}

std::size_t countUntilPortable(const std::uint64_t* masks, std::size_t from, std::size_t to,
                               std::uint64_t tip, int threshold, std::array<int, 7>& counts)
{
    return countUntil(masks, from, to, tip, threshold, counts);
}

TW_HARDWARE_POPCOUNT std::size_t countUntilHardware(const std::uint64_t* masks, std::size_t from,
                                                    std::size_t to, std::uint64_t tip, int threshold,
                                                    std::array<int, 7>& counts)
{
    return countUntil(masks, from, to, tip, threshold, counts);
}

} // namespace

std::size_t firstMaskReaching(const std::uint64_t* masks, std::size_t from, std::size_t to, std::uint64_t tip,
                              int threshold)
{
    return usesHardwarePopcount() ? firstReachingHardware(masks, from, to, tip, threshold)
                                  : firstReachingPortable(masks, from, to, tip, threshold);
}

std::size_t countSharedBitsUntil(const std::uint64_t* masks, std::size_t from, std::size_t to,
                                 std::uint64_t tip, int threshold, std::array<int, 7>& counts)
{
    return usesHardwarePopcount() ? countUntilHardware(masks, from, to, tip, threshold, counts)
                                  : countUntilPortable(masks, from, to, tip, threshold, counts);
}

} // namespace tw::evaluation
