#pragma once

#include <bit>
#include <cstdint>

namespace tw {

// The hot loops count hits with a popcount. The program is built for plain
// x86-64, where a popcount is a call into a library routine; each hot loop
// is therefore compiled twice, once for processors with the POPCNT
// instruction, and the variant is chosen at run time. Both give the same
// numbers; the portable one stays for older processors and as the yardstick
// of the tests.
enum class PopcountVariant { Portable, Hardware };

// The processor has the POPCNT instruction (always false off x86).
bool cpuHasPopcount();

// The variant the hot loops use: Hardware where the processor has it.
PopcountVariant popcountVariant();
inline bool usesHardwarePopcount()
{
    return popcountVariant() == PopcountVariant::Hardware;
}

// Tests and benchmarks run each variant. Hardware on a processor without
// POPCNT stays Portable. Returns the variant used before.
PopcountVariant setPopcountVariant(PopcountVariant variant);

// Sets a variant for a scope and puts the previous one back.
class ScopedPopcountVariant
{
public:
    explicit ScopedPopcountVariant(PopcountVariant variant) : m_previous(setPopcountVariant(variant)) {}
    ~ScopedPopcountVariant() { setPopcountVariant(m_previous); }
    ScopedPopcountVariant(const ScopedPopcountVariant&) = delete;
    ScopedPopcountVariant& operator=(const ScopedPopcountVariant&) = delete;

private:
    PopcountVariant m_previous;
};

// A hot loop is written once as an inline kernel (TW_POPCOUNT_KERNEL, using
// popcount64) and instantiated in a plain function and in one marked
// TW_HARDWARE_POPCOUNT: inlined there, the same popcount becomes the
// instruction.
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#define TW_HARDWARE_POPCOUNT __attribute__((target("popcnt")))
#else
#define TW_HARDWARE_POPCOUNT
#endif
#if defined(__GNUC__)
#define TW_POPCOUNT_KERNEL inline __attribute__((always_inline))
#else
#define TW_POPCOUNT_KERNEL inline
#endif

TW_POPCOUNT_KERNEL int popcount64(std::uint64_t x)
{
#if defined(__GNUC__)
    return __builtin_popcountll(x);
#else
    return std::popcount(x);
#endif
}

} // namespace tw
