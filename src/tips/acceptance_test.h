#pragma once

#include "tips/generator_parameters.h"
#include "tips/past_draws.h"
#include "tips/tip_types.h"

namespace tw::popularity {
class PopularityModel;
}

namespace tw::tips {

// What one attempt is tested against besides the parameters.
struct AcceptanceContext
{
    const RunStore& store;
    int rowsDone = 0;
    const ReferenceDraws& draws;
    const PastDraws& history;
    // The fitted popularity of combinations, for "beliebte Kombinationen
    // vermeiden"; without one that rule accepts every tip.
    const popularity::PopularityModel* popularity = nullptr;
};

struct AcceptanceVerdict
{
    // 0: accepted; otherwise the number of the first rule that failed:
    //  1 overlap with the run's rows / occurrences, 2 forced pair, 3 three in a
    //  row, 4 cross sum, 5-7 reference draws, 8 even, 9 odd, 10 and 11 the
    //  recent draws, 12 the statistics window, 13 primes, 14 a combination
    //  more popular than popularityLimitPercent / 100 allows.
    int rejectedBy = 0;
    // The recent-draw comparisons ran (they leave the main chart empty).
    bool comparedWithHistory = false;

    bool accepted() const { return rejectedBy == 0; }
};

// Decides whether a sorted tip may stand. The rules run from cheap to
// expensive; the first failing one rejects. The popularity rule comes after
// all others, so a run without it makes the same tips as before it existed.
AcceptanceVerdict acceptTip(const Tip& tip, int crossSum, const GeneratorParameters& parameters,
                            const AcceptanceContext& context);

// How many of the six are primes.
int primeCount(const Tip& tip);

// No draw of the statistics window (after its start, up to its end)
// reaches windowHitLimit hits.
bool noWindowDrawReaches(const Tip& tip, const GeneratorParameters& parameters, const PastDraws& history);

// The popularity factor the generator limits: 4 right (class 6).
double popularityFactor(const Tip& tip, const popularity::PopularityModel& model);

// No draw of the last `drawCount` draws (the drawCount / 2 weeks before the
// end of the statistics window) reaches `hitLimit` hits.
bool noRecentDrawReaches(const Tip& tip, int hitLimit, int drawCount, const GeneratorParameters& parameters,
                         const PastDraws& history);

} // namespace tw::tips
