#pragma once

// Records as a damaged or foreign draw file may hold them, for the tests
// that hold a fast path to the plain rule: a repeated number, a 0, values
// past 49 (also past 63, which no 64-bit mask can hold), a Zusatzzahl equal
// to a winning number or of any byte value.
#include "core/random.h"
#include "draws/draw_file.h"

namespace tw::test {

inline void damageRecords(draws::DrawSnapshot& history, int every, std::uint32_t seed)
{
    RandomSource r(seed);
    for (std::size_t i = 0; i < history.records.size(); i += static_cast<std::size_t>(every)) {
        auto& rec = history.records[i];
        switch (r.below(5)) {
        case 0:
            rec.numbers[1] = rec.numbers[0];
            break;
        case 1:
            rec.numbers[r.below(6)] = 0;
            break;
        case 2:
            rec.numbers[r.below(6)] = static_cast<std::uint8_t>(50 + r.below(206));
            break;
        case 3:
            rec.zusatzzahl = rec.numbers[2];
            break;
        default:
            rec.zusatzzahl = static_cast<std::uint8_t>(r.below(256));
            break;
        }
    }
}

} // namespace tw::test
