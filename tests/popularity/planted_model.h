#pragma once

#include "popularity/choice_patterns.h"
#include "popularity/popularity_model.h"

#include <cmath>
#include <string_view>

namespace tw::test {

inline int patternFamilyIndex(const char* name)
{
    const auto& families = popularity::patternFamilies();
    for (size_t f = 0; f < families.size(); ++f)
        if (std::string_view(families[f].name) == name)
            return static_cast<int>(f);
    return -1;
}

// A choice model of known parts: birthday players, a group with a taste of
// its own, quick picks and two slip patterns.
inline popularity::ChoiceParts plantedParts()
{
    popularity::ChoiceParts parts;
    parts.quickPick = 0.40;
    parts.groupShare = {0.35, 0.215};
    for (int i = 0; i < 49; ++i) {
        parts.weights[0][i] = std::exp(i < 31 ? 0.45 : -0.45);
        parts.weights[1][i] = std::exp(0.3 * std::sin(i * 0.7));
    }
    parts.patternShare.assign(popularity::patternFamilies().size(), 0.0);
    parts.patternShare[patternFamilyIndex("ap5/10")] = 0.02;
    parts.patternShare[patternFamilyIndex("rows6")] = 0.015;
    return parts;
}

inline popularity::PopularityModel plantedModel()
{
    return popularity::PopularityModel::fromParts(plantedParts());
}

} // namespace tw::test
