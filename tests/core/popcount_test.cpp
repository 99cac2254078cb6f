// The choice of the popcount variant: the processor's instruction where it
// has one, a scope that picks one for a test and puts the old one back, and
// never the instruction on a processor without it.
#include "core/popcount.h"

#include <gtest/gtest.h>

namespace {

using namespace tw;

TEST(Popcount, HardwareWhereTheProcessorHasIt)
{
    EXPECT_EQ(popcountVariant(), cpuHasPopcount() ? PopcountVariant::Hardware : PopcountVariant::Portable);
}

TEST(Popcount, ScopedVariantComesBack)
{
    const PopcountVariant before = popcountVariant();
    {
        const ScopedPopcountVariant portable(PopcountVariant::Portable);
        EXPECT_EQ(popcountVariant(), PopcountVariant::Portable);
        {
            const ScopedPopcountVariant hardware(PopcountVariant::Hardware);
            EXPECT_EQ(popcountVariant(),
                      cpuHasPopcount() ? PopcountVariant::Hardware : PopcountVariant::Portable);
        }
        EXPECT_EQ(popcountVariant(), PopcountVariant::Portable);
    }
    EXPECT_EQ(popcountVariant(), before);
}

} // namespace
