// The statistics in the running program: every chart button, label and
// shortcut fills its chart with what its statistic computes over the draw
// file and the window controls, switches tabs or not, and the main chart
// keeps what it shows for the features that read it back.
#include "core/messages.h"
#include "draws/draw_file.h"
#include "program_fixture.h"
#include "shell/ui/widgets.h"
#include "stats/digit_stats.h"
#include "stats/number_stats.h"
#include "stats/property_stats.h"
#include "stats/run_stats.h"
#include "stats/ui/chart_actions.h"
#include "stats/ui/chart_view.h"

#include <QAbstractButton>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QValueAxis>

#include <gtest/gtest.h>

#include <cmath>

namespace tw::stats {
// Readable points in failure messages.
inline void PrintTo(const ChartPoint& p, std::ostream* os)
{
    *os << "(" << p.x << ", " << p.y << ", " << colourName(p.colour) << ")";
}
} // namespace tw::stats

using namespace tw;
using namespace tw::stats;
using tw::shell::ui::TForm1;
using tw::stats::ui::ChartView;

namespace {

const DayCount kToday = dayCount(2026, 12, 24);

// Answers every dialog; records what was shown.
struct FakeDialogs : tw::ui::Dialogs
{
    QStringList errors;
    QMessageBox::StandardButton message(QWidget*, QMessageBox::Icon icon, const QString&, const QString& text,
                                        QMessageBox::StandardButtons, QMessageBox::StandardButton) override
    {
        if (icon == QMessageBox::Critical || icon == QMessageBox::Warning)
            errors << text;
        return QMessageBox::Ok;
    }
    std::optional<QString> inputText(QWidget*, const QString&, const QString&, const QString&) override
    {
        return std::nullopt;
    }
    bool openUrl(const QUrl&) override { return true; }
};

// The program as the user starts it, on a temporary folder with the bundled history.
class ProgramFixture : public test::ProgramTest
{
protected:
    void startProgram(tw::ui::Dialogs* dialogs)
    {
        ProgramTest::startProgram(dialogs, test::programOptions(home, kToday));
        auto read = draws::readDrawFile(home.file("Zahlen08.dat"));
        ASSERT_TRUE(read);
        history = *read;
    }

    stats::ui::ChartActions& actions() const { return *stats::ui::chartActions(form()); }
    QTabWidget* pages() const { return form().ctl<QTabWidget>("PageControl1"); }
    QWidget* diagramPage() const { return form().ctl<QWidget>("TabSheet5"); }
    void setDate(const char* picker, DayCount day) const
    {
        form().ctl<QDateEdit>(picker)->setDate(toQDate(day));
    }
    DayCount date(const char* picker) const { return dayCount(form().ctl<QDateEdit>(picker)->date()); }

    // Brings the control's tabs to the front, as the user would, and clicks it.
    void click(const QString& name) const
    {
        auto* control = form().ctl<QWidget>(name);
        for (QWidget* w = control; w; w = w->parentWidget())
            if (auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget()))
                if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget()))
                    tabs->setCurrentWidget(w);
        QCoreApplication::processEvents();
        if (auto* button = qobject_cast<QAbstractButton*>(control))
            button->click();
        else
            QTest::mouseClick(control, Qt::LeftButton);
    }

    // The window parameters the tests set, written out for the expected values.
    StatsParams params() const
    {
        StatsParams p;
        p.start = date("DateTimePicker2");
        p.end = date("DateTimePicker1");
        p.saturday = form().ctl<QCheckBox>("CheckBox16")->isChecked();
        p.wednesday = form().ctl<QCheckBox>("CheckBox17")->isChecked();
        p.pairNumber = tw::ui::UpDown::find(&form(), "UpDown22")->position();
        p.messages = defaultMessageTable();
        return p;
    }

    draws::DrawSnapshot history;
};

// What the view shows against what the statistic computed: points, the bar
// of each point in its colour's set only, the value axis and the title.
void expectShown(const ChartView& view, const ChartData& expected, const QString& context)
{
    SCOPED_TRACE(context.toStdString());
    const ChartData& shown = view.shown();
    ASSERT_EQ(shown.points, expected.points);
    EXPECT_EQ(shown.valueAxis, expected.valueAxis);
    if (expected.bottomTitle) {
        EXPECT_EQ(shown.bottomTitle, expected.bottomTitle);
        EXPECT_EQ(view.bottomAxis()->titleText(), ChartView::titleHtml(*expected.bottomTitle));
    }
    ASSERT_EQ(view.bottomAxis()->categories().size(), expected.size());
    const int step = view.labelStep();
    ASSERT_GE(step, 1);
    for (int i = 0; i < expected.size(); ++i) {
        const ChartPoint& p = expected.points[static_cast<size_t>(i)];
        const QString label = view.bottomAxis()->categories().at(i);
        if (std::fmod(p.x, step) == 0) {
            EXPECT_EQ(label, QString::number(p.x));
        } else {
            EXPECT_TRUE(ChartView::isBlankCategory(label)) << label;
        }
        for (BarColour c : {BarColour::Green, BarColour::Red, BarColour::Blue})
            EXPECT_EQ(view.colourSet(c)->at(i), c == p.colour ? p.y : 0.0) << "bar " << i;
    }
    if (const auto drawn = drawnValueAxis(expected)) {
        // Drawn from below the smallest value, which stays in the data.
        EXPECT_EQ(view.valueAxis()->min(), drawn->minimum);
        EXPECT_TRUE(drawn->minimum < expected.valueAxis.minimum || expected.valueAxis.minimum <= 0);
        if (expected.valueAxis.maximum > expected.valueAxis.minimum) {
            EXPECT_EQ(view.valueAxis()->max(), expected.valueAxis.maximum);
        }
    }
}

using Compute = std::function<ChartData(const draws::DrawSnapshot&, const StatsParams&)>;

Compute digits(ChartData (*chart)(const draws::DrawSnapshot&, const StatsParams&), int position)
{
    return [chart, position](const draws::DrawSnapshot& h, StatsParams p) {
        p.digitPosition = position;
        p.digitMode = DigitMode::Outstanding; // the radio groups' initial "ausstehend"
        return chart(h, p);
    };
}

Compute property(NumberProperty prop)
{
    return [prop](const draws::DrawSnapshot& h, const StatsParams& p) { return propertyChart(prop, h, p); };
}

enum class Tab { Diagramm, Own };

struct ControlCase
{
    const char* control;
    Compute compute;
    ChartTarget target;
    int points;
    Tab tabAfter;
    int chartId; // the identifier the frequency course would redraw; 1 = left as showNumberDistribution set
                 // it
};

class ChartButtons : public ProgramFixture
{
protected:
    void SetUp() override
    {
        startProgram(&dialogs);
        // A window with both rules at work: a start date that is a draw day
        // and the Saturday box alone.
        setDate("DateTimePicker2", dayCount(2011, 1, 1));
        setDate("DateTimePicker1", dayCount(2020, 6, 30));
        form().ctl<QCheckBox>("CheckBox17")->setChecked(false);
    }
    FakeDialogs dialogs;
};

TEST_F(ChartButtons, EachControlFillsItsChartAndSwitchesTabsAsDescribed)
{
    const auto dist = [](const auto& h, const auto& p) { return numberDistribution(h, p); };
    const auto overdue = [](const auto& h, const auto& p) { return overdueNumbers(h, p); };
    const auto cross = [](const auto& h, const auto& p) { return crossSumDistribution(h, p); };
    const auto pairs = [](const auto& h, const auto& p) { return pairRuns(h, p); };
    const auto triples = [](const auto& h, const auto& p) { return tripleRuns(h, p); };
    const auto quads = [](const auto& h, const auto& p) { return quadrupleRuns(h, p); };
    const auto with = [](const auto& h, const auto& p) { return pairsWith(h, p); };
    const auto szFreq = [](const auto& h, const auto& p) { return superzahlFrequency(h, p); };
    const auto szOver = [](const auto& h, const auto& p) { return superzahlOverdue(h, p); };
    using T = ChartTarget;
    const ControlCase cases[] = {
        {"SpeedButton200", dist, T::Main, 49, Tab::Own, 1},
        {"SpeedButton26", dist, T::Main, 49, Tab::Own, 1},
        {"Button5", overdue, T::Main, 49, Tab::Diagramm, 3},
        {"SpeedButton9", overdue, T::Main, 49, Tab::Diagramm, 3},
        {"SpeedButton22", overdue, T::Main, 49, Tab::Diagramm, 3},
        {"SpeedButton900", cross, T::Main, -1, Tab::Own, 2},
        {"SpeedButton17", cross, T::Main, -1, Tab::Diagramm, 2},
        {"Label88", cross, T::Main, -1, Tab::Diagramm, 2},
        {"SpeedButton1", pairs, T::Main, 48, Tab::Diagramm, 1},
        {"Button2", pairs, T::Main, 48, Tab::Diagramm, 1},
        {"SpeedButton21", pairs, T::Main, 48, Tab::Diagramm, 1},
        {"Label89", pairs, T::Main, 48, Tab::Diagramm, 1},
        {"SpeedButton23", pairs, T::Main, 48, Tab::Diagramm, 1},
        {"SpeedButton3", triples, T::Main, 47, Tab::Diagramm, 1},
        {"Button3", triples, T::Main, 47, Tab::Diagramm, 1},
        {"SpeedButton27", triples, T::Main, 47, Tab::Diagramm, 1},
        {"Label91", triples, T::Main, 47, Tab::Diagramm, 1},
        {"SpeedButton24", triples, T::Main, 47, Tab::Diagramm, 1},
        {"SpeedButton2", quads, T::Main, 49, Tab::Diagramm, 1},
        {"Button4", quads, T::Main, 49, Tab::Diagramm, 1},
        {"SpeedButton28", quads, T::Main, 49, Tab::Diagramm, 1},
        {"Label90", quads, T::Main, 49, Tab::Diagramm, 1},
        {"SpeedButton25", quads, T::Main, 49, Tab::Diagramm, 1},
        {"SpeedButton37", with, T::Main, 49, Tab::Own, 1},
        {"SpeedButton33", szFreq, T::Main, 10, Tab::Own, 4},
        {"Superselten", szFreq, T::Main, 10, Tab::Own, 4},
        {"SpeedButton34", szOver, T::Main, 10, Tab::Own, 5},
        {"Button8", szOver, T::Main, 10, Tab::Own, 5},
        {"SuperAus", szOver, T::Main, 10, Tab::Own, 5},
        {"Button9", property(NumberProperty::Prime), T::Main, 7, Tab::Diagramm, 1},
        {"SpeedButton29", property(NumberProperty::Prime), T::Main, 7, Tab::Diagramm, 1},
        {"Button10", property(NumberProperty::Odd), T::Main, 7, Tab::Diagramm, 1},
        {"SpeedButton32", property(NumberProperty::Odd), T::Main, 7, Tab::Diagramm, 1},
        {"Button11", property(NumberProperty::Even), T::Main, 7, Tab::Diagramm, 1},
        {"SpeedButton31", property(NumberProperty::Even), T::Main, 7, Tab::Diagramm, 1},
        {"BitBtn33", digits(super6Digits, 1), T::Super6, 10, Tab::Own, 1},
        {"BitBtn34", digits(super6Digits, 2), T::Super6, 10, Tab::Own, 1},
        {"BitBtn32", digits(super6Digits, 3), T::Super6, 10, Tab::Own, 1},
        {"BitBtn31", digits(super6Digits, 4), T::Super6, 10, Tab::Own, 1},
        {"BitBtn30", digits(super6Digits, 5), T::Super6, 10, Tab::Own, 1},
        {"BitBtn10", digits(super6Digits, 6), T::Super6, 10, Tab::Own, 1},
        {"BitBtn35", digits(super6Digits, 7), T::Super6, 10, Tab::Own, 1},
        {"BitBtn14", digits(spiel77Digits, 1), T::Spiel77, 10, Tab::Own, 1},
        {"BitBtn15", digits(spiel77Digits, 2), T::Spiel77, 10, Tab::Own, 1},
        {"BitBtn13", digits(spiel77Digits, 3), T::Spiel77, 10, Tab::Own, 1},
        {"BitBtn12", digits(spiel77Digits, 4), T::Spiel77, 10, Tab::Own, 1},
        {"BitBtn11", digits(spiel77Digits, 5), T::Spiel77, 10, Tab::Own, 1},
        {"BitBtn17", digits(spiel77Digits, 6), T::Spiel77, 10, Tab::Own, 1},
        {"BitBtn18", digits(spiel77Digits, 7), T::Spiel77, 10, Tab::Own, 1},
        {"BitBtn16", digits(spiel77Digits, 8), T::Spiel77, 10, Tab::Own, 1},
    };
    for (const auto& c : cases) {
        const QString name = QString::fromLatin1(c.control);
        actions().showNumberDistribution(); // a known identifier and chart before each click
        pages()->setCurrentIndex(0);
        form().setStatusPanel(0, {});

        click(name);
        // The tab the control stands on is current while it is clicked.
        const ChartData expected = c.compute(history, params());
        ChartView* view = c.target == T::Super6    ? actions().super6View()
                          : c.target == T::Spiel77 ? actions().spiel77View()
                                                   : actions().mainView();
        expectShown(*view, expected, name);
        if (c.points >= 0)
            EXPECT_EQ(view->shown().size(), c.points) << c.control;
        else
            EXPECT_GT(view->shown().size(), 100)
                << c.control << ": cross sums from the lowest to the highest";
        EXPECT_EQ(actions().chartId(), c.chartId) << c.control;
        if (c.tabAfter == Tab::Diagramm)
            EXPECT_EQ(pages()->currentWidget(), diagramPage()) << c.control;
        else
            EXPECT_TRUE(pages()->currentWidget()->isAncestorOf(form().ctl<QWidget>(name))) << c.control;
        if (c.target == T::Main && expected.statusText) {
            EXPECT_EQ(form().statusPanel(0), "akt.Datum:30.06.2020") << c.control;
        }
        // What the other features read back is the chart on display.
        if (c.target == T::Main) {
            EXPECT_EQ(stats::ui::mainChartData(form()).points, expected.points) << c.control;
        }
    }
}

// An independent count of the window for the distribution's title, and the
// colouring and axis of the real chart.
TEST_F(ChartButtons, NumberDistributionTitleAndColoursOverTheRealHistory)
{
    click("SpeedButton200");
    int draws = 0;
    long long sum = 0;
    for (const auto& r : history.records) {
        const DayCount d = r.day();
        const int wd = weekday(d);
        if (d >= dayCount(2011, 1, 1) && d <= dayCount(2020, 6, 30) && (wd == 6 || wd == 7 || wd == 1)) {
            ++draws;
            sum += r.crossSum();
        }
    }
    ASSERT_GT(draws, 400);
    const long long average = (2 * sum + draws) / (2 * draws); // no exact half occurs here
    const ChartView& view = *actions().mainView();
    EXPECT_EQ(view.bottomTitle(),
              QStringLiteral("Zahlenverteilung     Ziehungen: %1    Quersumme: %2").arg(draws).arg(average));
    EXPECT_GT(view.colourSet(BarColour::Red)->at(1), 0) << "2 is a prime: red";
    EXPECT_EQ(view.colourSet(BarColour::Green)->at(1), 0);
    EXPECT_GT(view.colourSet(BarColour::Green)->at(3), 0) << "4 is green";
    EXPECT_FALSE(view.shown().valueAxis.automatic);
    double lo = 1e9, hi = 0;
    for (const auto& p : view.shown().points) {
        lo = std::min(lo, p.y);
        hi = std::max(hi, p.y);
    }
    EXPECT_EQ(view.shown().valueAxis.minimum, lo);
    EXPECT_LT(view.valueAxis()->min(), lo) << "the rarest number's bar has a height";
    EXPECT_EQ(view.valueAxis()->max(), hi);
    EXPECT_FALSE(view.inactiveSeries()->isVisible()) << "Series1 stays inactive";
    // The numbers under the 49 bars and the title are readable, not elided.
    pages()->setCurrentWidget(diagramPage());
    QTest::qWait(50);
    EXPECT_FALSE(view.bottomAxis()->labelsTruncated()) << "plot width " << view.chart()->plotArea().width();
}

class StartUp : public ProgramFixture
{
protected:
    FakeDialogs dialogs;
};

TEST_F(StartUp, DrewTheNumberDistributionOverTheWholeHistory)
{
    startProgram(&dialogs);
    EXPECT_EQ(stats::ui::mainChartData(form()).points, numberDistribution(history, params()).points);
    EXPECT_EQ(stats::ui::mainChartData(form()).size(), 49);
    EXPECT_EQ(actions().chartId(), 1);
    EXPECT_TRUE(dialogs.errors.isEmpty());
}

TEST_F(ChartButtons, DigitChartsFollowTheRadioGroupsAndMoveAStartAfterTheEnd)
{
    form().ctl<tw::ui::RadioGroup>("RadioGroup3")->setItemIndex(0); // "wie oft"
    click("BitBtn35");
    StatsParams p = params();
    p.digitPosition = 7;
    p.digitMode = DigitMode::HowOften;
    expectShown(*actions().super6View(), super6Digits(history, p), "Super 6 all, wie oft");
    EXPECT_EQ(actions().super6View()->shown().titleLines, digitChartTitle());
    EXPECT_TRUE(actions().super6View()->chart()->title().contains("Berechnung=&gt;Allgemein"));

    // Changing the radio group draws nothing by itself.
    const auto before = actions().spiel77View()->shown().points;
    form().ctl<tw::ui::RadioGroup>("RadioGroup4")->setItemIndex(0);
    EXPECT_EQ(actions().spiel77View()->shown().points, before);

    setDate("DateTimePicker2", dayCount(2022, 1, 1));
    setDate("DateTimePicker1", dayCount(2021, 3, 31));
    click("BitBtn14");
    EXPECT_EQ(date("DateTimePicker2"), dayCount(2021, 3, 31) - 365);
    p = params();
    p.digitPosition = 1;
    p.digitMode = DigitMode::HowOften;
    const ChartData expected = spiel77Digits(history, p);
    expectShown(*actions().spiel77View(), expected, "Spiel 77 after moving the start");
    double total = 0;
    for (const auto& pt : expected.points)
        total += pt.y;
    EXPECT_GT(total, 90) << "a year of draws with Spiel 77 numbers";
}

// A digit tab that has shown no chart draws the one of its position when it
// is opened (all digits at first); opened again it keeps what it shows.
TEST_F(ChartButtons, OpeningADigitTabDrawsItsChartOnce)
{
    ASSERT_TRUE(actions().super6View()->shown().points.empty());
    pages()->setCurrentWidget(form().ctl<QWidget>("TabSheet11"));
    expectShown(*actions().super6View(), digits(super6Digits, 7)(history, params()), "Super 6 opened");
    pages()->setCurrentWidget(form().ctl<QWidget>("TabSheet12"));
    expectShown(*actions().spiel77View(), digits(spiel77Digits, 8)(history, params()), "Spiel 77 opened");

    const auto before = actions().super6View()->shown().points;
    setDate("DateTimePicker1", dayCount(2016, 6, 30));
    ASSERT_NE(digits(super6Digits, 7)(history, params()).points, before) << "a window that tells";
    pages()->setCurrentWidget(form().ctl<QWidget>("TabSheet11"));
    EXPECT_EQ(actions().super6View()->shown().points, before);
    EXPECT_TRUE(dialogs.errors.isEmpty());
}

TEST_F(ChartButtons, NextNumberStepsAndWrapsThePairsWithChart)
{
    auto* spinner = tw::ui::UpDown::find(&form(), "UpDown22");
    const struct
    {
        int from;
        int to;
    } steps[] = {{4, 5}, {49, 50}, {50, 1}};
    for (const auto& s : steps) {
        spinner->setPosition(s.from);
        click("SpeedButton35");
        EXPECT_EQ(spinner->position(), s.to);
        const ChartData expected = pairsWith(history, params());
        expectShown(*actions().mainView(), expected, QStringLiteral("next from %1").arg(s.from));
        double withN = 0;
        for (const auto& pt : expected.points)
            withN += pt.y;
        if (s.to != 50) {
            EXPECT_TRUE(
                expected.bottomTitle->endsWith(QStringLiteral("Paare mit %1: %2").arg(s.to).arg(withN)))
                << *expected.bottomTitle;
        }
        EXPECT_EQ(actions().mainView()->colourSet(BarColour::Blue)->sum() > 0, s.to != 50);
    }
}

TEST_F(ChartButtons, TipDistributionCountsTheGridUpToTheFirstGap)
{
    const int rows[3][6] = {{1, 2, 3, 4, 5, 6}, {2, 9, 17, 30, 41, 49}, {7, 8, 10, 0, 11, 12}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 6; ++c)
            form().tipField(r + 1, c + 1)->setText(rows[r][c] ? QString::number(rows[r][c]) : QString());
    form().tipField(5, 1)->setText("33"); // after the gap: not counted
    pages()->setCurrentIndex(0);
    click("Button6");
    const ChartData& shown = actions().mainView()->shown();
    ASSERT_EQ(shown.size(), 49);
    std::array<int, 50> expected{};
    for (int n : {1, 2, 3, 4, 5, 6, 2, 9, 17, 30, 41, 49, 7, 8, 10})
        ++expected[static_cast<size_t>(n)];
    for (int n = 1; n <= 49; ++n) {
        EXPECT_EQ(shown.y(n - 1), expected[static_cast<size_t>(n)]) << n;
        EXPECT_EQ(shown.points[static_cast<size_t>(n - 1)].colour, numberColour(n));
    }
    EXPECT_EQ(shown.valueAxis, (ValueAxis{false, 0, 2}));
    EXPECT_EQ(actions().mainView()->bottomTitle(), "Zahlenverteilung des Tippes");
    EXPECT_EQ(pages()->currentWidget(), diagramPage());
}

TEST_F(ChartButtons, AMissingDrawFileShowsTheErrorAndKeepsTheChart)
{
    click("SpeedButton200");
    const auto before = actions().mainView()->shown().points;
    ASSERT_TRUE(QFile::remove(home.file("Zahlen08.dat")));
    for (const char* name : {"Button5", "Button9", "SpeedButton37", "BitBtn35"}) {
        dialogs.errors.clear();
        pages()->setCurrentIndex(0);
        click(QString::fromLatin1(name));
        EXPECT_EQ(dialogs.errors.size(), 1) << name;
        EXPECT_EQ(actions().mainView()->shown().points, before) << name;
        EXPECT_TRUE(pages()->currentWidget()->isAncestorOf(form().ctl<QWidget>(name)))
            << name << ": no tab switch after a failure";
    }
}

} // namespace
