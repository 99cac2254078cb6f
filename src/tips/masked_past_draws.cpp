#include "tips/masked_past_draws.h"

#include <algorithm>
#include <bit>

namespace tw::tips {

bool WeekdayFilter::passes(DayCount day) const
{
    return (saturday && isSaturdayDraw(day)) || (wednesday && isWednesdayDraw(day)) ||
           (saturday && wednesday);
}

namespace {

constexpr std::uint8_t kSaturdayKind = 1;
constexpr std::uint8_t kWednesdayKind = 2;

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

MaskedPastDraws::MaskedPastDraws(const draws::DrawSnapshot& snapshot)
{
    const auto n = snapshot.records.size();
    m_dates.reserve(n);
    m_masks.reserve(n);
    m_zusatz.reserve(n);
    m_kinds.reserve(n);
    m_exact.reserve(n);
    m_draws.reserve(n);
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
        m_masks.push_back(masked.numbers);
        m_zusatz.push_back(masked.zusatz);
        m_kinds.push_back(kind);
        m_exact.push_back(masked.exact ? 1 : 0);
        m_draws.push_back(masked);
    }
}

bool MaskedPastDraws::noDrawReaches(const Tip& tip, const PastDrawQuery& query) const
{
    std::size_t from = 0;
    std::size_t to = m_dates.size();
    if (m_sorted) {
        from = std::upper_bound(m_dates.begin(), m_dates.end(), query.start) - m_dates.begin();
        to = std::upper_bound(m_dates.begin(), m_dates.end(), query.end) - m_dates.begin();
    }
    const evaluation::MaskedTip masked = evaluation::maskTip(placesOf(tip));
    const std::uint64_t tipMask = masked.bits;
    const int threshold = query.threshold;
    const bool allDays = query.weekdays.saturday && query.weekdays.wednesday;
    for (std::size_t i = from; i < to; ++i) {
        const double date = m_dates[i];
        if (!(query.start < date && date <= query.end))
            continue;
        if (!allDays && !passesKind(m_kinds[i], query.weekdays))
            continue;
        int hits;
        bool zusatz;
        if (masked.exact && m_exact[i]) [[likely]] {
            hits = std::popcount(m_masks[i] & tipMask);
            zusatz = (m_zusatz[i] & tipMask) != 0;
        } else {
            const auto q = evaluation::quickHits(m_draws[i], masked, {});
            hits = q.gewinn;
            zusatz = q.zusatz;
        }
        if (query.countZusatz && zusatz)
            ++hits;
        if (hits >= threshold)
            return false;
    }
    return true;
}

PlainPastDraws::PlainPastDraws(const draws::DrawSnapshot& snapshot, HitTest hitTest)
    : m_snapshot(snapshot), m_hitTest(std::move(hitTest))
{
    if (!m_hitTest)
        m_hitTest = [](const std::array<int, 6>& tip, const std::array<int, 9>& zahl, DayCount datum1) {
            evaluation::HitDraw draw;
            draw.zahl = zahl;
            draw.datum1 = datum1;
            const auto r = evaluation::zettelcheck(draw, tip, {});
            return HitCount{r.gewinn, r.zusatz};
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
        const std::array<int, 9> zahl = draws::zahlOf(r, draws::isSecondDrawOfDate(records, i));
        const HitCount hit = m_hitTest(places, zahl, day);
        const int hits = hit.Gewinn + (hit.Zusatz && query.countZusatz ? 1 : 0);
        if (hits >= query.threshold)
            return false;
    }
    return true;
}

} // namespace tw::tips
