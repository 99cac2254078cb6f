#pragma once

#include "evaluation/hit_test.h"

#include <bit>
#include <cstdint>

namespace tw::evaluation {

// The hit test for loops that run it millions of times (history scans of the
// generator, the analyses, the group statistics): a draw and a tip become
// bit masks once, then a test is one AND and a popcount. Whenever a draw or
// a tip holds a duplicate or a number outside 1..63, the masks could not
// reproduce the pairwise count, so that pair falls back to checkTip and
// the results stay identical to it.

struct MaskedDraw
{
    std::uint64_t numbers = 0; // bits of the six winning numbers
    std::uint64_t zusatz = 0;  // bit of the Zusatzzahl when it counts (draws before 04.05.2013)
    int superzahl = -1;        // -1 when the draw has no known Superzahl
    bool exact = false;        // the masks give the same counts as the pairwise rule
    HitDraw draw;
};

struct MaskedTip
{
    std::uint64_t bits = 0;
    bool exact = false;
    Tip tip{};
};

MaskedDraw maskDraw(const HitDraw& draw);
MaskedTip maskTip(const Tip& tip);

struct QuickHits
{
    int hitCount = 0;
    bool zusatz = false;
    bool super = false;
};

inline QuickHits quickHits(const MaskedDraw& draw, const MaskedTip& tip, const HitOptions& options)
{
    if (draw.exact && tip.exact) [[likely]] {
        return {std::popcount(draw.numbers & tip.bits), (draw.zusatz & tip.bits) != 0,
                options.slipSuperDigit >= 0 && options.slipSuperDigit == draw.superzahl};
    }
    const HitResult r = checkTip(draw.draw, tip.tip, options);
    return {r.hitCount, r.zusatz, r.super};
}

} // namespace tw::evaluation
