// The fast hit test of the history scans against the plain rule, on any
// draw record and any tip field texts: both must always agree.
#include "fuzz_support.h"

#include "evaluation/hit_mask.h"

#include <climits>

using namespace tw;
using namespace tw::evaluation;

namespace {

// Record bytes hold 0..255; tips hold what the field texts convert to.
int valueOf(std::uint8_t b)
{
    switch (b) {
    case 255:
        return kNotANumber;
    case 254:
        return -1;
    case 253:
        return INT_MAX;
    case 252:
        return -49;
    default:
        return b;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // 16 bytes per case: date, Zahl[1..8], six tip places, slip digit.
    constexpr std::size_t kCase = 16;
    for (std::size_t at = 0; at + kCase <= size; at += kCase) {
        const std::uint8_t* c = data + at;
        HitDraw draw;
        draw.day = kRuleChangeDay - 128 + c[0];
        for (size_t i = 1; i <= 8; ++i)
            draw.numbers[i] = c[i]; // record bytes, damaged ones included
        Tip tip;
        for (size_t j = 0; j < 6; ++j)
            tip[j] = valueOf(c[9 + j]);
        const HitOptions options{static_cast<int>(c[15] % 12) - 1};

        const HitResult plain = checkTip(draw, tip, options);
        const QuickHits quick = quickHits(maskDraw(draw), maskTip(tip), options);
        if (quick.hitCount != plain.hitCount || quick.zusatz != plain.zusatz || quick.super != plain.super)
            fuzz::fail("fast hit test differs from the plain rule",
                       QStringLiteral("gewinn %1/%2 zusatz %3/%4 super %5/%6")
                           .arg(quick.hitCount)
                           .arg(plain.hitCount)
                           .arg(quick.zusatz)
                           .arg(plain.zusatz)
                           .arg(quick.super)
                           .arg(plain.super));
    }
    // The field texts and slip numbers the tests are fed from.
    const QString text = QString::fromUtf8(fuzz::bytesOf(data, size));
    (void)tipValue(text);
    const int digit = slipSuperDigit(text);
    fuzz::check(digit >= -1 && digit <= 9, "a slip's Superzahl digit is a digit or none");
    return 0;
}
