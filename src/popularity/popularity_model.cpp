#include "popularity/popularity_model.h"

#include "popularity/choice_patterns.h"
#include "popularity/minimizer.h"

#include <algorithm>
#include <cmath>

namespace tw::popularity {

namespace {

using Poly = std::array<double, 7>; // coefficients of degree 0..6

// The observations: the hits of a group and its classes (pooled, since the
// Superzahl part of a class does not depend on the numbers chosen).
struct Group
{
    int hits;
    std::array<int, 2> classes; // 0 = none
};
constexpr std::array<Group, 4> kGroups{{{5, {3, 4}}, {4, {5, 6}}, {3, {7, 8}}, {2, {9, 0}}}};
constexpr int kGroupCount = static_cast<int>(kGroups.size());

// Strength of the pull of the number weights towards each other and of the
// push of small pattern shares towards zero. Chosen on draws up to mid-2022
// against the rest of 2022 and 2023.
constexpr double kWeightPenalty = 0.03;
constexpr double kPatternPenalty = 3e-4;
constexpr double kPatternStartLogit = -6.0;

// Elementary symmetric polynomials e_0..e_6 of the weights.
template <class Range> Poly symmetric(const Range& weights)
{
    Poly e{1, 0, 0, 0, 0, 0, 0};
    for (double w : weights)
        for (int j = 6; j >= 1; --j)
            e[j] += w * e[j - 1];
    return e;
}

// The polynomial divided by (1 + w x), truncated at degree 6: the
// symmetric polynomials of a set without one of its weights.
Poly without(const Poly& c, double w)
{
    Poly out{};
    out[0] = c[0];
    for (int j = 1; j <= 6; ++j)
        out[j] = c[j] - w * out[j - 1];
    return out;
}

// Chance that a tip chosen with the weights shares 0..6 numbers with the
// combination: e_m(combination) e_{6-m}(the others) / e_6(all).
struct ProductOverlap
{
    Poly inside;  // e of the combination's weights
    Poly outside; // e of the other 43 weights
};

ProductOverlap productOverlap(const std::array<double, 49>& w, const Poly& all,
                              const std::array<std::uint8_t, 6>& index)
{
    ProductOverlap o{};
    std::array<double, 6> chosen{};
    for (int p = 0; p < 6; ++p)
        chosen[p] = w[index[p]];
    o.inside = symmetric(chosen);
    // all = inside × outside as power series: divide.
    for (int j = 0; j <= 6; ++j) {
        double v = all[j];
        for (int t = 1; t <= j; ++t)
            v -= o.inside[t] * o.outside[j - t];
        o.outside[j] = v;
    }
    return o;
}

std::array<std::uint8_t, 6> indexOf(const Combination& numbers)
{
    std::array<std::uint8_t, 6> index{};
    for (size_t p = 0; p < 6; ++p)
        index[p] = static_cast<std::uint8_t>(numbers[p] - 1);
    return index;
}

std::array<double, 49> weightsOf(const double* logWeights)
{
    double mean = 0;
    for (int i = 0; i < 49; ++i)
        mean += logWeights[i];
    mean /= 49;
    std::array<double, 49> w{};
    for (int i = 0; i < 49; ++i)
        w[i] = std::exp(logWeights[i] - mean);
    return w;
}

// sum of a[i] b[i] in four running sums: the order is fixed, so the
// result is the same on every run, and the sums do not wait on each other.
double weightedSum(const double* a, const double* b, int n)
{
    double s0 = 0, s1 = 0, s2 = 0, s3 = 0;
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        s0 += a[i] * b[i];
        s1 += a[i + 1] * b[i + 1];
        s2 += a[i + 2] * b[i + 2];
        s3 += a[i + 3] * b[i + 3];
    }
    for (; i < n; ++i)
        s0 += a[i] * b[i];
    return (s0 + s1) + (s2 + s3);
}

std::optional<double> pooledLogRatio(const PayoutDraw& draw, const Group& group)
{
    double winners = 0;
    double chance = 0;
    for (int k : group.classes) {
        if (k == 0)
            continue;
        const auto& count = draw.winners[k - 1];
        if (!count || *count < 0)
            return std::nullopt;
        winners += static_cast<double>(*count);
        chance += uniformClassChance(k);
    }
    if (!(winners > 0) || !(draw.tipsPlayed > 0))
        return std::nullopt;
    return std::log(winners / (draw.tipsPlayed * chance));
}

// sharedHits[k][a]: a tip shares a numbers with ours, a draw shares k with
// ours (uniformly among such draws); the chance that the tip shares k with
// the draw too.
struct SharedHits
{
    std::array<std::array<double, 7>, 7> value{};
    SharedHits()
    {
        for (int k = 0; k <= 6; ++k)
            for (int a = 0; a <= 6; ++a)
                for (int x = 0; x <= std::min(a, k); ++x) {
                    const int y = k - x;
                    if (y > 6 - a || y > 6 - k)
                        continue;
                    value[k][a] += hypergeometric(6, a, k, x) * hypergeometric(43, 6 - a, 6 - k, y);
                }
    }
};

} // namespace

// The least-squares fit behind PopularityModel::fit.
class ModelFit
{
public:
    explicit ModelFit(const std::vector<PayoutDraw>& draws) : m_families(patternFamilies())
    {
        for (const auto& draw : draws) {
            if (!isValidCombination(draw.numbers))
                continue;
            Row row;
            row.index = indexOf(draw.numbers);
            bool any = false;
            for (int g = 0; g < kGroupCount; ++g) {
                const auto y = pooledLogRatio(draw, kGroups[g]);
                row.has[g] = y.has_value();
                row.y[g] = y.value_or(0.0);
                any = any || y.has_value();
            }
            if (!any)
                continue;
            const std::uint64_t mask = maskOf(draw.numbers);
            for (const auto& family : m_families) {
                const auto overlap = familyOverlap(family, mask);
                for (int g = 0; g < kGroupCount; ++g)
                    row.family[g].push_back(overlap[kGroups[g].hits]);
            }
            m_rows.push_back(std::move(row));
            m_firstDay = m_rows.size() == 1 ? draw.day : std::min(m_firstDay, draw.day);
            m_lastDay = std::max(m_lastDay, draw.day);
        }
        // Each group counts alike, whatever the spread of its ratios.
        for (int g = 0; g < kGroupCount; ++g) {
            double sum = 0, squares = 0;
            int n = 0;
            for (const auto& row : m_rows)
                if (row.has[g]) {
                    sum += row.y[g];
                    ++n;
                }
            const double mean = n ? sum / n : 0.0;
            for (const auto& row : m_rows)
                if (row.has[g])
                    squares += (row.y[g] - mean) * (row.y[g] - mean);
            const double variance = n ? squares / n : 0.0;
            m_scale[g] = (n && variance > 0) ? 1.0 / (n * variance) : 0.0;
        }
        m_components = 1 + kNumberGroups + static_cast<int>(m_families.size());
    }

    int usableDraws() const { return static_cast<int>(m_rows.size()); }

    PopularityModel run()
    {
        PopularityModel model;
        if (usableDraws() < PopularityModel::kMinimumDraws)
            return model;
        std::vector<double> start(weightsStart() + 49 * kNumberGroups, 0.0);
        for (int f = 0; f < static_cast<int>(m_families.size()); ++f)
            start[kGroupCount + 1 + kNumberGroups + f] = kPatternStartLogit;
        // Two groups of players that start apart: one leaning to the days
        // of the month, one even.
        for (int i = 0; i < 49; ++i)
            start[weightsStart() + i] = i < 31 ? 0.3 : -0.3;
        MinimizerOptions options;
        // The predictions settle within a few hundred steps; after that the
        // value creeps on along the flat directions of the smallest pattern
        // shares, which changes no factor worth showing.
        options.maxIterations = 600;
        const auto result =
            minimize([this](const std::vector<double>& x, std::vector<double>& g) { return objective(x, g); },
                     start, options);
        unpack(result.x, model);
        model.prepareWeights();
        model.m_fittedDraws = usableDraws();
        model.m_firstDay = m_firstDay;
        model.m_lastDay = m_lastDay;
        model.m_iterations = result.iterations;
        return model;
    }

private:
    struct Row
    {
        std::array<std::uint8_t, 6> index{};
        std::array<double, kGroupCount> y{};
        std::array<bool, kGroupCount> has{};
        std::array<std::vector<double>, kGroupCount> family; // overlap chance by group and family
    };

    int weightsStart() const { return kGroupCount + m_components; }

    std::vector<double> shares(const std::vector<double>& x) const
    {
        std::vector<double> pi(static_cast<size_t>(m_components));
        double top = -1e300;
        for (int c = 0; c < m_components; ++c)
            top = std::max(top, x[kGroupCount + c]);
        double sum = 0;
        for (int c = 0; c < m_components; ++c) {
            pi[c] = std::exp(x[kGroupCount + c] - top);
            sum += pi[c];
        }
        for (double& v : pi)
            v /= sum;
        return pi;
    }

    void unpack(const std::vector<double>& x, PopularityModel& model) const
    {
        const auto pi = shares(x);
        auto& parts = model.m_parts;
        parts.quickPick = pi[0];
        for (int k = 0; k < kNumberGroups; ++k) {
            parts.groupShare[k] = pi[1 + k];
            parts.weights[k] = weightsOf(&x[weightsStart() + 49 * k]);
        }
        parts.patternShare.assign(pi.begin() + 1 + kNumberGroups, pi.end());
        for (int g = 0; g < kGroupCount; ++g)
            parts.offset[kGroups[g].hits] = x[g];
    }

    // One evaluation of the objective at x: the shares and number weights x
    // stands for, and the value and gradient parts the rows add up.
    struct Evaluation
    {
        std::vector<double> pi;
        std::array<std::array<double, 49>, kNumberGroups> w{};
        std::array<Poly, kNumberGroups> all{};
        std::vector<double> shareGradient;
        // Per number group: the gradient with respect to the weights, in
        // parts (see accumulateProduct below).
        std::array<std::array<double, 49>, kNumberGroups> weightGradient{};
        std::array<std::array<double, 6>, kNumberGroups> outsideSums{}; // B[t]
        std::array<double, kNumberGroups> total{};                      // sum of upstream × chance
        double value = 0;
    };

    double objective(const std::vector<double>& x, std::vector<double>& gradient)
    {
        Evaluation e;
        e.pi = shares(x);
        std::fill(gradient.begin(), gradient.end(), 0.0);
        for (int k = 0; k < kNumberGroups; ++k) {
            e.w[k] = weightsOf(&x[weightsStart() + 49 * k]);
            e.all[k] = symmetric(e.w[k]);
        }
        e.shareGradient.assign(static_cast<size_t>(m_components), 0.0);
        for (const auto& row : m_rows)
            addRow(row, x, e, gradient);
        addPenalties(x, e, gradient);
        // Through the softmax: the shares' gradient onto their logits.
        double mean = 0;
        for (int c = 0; c < m_components; ++c)
            mean += e.pi[c] * e.shareGradient[c];
        for (int c = 0; c < m_components; ++c)
            gradient[kGroupCount + c] = e.pi[c] * (e.shareGradient[c] - mean);
        return e.value;
    }

    // What one draw adds: the squared residual of each of its groups against
    // the mixture's chance of that many common numbers, and their gradient.
    void addRow(const Row& row, const std::vector<double>& x, Evaluation& e,
                std::vector<double>& gradient) const
    {
        constexpr int K = kNumberGroups;
        const int F = static_cast<int>(m_families.size());
        const auto& pi = e.pi;
        std::array<ProductOverlap, K> product;
        std::array<Poly, K> chance{};
        for (int k = 0; k < K; ++k) {
            product[k] = productOverlap(e.w[k], e.all[k], row.index);
            for (int m = 0; m <= 6; ++m)
                chance[k][m] = product[k].inside[m] * product[k].outside[6 - m] / e.all[k][6];
        }
        Poly upstream{}; // d value / d chance of m common numbers
        for (int g = 0; g < kGroupCount; ++g) {
            if (!row.has[g])
                continue;
            const int m = kGroups[g].hits;
            double mix = pi[0] * uniformHitChance(m);
            for (int k = 0; k < K; ++k)
                mix += pi[1 + k] * chance[k][m];
            mix += weightedSum(&pi[1 + K], row.family[g].data(), F);
            const double residual = std::log(mix / uniformHitChance(m)) + x[g] - row.y[g];
            const double scale = m_scale[g];
            e.value += scale * residual * residual;
            const double dPred = 2 * scale * residual;
            gradient[g] += dPred;
            const double dMix = dPred / mix;
            upstream[m] += dMix;
            e.shareGradient[0] += dMix * uniformHitChance(m);
            const double* family = row.family[g].data();
            double* target = &e.shareGradient[1 + K];
            for (int f = 0; f < F; ++f)
                target[f] += dMix * family[f];
        }
        for (int k = 0; k < K; ++k) {
            const auto& c = chance[k];
            double s = 0;
            for (int m = 0; m <= 6; ++m)
                s += upstream[m] * c[m];
            e.shareGradient[1 + k] += s;
            Poly scaled = upstream;
            for (double& v : scaled)
                v *= pi[1 + k];
            accumulateProduct(e.w[k], e.all[k], row.index, product[k], scaled, c, e.weightGradient[k],
                              e.outsideSums[k], e.total[k]);
        }
    }

    // Penalties: number weights pulled together, pattern shares pushed to
    // zero. The weights' gradient parts of the rows are finished here too.
    void addPenalties(const std::vector<double>& x, Evaluation& e, std::vector<double>& gradient) const
    {
        constexpr int K = kNumberGroups;
        const int F = static_cast<int>(m_families.size());
        for (int k = 0; k < K; ++k) {
            const double* lw = &x[weightsStart() + 49 * k];
            double mean = 0;
            for (int i = 0; i < 49; ++i)
                mean += lw[i];
            mean /= 49;
            for (int i = 0; i < 49; ++i) {
                e.value += kWeightPenalty * (lw[i] - mean) * (lw[i] - mean);
                gradient[weightsStart() + 49 * k + i] += 2 * kWeightPenalty * (lw[i] - mean);
            }
            finishProduct(e.w[k], e.all[k], e.weightGradient[k], e.outsideSums[k], e.total[k],
                          &gradient[weightsStart() + 49 * k]);
        }
        for (int f = 0; f < F; ++f) {
            // A share that underflowed to zero must not turn the gradient into inf × 0.
            const double p = std::max(e.pi[1 + K + f], 1e-300);
            e.value += kPatternPenalty * std::sqrt(p);
            e.shareGradient[1 + K + f] += kPatternPenalty * 0.5 / std::sqrt(p);
        }
    }

    // The gradient of sum_m u[m] P[m] with respect to the weights, where
    // P[m] = e_m(D) e_{6-m}(D') / e_6(all) for the draw D and the other
    // numbers D'. For i in D: d e_m(D) / d w_i = e_{m-1}(D \ i). For i in
    // D': d e_j(D') / d w_i = e_{j-1}(D' \ i) = sum_t (-w_i)^t e_{j-1-t}(D'),
    // so the sum over draws of those terms collapses to six sums B[t] for
    // every number at once; the numbers of D, for which that formula does not
    // hold, are taken out again draw by draw. The e_6(all) term is the total
    // times e_5(all \ i).
    static void accumulateProduct(const std::array<double, 49>& w, const Poly& all,
                                  const std::array<std::uint8_t, 6>& index, const ProductOverlap& o,
                                  const Poly& u, const Poly& chance, std::array<double, 49>& direct,
                                  std::array<double, 6>& outsideSums, double& total)
    {
        const double e6 = all[6];
        for (int m = 0; m <= 6; ++m)
            total += u[m] * chance[m];
        // a[j] = u[5 - j] e_{5-j}(D) / e6; this draw's part of B.
        std::array<double, 6> a{};
        for (int j = 0; j <= 5; ++j)
            a[j] = u[5 - j] * o.inside[5 - j] / e6;
        std::array<double, 6> b{};
        for (int t = 0; t <= 5; ++t) {
            double s = 0;
            for (int j = t; j <= 5; ++j)
                s += a[j] * o.outside[j - t];
            b[t] = s;
            outsideSums[t] += s;
        }
        // For i in D, e_{m-1}(D \ i) = sum_t (-w_i)^t e_{m-1-t}(D) as well:
        // c[t] = sum_m u[m] e_{m-1-t}(D) e_{6-m}(D') / e6.
        std::array<double, 6> c{};
        for (int t = 0; t <= 5; ++t) {
            double s = 0;
            for (int m = t + 1; m <= 6; ++m)
                s += u[m] * o.inside[m - 1 - t] * o.outside[6 - m];
            c[t] = s / e6;
        }
        for (size_t p = 0; p < 6; ++p) {
            const int i = index[p];
            const double x = -w[i];
            double inside = c[5], wrong = b[5];
            for (int t = 4; t >= 0; --t) {
                inside = inside * x + c[t];
                wrong = wrong * x + b[t];
            }
            direct[i] += inside - wrong;
        }
    }

    static void finishProduct(const std::array<double, 49>& w, const Poly& all,
                              const std::array<double, 49>& direct, const std::array<double, 6>& outsideSums,
                              double total, double* logGradient)
    {
        for (int i = 0; i < 49; ++i) {
            const double wi = w[i];
            double outside = 0;
            double power = 1;
            for (int t = 0; t <= 5; ++t) {
                outside += power * outsideSums[t];
                power *= -wi;
            }
            const double e5 = without(all, wi)[5];
            const double dw = direct[i] + outside - total * e5 / all[6];
            logGradient[i] += wi * dw;
        }
    }

    const std::vector<PatternFamily>& m_families;
    std::vector<Row> m_rows;
    DayCount m_firstDay = 0;
    DayCount m_lastDay = 0;
    std::array<double, kGroupCount> m_scale{};
    int m_components = 0;
};

PopularityModel PopularityModel::fromParts(ChoiceParts parts, int fittedDraws)
{
    parts.patternShare.resize(patternFamilies().size(), 0.0);
    double sum = parts.quickPick;
    for (double v : parts.groupShare)
        sum += v;
    for (double v : parts.patternShare)
        sum += v;
    if (sum > 0) {
        parts.quickPick /= sum;
        for (double& v : parts.groupShare)
            v /= sum;
        for (double& v : parts.patternShare)
            v /= sum;
    }
    PopularityModel model;
    model.m_parts = std::move(parts);
    model.prepareWeights();
    model.m_fittedDraws = fittedDraws;
    return model;
}

void PopularityModel::prepareWeights()
{
    for (int k = 0; k < kNumberGroups; ++k)
        m_symmetric[k] = symmetric(m_parts.weights[k]);
}

PopularityModel PopularityModel::fit(const std::vector<PayoutDraw>& draws)
{
    ModelFit fit(draws);
    return fit.run();
}

std::array<double, 7> PopularityModel::overlap(const Combination& combination) const
{
    std::array<double, 7> result{};
    for (int m = 0; m <= 6; ++m)
        result[m] = m_parts.quickPick * uniformHitChance(m);
    const auto index = indexOf(combination);
    for (int k = 0; k < kNumberGroups; ++k) {
        if (!(m_parts.groupShare[k] > 0))
            continue;
        const auto& w = m_parts.weights[k];
        const Poly& all = m_symmetric[k];
        const auto o = productOverlap(w, all, index);
        for (int m = 0; m <= 6; ++m)
            result[m] += m_parts.groupShare[k] * o.inside[m] * o.outside[6 - m] / all[6];
    }
    const auto& families = patternFamilies();
    const std::uint64_t mask = maskOf(combination);
    for (size_t f = 0; f < families.size() && f < m_parts.patternShare.size(); ++f) {
        if (m_parts.patternShare[f] == 0.0)
            continue;
        const auto o = familyOverlap(families[f], mask);
        for (int m = 0; m <= 6; ++m)
            result[m] += m_parts.patternShare[f] * o[m];
    }
    return result;
}

double PopularityModel::predictedLogRatio(const Combination& drawn, int prizeClass) const
{
    const int hits = hitsOfClass(prizeClass);
    const double chance = overlap(drawn)[hits];
    return std::log(chance / uniformHitChance(hits)) + m_parts.offset[hits];
}

double PopularityModel::factor(const Combination& tip, int prizeClass) const
{
    static const SharedHits shared;
    const int hits = hitsOfClass(prizeClass);
    const auto o = overlap(tip);
    double expected = 0;
    for (int a = 0; a <= 6; ++a)
        expected += o[a] * shared.value[hits][a];
    return expected / uniformHitChance(hits);
}

std::array<double, 49> PopularityModel::numberPopularity() const
{
    std::array<double, 49> chance{};
    chance.fill(m_parts.quickPick * 6.0 / 49.0);
    for (int k = 0; k < kNumberGroups; ++k) {
        if (!(m_parts.groupShare[k] > 0))
            continue;
        const auto& w = m_parts.weights[k];
        const Poly& all = m_symmetric[k];
        for (int i = 0; i < 49; ++i)
            chance[i] += m_parts.groupShare[k] * w[i] * without(all, w[i])[5] / all[6];
    }
    const auto& families = patternFamilies();
    for (size_t f = 0; f < families.size() && f < m_parts.patternShare.size(); ++f)
        for (int i = 0; i < 49; ++i)
            chance[i] += m_parts.patternShare[f] * familyNumberChance(families[f], i + 1);
    for (double& v : chance)
        v /= 6.0 / 49.0;
    return chance;
}

} // namespace tw::popularity
