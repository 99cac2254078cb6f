#include "stats/chart_data.h"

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
