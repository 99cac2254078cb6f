#pragma once

#include "popularity/popularity_model.h"

#include <QString>

namespace tw::popularity {

// The class whose factor the grid, the listing and the generator use: 4
// right (class 6), where a row wins most often among the classes whose
// sharing the factor tells apart.
constexpr int kShownClass = 6;

// "×1,23"
QString formatFactor(double factor);

// The tool tip of a complete row of the grid: its factor for class 6 in
// words, and how often the combination itself is played.
QString rowToolTip(const PopularityModel& model, const Combination& tip);

} // namespace tw::popularity
