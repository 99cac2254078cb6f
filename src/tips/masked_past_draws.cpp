#include "tips/masked_past_draws.h"

#include <algorithm>
#include <bit>

namespace tw::tips {

bool WeekdayFilter::passes(DayCount day) const
{
    return (saturday && isSaturdayDraw(day)) || (wednesday && isWednesdayDraw(day)) || (saturday && wednesday);
}

namespace {

constexpr std::uint8_t kSaturdayKind = 1;
constexpr std::uint8_t kWednesdayKind = 2;

bool passesKind(std::uint8_t kind, const WeekdayFilter& filter)
{
    return (filter.saturday && (kind & kSaturdayKind)) || (filter.wednesday && (kind & kWednesdayKind)) ||
           (filter.saturday && filter.wednesday);
}

// A tip whose six numbers are different and all 1..49 can be counted by
// mask; anything else goes the exact way.
bool regularTip(const Tip& tip, std::uint64_t& mask)
{
    mask = 0;
    for (auto v : tip) {
        if (v < 1 || v > 49)
            return false;
        const std::uint64_t bit = std::uint64_t{1} << v;
        if (mask & bit)
            return false;
        mask |= bit;
    }
    return true;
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
    m_numbers.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const auto& r = snapshot.records[i];
        const DayCount day = r.day();
        std::uint64_t mask = 0;
        bool exact = false;
        for (auto v : r.numbers) {
            if (v < 1 || v > 49) {
                exact = true;
                continue;
            }
            const std::uint64_t bit = std::uint64_t{1} << v;
            if (mask & bit)
                exact = true;
            mask |= bit;
        }
        std::uint64_t zusatz = 0;
        if (hasZusatzzahl(day) && r.zusatzzahl >= 1 && r.zusatzzahl <= 49)
            zusatz = std::uint64_t{1} << r.zusatzzahl;
        std::uint8_t kind = 0;
        if (isSaturdayDraw(day))
            kind |= kSaturdayKind;
        if (isWednesdayDraw(day))
            kind |= kWednesdayKind;
        if (i > 0 && !(r.date >= m_dates.back()))
            m_sorted = false;
        m_dates.push_back(r.date);
        m_masks.push_back(mask);
        m_zusatz.push_back(zusatz);
        m_kinds.push_back(kind);
        m_exact.push_back(exact ? 1 : 0);
        DrawNumbers numbers{};
        std::copy(r.numbers.begin(), r.numbers.end(), numbers.begin());
        numbers[6] = r.zusatzzahl;
        numbers[7] = r.superzahl;
        m_numbers.push_back(numbers);
    }
}

bool MaskedPastDraws::exactReaches(int index, const Tip& tip, const PastDrawQuery& query) const
{
    const auto& z = m_numbers[index];
    int hits = 0;
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j)
            if (tip[j] == z[i])
                ++hits;
    if (query.countZusatz && hasZusatzzahl(wholeDay(m_dates[index])))
        for (int j = 0; j < 6; ++j)
            if (tip[j] == z[6]) {
                ++hits;
                break;
            }
    return hits >= query.threshold;
}

bool MaskedPastDraws::noDrawReaches(const Tip& tip, const PastDrawQuery& query) const
{
    std::size_t from = 0;
    std::size_t to = m_dates.size();
    if (m_sorted) {
        from = std::upper_bound(m_dates.begin(), m_dates.end(), query.start) - m_dates.begin();
        to = std::upper_bound(m_dates.begin(), m_dates.end(), query.end) - m_dates.begin();
    }
    std::uint64_t tipMask = 0;
    const bool regular = regularTip(tip, tipMask);
    const int threshold = query.threshold;
    const bool allDays = query.weekdays.saturday && query.weekdays.wednesday;
    for (std::size_t i = from; i < to; ++i) {
        const double date = m_dates[i];
        if (!(query.start < date && date <= query.end))
            continue;
        if (!allDays && !passesKind(m_kinds[i], query.weekdays))
            continue;
        if (!regular || m_exact[i]) {
            if (exactReaches(static_cast<int>(i), tip, query))
                return false;
            continue;
        }
        int hits = std::popcount(m_masks[i] & tipMask);
        if (query.countZusatz && (m_zusatz[i] & tipMask))
            ++hits;
        if (hits >= threshold)
            return false;
    }
    return true;
}

PlainPastDraws::PlainPastDraws(const draws::DrawSnapshot& snapshot, HitTest hitTest)
    : m_snapshot(snapshot), m_hitTest(std::move(hitTest))
{
}

bool PlainPastDraws::noDrawReaches(const Tip& tip, const PastDrawQuery& query) const
{
    const std::array<int, 6> places{tip[0], tip[1], tip[2], tip[3], tip[4], tip[5]};
    for (const auto& r : m_snapshot.records) {
        if (!(query.start < r.date && r.date <= query.end))
            continue;
        const DayCount day = r.day();
        if (!query.weekdays.passes(day))
            continue;
        std::array<int, 9> zahl{};
        for (int i = 0; i < 6; ++i)
            zahl[i + 1] = r.numbers[i];
        zahl[7] = r.zusatzzahl;
        zahl[8] = r.superzahl;
        const HitCount hit = m_hitTest(places, zahl, day);
        const int hits = hit.Gewinn + (hit.Zusatz && query.countZusatz ? 1 : 0);
        if (hits >= query.threshold)
            return false;
    }
    return true;
}

} // namespace tw::tips
