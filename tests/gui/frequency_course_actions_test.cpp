// The frequency course in the running program: Timer1 walks the window end
// forward and redraws the chart drawn last; the stop button, the end of the
// walk and a change of the main tab end it.
#include "draws/draw_file.h"
#include "program_fixture.h"
#include "stats/digit_stats.h"
#include "stats/frequency_course.h"
#include "stats/ui/chart_actions.h"
#include "stats/ui/chart_view.h"
#include "stats/ui/frequency_course_actions.h"

#include <QAbstractButton>
#include <QDateEdit>
#include <QDir>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace tw;
using tw::shell::ui::TForm1;

namespace {

struct QuietDialogs : tw::ui::Dialogs
{
    QMessageBox::StandardButton message(QWidget*, QMessageBox::Icon, const QString&, const QString&,
                                        QMessageBox::StandardButtons, QMessageBox::StandardButton) override
    {
        return QMessageBox::Ok;
    }
    bool openUrl(const QUrl&) override { return true; }
};

class FrequencyCourseTest : public test::ProgramTest
{
protected:
    void SetUp() override
    {
        startProgram(&dialogs, test::programOptions(home, dayCount(2026, 12, 24)));
        form().ctl<QTabWidget>("PageControl1")->setCurrentWidget(form().ctl<QWidget>("TabSheet5"));
    }

    stats::ui::FrequencyCourseActions& course() const
    {
        return *form().findChild<stats::ui::FrequencyCourseActions*>("FrequencyCourseActions");
    }
    QTimer* timer() const { return form().ctl<QTimer>("Timer1"); }
    QAbstractButton* button(const char* name) const { return form().ctl<QAbstractButton>(name); }
    void setDate(const char* picker, DayCount day) const
    {
        form().ctl<QDateEdit>(picker)->setDate(toQDate(day));
    }
    DayCount date(const char* picker) const { return dayCount(form().ctl<QDateEdit>(picker)->date()); }
    bool waitFor(const std::function<bool()>& done) const { return QTest::qWaitFor(done, 20000); }

    QuietDialogs dialogs;
};

TEST_F(FrequencyCourseTest, RunsTickByTickAndStopsByTheButton)
{
    const DayCount start = dayCount(2020, 1, 1);
    const DayCount end = dayCount(2021, 1, 1);
    setDate("DateTimePicker2", start);
    setDate("DateTimePicker1", end);
    button("SpeedButton200")->click(); // chart identifier 1
    button("BitBtn20")->click();

    EXPECT_EQ(date("DateTimePicker1"), start) << "the walk starts at the window start";
    EXPECT_EQ(form().f.merkDatum, end);
    EXPECT_TRUE(timer()->isActive());
    EXPECT_EQ(timer()->interval(), 150);
    EXPECT_TRUE(button("BitBtn21")->isVisible());
    EXPECT_FALSE(button("BitBtn20")->isVisible());

    ASSERT_TRUE(waitFor([&] { return date("DateTimePicker1") >= start + 3; }));
    const DayCount reached = date("DateTimePicker1");
    // Each tick redrew the number distribution with the window end it reached.
    EXPECT_EQ(form().statusPanel(0), "akt.Datum:" + formatShortDate(reached));
    EXPECT_EQ(stats::ui::mainChartData(form()).size(), 49);

    button("BitBtn21")->click();
    EXPECT_EQ(date("DateTimePicker1"), end) << "stopping gives the window its end back";
    EXPECT_FALSE(timer()->isActive());
    EXPECT_FALSE(course().running());
    EXPECT_TRUE(button("BitBtn20")->isVisible());
    EXPECT_FALSE(button("BitBtn21")->isVisible());
    EXPECT_EQ(form().statusPanel(0), "") << "the last frame's date is no longer the window's end";
}

TEST_F(FrequencyCourseTest, EndsByItselfAtTheRememberedEnd)
{
    const DayCount start = dayCount(2020, 3, 1);
    setDate("DateTimePicker2", start);
    setDate("DateTimePicker1", start + 3);
    button("SpeedButton900")->click(); // cross sums, identifier 2
    button("BitBtn20")->click();
    ASSERT_TRUE(waitFor([&] { return !timer()->isActive(); }));
    EXPECT_EQ(date("DateTimePicker1"), start + 3);
    EXPECT_FALSE(course().running());
    EXPECT_TRUE(button("BitBtn20")->isVisible());
    EXPECT_FALSE(button("BitBtn21")->isVisible());
    EXPECT_EQ(form().statusPanel(0), "akt.Datum:" + formatShortDate(start + 3));
}

TEST_F(FrequencyCourseTest, ATabChangeStopsTheCourseWhereItIs)
{
    setDate("DateTimePicker2", dayCount(2020, 1, 1));
    setDate("DateTimePicker1", dayCount(2021, 1, 1));
    button("SpeedButton200")->click();
    button("BitBtn20")->click();
    ASSERT_TRUE(waitFor([&] { return date("DateTimePicker1") >= dayCount(2020, 1, 3); }));
    form().ctl<QTabWidget>("PageControl1")->setCurrentIndex(0);
    const DayCount reached = date("DateTimePicker1");
    EXPECT_FALSE(timer()->isActive());
    EXPECT_FALSE(course().running()) << "the course itself ends, not only its timer";
    EXPECT_TRUE(button("BitBtn20")->isHidden() == false);
    QTest::qWait(400);
    EXPECT_EQ(date("DateTimePicker1"), reached) << "the end keeps the value it had reached";

    // A new course starts from there: that end is what it remembers now.
    form().ctl<QTabWidget>("PageControl1")->setCurrentWidget(form().ctl<QWidget>("TabSheet5"));
    button("BitBtn20")->click();
    EXPECT_EQ(form().f.merkDatum, reached);
    button("BitBtn21")->click();
    EXPECT_EQ(date("DateTimePicker1"), reached);
}

TEST_F(FrequencyCourseTest, TheSuperzahlChartsStartNoEarlierThanAugust1995)
{
    const struct
    {
        const char* chartButton;
        int chartId;
    } cases[] = {{"SpeedButton33", stats::kSuperzahlFrequencyChart},
                 {"SpeedButton34", stats::kSuperzahlOverdueChart}};
    for (const auto& c : cases) {
        setDate("DateTimePicker2", dayCount(1990, 1, 1));
        setDate("DateTimePicker1", dayCount(1999, 1, 1));
        button(c.chartButton)->click();
        ASSERT_EQ(stats::ui::chartActions(form())->chartId(), c.chartId);
        button("BitBtn20")->click();
        EXPECT_EQ(date("DateTimePicker1"), stats::superzahlOverdueEarliest()) << c.chartButton;
        ASSERT_TRUE(waitFor([&] { return date("DateTimePicker1") > stats::superzahlOverdueEarliest(); }));
        EXPECT_EQ(stats::ui::mainChartData(form()).size(), 10) << c.chartButton;
        button("BitBtn21")->click();
        EXPECT_EQ(date("DateTimePicker1"), dayCount(1999, 1, 1));
    }
}

} // namespace
