#include "popularity/combination.h"

#include <bit>

namespace tw::popularity {

namespace {

double binomial(int n, int k)
{
    if (k < 0 || n < 0 || k > n)
        return 0.0;
    double value = 1.0;
    for (int i = 1; i <= k; ++i)
        value = value * (n - k + i) / i;
    return value;
}

} // namespace

std::uint64_t maskOf(const Combination& numbers)
{
    std::uint64_t mask = 0;
    for (auto n : numbers)
        mask |= std::uint64_t{1} << n;
    return mask;
}

bool isValidCombination(const Combination& numbers)
{
    for (auto n : numbers)
        if (n < 1 || n > 49)
            return false;
    return std::popcount(maskOf(numbers)) == 6;
}

int hitsOfClass(int prizeClass)
{
    static constexpr int kHits[kPrizeClasses] = {6, 6, 5, 5, 4, 4, 3, 3, 2};
    return (prizeClass >= 1 && prizeClass <= kPrizeClasses) ? kHits[prizeClass - 1] : 0;
}

double superzahlShare(int prizeClass)
{
    return (prizeClass % 2 == 1) ? 0.1 : 0.9;
}

double hypergeometric(int population, int successes, int draws, int k)
{
    const double all = binomial(population, draws);
    if (all == 0.0)
        return 0.0;
    return binomial(successes, k) * binomial(population - successes, draws - k) / all;
}

double uniformHitChance(int hits)
{
    static const std::array<double, 7> chance = [] {
        std::array<double, 7> c{};
        for (int k = 0; k <= 6; ++k)
            c[k] = hypergeometric(49, 6, 6, k);
        return c;
    }();
    return (hits >= 0 && hits <= 6) ? chance[hits] : 0.0;
}

double uniformClassChance(int prizeClass)
{
    return uniformHitChance(hitsOfClass(prizeClass)) * superzahlShare(prizeClass);
}

} // namespace tw::popularity
