#pragma once

#include "tips/candidate_pool.h"

#include <algorithm>

namespace tw::tips::test {

// Statistics with fixed chart contents; counts how often each one ran.
class FixedStatistics : public PoolStatistics
{
public:
    ChartReadback distribution, overdue, pairChart, tripleChart, quadrupleChart;
    int runs = 0;
    int pairRuns = 0;

    ChartReadback numberDistribution() override { return ++runs, distribution; }
    ChartReadback overdueNumbers() override { return ++runs, overdue; }
    ChartReadback pairs() override { return ++runs, ++pairRuns, pairChart; }
    ChartReadback triples() override { return ++runs, tripleChart; }
    ChartReadback quadruples() override { return ++runs, quadrupleChart; }
};

inline ChartReadback chart(std::vector<double> values)
{
    ChartReadback r;
    r.values = std::move(values);
    if (!r.values.empty()) {
        r.axisMinimum = *std::min_element(r.values.begin(), r.values.end());
        r.axisMaximum = *std::max_element(r.values.begin(), r.values.end());
    }
    return r;
}

// Point i has the value min(i, top).
inline ChartReadback ramp(int points, double top)
{
    std::vector<double> v(points);
    for (int i = 0; i < points; ++i)
        v[i] = std::min<double>(i, top);
    return chart(v);
}

} // namespace tw::tips::test
