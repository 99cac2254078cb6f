#pragma once

// A plain stand-in for the program's hit test, for tests of the features
// that take the hit test as a parameter: counts tip texts equal to the
// winning numbers, marks the Zusatzzahl before 04.05.2013 and the Superzahl
// against a slip number's seventh digit; stops at the first text that is
// not a number.
#include "stats/hit_test_port.h"

namespace tw::test {

inline stats::HitTest plainHitTest(QString slipNumber = {})
{
    return [slipNumber](const std::array<QString, 6>& tip, const stats::LoadedDraw& draw) {
        stats::HitOutcome out;
        for (int i = 1; i <= 6; ++i)
            for (int j = 0; j < 6; ++j) {
                bool ok = false;
                const int t = tip[static_cast<size_t>(j)].toInt(&ok);
                if (!ok)
                    return out;
                if (t == draw.zahl[static_cast<size_t>(i)])
                    ++out.gewinn;
            }
        if (hasZusatzzahl(draw.datum1))
            for (const auto& text : tip)
                if (text.toInt() == draw.zahl[7])
                    out.zusatz = true;
        if (slipNumber.size() >= 7) {
            bool ok = false;
            const int digit = slipNumber.mid(6, 1).toInt(&ok);
            if (ok && digit == draw.zahl[8])
                out.super = true;
        }
        return out;
    };
}

} // namespace tw::test
