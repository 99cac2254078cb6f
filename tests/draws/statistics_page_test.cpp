#include "draws/statistics_page.h"
#include "support/test_support.h"

#include <QFile>

#include <gtest/gtest.h>

#include <random>

using namespace tw;
using namespace tw::draws;

static QString page(const char* name)
{
    QFile f(test::fixture(QString::fromUtf8(name)));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return QString::fromUtf8(f.readAll());
}

namespace {
struct Expected
{
    int y, m, d;
    std::array<int, 6> numbers;
    int zusatz, super;
};
} // namespace

// Each fixture shows one layout the page reader must handle: one draw with
// and without a Zusatzzahl image, an empty Superzahl, two draws with the
// "&nbsp;;&nbsp;" Superzahl pair or with a single shared Superzahl. What a
// page does not give is unknown, never 0: a missing Zusatzzahl image, an
// empty Superzahl, a Superzahl before it existed or of draw B, and Spiel 77
// and Super 6, which no page carries.
TEST(StatisticsPage, ReadsTheDrawsOfAPage)
{
    constexpr int U = kUnknownValue;
    const struct
    {
        const char* fixture;
        std::vector<Expected> draws;
    } cases[] = {
        {"valid-statistics-page.html", {{2019, 10, 5, {2, 15, 21, 29, 30, 41}, U, 4}}},
        {"valid-statistics-page-zusatzzahl.html", {{2013, 5, 1, {7, 8, 14, 25, 36, 49}, 1, U}}},
        {"valid-statistics-page-two-draws.html",
         {{1995, 12, 6, {3, 11, 19, 27, 33, 45}, 20, 5}, {1995, 12, 6, {1, 6, 13, 22, 38, 47}, 31, U}}},
        {"valid-statistics-page-two-draws-one-superzahl.html",
         {{1986, 6, 4, {4, 9, 16, 23, 30, 42}, 12, U}, {1986, 6, 4, {2, 5, 18, 26, 39, 44}, 7, U}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture);
        const StatisticsPage p = parseStatisticsPage(page(c.fixture));
        EXPECT_TRUE(p.hasDraw);
        EXPECT_EQ(p.error, QString());
        ASSERT_EQ(p.draws.size(), c.draws.size());
        for (size_t i = 0; i < c.draws.size(); ++i) {
            const auto& e = c.draws[i];
            const DrawRecord& r = p.draws[i];
            EXPECT_EQ(r.day(), dayCount(e.y, e.m, e.d));
            for (size_t k = 0; k < 6; ++k)
                EXPECT_EQ(r.numbers[k], e.numbers[k]) << "draw " << i << " number " << k;
            EXPECT_EQ(r.zusatzzahl, e.zusatz) << "draw " << i;
            EXPECT_EQ(r.superzahl, e.super) << "draw " << i;
            EXPECT_FALSE(spiel77Known(r));
            EXPECT_FALSE(super6Known(r));
            EXPECT_EQ(r, withUnknownsMarked(r, i == 1)) << "stored as the file keeps it";
        }
    }
}

// A page without "Ausspielung" is the end of the history, not a failure;
// a broken page is a failure that keeps what was read before the break.
TEST(StatisticsPage, EndAndBrokenPages)
{
    const auto end = parseStatisticsPage(page("valid-statistics-page-end.html"));
    EXPECT_FALSE(end.hasDraw);
    EXPECT_TRUE(end.draws.empty());
    EXPECT_TRUE(end.error.isEmpty());

    const struct
    {
        const char* fixture;
        size_t kept;
    } broken[] = {
        {"broken-statistics-page-date.html", 0},
        {"broken-statistics-page-ball.html", 0},
        {"broken-statistics-page-second-draw.html", 1},
    };
    for (const auto& b : broken) {
        SCOPED_TRACE(b.fixture);
        const auto p = parseStatisticsPage(page(b.fixture));
        EXPECT_TRUE(p.hasDraw);
        EXPECT_FALSE(p.error.isEmpty());
        EXPECT_EQ(p.draws.size(), b.kept);
    }
    // The markers are case-sensitive.
    EXPECT_FALSE(parseStatisticsPage(page("valid-statistics-page.html").replace("Ausspielung", "ausspielung"))
                     .hasDraw);
}

// Cut-off and randomly damaged pages must end in a draw or a failure text,
// never a crash or a silent empty success.
TEST(StatisticsPage, SurvivesTruncatedAndDamagedPages)
{
    const QString whole = page("valid-statistics-page-two-draws.html");
    for (qsizetype i = 0; i < whole.size(); ++i) {
        const auto p = parseStatisticsPage(whole.left(i));
        if (p.hasDraw) {
            EXPECT_TRUE(p.draws.size() == 2 || !p.error.isEmpty()) << i;
        }
    }
    std::mt19937 rng(1955);
    const QString junk = QStringLiteral("<b>/.&;0123456789 kugeln/");
    for (int n = 0; n < 2000; ++n) {
        QString damaged = whole;
        std::uniform_int_distribution<qsizetype> at(0, damaged.size() - 1);
        for (int k = 0; k < 5; ++k)
            damaged[at(rng)] = junk[static_cast<qsizetype>(rng() % static_cast<unsigned>(junk.size()))];
        const auto p = parseStatisticsPage(damaged);
        if (p.hasDraw && p.error.isEmpty()) {
            EXPECT_FALSE(p.draws.empty());
        }
    }
}
