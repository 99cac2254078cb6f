#pragma once

#include "draws/draw_file.h"
#include "evaluation/hit_mask.h"
#include "tips/past_draws.h"

#include <cstdint>
#include <vector>

namespace tw::tips {

// The draw history prepared once per run for the comparisons of every
// attempt: each draw's numbers as a bit mask, so a hit count is one popcount.
// A draw or tip the masks cannot represent (a repeated or out-of-range
// number) goes through the hit test itself, so the answers never differ from
// it. The window of a query is a slice of the dates when they ascend.
class MaskedPastDraws : public PastDraws
{
public:
    explicit MaskedPastDraws(const draws::DrawSnapshot& snapshot);

    bool noDrawReaches(const Tip& tip, const PastDrawQuery& query) const override;

    int size() const { return static_cast<int>(m_dates.size()); }

private:
    // The hot loop reads only these arrays; the full masked draws serve the
    // exact fallback.
    std::vector<double> m_dates;
    std::vector<std::uint64_t> m_masks;
    std::vector<std::uint64_t> m_zusatz;
    std::vector<std::uint8_t> m_kinds; // bit 0 Saturday/Sunday, bit 1 Wednesday
    std::vector<std::uint8_t> m_exact;
    std::vector<evaluation::MaskedDraw> m_draws;
    bool m_sorted = true;
};

// Counts hits the plain way: every draw of the file in order through a hit
// test (the program's one when none is given). Slow, and the yardstick the
// masked comparison is held to.
class PlainPastDraws : public PastDraws
{
public:
    explicit PlainPastDraws(const draws::DrawSnapshot& snapshot, HitTest hitTest = {});

    bool noDrawReaches(const Tip& tip, const PastDrawQuery& query) const override;

private:
    const draws::DrawSnapshot& m_snapshot;
    HitTest m_hitTest;
};

} // namespace tw::tips
