#include "evaluation/hit_mask.h"

namespace tw::evaluation {

namespace {

constexpr bool fitsMask(int value)
{
    return value >= 1 && value <= 63;
}

} // namespace

MaskedDraw maskDraw(const HitDraw& draw)
{
    MaskedDraw m;
    m.draw = draw;
    m.superzahl = superzahlCounts(draw) ? draw.numbers[8] : -1;
    m.exact = true;
    for (size_t i = 1; i <= 6; ++i) {
        const int n = draw.numbers[i];
        if (n == kNoNumber)
            continue; // no tip place can equal it
        if (!fitsMask(n) || (m.numbers >> n & 1u)) {
            m.exact = false;
            continue;
        }
        m.numbers |= std::uint64_t{1} << n;
    }
    // An unknown Zusatzzahl is no number at all, as in checkTip.
    if (hasZusatzzahl(draw.day) && draws::isZusatzzahlValue(draw.numbers[7]))
        m.zusatz = std::uint64_t{1} << draw.numbers[7];
    return m;
}

MaskedTip maskTip(const Tip& tip)
{
    MaskedTip m;
    m.tip = tip;
    m.exact = true;
    for (const int n : tip) {
        if (n == kNoNumber)
            continue;
        if (!fitsMask(n) || (m.bits >> n & 1u)) {
            m.exact = false;
            continue;
        }
        m.bits |= std::uint64_t{1} << n;
    }
    return m;
}

} // namespace tw::evaluation
