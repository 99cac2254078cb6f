#include "draws/payouts.h"

#include <algorithm>

namespace tw::draws {

PayoutTable::PayoutTable(std::vector<DrawPayouts> draws) : m_draws(std::move(draws))
{
    std::stable_sort(m_draws.begin(), m_draws.end(),
                     [](const DrawPayouts& a, const DrawPayouts& b) { return a.day < b.day; });
    // Keep the last of equal dates: walk backwards and drop earlier twins.
    std::vector<DrawPayouts> unique;
    unique.reserve(m_draws.size());
    for (auto it = m_draws.rbegin(); it != m_draws.rend(); ++it)
        if (unique.empty() || unique.back().day != it->day)
            unique.push_back(*it);
    std::reverse(unique.begin(), unique.end());
    m_draws = std::move(unique);
}

const DrawPayouts* PayoutTable::find(DayCount day) const
{
    auto it = std::lower_bound(m_draws.begin(), m_draws.end(), day,
                               [](const DrawPayouts& p, DayCount d) { return p.day < d; });
    return it != m_draws.end() && it->day == day ? &*it : nullptr;
}

} // namespace tw::draws
