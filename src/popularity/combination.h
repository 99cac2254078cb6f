#pragma once

#include "draws/payouts.h"

#include <array>
#include <cstdint>

namespace tw::popularity {

// Six distinct numbers 1..49, in any order.
using Combination = std::array<std::uint8_t, 6>;

// Bit n (1..49) set for each number.
std::uint64_t maskOf(const Combination& numbers);
// Six distinct numbers 1..49.
bool isValidCombination(const Combination& numbers);

// The prize classes of draws/payouts.h (1 = 6 + Superzahl ... 9 = 2 + SZ).
using draws::kPrizeClasses;
// How many of the six numbers class k (1..9) needs.
int hitsOfClass(int prizeClass);
// Chance that the Superzahl part of class k holds: 1/10 with, 9/10 without it.
double superzahlShare(int prizeClass);

// Chance that a tip chosen uniformly among all C(49, 6) shares exactly k
// numbers with a given combination (k = 0..6).
double uniformHitChance(int hits);
// Chance of class k for a uniformly chosen tip and Superzahl.
double uniformClassChance(int prizeClass);

// Hypergeometric chance: k successes in n draws without replacement from a
// population of N holding K successes.
double hypergeometric(int population, int successes, int draws, int k);

} // namespace tw::popularity
