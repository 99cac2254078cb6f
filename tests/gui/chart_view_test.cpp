#include "stats/ui/chart_view.h"

#include "core/messages.h"
#include "stats/digit_stats.h"
#include "stats/number_stats.h"
#include "stats/run_stats.h"
#include "support/test_support.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QFile>
#include <QImage>
#include <QStackedBarSeries>
#include <QValueAxis>

#include <gtest/gtest.h>

using namespace tw;
using namespace tw::stats;
using tw::stats::ui::ChartView;

namespace {

draws::DrawSnapshot twoDraws()
{
    const DayCount sat = dayCount(2019, 10, 5);
    draws::DrawSnapshot s;
    draws::DrawRecord a;
    a.date = sat;
    a.numbers = {1, 2, 3, 4, 5, 6};
    a.zusatzzahl = 7;
    a.super6 = {1, 2, 3, 4, 5, 6};
    draws::DrawRecord b;
    b.date = sat + 4;
    b.numbers = {1, 8, 9, 10, 11, 12};
    s.records = {a, b};
    return s;
}

StatsParams params()
{
    StatsParams p;
    p.start = dayCount(2000, 1, 1);
    p.end = dayCount(2030, 1, 1);
    p.messages = defaultMessageTable();
    p.digitMode = DigitMode::HowOften;
    p.digitPosition = 7;
    return p;
}

} // namespace

// Faults caught: a bar drawn in two colours or in the wrong one, values
// in the wrong category, axis bounds not taken over, the wrong series names.
TEST(ChartView, RendersBarsColoursAndAxis)
{
    ChartView view(ChartTarget::Main);
    const ChartData data = numberDistribution(twoDraws(), params());
    view.render(data);

    ASSERT_EQ(view.series()->objectName(), QStringLiteral("Series2"));
    ASSERT_TRUE(view.inactiveSeries());
    EXPECT_EQ(view.inactiveSeries()->objectName(), QStringLiteral("Series1"));
    EXPECT_FALSE(view.inactiveSeries()->isVisible());
    EXPECT_EQ(view.chart()->objectName(), QStringLiteral("Chart1"));
    EXPECT_FALSE(view.chart()->legend()->isVisible());

    ASSERT_EQ(view.bottomAxis()->count(), 49);
    QBarSet* red = view.colourSet(BarColour::Red);
    QBarSet* green = view.colourSet(BarColour::Green);
    QBarSet* blue = view.colourSet(BarColour::Blue);
    EXPECT_EQ(red->color(), QColor(255, 0, 0));
    EXPECT_EQ(green->color(), QColor(0, 128, 0));
    for (int k = 0; k < 49; ++k) {
        const int n = k + 1;
        EXPECT_EQ(view.bottomAxis()->at(k), QString::number(n));
        const double expected = data.y(k);
        EXPECT_EQ((isPrime(n) ? red : green)->at(k), expected) << n;
        EXPECT_EQ((isPrime(n) ? green : red)->at(k), 0) << n;
        EXPECT_EQ(blue->at(k), 0) << n;
    }
    EXPECT_EQ(view.valueAxis()->min(), 0);
    EXPECT_EQ(view.valueAxis()->max(), 2);
    EXPECT_EQ(view.bottomTitle(), *data.bottomTitle);
    EXPECT_EQ(view.bottomAxis()->titleText(), ChartView::titleHtml(*data.bottomTitle));
    EXPECT_TRUE(view.bottomAxis()->titleText().contains(QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;")));
    EXPECT_TRUE(view.chart()->title().isEmpty());
}

// A statistic that counted nothing keeps the title of the chart before it.
TEST(ChartView, KeepsTitleWhenStatisticLeavesNone)
{
    ChartView view(ChartTarget::Main);
    view.render(numberDistribution(twoDraws(), params()));
    const QString before = view.bottomTitle();
    StatsParams empty = params();
    empty.saturday = empty.wednesday = false;
    view.render(crossSumDistribution(twoDraws(), empty));
    EXPECT_EQ(view.bottomTitle(), before);
    EXPECT_EQ(view.shown().bottomTitle.value_or("?"), before);
    EXPECT_EQ(view.bottomAxis()->count(), 0);
}

TEST(ChartView, BlueBarsAndAutomaticAxis)
{
    ChartView view(ChartTarget::Main);
    StatsParams p = params();
    p.pairNumber = 1;
    view.render(pairsWith(twoDraws(), p));
    EXPECT_EQ(view.colourSet(BarColour::Blue)->at(1), 1); // 1 with 2
    EXPECT_EQ(view.colourSet(BarColour::Blue)->at(7), 1); // 1 with 8
    EXPECT_EQ(view.colourSet(BarColour::Green)->sum(), 0);

    view.render(crossSumDistribution(twoDraws(), params()));
    EXPECT_LE(view.valueAxis()->min(), 0);
    EXPECT_GE(view.valueAxis()->max(), 1);
}

// The digit charts: their own series names and the fixed two-line title.
TEST(ChartView, DigitChartsTitleAndNames)
{
    ChartView super6(ChartTarget::Super6);
    ChartView spiel77(ChartTarget::Spiel77);
    EXPECT_EQ(super6.series()->objectName(), QStringLiteral("Series3"));
    EXPECT_EQ(super6.chart()->objectName(), QStringLiteral("Chart2"));
    EXPECT_EQ(spiel77.series()->objectName(), QStringLiteral("BarSeries1"));
    EXPECT_EQ(spiel77.chart()->objectName(), QStringLiteral("Chart3"));
    EXPECT_FALSE(super6.inactiveSeries());
    EXPECT_EQ(spiel77.chart()->title().count(QStringLiteral("<br>")), 1); // before any statistic ran

    super6.render(super6Digits(twoDraws(), params()));
    const QString title = super6.chart()->title();
    EXPECT_EQ(title.count(QStringLiteral("<br>")), 1);
    EXPECT_TRUE(title.contains(QStringLiteral("&quot;Berechnung=&gt;Allgemein&quot;")));
    EXPECT_EQ(super6.colourSet(BarColour::Green)->at(3), 1);
    EXPECT_EQ(super6.colourSet(BarColour::Green)->at(0), 0);
}

TEST(ChartView, HoverShowsXAndY)
{
    ChartView view(ChartTarget::Main);
    view.render(numberDistribution(twoDraws(), params()));
    QString hovered;
    int hoveredIndex = -1;
    QObject::connect(&view, &ChartView::barHovered, [&](int index, const QString& text) {
        hoveredIndex = index;
        hovered = text;
    });
    emit view.series()->hovered(true, 0, view.colourSet(BarColour::Green));
    EXPECT_EQ(hoveredIndex, 0);
    EXPECT_EQ(hovered, QStringLiteral("1: 2"));
    EXPECT_EQ(view.toolTipText(11), QStringLiteral("12: 1"));
    EXPECT_TRUE(view.toolTipText(49).isEmpty());
}

TEST(ChartView, ExportsPngAndCsv)
{
    test::TempHome dir;
    ChartView view(ChartTarget::Main);
    view.resize(640, 400);
    view.render(superzahlFrequency(twoDraws(), params()));
    ASSERT_TRUE(view.saveCsv(dir.file(QStringLiteral("c.csv"))));
    QFile csv(dir.file(QStringLiteral("c.csv")));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(csv.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 12);
    EXPECT_EQ(lines[0], defaultMessageTable()[3]);
    EXPECT_EQ(lines[1], QStringLiteral("0;2;fixed"));
    EXPECT_EQ(lines[2], QStringLiteral("0;2;green"));
    ASSERT_TRUE(view.savePng(dir.file(QStringLiteral("c.png"))));
    EXPECT_EQ(QImage(dir.file(QStringLiteral("c.png"))).width(), 640);
}
