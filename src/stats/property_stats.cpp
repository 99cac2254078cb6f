#include "stats/property_stats.h"

#include "core/messages.h"
#include "stats/number_stats.h"

#include <algorithm>

namespace tw::stats {

int primeCount(const std::array<int, 6>& numbers)
{
    return static_cast<int>(std::count_if(numbers.begin(), numbers.end(), isPrime));
}

int propertyCount(NumberProperty property, const std::array<int, 6>& numbers)
{
    switch (property) {
    case NumberProperty::Prime:
        return primeCount(numbers);
    case NumberProperty::Odd:
        return static_cast<int>(
            std::count_if(numbers.begin(), numbers.end(), [](int n) { return n % 2 != 0; }));
    case NumberProperty::Even:
        break;
    }
    return static_cast<int>(std::count_if(numbers.begin(), numbers.end(), [](int n) { return n % 2 == 0; }));
}

ChartData propertyChart(NumberProperty property, const draws::DrawSnapshot& snapshot,
                        const StatsParams& params)
{
    std::array<int, 7> counter{};
    long long draws = 0;
    for (const auto& r : snapshot.records) {
        const DayCount day = r.day();
        if (!countedInWindow(day, params, StartRule::Excluded))
            continue;
        ++draws;
        std::array<int, 6> numbers{};
        std::copy(r.numbers.begin(), r.numbers.end(), numbers.begin());
        ++counter[static_cast<size_t>(propertyCount(property, numbers))];
    }
    long long total = 0;
    int lo = counter[0];
    int hi = counter[0];
    ChartData chart;
    for (int k = 0; k <= 6; ++k) {
        const int c = counter[static_cast<size_t>(k)];
        total += static_cast<long long>(k) * c;
        lo = std::min(lo, c);
        hi = std::max(hi, c);
        chart.points.push_back({double(k), double(c), BarColour::Green});
    }
    chart.valueAxis = {false, double(lo), double(hi)};

    const int first = property == NumberProperty::Prime ? 44 : property == NumberProperty::Odd ? 46 : 48;
    if (draws > 0)
        chart.bottomTitle =
            messageAt(params.messages, first) + QLatin1Char(' ') + QString::number(draws) + QLatin1Char(' ') +
            messageAt(params.messages, 1) +
            (property == NumberProperty::Prime ? QStringLiteral(". ") : QStringLiteral(".  ")) +
            QString::number(roundHalfEven(total * 100, draws * 6)) + QStringLiteral("% ") +
            messageAt(params.messages, first + 1) + QLatin1Char('.');
    return chart;
}

} // namespace tw::stats
