#include "popularity/minimizer.h"

#include <algorithm>
#include <cmath>
#include <deque>

namespace tw::popularity {

namespace {

double dot(const std::vector<double>& a, const std::vector<double>& b)
{
    double sum = 0;
    for (size_t i = 0; i < a.size(); ++i)
        sum += a[i] * b[i];
    return sum;
}

double largest(const std::vector<double>& a)
{
    double value = 0;
    for (double v : a)
        value = std::max(value, std::fabs(v));
    return value;
}

struct Correction
{
    std::vector<double> s; // step
    std::vector<double> y; // change of the gradient
    double rho = 0;
};

// The two-loop recursion: the quasi-Newton direction -H g.
std::vector<double> direction(const std::deque<Correction>& history, const std::vector<double>& gradient)
{
    std::vector<double> q = gradient;
    std::vector<double> alpha(history.size());
    for (size_t k = history.size(); k-- > 0;) {
        alpha[k] = history[k].rho * dot(history[k].s, q);
        for (size_t i = 0; i < q.size(); ++i)
            q[i] -= alpha[k] * history[k].y[i];
    }
    if (!history.empty()) {
        const auto& last = history.back();
        const double scale = dot(last.s, last.y) / dot(last.y, last.y);
        for (double& v : q)
            v *= scale;
    }
    for (size_t k = 0; k < history.size(); ++k) {
        const double beta = history[k].rho * dot(history[k].y, q);
        for (size_t i = 0; i < q.size(); ++i)
            q[i] += (alpha[k] - beta) * history[k].s[i];
    }
    for (double& v : q)
        v = -v;
    return q;
}

} // namespace

MinimizerResult minimize(const Objective& objective, std::vector<double> start,
                         const MinimizerOptions& options)
{
    MinimizerResult result;
    std::vector<double> x = std::move(start);
    std::vector<double> gradient(x.size());
    double value = objective(x, gradient);
    result.evaluations = 1;
    std::deque<Correction> history;
    std::vector<double> trial(x.size());
    std::vector<double> trialGradient(x.size());
    for (int iteration = 0; iteration < options.maxIterations; ++iteration) {
        if (largest(gradient) < options.gradientTolerance)
            break;
        std::vector<double> d = direction(history, gradient);
        double slope = dot(d, gradient);
        if (!(slope < 0)) {
            // Not a descent direction (the curvature pairs went stale): start over.
            history.clear();
            d = gradient;
            for (double& v : d)
                v = -v;
            slope = dot(d, gradient);
        }
        double step = history.empty() ? std::min(1.0, 1.0 / std::max(largest(gradient), 1e-300)) : 1.0;
        double trialValue = 0;
        bool accepted = false;
        for (int halving = 0; halving < 40; ++halving) {
            for (size_t i = 0; i < x.size(); ++i)
                trial[i] = x[i] + step * d[i];
            trialValue = objective(trial, trialGradient);
            ++result.evaluations;
            if (std::isfinite(trialValue) && trialValue <= value + 1e-4 * step * slope) {
                accepted = true;
                break;
            }
            step *= 0.5;
        }
        if (!accepted)
            break;
        Correction c;
        c.s.resize(x.size());
        c.y.resize(x.size());
        for (size_t i = 0; i < x.size(); ++i) {
            c.s[i] = trial[i] - x[i];
            c.y[i] = trialGradient[i] - gradient[i];
        }
        const double sy = dot(c.s, c.y);
        if (sy > 1e-12 * std::sqrt(dot(c.s, c.s) * dot(c.y, c.y))) {
            c.rho = 1.0 / sy;
            history.push_back(std::move(c));
            if (static_cast<int>(history.size()) > options.memory)
                history.pop_front();
        }
        const double change = value - trialValue;
        x.swap(trial);
        gradient.swap(trialGradient);
        value = trialValue;
        result.iterations = iteration + 1;
        if (change <= options.relativeTolerance * std::max(1.0, std::fabs(value)))
            break;
    }
    result.x = std::move(x);
    result.value = value;
    return result;
}

} // namespace tw::popularity
