#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace tw::stats {

// Bar colours of the charts. Every bar series of the program is green, so a
// bar "in the series colour" is Green.
enum class BarColour { Green, Red, Blue };

struct Rgb
{
    int r = 0;
    int g = 0;
    int b = 0;
    bool operator==(const Rgb&) const = default;
};

// Green is the dark green of the classic sixteen-colour palette, red and blue are pure.
constexpr Rgb rgbOf(BarColour colour)
{
    switch (colour) {
    case BarColour::Red:
        return {255, 0, 0};
    case BarColour::Blue:
        return {0, 0, 255};
    case BarColour::Green:
        break;
    }
    return {0, 128, 0};
}

const char* colourName(BarColour colour);

struct ChartPoint
{
    double x = 0;
    double y = 0;
    BarColour colour = BarColour::Green;
    bool operator==(const ChartPoint&) const = default;
};

// The value (left) axis: either automatic, or a fixed range.
struct ValueAxis
{
    bool automatic = true;
    double minimum = 0;
    double maximum = 0;
    bool operator==(const ValueAxis&) const = default;
};

// Which chart of the main window a statistic fills.
enum class ChartTarget {
    Main,    // Chart1 on "Diagramm", series Series2 (Series1 inactive)
    Super6,  // Chart2 on "Super6", series Series3
    Spiel77, // Chart3 on "Spiel 77", series BarSeries1
};

// What a statistic leaves in its chart. Other features (generator, slip
// printing, hand-over) run a statistic and read these values back, so the
// order and count of points is part of the contract of each statistic.
struct ChartData
{
    ChartTarget target = ChartTarget::Main;
    std::vector<ChartPoint> points;
    ValueAxis valueAxis;
    // Bottom axis title; nullopt leaves the title the chart shows as it is
    // (statistics with an average keep the old title when nothing was counted).
    std::optional<QString> bottomTitle;
    // Title lines above the chart; empty means no title is shown.
    QStringList titleLines;
    // Text for status bar panel 0, when the statistic sets one.
    std::optional<QString> statusText;
    // Set when the statistic moved the start of the statistics window.
    std::optional<int> newWindowStart;

    // y of the point with index i (0 when there is no such point).
    double y(int i) const
    {
        return (i >= 0 && i < static_cast<int>(points.size())) ? points[static_cast<size_t>(i)].y : 0.0;
    }
    int size() const { return static_cast<int>(points.size()); }
};

// A round step for a value axis' grid, about six lines over the range
// (1, 2, 2.5 or 5 times a power of ten); counts never get a line between two
// whole numbers.
double gridStep(double range, bool wholeNumbers);

// The value axis as a chart draws it. A fixed axis keeps the statistic's
// maximum but starts on a grid line at least one step below its minimum (not
// below zero when the minimum is not), so the smallest bar still has a
// height and does not read as "never"; the statistic's own minimum stays in
// the data, where the generator and the hand-over read it. An automatic axis
// gives nullopt: the chart picks its range.
struct DrawnValueAxis
{
    double minimum = 0;
    double maximum = 1;
    double step = 1;
    bool operator==(const DrawnValueAxis&) const = default;
};
std::optional<DrawnValueAxis> drawnValueAxis(const ChartData& chart);

// Exact "round half to even" of numerator / denominator (denominator > 0),
// the rounding of every average and share in the chart titles.
long long roundHalfEven(long long numerator, long long denominator);

// "min;max;auto" then one "x;y;colour" line per point, after the bottom title:
// the plain text form used for export and by the command line.
QString toCsv(const ChartData& chart);

} // namespace tw::stats
