#pragma once

#include "core/result.h"
#include "tips/generator_parameters.h"
#include "tips/tip_types.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace tw::tips {

// What a statistic leaves in the main chart: the bar values in point order
// and the value axis bounds as they stand right after it ran.
struct ChartReadback
{
    std::vector<double> values;
    double axisMinimum = 0.0;
    double axisMaximum = 0.0;
};

// The statistics the pool reads back, each computed over the statistics
// window of the parameters. The window implements this by running the
// statistic into its chart; the command line computes it directly.
class PoolStatistics
{
public:
    virtual ~PoolStatistics() = default;
    virtual ChartReadback numberDistribution() = 0; // 49 points, point i = number i + 1
    virtual ChartReadback overdueNumbers() = 0;     // 49 points
    virtual ChartReadback pairs() = 0;              // 48 points, point i = run starting at i + 1
    virtual ChartReadback triples() = 0;            // 47 points
    virtual ChartReadback quadruples() = 0;         // 49 points, the last three always 0
};

// The weighted list the generator draws from: an entry is 1..49 or 0 (a
// miss). The order matters: tips are drawn by random index.
struct CandidatePool
{
    static constexpr int kCapacity = 501;

    std::array<std::uint8_t, kCapacity> entries{};
    int last = -1;          // index of the last entry in use, -1 when empty
    bool truncated = false; // the rules wanted more than kCapacity entries

    // Entries equal to number at the indices 0..last.
    int weight(int number) const;
    // Different non-zero numbers at the indices 0..last.
    int distinctNumbers() const;
    std::vector<std::uint8_t> used() const;
};

// Side effects of building the pool that the window shows: panel 1 texts
// and, after a statistic ran, the switch to the chart (false for the
// quadruples, which do not switch the tab).
struct PoolObserver
{
    std::function<void(const QString&)> status;
    std::function<void(bool showChartTab)> statisticShown;
};

// Status text when the rules produced more entries than the pool holds.
QString poolCapacityMessage();

// Rounds to the nearest integer, halves to the even neighbour.
int roundHalfEven(double value);

// Preference rules, base entries, exclusions and compaction, in this order.
CandidatePool buildCandidatePool(const GeneratorParameters& parameters, const ReferenceDraws& draws,
                                 PoolStatistics& statistics, const QStringList& messages,
                                 const PoolObserver& observer = {});

// One number of the weight list: its check box and the weight text of its hint.
struct WeightEntry
{
    bool checked = false;
    QString weight;
};
using WeightList = std::array<WeightEntry, 49>;

// The weight list the number form shows for a pool: a number is checked when
// it has at least one entry, its weight is its entry count.
WeightList weightListFor(const CandidatePool& pool);
// A weight as the number form holds it: a whole number from 0 up, blanks
// around it allowed; nothing for any other text (a sign, a fraction, a word,
// an empty text).
std::optional<int> parseWeight(const QString& text);

// Empty when every checked number's weight is a whole number from 0 up;
// otherwise a message naming the numbers whose weight is not.
QString weightListProblem(const WeightList& list);

// The pool rebuilt from an edited list ("Rechnen"): index 0 stays empty, a
// checked number with weight w is written w + 1 times, where a weight of 0
// counts as w = 1. A checked weight that parseWeight refuses is an error:
// it is never guessed.
Result<CandidatePool> poolFromWeightList(const WeightList& list);

} // namespace tw::tips
