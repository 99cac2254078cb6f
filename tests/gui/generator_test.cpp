// "Tipps berechnen" in the real main window over the bundled history: the
// rows written, locked rows, the stop button, a used-up budget, the weight
// list, and the same tips as the core for the same Glückszahl.
#include "core/messages.h"
#include "core/random.h"
#include "draws/draw_file.h"
#include "program_fixture.h"
#include "shell/ui/widgets.h"
#include "stats/ui/chart_view.h"
#include "tips/generator_parameters.h"
#include "tips/snapshot_statistics.h"
#include "tips/tip_generation.h"
#include "tips/ui/number_form.h"
#include "tips/ui/window_parameters.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <set>

using namespace tw;
using tw::shell::ui::TForm1;
using tw::tips::Tip;

namespace {

class SilentDialogs : public tw::ui::Dialogs
{
public:
    QStringList messages;
    QMessageBox::StandardButton message(QWidget*, QMessageBox::Icon, const QString&, const QString& text,
                                        QMessageBox::StandardButtons, QMessageBox::StandardButton) override
    {
        messages << text;
        return QMessageBox::Ok;
    }
};

class Generator : public test::WindowsTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QFile::copy(QDir(test::assetDir()).filePath("Zahlen08.dat.bundled"),
                                home.file(draws::kDrawFileName)));
        auto history = draws::readDrawFile(home.file(draws::kDrawFileName));
        ASSERT_TRUE(history);
        ASSERT_FALSE(history->empty());
        newestDraw = history->records.back().day();
        createWindows(&dialogs);
        form().f.checkEnabled = true;
        form().ctl<QDateEdit>("DateTimePicker1")->setDate(toQDate(newestDraw));
        form().ctl<QDateEdit>("DateTimePicker2")->setDate(toQDate(kFirstDrawDay));
        form().ops.checkAllTips = [this] { checksRun += form().f.checkEnabled ? 1 : 0; };
        showMainWindow();
    }

    QPushButton* button() const { return form().ctl<QPushButton>("BitBtn4"); }
    ui::UpDown* upDown(int n) const { return ui::UpDown::find(&form(), QStringLiteral("UpDown%1").arg(n)); }
    QCheckBox* box(int n) const { return form().ctl<QCheckBox>(QStringLiteral("CheckBox%1").arg(n)); }

    void setRow(int row, const std::vector<QString>& texts)
    {
        for (int c = 1; c <= 6; ++c)
            form().tipField(row, c)->setText(c <= int(texts.size()) ? texts[c - 1] : QString());
    }
    Tip row(int r) const
    {
        Tip t{};
        for (int c = 1; c <= 6; ++c)
            t[c - 1] = static_cast<std::uint8_t>(form().tipField(r, c)->text().toInt());
        return t;
    }
    bool rowEmpty(int r) const
    {
        for (int c = 1; c <= 6; ++c)
            if (!form().tipField(r, c)->text().isEmpty())
                return false;
        return true;
    }
    static bool full(const Tip& t) { return t[0] != 0 && t[5] != 0; }
    int fullRows() const
    {
        int k = 0;
        while (k < 14 && full(row(k + 1)))
            ++k;
        return k;
    }

    void generate(std::int32_t seed)
    {
        randomSource().setSeed(seed);
        button()->click();
    }

    // Acts on the number form once it is shown modally.
    void whenNumberFormShown(std::function<void(tips::ui::TForm6&)> act)
    {
        auto* poll = new QTimer(&form());
        poll->setInterval(5);
        QObject::connect(poll, &QTimer::timeout, poll, [this, poll, act] {
            tips::ui::TForm6* form6 = windows->form6;
            if (!form6->isVisible())
                return;
            poll->stop();
            poll->deleteLater();
            act(*form6);
        });
        poll->start();
    }

    // The rows the core computes for the same controls and seed.
    std::array<Tip, 14> coreRows(std::int32_t seed) const
    {
        auto history = draws::readDrawFile(home.file(draws::kDrawFileName));
        tips::FixedParameterSource source(tips::ui::WindowParameterSource(form()).read());
        const auto p = source.read();
        stats::StatsParams sp;
        sp.start = p.statisticsStart;
        sp.end = p.statisticsEnd;
        sp.saturday = p.saturdayDraws;
        sp.wednesday = p.wednesdayDraws;
        sp.messages = defaultMessageTable();
        tips::SnapshotStatistics statistics(*history, sp);
        RandomSource random(static_cast<std::uint32_t>(seed));
        tips::TipGenerationRequest request;
        request.history = &*history;
        request.statistics = &statistics;
        request.messages = defaultMessageTable();
        request.random = &random;
        tips::PlainTipRows rows;
        tips::generateTips(request, source, rows);
        std::array<Tip, 14> out{};
        for (int r = 1; r <= 14; ++r)
            out[r - 1] = rows.numbers(r);
        return out;
    }

    SilentDialogs dialogs;
    DayCount newestDraw = 0;
    int checksRun = 0;
};

TEST_F(Generator, SeededRunFillsTheRowsWithinTheRulesAndRestoresTheWindow)
{
    const QString caption = button()->text();
    generate(4711);

    const int from = upDown(1)->position();
    const int to = upDown(2)->position();
    std::set<Tip> distinct;
    for (int r = 1; r <= 12; ++r) {
        const Tip t = row(r);
        ASSERT_TRUE(full(t)) << "row " << r;
        EXPECT_TRUE(std::is_sorted(t.begin(), t.end())) << "row " << r;
        EXPECT_EQ(std::set<int>(t.begin(), t.end()).size(), 6u) << "row " << r;
        const int sum = t[0] + t[1] + t[2] + t[3] + t[4] + t[5];
        EXPECT_GE(sum, from);
        EXPECT_LE(sum, to);
        EXPECT_EQ(form().crossSumLabel(r)->text(), QString::number(sum));
        distinct.insert(t);
    }
    EXPECT_EQ(distinct.size(), 12u);
    EXPECT_TRUE(rowEmpty(13));
    EXPECT_TRUE(rowEmpty(14));

    EXPECT_EQ(button()->text(), caption);
    EXPECT_TRUE(form().f.checkEnabled);
    EXPECT_FALSE(form().f.Berechnunglaeuft);
    EXPECT_EQ(form().f.LaufMax, 50000);
    EXPECT_EQ(form().statusPanel(1), form().message(26));
    EXPECT_FALSE(form().progressBar()->isVisible());
    EXPECT_GE(checksRun, 1) << "the tip check runs at the end";
}

TEST_F(Generator, SameGlueckszahlGivesTheSameTipsAsTheCore)
{
    generate(4711);
    std::array<Tip, 14> first{};
    for (int r = 1; r <= 14; ++r)
        first[r - 1] = row(r);
    generate(4711);
    for (int r = 1; r <= 14; ++r)
        EXPECT_EQ(row(r), first[r - 1]) << "row " << r;
    EXPECT_EQ(first, coreRows(4711));

    generate(4712);
    std::array<Tip, 14> other{};
    for (int r = 1; r <= 14; ++r)
        other[r - 1] = row(r);
    EXPECT_NE(other, first);
}

// The run works to the draw the search shows for DateTimePicker1: a typed
// day between two draws (Thursday 01.10.2026) gives the tips of the next draw
// day (03.10.2026), statistics window included, and the picker shows it.
TEST_F(Generator, EndDateIsTheDrawShown)
{
    const DayCount thursday = dayCount(2026, 10, 1);
    const DayCount saturday = dayCount(2026, 10, 3);
    form().ctl<QDateEdit>("DateTimePicker1")->setDate(toQDate(saturday));
    const auto expected = coreRows(4711);
    form().ctl<QDateEdit>("DateTimePicker1")->setDate(toQDate(thursday));
    generate(4711);
    std::array<Tip, 14> shown{};
    for (int r = 1; r <= 14; ++r)
        shown[r - 1] = row(r);
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(dayCount(form().ctl<QDateEdit>("DateTimePicker1")->date()), saturday);
}

TEST_F(Generator, MenuItemStartsTheSameRun)
{
    generate(99);
    std::array<Tip, 14> byButton{};
    for (int r = 1; r <= 14; ++r)
        byButton[r - 1] = row(r);
    randomSource().setSeed(99);
    form().ctl<QAction>("Berechnen1")->trigger();
    for (int r = 1; r <= 14; ++r)
        EXPECT_EQ(row(r), byButton[r - 1]);
}

struct LockedCase
{
    const char* name;
    int tips;                   // UpDown8
    int row;                    // the locked row
    std::vector<QString> texts; // its fields before the run
    // Expected after the run: the row as it was, empty, or computed with
    // these numbers kept.
    enum { Kept, Emptied, Computed } outcome;
    std::vector<int> keeps;
};

void PrintTo(const LockedCase& c, std::ostream* os)
{
    *os << c.name;
}

class LockedRows : public Generator, public ::testing::WithParamInterface<LockedCase>
{
};

TEST_P(LockedRows, AreKeptOrCompleted)
{
    const LockedCase& c = GetParam();
    upDown(8)->setPosition(c.tips);
    setRow(c.row, c.texts);
    form().setRowLocked(c.row, true);
    generate(2024);

    const Tip t = row(c.row);
    switch (c.outcome) {
    case LockedCase::Kept:
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(form().tipField(c.row, i + 1)->text(), c.texts[i]);
        break;
    case LockedCase::Emptied:
        EXPECT_TRUE(rowEmpty(c.row));
        break;
    case LockedCase::Computed:
        ASSERT_TRUE(full(t));
        EXPECT_TRUE(std::is_sorted(t.begin(), t.end()));
        for (int n : c.keeps)
            EXPECT_NE(std::find(t.begin(), t.end(), n), t.end()) << n;
        break;
    }
    EXPECT_TRUE(form().rowLocked(c.row)) << "the run leaves the lock alone";
    for (int r = 1; r <= 14; ++r) {
        if (r == c.row)
            continue;
        EXPECT_EQ(full(row(r)), r <= c.tips) << "row " << r;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Generator, LockedRows,
    ::testing::Values(
        LockedCase{"CompleteRowBeyondTheCountIsKept",
                   3,
                   9,
                   {"2", "11", "19", "28", "37", "46"},
                   LockedCase::Kept,
                   {}},
        LockedCase{"HalfRowBeyondTheCountIsEmptied", 3, 9, {"5", "6", "7"}, LockedCase::Emptied, {}},
        LockedCase{"CompleteLastRowIsKept", 12, 14, {"1", "2", "3", "4", "5", "6"}, LockedCase::Kept, {}},
        LockedCase{
            "FirstTwoFieldsAreKeptFieldFourIsNot", 12, 5, {"3", "8", "", "20"}, LockedCase::Computed, {3, 8}},
        LockedCase{"UpToThreeFieldsAreKept", 12, 2, {"10", "30", "44"}, LockedCase::Computed, {10, 30, 44}},
        // The fifth field filled with a gap before it: not six numbers, so
        // this run computes the row afresh instead of keeping it.
        LockedCase{"GapBeforeTheFifthFieldIsComputed",
                   12,
                   4,
                   {"", "9", "14", "22", "31", "40"},
                   LockedCase::Computed,
                   {}}),
    [](const auto& instance) { return std::string(instance.param.name); });

TEST_F(Generator, SecondClickStopsTheRunAfterTheRowInProgress)
{
    setRow(12, {"2", "11", "19", "28", "37", "46"});
    form().setRowLocked(12, true);
    // Clicks "Stoppen" once row 4 is in the grid, from inside the run.
    QTimer clicker;
    clicker.setInterval(0);
    bool clicked = false;
    QObject::connect(&clicker, &QTimer::timeout, [&] {
        if (!clicked && full(row(4)) && button()->text() == form().message(16)) {
            clicked = true;
            button()->click();
        }
    });
    clicker.start();
    const QString caption = button()->text();
    generate(4711);
    clicker.stop();

    ASSERT_TRUE(clicked);
    // The attempt that saw the click may still finish row 5.
    const int done = fullRows();
    EXPECT_GE(done, 4);
    EXPECT_LE(done, 5);
    for (int r = done + 1; r <= 14; ++r) {
        if (r == 12) {
            EXPECT_EQ(form().tipField(12, 6)->text(), QStringLiteral("46")) << "locked rows are still kept";
        } else {
            EXPECT_TRUE(rowEmpty(r)) << "row " << r;
        }
    }
    EXPECT_EQ(button()->text(), caption);
    EXPECT_EQ(form().statusPanel(1), form().message(26));
    EXPECT_TRUE(form().f.checkEnabled);
    EXPECT_FALSE(form().f.Berechnunglaeuft);

    // The button works normally again afterwards.
    generate(4711);
    EXPECT_EQ(fullRows(), 12);
}

TEST_F(Generator, UsedUpBudgetEmptiesTheRowsAndPutsTheRelaxedControlsBack)
{
    // Rows 1 and 2 are kept; row 3 cannot be met (cross sum 21 is only
    // 1..6, a run of six), so it takes the whole budget and its relaxations.
    setRow(1, {"2", "11", "19", "28", "37", "46"});
    setRow(2, {"5", "13", "22", "30", "39", "47"});
    form().setRowLocked(1, true);
    form().setRowLocked(2, true);
    upDown(1)->setPosition(21);
    upDown(2)->setPosition(21);
    upDown(7)->setPosition(21);
    box(8)->setChecked(true);
    const int upDown4 = upDown(4)->position();
    const int upDown5 = upDown(5)->position();
    const int upDown6 = upDown(6)->position();
    QSignalSpy checkBox8(box(8), &QCheckBox::toggled);
    QSignalSpy relaxed6(upDown(6), &ui::UpDown::positionChanged);
    QSignalSpy relaxed4(upDown(4), &ui::UpDown::positionChanged);

    generate(7);

    EXPECT_EQ(form().statusPanel(1), form().message(25));
    for (int r = 3; r <= 14; ++r)
        EXPECT_TRUE(rowEmpty(r)) << "row " << r;
    EXPECT_EQ(form().tipField(1, 6)->text(), QStringLiteral("46"));
    EXPECT_EQ(form().tipField(2, 6)->text(), QStringLiteral("47"));
    EXPECT_GE(checkBox8.count(), 2) << "unchecked at half the budget, checked again at the end";
    EXPECT_TRUE(box(8)->isChecked());
    EXPECT_GE(relaxed6.count(), 2);
    EXPECT_GE(relaxed4.count(), 2);
    EXPECT_EQ(upDown(4)->position(), upDown4);
    EXPECT_EQ(upDown(5)->position(), upDown5);
    EXPECT_EQ(upDown(6)->position(), upDown6);
    EXPECT_EQ(form().f.LaufMax, 21000);
    EXPECT_EQ(button()->text(), QStringLiteral("Tipps &berechnen"));
}

TEST_F(Generator, PoolWithoutSixNumbersEndsAtOnceWithTheBudgetMessage)
{
    box(15)->setChecked(true); // only preferred numbers ...
    box(14)->setChecked(false);
    box(10)->setChecked(false); // ... and no preference at all
    generate(1);
    EXPECT_EQ(form().statusPanel(1), form().message(25));
    for (int r = 1; r <= 14; ++r)
        EXPECT_TRUE(rowEmpty(r));
    EXPECT_TRUE(form().f.checkEnabled);
}

struct WeightListCase
{
    const char* name;
    const char* button;           // pressed in the number form
    std::vector<int> onlyChecked; // numbers left checked before; empty: as shown
    bool rowsFilled;
    int finalMessage; // -1: the run ends without one
};

void PrintTo(const WeightListCase& c, std::ostream* os)
{
    *os << c.name;
}

class WeightListRuns : public Generator, public ::testing::WithParamInterface<WeightListCase>
{
};

TEST_P(WeightListRuns, FollowTheButtonOfTheNumberForm)
{
    const WeightListCase& c = GetParam();
    box(20)->setChecked(true);
    setRow(3, {"1", "2", "3", "4", "5", "6"}); // unlocked: emptied by the run
    bool shownInWeightMode = false;
    int weightOf1 = 0;
    whenNumberFormShown([&](tips::ui::TForm6& form6) {
        shownInWeightMode = form6.findChild<QPushButton*>("BitBtn3")->isVisibleTo(&form6);
        weightOf1 = form6.weight(1).toInt();
        if (!c.onlyChecked.empty())
            for (int n = 1; n <= 49; ++n) {
                const bool keep =
                    std::find(c.onlyChecked.begin(), c.onlyChecked.end(), n) != c.onlyChecked.end();
                form6.checkBox(n)->setChecked(keep);
                form6.setWeight(n, QStringLiteral("1"));
            }
        form6.findChild<QPushButton*>(c.button)->click();
    });
    generate(5);

    EXPECT_TRUE(shownInWeightMode);
    EXPECT_GE(weightOf1, 1) << "the hints hold the pool's entry counts";
    EXPECT_EQ(fullRows(), c.rowsFilled ? 12 : 0);
    if (!c.rowsFilled) {
        EXPECT_TRUE(rowEmpty(3)) << "unlocked rows are emptied before the pool is built";
    }
    if (c.finalMessage < 0) {
        EXPECT_NE(form().statusPanel(1), form().message(25));
        EXPECT_NE(form().statusPanel(1), form().message(26));
    } else {
        EXPECT_EQ(form().statusPanel(1), form().message(c.finalMessage));
    }
    EXPECT_EQ(button()->text(), QStringLiteral("Tipps &berechnen"));
    EXPECT_TRUE(form().f.checkEnabled);
}

INSTANTIATE_TEST_SUITE_P(
    Generator, WeightListRuns,
    ::testing::Values(WeightListCase{"OkKeepsThePool", "BitBtn1", {}, true, 26},
                      WeightListCase{"RechnenWithTwoNumbersCannotFillARow", "BitBtn3", {7, 8}, false, 25},
                      WeightListCase{"AbortEndsTheRunSilently", "BitBtn2", {}, false, -1}),
    [](const auto& instance) { return std::string(instance.param.name); });

TEST_F(Generator, RechnenDrawsOnlyTheCheckedNumbers)
{
    box(20)->setChecked(true);
    const std::set<int> allowed{3, 7, 8, 19, 25, 33, 41, 44};
    whenNumberFormShown([&](tips::ui::TForm6& form6) {
        for (int n = 1; n <= 49; ++n)
            form6.checkBox(n)->setChecked(allowed.count(n) > 0);
        form6.findChild<QPushButton*>("BitBtn3")->click();
    });
    upDown(3)->setPosition(5); // eight numbers: rows must overlap a lot
    upDown(23)->setPosition(12);
    generate(3);
    EXPECT_GE(fullRows(), 1);
    for (int r = 1; r <= 14; ++r)
        for (auto v : row(r))
            if (v) {
                EXPECT_TRUE(allowed.count(v)) << "row " << r << " holds " << int(v);
            }
}

// The first weight list after the row editor shows the pool: every number
// of the pool ticked with its count, also the ones the editor left unticked
// and the one a right click there lowered; "Rechnen" then fills the rows.
TEST_F(Generator, WeightListAfterTheRowEditorShowsThePool)
{
    setRow(1, {"3", "11", "17", "28", "40", "45"});
    whenNumberFormShown([](tips::ui::TForm6& form6) {
        QCheckBox* three = form6.checkBox(3);
        QTest::mouseClick(three, Qt::RightButton, {}, QPoint(6, three->height() / 2));
        form6.findChild<QPushButton*>("BitBtn1")->click();
    });
    static_cast<QAbstractButton*>(form().tipEditButton(1))->click();

    box(20)->setChecked(true);
    std::array<bool, 49> ticked{};
    std::array<QString, 49> weights{};
    whenNumberFormShown([&](tips::ui::TForm6& form6) {
        for (int n = 1; n <= 49; ++n) {
            ticked[n - 1] = form6.checkBox(n)->isChecked();
            weights[n - 1] = form6.weight(n);
        }
        form6.findChild<QPushButton*>("BitBtn3")->click();
    });
    generate(5);
    // With CheckBox15 off the base entries put every number into the pool.
    for (int n = 1; n <= 49; ++n) {
        EXPECT_TRUE(ticked[n - 1]) << n;
        EXPECT_GE(weights[n - 1].toInt(), 1) << n;
    }
    EXPECT_EQ(fullRows(), 12);
    EXPECT_EQ(form().statusPanel(1), form().message(26));
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}

struct ChartCase
{
    const char* name;
    bool historyComparisons; // CheckBox28
    bool chartEmptyAfter;
};

void PrintTo(const ChartCase& c, std::ostream* os)
{
    *os << c.name;
}

class ChartAfterRun : public Generator, public ::testing::WithParamInterface<ChartCase>
{
};

TEST_P(ChartAfterRun, IsEmptyOnlyAfterHistoryComparisons)
{
    // The main chart the statistics feature put into its frame.
    auto* view = form().findChild<stats::ui::ChartView*>("Chart1View");
    ASSERT_NE(view, nullptr);
    stats::ChartData before;
    before.points = {{1, 5}, {2, 7}};
    view->render(before);
    box(28)->setChecked(GetParam().historyComparisons);
    generate(11);
    ASSERT_EQ(fullRows(), 12);
    if (GetParam().chartEmptyAfter) {
        EXPECT_TRUE(view->shown().points.empty());
    } else {
        // The last statistic of the pool (overdue numbers) stays on display.
        EXPECT_EQ(view->shown().points.size(), 49u);
    }
}

INSTANTIATE_TEST_SUITE_P(Generator, ChartAfterRun,
                         ::testing::Values(ChartCase{"AfterHistoryComparisons", true, true},
                                           ChartCase{"WithoutThem", false, false}),
                         [](const auto& instance) { return std::string(instance.param.name); });

TEST_F(Generator, UnreadableDrawFileEndsTheRunWithItsErrorAndKeepsTheRows)
{
    setRow(1, {"4", "9", "17", "23", "30", "41"});
    ASSERT_TRUE(QFile::remove(home.file(draws::kDrawFileName)));
    generate(1);
    EXPECT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(form().tipField(1, 1)->text(), QStringLiteral("4"));
    EXPECT_EQ(button()->text(), QStringLiteral("Tipps &berechnen"));
    EXPECT_TRUE(form().f.checkEnabled);
    EXPECT_FALSE(form().f.Berechnunglaeuft);
}

TEST_F(Generator, HiddenZusatzzahlBoxDoesNotCount)
{
    QCheckBox* zusatz = box(35);
    zusatz->setChecked(true);
    zusatz->setVisible(false);
    EXPECT_FALSE(tips::ui::WindowParameterSource(form()).read().countZusatzzahl);
    zusatz->setVisible(true);
    EXPECT_TRUE(tips::ui::WindowParameterSource(form()).read().countZusatzzahl);
}

// The run's own steps back to the earlier draws compare the Zusatzzahl box
// with the statistics start: a start on or after 04.05.2013 unchecks it for
// the run, whatever the end date; the tips are then those of a run without it.
TEST_F(Generator, StatisticsStartAfterTheRuleChangeTurnsTheZusatzzahlBoxOff)
{
    struct Case
    {
        const char* name;
        DayCount start;
        bool checkedAfter;
    };
    const DayCount end = dayCount(2012, 5, 5);
    for (const Case c :
         {Case{"start 1955", kFirstDrawDay, true}, Case{"start 2014", dayCount(2014, 1, 4), false}}) {
        form().ctl<QDateEdit>("DateTimePicker1")->setDate(toQDate(end));
        form().ctl<QDateEdit>("DateTimePicker2")->setDate(toQDate(c.start));
        box(35)->setVisible(true);
        box(35)->setChecked(c.checkedAfter);
        const std::array<Tip, 14> expected = coreRows(4711);
        box(35)->setChecked(true);
        generate(4711);
        EXPECT_EQ(box(35)->isChecked(), c.checkedAfter) << c.name;
        EXPECT_FALSE(box(35)->isHidden()) << c.name << ": the end date's draw has a Zusatzzahl";
        for (int r = 1; r <= 14; ++r)
            EXPECT_EQ(row(r), expected[r - 1]) << c.name << " row " << r;
    }
}

TEST_F(Generator, ParametersComeFromTheControlsAndGoBackIntoThem)
{
    tips::ui::WindowParameterSource source(form());
    upDown(12)->setPosition(55);
    EXPECT_EQ(source.read().frequentPercent, 55);
    box(19)->setChecked(true);
    EXPECT_TRUE(source.read().preferNeighbours);
    form().ctl<QDateEdit>("DateTimePicker2")->setDate(QDate(2001, 2, 3));
    EXPECT_EQ(source.read().statisticsStart, dayCount(2001, 2, 3));
    EXPECT_EQ(source.read().statisticsEnd, newestDraw);
    source.setMaxPreviousOverlap(3);
    EXPECT_EQ(upDown(5)->position(), 3);
    source.setForcePair(true);
    EXPECT_TRUE(box(8)->isChecked());
}

} // namespace
