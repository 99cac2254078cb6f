// "Tipps in DB suchen" in the running program: the stop count from the input
// dialog, the draws shown on the way, the question on a hit and its No, the
// run to the end of the window, and ending the search by a second click.
#include "core/background_job.h"
#include "core/messages.h"
#include "draws/draw_display.h"
#include "draws/draw_file.h"
#include "program_fixture.h"
#include "shell/ui/window_job.h"
#include "stats/stats_params.h"
#include "stats/ui/chart_actions.h"
#include "stats/ui/history_search_actions.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <semaphore>
#include <set>

using namespace tw;
using tw::shell::ui::TForm1;

namespace {

struct SearchDialogs : tw::ui::Dialogs
{
    std::optional<QString> stopCount;
    QMessageBox::StandardButton answer = QMessageBox::No;
    std::function<void()> whileAsked;
    QStringList questions;
    QStringList captions;
    QStringList errors;
    QString inputTitle, inputLabel, inputProposed;

    QMessageBox::StandardButton message(QWidget*, QMessageBox::Icon icon, const QString& title,
                                        const QString& text, QMessageBox::StandardButtons,
                                        QMessageBox::StandardButton) override
    {
        if (icon == QMessageBox::Question) {
            questions << text;
            captions << title;
            if (whileAsked)
                whileAsked();
            return answer;
        }
        errors << text;
        return QMessageBox::Ok;
    }
    std::optional<QString> inputText(QWidget*, const QString& title, const QString& label,
                                     const QString& proposed) override
    {
        inputTitle = title;
        inputLabel = label;
        inputProposed = proposed;
        return stopCount;
    }
    bool openUrl(const QUrl&) override { return true; }
};

class HistorySearchTest : public test::ProgramTest
{
protected:
    void SetUp() override
    {
        startProgram(&dialogs, test::programOptions(home, dayCount(2026, 12, 24)));
        auto read = draws::readDrawFile(home.file("Zahlen08.dat"));
        ASSERT_TRUE(read);
        history = *read;
        form().ops.checkAllTips = [this] { ++fullChecks; };
        setDate("DateTimePicker2", dayCount(2015, 1, 1));
        setDate("DateTimePicker1", dayCount(2016, 12, 31));
    }
    void setDate(const char* picker, DayCount day) const
    {
        form().ctl<QDateEdit>(picker)->setDate(toQDate(day));
    }
    void setRow(int row, const std::array<int, 6>& numbers) const
    {
        for (int c = 0; c < 6; ++c)
            form().tipField(row, c + 1)->setText(QString::number(numbers[static_cast<size_t>(c)]));
    }
    QAbstractButton* searchButton() const { return form().ctl<QAbstractButton>("SpeedButton4"); }
    stats::ui::HistorySearchActions* search() const
    {
        return form().findChild<stats::ui::HistorySearchActions*>("HistorySearchActions");
    }
    // The search runs in the background: the window's events run until it has ended.
    void waitForSearch() const
    {
        ASSERT_TRUE(QTest::qWaitFor([this] { return !search()->running(); }, 60000));
    }
    void runSearch() const
    {
        searchButton()->click();
        waitForSearch();
    }
    // The draws the search examines: the window with the strict weekday rule.
    std::vector<const draws::DrawRecord*> examined() const
    {
        std::vector<const draws::DrawRecord*> out;
        for (const auto& r : history.records)
            if (r.day() >= dayCount(2015, 1, 1) && r.day() <= dayCount(2016, 12, 31) &&
                (isWednesday(r.day()) || isSaturday(r.day()) || isSunday(r.day()) || weekday(r.day()) == 1))
                out.push_back(&r);
        return out;
    }
    std::array<int, 6> numbersOf(const draws::DrawRecord& r) const
    {
        std::array<int, 6> n{};
        for (size_t i = 0; i < 6; ++i)
            n[i] = r.numbers[i];
        return n;
    }

    SearchDialogs dialogs;
    draws::DrawSnapshot history;
    int fullChecks = 0;
};

TEST_F(HistorySearchTest, AHitAsksAndNoEndsTheSearchOnThatDraw)
{
    const auto window = examined();
    ASSERT_GT(window.size(), 150u);
    const draws::DrawRecord& hit = *window[window.size() / 2];
    setRow(3, numbersOf(hit));
    form().ctl<QLabel>(QStringLiteral("Label29"))->setText("before");
    dialogs.stopCount = QStringLiteral("6");
    dialogs.answer = QMessageBox::No;
    // The walk runs ahead of the window; the question waits until the window
    // shows the draw and the row it is about.
    DayCount shownAtQuestion = 0;
    QString rowLabelAtQuestion;
    dialogs.whileAsked = [&] {
        shownAtQuestion = form().f.Datum1;
        rowLabelAtQuestion = form().hitLabel(3)->text();
    };

    runSearch();

    EXPECT_EQ(dialogs.inputTitle, "Bei wievielen Zahlen Übereinstellung stoppen?");
    EXPECT_EQ(dialogs.inputLabel, "Tipp-Test");
    EXPECT_EQ(dialogs.inputProposed, "6");
    ASSERT_EQ(dialogs.questions.size(), 1);
    EXPECT_EQ(dialogs.questions[0], "Ein Treffer gefunden am :" + formatShortDate(hit.day()) + "   Weiter?");
    EXPECT_EQ(dialogs.captions[0], "Ziehung gefunden");
    EXPECT_EQ(fullChecks, 1) << "the full check runs before the question";
    EXPECT_EQ(shownAtQuestion, hit.day());
    EXPECT_TRUE(rowLabelAtQuestion.startsWith("6")) << rowLabelAtQuestion;
    // The draw answered with No is the draw on display.
    EXPECT_EQ(form().f.Datum1, hit.day());
    const draws::DrawDisplay display =
        draws::drawDisplayAt(history.records, static_cast<int>(&hit - history.records.data()));
    EXPECT_EQ(form().f.Zahl[1], hit.numbers[0]);
    EXPECT_EQ(form().f.Zahl, display.numbers);
    EXPECT_EQ(form().ctl<QLabel>("Label29")->text(), display.numbersLine);
    EXPECT_EQ(form().ctl<QLabel>("Label35")->text(), display.numbersLine);
    EXPECT_EQ(form().ctl<QLabel>("Label13")->text(), display.crossSumLine);
    EXPECT_TRUE(form().hitLabel(3)->text().startsWith("6"));
    EXPECT_EQ(form().hitLabel(3)->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(stats::ui::mainChartData(form()).size(), 0) << "No leaves the chart empty";
    EXPECT_FALSE(form().progressBar()->isVisible());
    EXPECT_EQ(searchButton()->text(), "Tipps in DB suchen");

    // The draw file is free again: the next statistic reads it.
    form().ctl<QAbstractButton>("SpeedButton200")->click();
    EXPECT_EQ(stats::ui::mainChartData(form()).size(), 49);
}

TEST_F(HistorySearchTest, WithoutAHitTheSearchRunsToTheEndAndDrawsTenEmptyBars)
{
    // A tip that was never drawn in the window, and a row of two numbers of the last draw.
    const auto window = examined();
    std::set<std::array<int, 6>> drawn;
    for (const auto* r : window)
        drawn.insert(numbersOf(*r));
    const std::array<int, 6> never{1, 2, 3, 4, 5, 6};
    ASSERT_EQ(drawn.count(never), 0u);
    setRow(1, never);
    const draws::DrawRecord& last = *window.back();
    setRow(2, {last.numbers[0], last.numbers[1], 44, 45, 46, 47});
    dialogs.stopCount = std::nullopt; // a cancelled dialog answers its default "6"

    runSearch();

    EXPECT_TRUE(dialogs.questions.isEmpty());
    EXPECT_EQ(fullChecks, 0);
    EXPECT_EQ(form().f.Datum1, last.day()) << "the last examined draw stays on display";
    const stats::ChartData& chart = stats::ui::mainChartData(form());
    ASSERT_EQ(chart.size(), 10);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(chart.points[static_cast<size_t>(i)].x, i);
        EXPECT_EQ(chart.points[static_cast<size_t>(i)].y, 0);
    }
    EXPECT_FALSE(form().progressBar()->isVisible());
    // Row 2's label is the test against the last draw: at least its two numbers.
    EXPECT_GE(form().hitLabel(2)->text().left(1).toInt(), 2);
}

TEST_F(HistorySearchTest, AStopCountThatIsNoNumberEndsBeforeAnything)
{
    form().ctl<QAbstractButton>("SpeedButton200")->click();
    const auto before = stats::ui::mainChartData(form()).points;
    const DayCount shown = form().f.Datum1;
    dialogs.stopCount = QStringLiteral("sechs");
    runSearch();
    ASSERT_EQ(dialogs.errors.size(), 1);
    EXPECT_TRUE(dialogs.errors[0].contains("sechs"));
    EXPECT_EQ(stats::ui::mainChartData(form()).points, before);
    EXPECT_EQ(form().f.Datum1, shown);
}

TEST_F(HistorySearchTest, ASecondClickEndsARunningSearch)
{
    // Stop count 0: every row of every draw asks. The first question is
    // answered Yes, but the user clicked the button again meanwhile.
    dialogs.stopCount = QStringLiteral("0");
    dialogs.answer = QMessageBox::Yes;
    dialogs.whileAsked = [this] {
        EXPECT_EQ(searchButton()->text(), "Suche beenden");
        searchButton()->click();
    };
    runSearch();
    EXPECT_EQ(dialogs.questions.size(), 1);
    EXPECT_EQ(stats::ui::mainChartData(form()).size(), 0);
    EXPECT_EQ(searchButton()->text(), "Tipps in DB suchen");
    EXPECT_FALSE(stats::ui::chartActions(form()) == nullptr);
    EXPECT_FALSE(search()->running());
}

TEST_F(HistorySearchTest, ASecondClickBetweenDrawsEndsTheSearchWithoutAQuestion)
{
    dialogs.stopCount = QStringLiteral("7"); // never reached
    // The first click returns with the search running; the second one,
    // before the window has shown its end, ends it.
    searchButton()->click();
    ASSERT_TRUE(search()->running());
    EXPECT_EQ(searchButton()->text(), "Suche beenden");
    searchButton()->click();
    waitForSearch();
    EXPECT_TRUE(dialogs.questions.isEmpty());
    EXPECT_EQ(searchButton()->text(), "Tipps in DB suchen");
    EXPECT_EQ(stats::ui::mainChartData(form()).size(), 0) << "ended early: no bars";
    EXPECT_FALSE(form().progressBar()->isVisible());
}

} // namespace

namespace {

// The search runs off the window's thread: held before it walks, the window
// draws another statistic meanwhile and the button reads "Suche beenden";
// let go, the search runs to its end and draws its ten bars.
TEST_F(HistorySearchTest, TheWindowStaysResponsiveWhileTheSearchRuns)
{
    std::binary_semaphore release{0};
    BackgroundJob& job = search()->job().job();
    job.setBeforeWork([&release] { (void)release.try_acquire_for(std::chrono::seconds(30)); });
    setRow(1, {1, 2, 3, 4, 5, 6});
    dialogs.stopCount = QStringLiteral("7"); // never reached

    searchButton()->click();
    ASSERT_TRUE(search()->running());
    EXPECT_EQ(searchButton()->text(), "Suche beenden");
    QTimer::singleShot(0, &form(), [this] { form().ctl<QAbstractButton>("SpeedButton200")->click(); });
    EXPECT_TRUE(QTest::qWaitFor([this] { return stats::ui::mainChartData(form()).size() == 49; }));
    EXPECT_TRUE(search()->running());

    release.release();
    waitForSearch();
    job.setBeforeWork(nullptr);
    EXPECT_EQ(stats::ui::mainChartData(form()).size(), 10);
    EXPECT_EQ(searchButton()->text(), "Tipps in DB suchen");
    EXPECT_EQ(form().f.Datum1, examined().back()->day());
}

} // namespace
