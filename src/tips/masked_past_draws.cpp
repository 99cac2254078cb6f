#include "tips/masked_past_draws.h"

#include "core/popcount.h"
#include "evaluation/mask_kernels.h"

#include <algorithm>

namespace tw::tips {

bool WeekdayFilter::passes(DayCount day) const
{
    return (saturday && isSaturdayDraw(day)) || (wednesday && isWednesdayDraw(day)) ||
           (saturday && wednesday);
}

namespace {

constexpr std::uint8_t kSaturdayKind = 1;
constexpr std::uint8_t kWednesdayKind = 2;

constexpr int kLargestNumber = 49;
// Below this many draws a slice is scanned rather than looked up.
constexpr std::size_t kShortSlice = 256;
// Long questions a run asks before the quadruple index is made for it.
constexpr int kLongQuestionsBeforeIndex = 32;

bool passesKind(std::uint8_t kind, const WeekdayFilter& filter)
{
    return (filter.saturday && (kind & kSaturdayKind)) || (filter.wednesday && (kind & kWednesdayKind)) ||
           (filter.saturday && filter.wednesday);
}

evaluation::Tip placesOf(const Tip& tip)
{
    return {tip[0], tip[1], tip[2], tip[3], tip[4], tip[5]};
}

} // namespace

MaskedPastDraws::MaskedPastDraws(const draws::DrawSnapshot& snapshot, QuadrupleLookup lookup)
    : m_lookup(lookup)
{
    const auto n = snapshot.records.size();
    m_dates.reserve(n);
    m_kinds.reserve(n);
    m_draws.reserve(n);
    for (auto& byFilter : m_masks)
        for (auto& masks : byFilter)
            masks.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const auto& r = snapshot.records[i];
        const DayCount day = r.day();
        const evaluation::MaskedDraw masked =
            evaluation::maskDraw(evaluation::hitDrawAt(snapshot.records, static_cast<int>(i)));
        std::uint8_t kind = 0;
        if (isSaturdayDraw(day))
            kind |= kSaturdayKind;
        if (isWednesdayDraw(day))
            kind |= kWednesdayKind;
        if (i > 0 && !(r.date >= m_dates.back()))
            m_sorted = false; // out of order, or not a number
        m_dates.push_back(r.date);
        m_kinds.push_back(kind);
        m_draws.push_back(masked);

        // With the Zusatzzahl the mask holds one bit more, which counts as
        // one more hit only while it is not also a winning number.
        const bool exact[2] = {masked.exact, masked.exact && (masked.zusatz & masked.numbers) == 0};
        const std::uint64_t bits[2] = {masked.numbers, masked.numbers | masked.zusatz};
        const bool admitted[kFilterCount] = {true, (kind & kSaturdayKind) != 0, (kind & kWednesdayKind) != 0};
        for (int z = 0; z < 2; ++z) {
            if (!exact[z])
                m_inexact[z].push_back(i);
            if (!exact[z] || (bits[z] >> (kLargestNumber + 1)) != 0)
                m_unindexed[z].push_back(i);
            for (int f = 0; f < kFilterCount; ++f)
                m_masks[f][z].push_back(exact[z] && admitted[f] ? bits[z] : 0);
        }
    }
}

int MaskedPastDraws::hitsOf(std::size_t index, const evaluation::MaskedTip& tip, bool countZusatz) const
{
    const auto q = evaluation::quickHits(m_draws[index], tip, {});
    return q.hitCount + (countZusatz && q.zusatz ? 1 : 0);
}

bool MaskedPastDraws::scanEveryDraw(const evaluation::MaskedTip& tip, const PastDrawQuery& query) const
{
    for (std::size_t i = 0; i < m_dates.size(); ++i) {
        const double date = m_dates[i];
        if (!(query.start < date && date <= query.end) || !passesKind(m_kinds[i], query.weekdays))
            continue;
        if (hitsOf(i, tip, query.countZusatz) >= query.threshold)
            return false;
    }
    return true;
}

bool MaskedPastDraws::noDrawReaches(const Tip& tip, const PastDrawQuery& query) const
{
    const WeekdayFilter& days = query.weekdays;
    if (!days.saturday && !days.wednesday)
        return true; // no draw passes
    const evaluation::MaskedTip masked = evaluation::maskTip(placesOf(tip));
    // An empty mask has 0 hits, so a threshold of 0 cannot tell a draw the
    // filter leaves out from one it admits.
    if (!m_sorted || !masked.exact || query.threshold <= 0)
        return scanEveryDraw(masked, query);

    const auto from = static_cast<std::size_t>(std::upper_bound(m_dates.begin(), m_dates.end(), query.start) -
                                               m_dates.begin());
    const auto to = static_cast<std::size_t>(std::upper_bound(m_dates.begin(), m_dates.end(), query.end) -
                                             m_dates.begin());
    if (from >= to)
        return true;
    const Filter filter = days.saturday && days.wednesday ? AllDays
                          : days.saturday                 ? SaturdaysOnly
                                                          : WednesdaysOnly;
    const int z = query.countZusatz ? 1 : 0;
    const std::vector<std::uint64_t>& masks = m_masks[filter][z];
    const auto reachesAmong = [&](const std::vector<std::size_t>& listed) {
        for (auto it = std::lower_bound(listed.begin(), listed.end(), from); it != listed.end() && *it < to;
             ++it)
            if (passesKind(m_kinds[*it], days) && hitsOf(*it, masked, query.countZusatz) >= query.threshold)
                return true;
        return false;
    };

    // Four hits or more on a long slice: only the draws that hold four of
    // the tip's numbers can reach them.
    const bool tipInRange = (masked.bits >> (kLargestNumber + 1)) == 0;
    if (query.threshold >= 4 && tipInRange && to - from >= kShortSlice)
        if (const evaluation::QuadrupleIndex* index = quadrupleIndex(z)) {
            const bool reached = index->anySharingFour(masked.bits, from, to, [&](std::size_t i) {
                return popcount64(masks[i] & masked.bits) >= query.threshold;
            });
            return !reached && !reachesAmong(m_unindexed[z]);
        }

    if (evaluation::firstMaskReaching(masks.data(), from, to, masked.bits, query.threshold) < to)
        return false;
    return !reachesAmong(m_inexact[z]);
}

const evaluation::QuadrupleIndex* MaskedPastDraws::quadrupleIndex(int z) const
{
    if (m_lookup == QuadrupleLookup::Never)
        return nullptr;
    if (m_lookup == QuadrupleLookup::WhenWorthIt &&
        m_longQuestions[z].load(std::memory_order_relaxed) < kLongQuestionsBeforeIndex) {
        m_longQuestions[z].fetch_add(1, std::memory_order_relaxed);
        return nullptr;
    }
    std::call_once(m_indexMade[z], [this, z] {
        // The draws the index can hold, each with the Zusatzzahl as asked.
        std::vector<std::uint64_t> sets = m_masks[AllDays][z];
        for (const std::size_t i : m_unindexed[z])
            sets[i] = 0;
        m_index[z] = std::make_unique<evaluation::QuadrupleIndex>(sets);
    });
    return m_index[z].get();
}

PlainPastDraws::PlainPastDraws(const draws::DrawSnapshot& snapshot, HitTest hitTest)
    : m_snapshot(snapshot), m_hitTest(std::move(hitTest))
{
    if (!m_hitTest)
        m_hitTest = [](const std::array<int, 6>& tip, const std::array<int, 9>& numbers, DayCount day) {
            evaluation::HitDraw draw;
            draw.numbers = numbers;
            draw.day = day;
            const auto r = evaluation::checkTip(draw, tip, {});
            return HitCount{r.hitCount, r.zusatz};
        };
}

bool PlainPastDraws::noDrawReaches(const Tip& tip, const PastDrawQuery& query) const
{
    const std::array<int, 6> places{tip[0], tip[1], tip[2], tip[3], tip[4], tip[5]};
    const auto& records = m_snapshot.records;
    for (int i = 0; i < m_snapshot.size(); ++i) {
        const auto& r = records[static_cast<size_t>(i)];
        if (!(query.start < r.date && r.date <= query.end))
            continue;
        const DayCount day = r.day();
        if (!query.weekdays.passes(day))
            continue;
        const std::array<int, 9> numbers = draws::numberSlotsOf(r, draws::isSecondDrawOfDate(records, i));
        const HitCount hit = m_hitTest(places, numbers, day);
        const int hits = hit.hitCount + (hit.zusatz && query.countZusatz ? 1 : 0);
        if (hits >= query.threshold)
            return false;
    }
    return true;
}

} // namespace tw::tips
