#include "tips/acceptance_test.h"

#include "popularity/popularity_text.h"
#include "stats/number_stats.h"

#include <algorithm>

namespace tw::tips {

using stats::isPrime;

namespace {

int hitsWith(const Tip& tip, const DrawNumbers& draw, int n)
{
    int hits = 0;
    for (auto t : tip)
        for (int k = 0; k < n; ++k)
            if (t == draw[k])
                ++hits;
    return hits;
}

WeekdayFilter weekdays(const GeneratorParameters& p)
{
    return {p.saturdayDraws, p.wednesdayDraws};
}

// Rule 1: the overlap bounds with every row of the run so far, and how often
// one number may occur over the rows and the tip.
bool failsRunRows(const Tip& tip, const GeneratorParameters& p, const AcceptanceContext& c)
{
    const int rows = std::clamp(c.rowsDone, 0, kRowCount);
    if (rows <= 0)
        return false;
    int smallest = 7;
    int largest = -1;
    bool marked = false;
    std::array<int, 256> occurrences{};
    for (int j = 0; j < rows; ++j) {
        const Tip& row = c.store[j];
        int overlap = 0;
        for (auto t : tip)
            if (t != 0 && std::find(row.begin(), row.end(), t) != row.end())
                ++overlap;
        smallest = std::min(smallest, overlap);
        largest = std::max(largest, overlap);
        if (overlap > p.maxOverlap || overlap < p.minOverlap)
            marked = true;
        for (auto v : row)
            ++occurrences[v];
    }
    for (auto v : tip)
        ++occurrences[v];
    if (p.limitOccurrences)
        for (int n = 1; n <= 49; ++n)
            if (occurrences[n] > p.maxOccurrences)
                marked = true;
    return (smallest > p.maxOverlap && p.limitMaxOverlap) || (largest < p.minOverlap && p.limitMinOverlap) ||
           marked;
}

} // namespace

int primeCount(const Tip& tip)
{
    return static_cast<int>(std::count_if(tip.begin(), tip.end(), [](auto v) { return isPrime(v); }));
}

bool noWindowDrawReaches(const Tip& tip, const GeneratorParameters& p, const PastDraws& history)
{
    PastDrawQuery q;
    q.start = p.statisticsStart;
    q.end = p.statisticsEnd;
    q.threshold = p.windowHitLimit;
    q.countZusatz = p.countZusatzzahl;
    q.weekdays = weekdays(p);
    return history.noDrawReaches(tip, q);
}

double popularityFactor(const Tip& tip, const popularity::PopularityModel& model)
{
    if (!popularity::isValidCombination(tip))
        return 1.0;
    return model.factor(tip, popularity::kShownClass);
}

bool noRecentDrawReaches(const Tip& tip, int hitLimit, int drawCount, const GeneratorParameters& p,
                         const PastDraws& history)
{
    PastDrawQuery q;
    q.end = p.statisticsEnd;
    // Real division: 3 draws are 10.5 days.
    q.start = q.end - drawCount / 2.0 * 7.0;
    q.threshold = hitLimit;
    q.countZusatz = p.countZusatzzahl;
    q.weekdays = weekdays(p);
    return history.noDrawReaches(tip, q);
}

AcceptanceVerdict acceptTip(const Tip& tip, int crossSum, const GeneratorParameters& p,
                            const AcceptanceContext& c)
{
    AcceptanceVerdict v;
    const int n = p.countZusatzzahl ? 7 : 6;
    auto reject = [&v](int rule) {
        v.rejectedBy = rule;
        return v;
    };

    if (failsRunRows(tip, p, c))
        return reject(1);
    if (p.forcePair) {
        bool pair = false;
        for (int k = 0; k < 5; ++k)
            pair = pair || tip[k] + 1 == tip[k + 1];
        if (!pair)
            return reject(2);
    }
    if (p.noThreeInARow)
        for (int k = 0; k < 4; ++k)
            if (tip[k] + 1 == tip[k + 1] && tip[k + 1] + 1 == tip[k + 2])
                return reject(3);
    if (crossSum < p.crossSumMin || crossSum > p.crossSumMax)
        return reject(4);
    if (p.limitReferenceOverlap && p.maxReferenceOverlap > 0 &&
        hitsWith(tip, c.draws.reference, n) > p.maxReferenceOverlap)
        return reject(5);
    if (p.limitPreviousOverlap && p.maxPreviousOverlap > 0 &&
        hitsWith(tip, c.draws.previous, n) > p.maxPreviousOverlap)
        return reject(6);
    if (p.limitSecondPreviousOverlap && p.maxSecondPreviousOverlap > 0 &&
        hitsWith(tip, c.draws.secondPrevious, n) > p.maxSecondPreviousOverlap)
        return reject(7);
    const int even =
        static_cast<int>(std::count_if(tip.begin(), tip.end(), [](auto t) { return t % 2 == 0; }));
    if (p.requireEven && even < p.minEven)
        return reject(8);
    if (p.requireOdd && 6 - even < p.minOdd)
        return reject(9);
    if (p.avoidRecentHits) {
        v.comparedWithHistory = true;
        if (!noRecentDrawReaches(tip, p.recentHitLimit, p.recentDraws, p, c.history))
            return reject(10);
        if (p.avoidLongerRecentHits &&
            !noRecentDrawReaches(tip, p.longerRecentHitLimit, p.longerRecentDraws, p, c.history))
            return reject(11);
        if (p.avoidWindowHits && tip[0] != 0 && !noWindowDrawReaches(tip, p, c.history))
            return reject(12);
        if (p.requirePrimes && tip[0] != 0 && primeCount(tip) < p.minPrimes)
            return reject(13);
    }
    if (p.avoidPopular && c.popularity && c.popularity->isFitted() &&
        popularityFactor(tip, *c.popularity) * 100.0 > p.popularityLimitPercent)
        return reject(14);
    return v;
}

} // namespace tw::tips
