#include "stats/ui/chart_view.h"

#include "core/messages.h"
#include "core/program_texts.h"
#include "stats/digit_stats.h"
#include "stats/number_stats.h"
#include "stats/run_stats.h"
#include "support/test_support.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QRegularExpression>
#include <QStackedBarSeries>
#include <QTest>
#include <QValueAxis>

#include <gtest/gtest.h>

#include <cmath>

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
    const int step = view.labelStep();
    ASSERT_GE(step, 1);
    for (int k = 0; k < 49; ++k) {
        const int n = k + 1;
        if (n % step == 0) {
            EXPECT_EQ(view.bottomAxis()->at(k), QString::number(n));
        } else {
            EXPECT_TRUE(ChartView::isBlankCategory(view.bottomAxis()->at(k)));
        }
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
// The labels carry as many decimals as the grid step needs: steps of 0,25
// read 0,25 / 0,50 / 0,75, not 0,3 / 0,5 / 0,8.
TEST(ChartView, AxisLabelsWriteTheGridStepExactly)
{
    struct Case
    {
        double maximum;
        double step;
        const char* format;
    };
    for (const Case c : {Case{1.3, 0.25, "%.2f"}, Case{1.2, 0.2, "%.1f"}, Case{30, 5, "%.0f"}}) {
        ChartView view(ChartTarget::Main);
        ChartData data;
        data.points = {{1, c.maximum / 2, BarColour::Green}, {2, 0.95, BarColour::Red}};
        data.valueAxis = {false, 0, c.maximum};
        view.render(data);
        EXPECT_DOUBLE_EQ(view.valueAxis()->tickInterval(), c.step) << c.maximum;
        EXPECT_EQ(view.valueAxis()->labelFormat(), QString::fromLatin1(c.format)) << c.maximum;
    }
}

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

namespace {

ChartData barsOf(int count, double lo, double hi, double fraction = 0)
{
    ChartData d;
    d.valueAxis = {false, lo, hi};
    for (int i = 0; i < count; ++i)
        d.points.push_back({double(i + 1), std::round(lo + (hi - lo) * ((i * 37) % count) / count) + fraction,
                            BarColour::Green});
    d.bottomTitle = QStringLiteral("Zahlenverteilung     Ziehungen: 6567    Quersumme: 150");
    return d;
}

bool roundStep(double step)
{
    const double magnitude = std::pow(10.0, std::floor(std::log10(step)));
    for (double f : {1.0, 2.0, 2.5, 5.0, 10.0})
        if (std::abs(step - f * magnitude) < 1e-9 * magnitude)
            return true;
    return false;
}

ChartData crossSums(int count)
{
    ChartData d;
    for (int i = 0; i < count; ++i)
        d.points.push_back({double(21 + i), double((i * 53) % 97), BarColour::Green});
    d.bottomTitle = QStringLiteral("Quersummenverteilung     Ziehungen: 6566    Quersumme: 150");
    return d;
}

} // namespace

// Faults caught: the numbers under the bars elided to dots or left out
// altogether (hundreds of cross sums at any size); numbers too small to
// read or standing on each other; grid lines at odd values such as 916.8
// or between two whole counts; the rarest bar drawn with no height at all
// because the axis started at its value; the statistic's own range moved.
TEST(ChartView, ReadableAxesAtEveryWindowSize)
{
    struct Case
    {
        const char* name;
        int width;
        ChartData data;
        int largestStep; // every how many bars a number stands, at most
        bool wholeSteps;
    };
    const Case cases[] = {
        {"small window, 49 numbers", 560, barsOf(49, 816, 942), 2, true},
        {"large window, 49 numbers", 1000, barsOf(49, 816, 942), 1, true},
        {"overdue counts", 560, barsOf(49, 1, 26), 2, true},
        {"four quadruples at most", 1000, barsOf(49, 0, 3), 1, true},
        {"fractions", 1000, barsOf(10, 0, 0.9, 0.05), 1, false},
        {"cross sums, small window", 560, crossSums(259), 20, true},
        {"cross sums, large window", 1400, crossSums(259), 10, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChartView view(ChartTarget::Main);
        view.resize(c.width, 420);
        view.show();
        view.render(c.data);
        QTest::qWait(50);
        QBarCategoryAxis* bottom = view.bottomAxis();
        EXPECT_FALSE(bottom->labelsTruncated()) << "plot width " << view.chart()->plotArea().width();
        EXPECT_EQ(bottom->labelsAngle(), 0);
        EXPECT_NE(bottom->labelsBrush().color().alpha(), 0);
        EXPECT_GE(bottom->labelsFont().pointSizeF(), 7.0);
        const int step = view.labelStep();
        EXPECT_GE(step, 1);
        EXPECT_LE(step, c.largestStep);
        const QFontMetricsF metrics(bottom->labelsFont());
        const double perBar = view.chart()->plotArea().width() / c.data.size();
        int labelled = 0;
        for (int i = 0; i < c.data.size(); ++i) {
            const QString label = bottom->at(i);
            if (ChartView::isBlankCategory(label))
                continue;
            ++labelled;
            EXPECT_EQ(label, QString::number(c.data.points[size_t(i)].x));
            EXPECT_LE(metrics.horizontalAdvance(label), perBar * step) << label << " overlaps its neighbours";
        }
        EXPECT_GE(labelled, c.data.size() / std::max(step, 1)) << "numbers left out";

        QValueAxis* left = view.valueAxis();
        const ValueAxis& data = c.data.valueAxis;
        if (data.automatic)
            continue;
        EXPECT_EQ(left->max(), data.maximum);
        EXPECT_EQ(view.shown().valueAxis.minimum, data.minimum);
        if (data.minimum > 0) {
            EXPECT_LT(left->min(), data.minimum) << "the smallest bar has a height";
        } else {
            EXPECT_EQ(left->min(), data.minimum);
        }
        EXPECT_EQ(left->tickType(), QValueAxis::TicksDynamic);
        const double tick = left->tickInterval();
        EXPECT_TRUE(roundStep(tick)) << tick;
        EXPECT_EQ(std::fmod(left->min(), tick), 0.0) << "the axis starts on a grid line";
        EXPECT_LE(data.minimum - left->min(), 2 * tick);
        if (c.wholeSteps) {
            EXPECT_EQ(tick, std::floor(tick)) << tick;
        }
        const double lines = (left->max() - left->min()) / tick;
        EXPECT_GE(lines, 2.0) << tick;
        EXPECT_LE(lines, 9.0) << tick;
    }
}

// Faults caught: the two-line title of the digit charts elided to one
// line in a small window, losing the hint where the options are.
TEST(ChartView, DigitChartTitleWholeInASmallWindow)
{
    for (int width : {520, 1000}) {
        SCOPED_TRACE(width);
        ChartView view(ChartTarget::Super6);
        view.resize(width, 400);
        view.show();
        view.render(ChartData{});
        QTest::qWait(50);
        const QFontMetricsF metrics(view.chart()->titleFont());
        for (const QString& line : digitChartTitle())
            EXPECT_LE(metrics.horizontalAdvance(line), view.chart()->size().width() - 40)
                << line.toStdString();
        EXPECT_GE(view.chart()->titleFont().pointSizeF(), 6.5);
    }
}

// Faults caught: a chart emptied after the history comparisons still
// drawing the numbers of its last statistic under no bars.
TEST(ChartView, EmptiedChartShowsNoOldLabels)
{
    ChartView view(ChartTarget::Main);
    view.resize(900, 420);
    view.show();
    view.render(barsOf(49, 816, 942));
    QTest::qWait(20);
    EXPECT_NE(view.bottomAxis()->labelsBrush().color().alpha(), 0);
    view.render(ChartData{});
    QTest::qWait(20);
    EXPECT_EQ(view.bottomAxis()->count(), 0);
    EXPECT_EQ(view.bottomAxis()->labelsBrush().color().alpha(), 0);
    view.render(barsOf(49, 816, 942));
    QTest::qWait(20);
    EXPECT_NE(view.bottomAxis()->labelsBrush().color().alpha(), 0) << "a new statistic shows its numbers";
}

// Faults caught: the axis numbers written with a decimal point in a
// language with a decimal comma (an empty digit chart showed "0.8"); chart
// fonts fixed at start, small in a maximised window.
TEST(ChartView, NumbersInTheLanguageAndFontsWithTheWindow)
{
    struct Case
    {
        QLocale locale;
        QChar decimal;
    };
    const Case cases[] = {{QLocale(QLocale::German, QLocale::Germany), u','},
                          {QLocale(QLocale::English, QLocale::UnitedKingdom), u'.'}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString());
        tw::setProgramLocale(c.locale);
        ChartView view(ChartTarget::Main);
        view.render(barsOf(10, 0, 0.9, 0.05));
        EXPECT_TRUE(view.chart()->localizeNumbers());
        EXPECT_EQ(view.chart()->locale().decimalPoint(), QString(c.decimal));
        // A format with a precision: the only kind the chart writes in its locale.
        EXPECT_TRUE(
            view.valueAxis()->labelFormat().contains(QRegularExpression(QStringLiteral("^%\\.\\d+f$"))))
            << view.valueAxis()->labelFormat();
    }
    tw::setProgramLocale(QLocale(QLocale::German, QLocale::Germany));

    ChartView view(ChartTarget::Main);
    view.resize(900, 420);
    view.render(barsOf(49, 816, 942));
    const double before = view.valueAxis()->labelsFont().pointSizeF();
    const double titleBefore = view.bottomAxis()->titleFont().pointSizeF();
    QFont larger = view.font();
    larger.setPointSizeF(larger.pointSizeF() * 1.6);
    view.setFont(larger);
    QCoreApplication::processEvents();
    EXPECT_NEAR(view.valueAxis()->labelsFont().pointSizeF(), before * 1.6, 0.01);
    EXPECT_GE(view.bottomAxis()->titleFont().pointSizeF(), titleBefore)
        << "fitted to the width, never smaller";
}
