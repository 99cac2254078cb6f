#include "stats/property_stats.h"

#include "stats_fixture.h"

#include <gtest/gtest.h>

using namespace tw;
using namespace tw::stats;
using namespace tw::test;

// One draw 2 3 4 5 6 7: four primes, three odd, three even; titles with
// their different blanks after the full stop.
TEST(PropertyCharts, OneDrawEachProperty)
{
    struct Case
    {
        NumberProperty property;
        int k;
        const char* title;
    };
    const Case cases[] = {
        {NumberProperty::Prime, 4, "Anzahl der Primzahlen pro Tipp bei 1 Ziehungen. 67% waren Primzahlen."},
        {NumberProperty::Odd, 3,
         "Anzahl der ungeraden Zahlen pro Tipp bei 1 Ziehungen.  50% waren Ungerade."},
        {NumberProperty::Even, 3, "Anzahl der geraden Zahlen pro Tipp bei 1 Ziehungen.  50% waren Gerade."},
    };
    const auto s = snapshotOf({draw(kWed, {2, 3, 4, 5, 6, 7})});
    for (const auto& tc : cases) {
        const ChartData c = propertyChart(tc.property, s, wideParams());
        ASSERT_EQ(c.size(), 7);
        EXPECT_EQ(xs(c), (std::vector<double>{0, 1, 2, 3, 4, 5, 6}));
        for (int k = 0; k <= 6; ++k)
            EXPECT_EQ(c.y(k), k == tc.k ? 1 : 0) << int(tc.property) << " k=" << k;
        EXPECT_EQ(c.valueAxis, (ValueAxis{false, 0, 1}));
        EXPECT_EQ(c.bottomTitle.value_or("?"), QString::fromUtf8(tc.title));
    }
}

TEST(PropertyCharts, ShareAndAxisOverTwoDraws)
{
    // 0 primes and 3 primes: 3 of 12 numbers = 25%
    const auto s = snapshotOf({draw(kSat, {1, 4, 6, 8, 9, 10}), draw(kWed, {2, 3, 5, 8, 9, 10})});
    const ChartData c = propertyChart(NumberProperty::Prime, s, wideParams());
    EXPECT_EQ(ys(c), (std::vector<double>{1, 0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(c.valueAxis, (ValueAxis{false, 0, 1}));
    EXPECT_TRUE(c.bottomTitle->contains(QStringLiteral(" 25% ")));
}

// A share of exactly one half rounds to the even neighbour: 3 primes in 4
// draws of six numbers is 12.5% and shows 12%.
TEST(PropertyCharts, HalfShareRoundsToEven)
{
    const auto s = snapshotOf({draw(kSat, {2, 4, 6, 8, 9, 10}), draw(kSat + 7, {3, 4, 6, 8, 9, 10}),
                               draw(kSat + 14, {5, 4, 6, 8, 9, 10}), draw(kSat + 21, {1, 4, 6, 8, 9, 10})});
    const ChartData c = propertyChart(NumberProperty::Prime, s, wideParams());
    EXPECT_TRUE(c.bottomTitle->contains(QStringLiteral(". 12% "))) << *c.bottomTitle;
}

TEST(PropertyCharts, StartExcludedAndEmptyKeepsTitle)
{
    StatsParams p = wideParams();
    p.start = kWed;
    const ChartData c = propertyChart(NumberProperty::Odd, snapshotOf({draw(kWed, {2, 3, 4, 5, 6, 7})}), p);
    EXPECT_EQ(ys(c), std::vector<double>(7, 0.0));
    EXPECT_FALSE(c.bottomTitle);
}
