#pragma once

#include "core/date.h"

#include <QString>

#include <array>
#include <functional>

namespace tw::stats {

// A draw loaded for the hit test: Zahl[1..6] the winning numbers, [7] the
// Zusatzzahl, [8] the Superzahl, and the draw's date (Datum1).
struct LoadedDraw
{
    std::array<int, 9> zahl{};
    DayCount datum1 = 0;
};

// What the hit test decides for one tip (Gewinn, Zusatz, Super).
struct HitOutcome
{
    int gewinn = 0;
    bool zusatz = false;
    bool super = false;
};

// The program's one hit test, handed in by the caller: six tip texts
// (unused places "0") against a loaded draw. The statistics that ask "was
// this run drawn" and the history search go through it rather than counting
// on their own, so every feature agrees on what a hit is.
using HitTest = std::function<HitOutcome(const std::array<QString, 6>& tip, const LoadedDraw& draw)>;

} // namespace tw::stats
