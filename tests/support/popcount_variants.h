#pragma once

// Runs a test once per popcount variant of the hot loops: the portable one
// and, where the processor has POPCNT, the hardware one.
#include "core/popcount.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tw::test {

class EachPopcount : public ::testing::TestWithParam<PopcountVariant>
{
protected:
    void SetUp() override
    {
        if (GetParam() == PopcountVariant::Hardware && !cpuHasPopcount())
            GTEST_SKIP() << "no POPCNT on this processor";
        m_variant.emplace(GetParam());
        ASSERT_EQ(popcountVariant(), GetParam());
    }
    void TearDown() override { m_variant.reset(); }

private:
    std::optional<ScopedPopcountVariant> m_variant;
};

inline std::string popcountName(const ::testing::TestParamInfo<PopcountVariant>& info)
{
    return info.param == PopcountVariant::Hardware ? "Hardware" : "Portable";
}

} // namespace tw::test

#define TW_INSTANTIATE_FOR_EACH_POPCOUNT(suite)                                                              \
    INSTANTIATE_TEST_SUITE_P(                                                                                \
        Popcount, suite,                                                                                     \
        ::testing::Values(::tw::PopcountVariant::Portable, ::tw::PopcountVariant::Hardware),                 \
        ::tw::test::popcountName)
