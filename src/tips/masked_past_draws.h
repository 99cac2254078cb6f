#pragma once

#include "draws/draw_file.h"
#include "evaluation/hit_mask.h"
#include "evaluation/quadruple_index.h"
#include "tips/past_draws.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace tw::tips {

// The draw history prepared once per run for the comparisons of every
// attempt: each draw's numbers as a bit mask, so a hit count is one popcount.
// The window of a query is a slice of the dates when they ascend, and the
// weekday filter and the Zusatzzahl switch pick one of six prepared mask
// arrays (a draw the filter leaves out has an empty mask), so the scan of a
// slice is nothing but popcounts. A draw or tip the masks cannot represent
// (a repeated or out-of-range number, a Zusatzzahl equal to a winning
// number) goes through the hit test itself, so the answers never differ
// from it.
class MaskedPastDraws : public PastDraws
{
public:
    // When long questions of four hits or more go through the quadruple
    // index: once a run has asked enough of them, never (every slice is
    // scanned), or from the first.
    enum class QuadrupleLookup { WhenWorthIt, Never, Always };

    explicit MaskedPastDraws(const draws::DrawSnapshot& snapshot,
                             QuadrupleLookup lookup = QuadrupleLookup::WhenWorthIt);

    bool noDrawReaches(const Tip& tip, const PastDrawQuery& query) const override;

    int size() const { return static_cast<int>(m_dates.size()); }

private:
    enum Filter { AllDays, SaturdaysOnly, WednesdaysOnly, kFilterCount };

    // Every draw of the query through the date and weekday tests: for files
    // out of date order, tips the masks cannot hold and thresholds of 0.
    bool scanEveryDraw(const evaluation::MaskedTip& tip, const PastDrawQuery& query) const;
    // The hit test's answer for one draw, Zusatzzahl included as asked.
    int hitsOf(std::size_t index, const evaluation::MaskedTip& tip, bool countZusatz) const;

    // The quadruple index of the draws for the Zusatzzahl switch z, made
    // once a run has asked enough long questions to pay for it (a default
    // run never does; a used-up budget or an analysis soon does).
    const evaluation::QuadrupleIndex* quadrupleIndex(int z) const;

    std::vector<double> m_dates;
    // [filter][countZusatz]: the numbers (and the Zusatzzahl) of each draw
    // the filter admits, 0 for the others and for the draws below.
    std::array<std::array<std::vector<std::uint64_t>, 2>, kFilterCount> m_masks;
    // [countZusatz]: ascending indices of the draws the masks cannot answer.
    std::array<std::vector<std::size_t>, 2> m_inexact;
    // [countZusatz]: ascending indices of the draws the index leaves out
    // although they could reach four hits (the inexact ones, numbers past 49).
    std::array<std::vector<std::size_t>, 2> m_unindexed;
    QuadrupleLookup m_lookup;
    mutable std::array<std::atomic<int>, 2> m_longQuestions{};
    mutable std::array<std::once_flag, 2> m_indexMade;
    mutable std::array<std::unique_ptr<evaluation::QuadrupleIndex>, 2> m_index;
    std::vector<std::uint8_t> m_kinds; // bit 0 Saturday/Sunday, bit 1 Wednesday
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
