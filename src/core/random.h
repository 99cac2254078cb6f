#pragma once

#include <cstdint>

namespace tw {

// The program's one random source: a 32-bit linear congruential generator
// whose sequence is part of the result (the same seed gives the same tips),
// so its formula must never change: seed := seed * 134775813 + 1 (mod 2^32),
// and a number below n is the high word of seed * n.
class RandomSource
{
public:
    explicit RandomSource(std::uint32_t seed = 0) : m_seed(seed) {}

    std::uint32_t seed() const { return m_seed; }
    void setSeed(std::uint32_t seed) { m_seed = seed; }
    // A signed seed (the Glückszahl may be negative) keeps its bit pattern.
    void setSeed(std::int32_t seed) { m_seed = static_cast<std::uint32_t>(seed); }

    // Advances the seed, then returns a number in 0..n-1 (0 for n = 0).
    std::uint32_t below(std::uint32_t n)
    {
        m_seed = m_seed * 134775813u + 1u;
        return static_cast<std::uint32_t>((static_cast<std::uint64_t>(m_seed) * n) >> 32);
    }

private:
    std::uint32_t m_seed;
};

// The process-wide instance every random choice of the program draws from.
RandomSource& randomSource();
// Seeds the process-wide instance from the clock (done once at start-up).
void seedRandomFromClock();

} // namespace tw
