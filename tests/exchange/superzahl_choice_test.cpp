// The Superzahl digit that printing and the hand-over choose for a new slip
// reads the Superzahl charts; on the bundled history a Superzahl that is not
// known (draw B, the newest draws) must not steer it.
#include "draws/draw_file.h"
#include "exchange/handover_preparation.h"
#include "stats/digit_stats.h"
#include "support/bundled_draws.h"
#include "support/test_support.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace tw;

namespace {

std::uint32_t neverCalled(std::uint32_t)
{
    ADD_FAILURE() << "no random digit is drawn for options 1 and 2";
    return 0;
}

} // namespace

// Known Superzahlen: 9 is the least drawn (320 times) and was drawn last
// (30.09.2026); 8 is the next least drawn (325) and outstanding for 9 draws;
// 7 is outstanding longest (33 draws with a Superzahl). Read as "Superzahl 0",
// the two newest draws would make 9 look three draws old, and 0 the most
// drawn and just drawn.
TEST(SuperzahlChoice, FollowsOnlyKnownSuperzahlenOfTheBundledHistory)
{
    const draws::DrawSnapshot& history = test::bundledHistory();
    ASSERT_FALSE(history.records.empty());
    stats::StatsParams window;
    window.start = kFirstDrawDay;
    window.end = history.records.back().day();
    const auto chart = [&](bool frequency) { return stats::superzahlValues(history, window, frequency); };
    EXPECT_EQ(chart(true)[0], 334);
    EXPECT_EQ(chart(false)[9], 1);
    EXPECT_EQ(chart(false)[0], 6);

    const struct
    {
        const char* what;
        int option;
        bool exclude;
        int digit;
    } cases[] = {
        {"the least drawn", 1, false, 9},
        {"the least drawn, not the one just drawn", 1, true, 8},
        {"the longest outstanding", 2, false, 7},
    };
    for (const auto& c : cases)
        EXPECT_EQ(exchange::handOverSuperzahl(c.option, c.exclude, 1, chart, &neverCalled), c.digit)
            << c.what;
}
