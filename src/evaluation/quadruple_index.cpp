#include "evaluation/quadruple_index.h"

#include <array>

namespace tw::evaluation {

namespace {

constexpr int kNumbers = 49;

// binomial[k][n] = n over k, for n = 0..49 and k = 1..4.
constexpr std::array<std::array<std::uint32_t, kNumbers + 1>, 5> kBinomial = [] {
    std::array<std::array<std::uint32_t, kNumbers + 1>, 5> b{};
    for (int n = 0; n <= kNumbers; ++n) {
        std::uint64_t v = 1;
        for (int k = 1; k <= 4; ++k) {
            v = v * static_cast<std::uint64_t>(n - k + 1) / static_cast<std::uint64_t>(k);
            b[static_cast<std::size_t>(k)][static_cast<std::size_t>(n)] =
                n >= k ? static_cast<std::uint32_t>(v) : 0;
        }
    }
    return b;
}();

constexpr std::uint32_t kQuadruples = kBinomial[4][kNumbers]; // 211,876

} // namespace

std::uint32_t QuadrupleIndex::rank(int a, int b, int c, int d)
{
    // The combinatorial number system over 0..48.
    return kBinomial[1][static_cast<std::size_t>(a - 1)] + kBinomial[2][static_cast<std::size_t>(b - 1)] +
           kBinomial[3][static_cast<std::size_t>(c - 1)] + kBinomial[4][static_cast<std::size_t>(d - 1)];
}

QuadrupleIndex::QuadrupleIndex(const std::vector<std::uint64_t>& masks)
{
    m_offsets.assign(kQuadruples + 1, 0);
    for (const std::uint64_t mask : masks)
        forEachQuadruple(mask, [this](std::uint32_t key) {
            ++m_offsets[key + 1];
            return false;
        });
    for (std::uint32_t key = 0; key < kQuadruples; ++key)
        m_offsets[key + 1] += m_offsets[key];
    m_sets.resize(m_offsets[kQuadruples]);
    std::vector<std::uint32_t> next(m_offsets.begin(), m_offsets.end() - 1);
    for (std::size_t i = 0; i < masks.size(); ++i)
        forEachQuadruple(masks[i], [&](std::uint32_t key) {
            m_sets[next[key]++] = static_cast<std::uint32_t>(i);
            return false;
        });
}

} // namespace tw::evaluation
