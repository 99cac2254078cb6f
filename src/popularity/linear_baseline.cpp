#include "popularity/linear_baseline.h"

#include <bit>
#include <cmath>
#include <utility>

namespace tw::popularity {

std::array<double, kBaselineFeatures> baselineFeatures(const Combination& numbers,
                                                       const std::optional<Combination>& previous)
{
    std::uint64_t lucky = 0;
    for (int n : {3, 7, 9, 11, 13, 17, 19})
        lucky |= std::uint64_t{1} << n;
    const std::uint64_t mask = maskOf(numbers);
    std::array<double, kBaselineFeatures> f{};
    for (auto n : numbers) {
        f[0] += n <= 31;
        f[1] += n <= 12;
        f[2] += n % 7 == 0;
        f[3] += (mask >> (n + 1)) & 1;
        f[5] += (lucky >> n) & 1;
    }
    if (previous)
        f[4] = std::popcount(mask & maskOf(*previous));
    return f;
}

std::optional<LinearBaseline> LinearBaseline::fit(const std::vector<PayoutDraw>& draws, int prizeClass)
{
    constexpr int n = kBaselineFeatures + 1;
    std::array<std::array<double, n + 1>, n> system{}; // normal equations, right side last
    int rows = 0;
    for (const auto& draw : draws) {
        const auto y = draw.logRatio(prizeClass);
        if (!y)
            continue;
        const auto f = baselineFeatures(draw.numbers, draw.previous);
        std::array<double, n> x{1.0};
        for (int i = 0; i < kBaselineFeatures; ++i)
            x[i + 1] = f[i];
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j)
                system[i][j] += x[i] * x[j];
            system[i][n] += x[i] * *y;
        }
        ++rows;
    }
    if (rows < n)
        return std::nullopt;
    // Gaussian elimination with partial pivoting.
    for (int col = 0; col < n; ++col) {
        int pivot = col;
        for (int r = col + 1; r < n; ++r)
            if (std::fabs(system[r][col]) > std::fabs(system[pivot][col]))
                pivot = r;
        if (std::fabs(system[pivot][col]) < 1e-9 * rows)
            return std::nullopt;
        std::swap(system[col], system[pivot]);
        for (int r = 0; r < n; ++r) {
            if (r == col)
                continue;
            const double factor = system[r][col] / system[col][col];
            for (int c = col; c <= n; ++c)
                system[r][c] -= factor * system[col][c];
        }
    }
    LinearBaseline baseline;
    for (int i = 0; i < n; ++i)
        baseline.m_coefficients[i] = system[i][n] / system[i][i];
    return baseline;
}

double LinearBaseline::predict(const PayoutDraw& draw) const
{
    const auto f = baselineFeatures(draw.numbers, draw.previous);
    double y = m_coefficients[0];
    for (int i = 0; i < kBaselineFeatures; ++i)
        y += m_coefficients[i + 1] * f[i];
    return y;
}

} // namespace tw::popularity
