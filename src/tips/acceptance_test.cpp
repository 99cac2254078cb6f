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
    return {p.CheckBox16, p.CheckBox17};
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
        if (overlap > p.UpDown3 || overlap < p.UpDown9)
            marked = true;
        for (auto v : row)
            ++occurrences[v];
    }
    for (auto v : tip)
        ++occurrences[v];
    if (p.CheckBox37)
        for (int n = 1; n <= 49; ++n)
            if (occurrences[n] > p.UpDown23)
                marked = true;
    return (smallest > p.UpDown3 && p.CheckBox3) || (largest < p.UpDown9 && p.CheckBox24) || marked;
}

} // namespace

int primzahlen(const Tip& tip)
{
    return static_cast<int>(std::count_if(tip.begin(), tip.end(), [](auto v) { return isPrime(v); }));
}

bool Secheroderfuenfer(const Tip& tip, const GeneratorParameters& p, const PastDraws& history)
{
    PastDrawQuery q;
    q.start = p.DateTimePicker2;
    q.end = p.DateTimePicker1;
    q.threshold = p.UpDown6;
    q.countZusatz = p.CheckBox35;
    q.weekdays = weekdays(p);
    return history.noDrawReaches(tip, q);
}

double popularityFactor(const Tip& tip, const popularity::PopularityModel& model)
{
    if (!popularity::isValidCombination(tip))
        return 1.0;
    return model.factor(tip, popularity::kShownClass);
}

bool dreierodervierer(const Tip& tip, int Gewinner, int Ziehzahl, const GeneratorParameters& p,
                      const PastDraws& history)
{
    PastDrawQuery q;
    q.end = p.DateTimePicker1;
    // Real division: 3 draws are 10.5 days.
    q.start = q.end - Ziehzahl / 2.0 * 7.0;
    q.threshold = Gewinner;
    q.countZusatz = p.CheckBox35;
    q.weekdays = weekdays(p);
    return history.noDrawReaches(tip, q);
}

AcceptanceVerdict acceptTip(const Tip& tip, int crossSum, const GeneratorParameters& p,
                            const AcceptanceContext& c)
{
    AcceptanceVerdict v;
    const int n = p.CheckBox35 ? 7 : 6;
    auto reject = [&v](int rule) {
        v.rejectedBy = rule;
        return v;
    };

    if (failsRunRows(tip, p, c))
        return reject(1);
    if (p.CheckBox8) {
        bool pair = false;
        for (int k = 0; k < 5; ++k)
            pair = pair || tip[k] + 1 == tip[k + 1];
        if (!pair)
            return reject(2);
    }
    if (p.CheckBox18)
        for (int k = 0; k < 4; ++k)
            if (tip[k] + 1 == tip[k + 1] && tip[k + 1] + 1 == tip[k + 2])
                return reject(3);
    if (crossSum < p.UpDown1 || crossSum > p.UpDown2)
        return reject(4);
    if (p.CheckBox4 && p.UpDown4 > 0 && hitsWith(tip, c.draws.reference, n) > p.UpDown4)
        return reject(5);
    if (p.CheckBox5 && p.UpDown5 > 0 && hitsWith(tip, c.draws.previous, n) > p.UpDown5)
        return reject(6);
    if (p.CheckBox23 && p.UpDown11 > 0 && hitsWith(tip, c.draws.secondPrevious, n) > p.UpDown11)
        return reject(7);
    const int even =
        static_cast<int>(std::count_if(tip.begin(), tip.end(), [](auto t) { return t % 2 == 0; }));
    if (p.CheckBox25 && even < p.UpDown15)
        return reject(8);
    if (p.CheckBox26 && 6 - even < p.UpDown16)
        return reject(9);
    if (p.CheckBox28) {
        v.comparedWithHistory = true;
        if (!dreierodervierer(tip, p.UpDown17, p.UpDown18, p, c.history))
            return reject(10);
        if (p.CheckBox34 && !dreierodervierer(tip, p.UpDown20, p.UpDown21, p, c.history))
            return reject(11);
        if (p.CheckBox9 && tip[0] != 0 && !Secheroderfuenfer(tip, p, c.history))
            return reject(12);
        if (p.CheckBox22 && tip[0] != 0 && primzahlen(tip) < p.UpDown10)
            return reject(13);
    }
    if (p.CheckBox38 && c.popularity && c.popularity->isFitted() &&
        popularityFactor(tip, *c.popularity) * 100.0 > p.UpDown24)
        return reject(14);
    return v;
}

} // namespace tw::tips
