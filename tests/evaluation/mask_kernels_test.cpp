// The mask kernels of the history scans, in both popcount variants, against
// counting the shared bits one mask at a time: random masks and slices of
// every length around the kernels' blocks (four masks per test, 511 per
// count flush), thresholds from 0 to past the largest count.
#include "evaluation/mask_kernels.h"

#include "core/random.h"
#include "support/popcount_variants.h"

#include <gtest/gtest.h>

#include <bit>
#include <vector>

namespace {

using namespace tw;
using namespace tw::evaluation;

std::uint64_t randomMask(RandomSource& r, int bits)
{
    std::uint64_t m = 0;
    while (std::popcount(m) < bits)
        m |= std::uint64_t{1} << (1 + r.below(63));
    return m;
}

class MaskKernels : public test::EachPopcount
{
protected:
    void SetUp() override
    {
        test::EachPopcount::SetUp();
        RandomSource r(2024u);
        masks.resize(2000);
        for (auto& m : masks)
            m = r.below(10) == 0 ? 0 : randomMask(r, static_cast<int>(r.below(10)));
    }
    std::vector<std::uint64_t> masks;
};

TEST_P(MaskKernels, FirstReachingIsTheFirstMaskWithThatManySharedBits)
{
    RandomSource r(7u);
    for (int round = 0; round < 3000; ++round) {
        const std::size_t from = r.below(static_cast<std::uint32_t>(masks.size()));
        const std::size_t to = from + r.below(static_cast<std::uint32_t>(masks.size() - from + 1));
        const std::uint64_t tip = randomMask(r, 6);
        const int threshold = static_cast<int>(r.below(8));
        std::size_t expected = to;
        for (std::size_t i = from; i < to && expected == to; ++i)
            if (std::popcount(masks[i] & tip) >= threshold)
                expected = i;
        ASSERT_EQ(firstMaskReaching(masks.data(), from, to, tip, threshold), expected)
            << "slice " << from << ".." << to << " threshold " << threshold;
    }
}

TEST_P(MaskKernels, CountsEveryMaskUpToTheFirstThatReaches)
{
    RandomSource r(8u);
    for (int round = 0; round < 600; ++round) {
        const std::size_t from = r.below(100);
        const std::size_t to = from + r.below(static_cast<std::uint32_t>(masks.size() - from + 1));
        // Several bits more than a tip holds, so a count past 6 occurs.
        const std::uint64_t tip = randomMask(r, round % 2 == 0 ? 6 : 12);
        const int threshold = static_cast<int>(r.below(10));
        std::array<int, 7> expected{};
        std::size_t stop = to;
        for (std::size_t i = from; i < to; ++i) {
            const int shared = std::popcount(masks[i] & tip);
            ++expected[static_cast<std::size_t>(std::min(shared, 6))];
            if (shared >= threshold) {
                stop = i;
                break;
            }
        }
        std::array<int, 7> counts{};
        ASSERT_EQ(countSharedBitsUntil(masks.data(), from, to, tip, threshold, counts), stop)
            << "slice " << from << ".." << to << " threshold " << threshold;
        ASSERT_EQ(counts, expected) << "slice " << from << ".." << to << " threshold " << threshold;
    }
}

TW_INSTANTIATE_FOR_EACH_POPCOUNT(MaskKernels);

} // namespace
