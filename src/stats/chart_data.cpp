#include "stats/chart_data.h"

#include <algorithm>
#include <cmath>

namespace tw::stats {

const char* colourName(BarColour colour)
{
    switch (colour) {
    case BarColour::Red:
        return "red";
    case BarColour::Blue:
        return "blue";
    case BarColour::Green:
        break;
    }
    return "green";
}

double gridStep(double range, bool wholeNumbers)
{
    const double raw = std::max(range, 1e-9) / 6.0;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    for (double f : {1.0, 2.0, 2.5, 5.0, 10.0}) {
        const double step = f * magnitude;
        if (step < raw)
            continue;
        if (wholeNumbers && (step < 1.0 || step != std::floor(step)))
            continue;
        return step;
    }
    return wholeNumbers ? std::max(1.0, std::ceil(raw)) : raw;
}

std::optional<DrawnValueAxis> drawnValueAxis(const ChartData& chart)
{
    if (chart.valueAxis.automatic)
        return std::nullopt;
    const double lo = chart.valueAxis.minimum;
    // A single value has no extent; the axis gets one unit so it can be drawn.
    const double hi = chart.valueAxis.maximum > lo ? chart.valueAxis.maximum : lo + 1;
    const bool whole = std::all_of(chart.points.begin(), chart.points.end(),
                                   [](const ChartPoint& p) { return p.y == std::floor(p.y); });
    DrawnValueAxis axis;
    axis.maximum = hi;
    axis.step = gridStep(hi - lo, whole);
    axis.minimum = axis.step * (std::floor(lo / axis.step + 1e-9) - 1);
    if (lo >= 0)
        axis.minimum = std::max(axis.minimum, 0.0);
    return axis;
}

long long roundHalfEven(long long numerator, long long denominator)
{
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    long long q = numerator / denominator;
    long long r = numerator % denominator;
    if (r < 0) { // floor division for negative numerators
        q -= 1;
        r += denominator;
    }
    if (2 * r > denominator || (2 * r == denominator && (q % 2 != 0)))
        ++q;
    return q;
}

static QString number(double v)
{
    return QString::number(v, 'g', 15);
}

QString toCsv(const ChartData& chart)
{
    QString out = chart.bottomTitle.value_or(QString()) + QLatin1Char('\n');
    out += number(chart.valueAxis.minimum) + QLatin1Char(';') + number(chart.valueAxis.maximum) +
           QLatin1Char(';') + (chart.valueAxis.automatic ? QLatin1String("auto") : QLatin1String("fixed")) +
           QLatin1Char('\n');
    for (const auto& p : chart.points)
        out += number(p.x) + QLatin1Char(';') + number(p.y) + QLatin1Char(';') +
               QLatin1String(colourName(p.colour)) + QLatin1Char('\n');
    return out;
}

} // namespace tw::stats
