#pragma once

#include <functional>
#include <vector>

namespace tw::popularity {

// A smooth objective: fills the gradient and returns the value.
using Objective = std::function<double(const std::vector<double>& x, std::vector<double>& gradient)>;

struct MinimizerOptions
{
    int maxIterations = 1000;
    int memory = 10;                  // correction pairs kept
    double gradientTolerance = 1e-7;  // largest gradient component
    double relativeTolerance = 1e-11; // change of the value, relative
};

struct MinimizerResult
{
    std::vector<double> x;
    double value = 0;
    int iterations = 0;
    int evaluations = 0;
};

// Limited-memory BFGS with a backtracking line search. Single-threaded and
// free of randomness, so the same start gives the same result bit for bit.
MinimizerResult minimize(const Objective& objective, std::vector<double> start,
                         const MinimizerOptions& options = {});

} // namespace tw::popularity
