#pragma once

#include "draws/draw_file.h"
#include "tips/past_draws.h"

#include <cstdint>
#include <vector>

namespace tw::tips {

// The draw history prepared once per run for the comparisons of every
// attempt: each draw's numbers as a 49-bit mask, so a hit count is one
// popcount. A draw with a repeated or out-of-range number, and a tip with
// one, are counted by the exact rule instead, so the answers never differ
// from counting (winning number, tip place) pairs one by one.
class MaskedPastDraws : public PastDraws
{
public:
    explicit MaskedPastDraws(const draws::DrawSnapshot& snapshot);

    bool noDrawReaches(const Tip& tip, const PastDrawQuery& query) const override;

    int size() const { return static_cast<int>(m_dates.size()); }

private:
    bool exactReaches(int index, const Tip& tip, const PastDrawQuery& query) const;

    std::vector<double> m_dates;
    std::vector<std::uint64_t> m_masks;   // winning numbers 1..49 as bits 1..49
    std::vector<std::uint64_t> m_zusatz;  // the Zusatzzahl's bit, 0 from the rule change on
    std::vector<std::uint8_t> m_kinds;    // bit 0 Saturday/Sunday, bit 1 Wednesday
    std::vector<std::uint8_t> m_exact;    // 1: count this draw by the exact rule
    std::vector<DrawNumbers> m_numbers;
    bool m_sorted = true;                 // dates ascending: the window is a slice
};

// Counts hits the plain way: every draw of the file in order through a hit
// test. Slow, and the yardstick the masked comparison is held to.
class PlainPastDraws : public PastDraws
{
public:
    PlainPastDraws(const draws::DrawSnapshot& snapshot, HitTest hitTest);

    bool noDrawReaches(const Tip& tip, const PastDrawQuery& query) const override;

private:
    const draws::DrawSnapshot& m_snapshot;
    HitTest m_hitTest;
};

} // namespace tw::tips
