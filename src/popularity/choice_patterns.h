#pragma once

#include "popularity/combination.h"

#include <array>
#include <cstdint>
#include <vector>

namespace tw::popularity {

// A family of tips that players draw as a pattern rather than number by
// number: a row of the slip, a diagonal, an arithmetic progression. Each
// pattern fixes a core of numbers; a tip of the family is a core, chosen
// uniformly among the family's cores, filled up to six with numbers chosen
// uniformly among the rest. The share of players who play a family is
// fitted; its cores are fixed.
struct PatternFamily
{
    const char* name = "";            // for reports: "ap5/10" = five in steps of ten
    int coreSize = 6;                 // 4..6
    std::vector<std::uint64_t> cores; // number masks as maskOf() makes them
};

// The families of the model, always in the same order.
const std::vector<PatternFamily>& patternFamilies();

// How many numbers a tip of the family shares with a combination: the
// chance of 0..6 common numbers, averaged over the family's cores.
std::array<double, 7> familyOverlap(const PatternFamily& family, std::uint64_t combinationMask);

// Chance that a tip of the family holds number n (1..49).
double familyNumberChance(const PatternFamily& family, int number);

} // namespace tw::popularity
