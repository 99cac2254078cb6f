#pragma once

#include "evaluation/hit_test.h"

#include <array>

namespace tw::test {

// A draw as the hit test reads it: six numbers, the Zusatzzahl and the
// Superzahl (0: none) on `day`.
inline evaluation::HitDraw makeDraw(DayCount day, std::array<int, 6> numbers, int zusatzzahl, int superzahl)
{
    evaluation::HitDraw d;
    for (size_t i = 0; i < 6; ++i)
        d.numbers[i + 1] = numbers[i];
    d.numbers[7] = zusatzzahl;
    d.numbers[8] = superzahl;
    d.day = day;
    return d;
}

} // namespace tw::test
