#include "popularity/choice_patterns.h"
#include "popularity/combination.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <numeric>
#include <string_view>

using namespace tw::popularity;

namespace {

// The chances of the classes and hit counts: a wrong table skews every ratio.
TEST(PrizeChances, UniformChancesAreTheKnownOnes)
{
    double sum = 0;
    for (int k = 0; k <= 6; ++k)
        sum += uniformHitChance(k);
    EXPECT_NEAR(sum, 1.0, 1e-12);
    EXPECT_NEAR(uniformHitChance(6), 1.0 / 13983816, 1e-20);
    EXPECT_NEAR(uniformHitChance(3), 246820.0 / 13983816, 1e-15);
    struct Case
    {
        int prizeClass;
        int hits;
        double chance;
    };
    const Case cases[] = {{1, 6, 1.0 / 139838160},         {2, 6, 9.0 / 139838160},
                          {3, 5, 258.0 / 139838160},       {4, 5, 2322.0 / 139838160},
                          {6, 4, 13545.0 * 9 / 139838160}, {8, 3, 246820.0 * 9 / 139838160},
                          {9, 2, 1851150.0 / 139838160}};
    for (const auto& c : cases) {
        EXPECT_EQ(hitsOfClass(c.prizeClass), c.hits) << c.prizeClass;
        EXPECT_NEAR(uniformClassChance(c.prizeClass), c.chance, c.chance * 1e-12) << c.prizeClass;
    }
}

// Every family's overlap is a distribution, and it is what the plain count
// over the family's tips gives (a core of 5 filled with each other number).
TEST(PatternFamilies, OverlapMatchesCountingTheTips)
{
    const Combination drawn{2, 12, 22, 25, 32, 47};
    const std::uint64_t mask = maskOf(drawn);
    for (const auto& family : patternFamilies()) {
        ASSERT_FALSE(family.cores.empty()) << family.name;
        const auto overlap = familyOverlap(family, mask);
        EXPECT_NEAR(std::accumulate(overlap.begin(), overlap.end(), 0.0), 1.0, 1e-12) << family.name;
        std::array<double, 7> counted{};
        for (auto core : family.cores) {
            ASSERT_EQ(std::popcount(core), family.coreSize) << family.name;
            if (family.coreSize == 6) {
                counted[std::popcount(core & mask)] += 1.0;
                continue;
            }
            ASSERT_EQ(family.coreSize, 5);
            for (int n = 1; n <= 49; ++n)
                if (!(core >> n & 1))
                    counted[std::popcount((core | std::uint64_t{1} << n) & mask)] += 1.0 / 44;
        }
        for (int m = 0; m <= 6; ++m)
            EXPECT_NEAR(overlap[m], counted[m] / family.cores.size(), 1e-12) << family.name << " " << m;
    }
}

// "2 12 22 32 42" is one of the tips players draw; the family of steps of
// ten must hold it, and the chance of a number must count the filled-in sixth.
TEST(PatternFamilies, StepsOfTenHoldTheLastDigitRows)
{
    const auto& families = patternFamilies();
    const auto it = std::find_if(families.begin(), families.end(),
                                 [](const PatternFamily& f) { return std::string_view(f.name) == "ap5/10"; });
    ASSERT_NE(it, families.end());
    std::uint64_t row = 0;
    for (int n : {2, 12, 22, 32, 42})
        row |= std::uint64_t{1} << n;
    EXPECT_NE(std::find(it->cores.begin(), it->cores.end(), row), it->cores.end());
    EXPECT_EQ(it->cores.size(), 9u); // 1..9 as first numbers
    // Number 49 is in one core (9 19 29 39 49) of nine, else a filler of one in 44.
    EXPECT_NEAR(familyNumberChance(*it, 49), 1.0 / 9 + 8.0 / 9 / 44, 1e-12);
}

} // namespace
