#include "core/popcount.h"

#include <atomic>

namespace tw {

namespace {

bool detectPopcount()
{
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
    __builtin_cpu_init();
    return __builtin_cpu_supports("popcnt");
#else
    return false;
#endif
}

std::atomic<PopcountVariant>& variantInUse()
{
    static std::atomic<PopcountVariant> variant{cpuHasPopcount() ? PopcountVariant::Hardware
                                                                 : PopcountVariant::Portable};
    return variant;
}

} // namespace

bool cpuHasPopcount()
{
    static const bool has = detectPopcount();
    return has;
}

PopcountVariant popcountVariant()
{
    return variantInUse().load(std::memory_order_relaxed);
}

PopcountVariant setPopcountVariant(PopcountVariant variant)
{
    if (variant == PopcountVariant::Hardware && !cpuHasPopcount())
        variant = PopcountVariant::Portable;
    return variantInUse().exchange(variant, std::memory_order_relaxed);
}

} // namespace tw
