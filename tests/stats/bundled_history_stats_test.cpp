// The statistics over the bundled history against counts taken straight from
// the file it is made from (data/sources), read here without the program's
// readers: an unknown Superzahl, Zusatzzahl or digit group must count for
// nothing, where older files' zeros once made "Superzahl 0" the most drawn.
#include "draws/draw_file.h"
#include "stats/digit_stats.h"
#include "stats/number_stats.h"

#include "stats_fixture.h"
#include "support/bundled_draws.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>

using namespace tw;
using namespace tw::stats;
using namespace tw::test;

namespace {

struct SourceRow
{
    QString weekday; // "Sa", "Mi", ...
    std::array<int, 6> numbers{};
    QString zusatzzahl, superzahl, spiel77; // empty when the source does not know it
};

const std::vector<SourceRow>& sourceRows()
{
    static const std::vector<SourceRow> rows = [] {
        std::vector<SourceRow> out;
        QFile f(
            QDir(QStringLiteral(TW_ASSET_DIR)).filePath(QStringLiteral("sources/lotto-6aus49-history.csv")));
        if (!f.open(QIODevice::ReadOnly))
            return out;
        const QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
        // date,weekday,draw,n1..n6,zusatzzahl,superzahl,spiel77,super6,note
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QStringList fields = lines[i].trimmed().split(u',');
            SourceRow r;
            r.weekday = fields.value(1);
            for (int k = 0; k < 6; ++k)
                r.numbers[static_cast<size_t>(k)] = fields.value(3 + k).toInt();
            r.zusatzzahl = fields.value(9);
            r.superzahl = fields.value(10);
            r.spiel77 = fields.value(11);
            out.push_back(r);
        }
        return out;
    }();
    return rows;
}

class BundledHistory : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(sourceRows().size(), 6567u);
        ASSERT_EQ(bundledHistory().size(), 6567);
    }
};

} // namespace

TEST_F(BundledHistory, SuperzahlFrequencyCountsOnlyDrawnSuperzahlen)
{
    std::vector<double> expected(10, 0.0);
    for (const SourceRow& r : sourceRows())
        if (!r.superzahl.isEmpty() && (r.weekday == u"Sa" || r.weekday == u"Mi"))
            expected[static_cast<size_t>(r.superzahl.toInt())] += 1;
    const ChartData chart = superzahlFrequency(bundledHistory(), wideParams());
    EXPECT_EQ(ys(chart), expected);
    EXPECT_EQ(chart.y(0), 334) << "not 634: the B draws and the missing ones are no Superzahl 0";
    const auto [lo, hi] = std::minmax_element(chart.points.begin(), chart.points.end(),
                                              [](const auto& a, const auto& b) { return a.y < b.y; });
    EXPECT_LT(hi->y, 1.15 * lo->y) << "no digit far above the others";

    // The same history as older files kept it, 0 for every missing value:
    // the era rules still rule out the draws B and those before the
    // Superzahl; only the 39 draws whose Superzahl is missing inside its era
    // cannot be told from a 0.
    draws::DrawSnapshot older = bundledHistory();
    for (auto& r : older.records) {
        for (auto* byte : {&r.zusatzzahl, &r.superzahl})
            if (*byte == draws::kUnknownValue)
                *byte = 0;
        r.spiel77.fill(0);
        r.super6.fill(0);
    }
    std::vector<double> olderExpected = expected;
    olderExpected[0] += 39;
    EXPECT_EQ(ys(superzahlFrequency(older, wideParams())), olderExpected);
}

// The newest draws (03.10. and 07.10.2026) have no known Superzahl: the
// overdue chart ends at 30.09.2026 (Superzahl 9), then 26.09. (6), 23.09. (3).
TEST_F(BundledHistory, SuperzahlOverdueEndsAtTheLastKnownSuperzahl)
{
    const ChartData chart = superzahlOverdue(bundledHistory(), wideParams());
    EXPECT_EQ(chart.y(9), 1);
    EXPECT_EQ(chart.y(6), 2);
    EXPECT_EQ(chart.y(3), 3);
    EXPECT_GT(chart.y(0), 3) << "0 was not just drawn";
}

TEST_F(BundledHistory, NumberFrequencyCountsOnlyKnownZusatzzahlen)
{
    std::vector<double> expected(49, 0.0);
    long long zusatzzahlen = 0;
    for (const SourceRow& r : sourceRows()) {
        for (int n : r.numbers)
            expected[static_cast<size_t>(n - 1)] += 1;
        if (!r.zusatzzahl.isEmpty()) {
            expected[static_cast<size_t>(r.zusatzzahl.toInt() - 1)] += 1;
            ++zusatzzahlen;
        }
    }
    EXPECT_EQ(zusatzzahlen, 4318);
    EXPECT_EQ(ys(numberDistribution(bundledHistory(), wideParams())), expected);
}

TEST_F(BundledHistory, DigitChartsCountOnlyKnownNumbers)
{
    StatsParams p = wideParams();
    p.digitMode = DigitMode::HowOften;
    p.digitPosition = 8; // all seven positions
    std::vector<double> expected(10, 0.0);
    long long known = 0;
    for (const SourceRow& r : sourceRows()) {
        if (r.spiel77.isEmpty())
            continue;
        ++known;
        for (const QChar c : r.spiel77)
            expected[static_cast<size_t>(c.digitValue())] += 1;
    }
    EXPECT_EQ(known, 878);
    const ChartData chart = spiel77Digits(bundledHistory(), p);
    EXPECT_EQ(ys(chart), expected);
    EXPECT_TRUE(chart.bottomTitle.value_or(QString()).contains(QStringLiteral("Ziehungen: 878")))
        << chart.bottomTitle.value_or(QString()).toStdString();
}
