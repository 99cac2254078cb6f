// Stepping through the draw file from the main window: the weekday filter,
// the draw lines, check box 35, the tip check after each step and the file
// errors.
#include "draw_program_fixture.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>

using namespace tw;
using namespace tw::test;

namespace {

class DrawSteppingTest : public DrawProgram
{
protected:
    void SetUp() override
    {
        writeDraws(smallHistory());
        start();
    }

    void setFilter(bool saturday, bool wednesday) const
    {
        form().ctl<QCheckBox>("CheckBox16")->setChecked(saturday);
        form().ctl<QCheckBox>("CheckBox17")->setChecked(wednesday);
    }
    QCheckBox* zusatzBox() const { return form().ctl<QCheckBox>("CheckBox35"); }
    void setStatisticsStart(int year, int month, int day) const
    {
        form().ctl<QDateEdit>("DateTimePicker2")->setDate(QDate(year, month, day));
    }
};

// The weekday boxes decide which draws a step may end on, on every tab's
// buttons; the ends of the file hold.
TEST_F(DrawSteppingTest, StepsShowOnlySelectedKinds)
{
    struct Case
    {
        const char* what;
        QDate start;
        bool saturday;
        bool wednesday;
        const char* button;
        std::vector<int> positions; // after each click
    };
    const std::vector<Case> cases = {
        {"Mittwoch off: forward ends on the last Saturday",
         {2013, 4, 27},
         true,
         false,
         "SpeedButton7",
         {2, 4, 4, 4}},
        {"Mittwoch off: backward", {2013, 6, 5}, true, false, "SpeedButton6", {4, 2, 0, 0}},
        {"Samstag off: forward on the Spiel 77 tab",
         {2013, 4, 27},
         false,
         true,
         "SpeedButton20",
         {1, 3, 5, 5}},
        {"Samstag off: backward stops on the first record",
         {2013, 6, 5},
         false,
         true,
         "SpeedButton30",
         {3, 1, 0, 0}},
        {"both: forward on the Super 6 tab past the end", {2013, 6, 1}, true, true, "SpeedButton18", {5, 5}},
        {"both: backward on the Spiel 77 tab before the start",
         {2013, 5, 1},
         true,
         true,
         "SpeedButton19",
         {0, 0}},
    };
    const auto history = smallHistory();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setFilter(true, true);
        showDay(c.start.year(), c.start.month(), c.start.day());
        ASSERT_EQ(form().f.Datum1, dayCount(c.start));
        setFilter(c.saturday, c.wednesday);
        for (int expected : c.positions) {
            click(c.button);
            const DayCount day = history[static_cast<size_t>(expected)].day();
            EXPECT_EQ(form().f.Position, expected);
            EXPECT_EQ(form().f.Datum1, day);
            EXPECT_EQ(form().ctl<QDateEdit>("DateTimePicker1")->date(), toQDate(day));
            EXPECT_TRUE(label("Label35").startsWith(formatDrawDate(day))) << label("Label35");
            EXPECT_EQ(label("Label35"), label("Label29"));
            if (!c.wednesday) {
                EXPECT_FALSE(isWednesdayDraw(form().f.Datum1));
            }
        }
    }
    EXPECT_TRUE(dialogs.messages.empty());
}

// The last draw with a Zusatzzahl and the first without it, as the step
// shows them (two blanks between the Spiel 77 and Super 6 digits); a number
// left in the record after the Zusatzzahl ended is none.
TEST_F(DrawSteppingTest, DisplayAroundTheEndOfTheZusatzzahl)
{
    struct Case
    {
        int position;
        QString numbersLine;
        QString crossSumLine;
        QString super6Line;
        QString spiel77Line;
        int zusatzzahl;
    };
    const std::vector<Case> cases = {
        {1, "Mi 01.05.13    9  12  15  16  22  28 Z:5 S:9", "QS: 102", "Mi 01.05.13    9  8  7  6  5  4",
         "Mi 01.05.13    0  1  2  3  4  5  6", 5},
        {2, "Sa 04.05.13    4  5  7  8  9  10    S:3", "QS: 43", "Sa 04.05.13    1  1  1  1  1  1",
         "Sa 04.05.13    7  6  5  4  5  6  7", draws::kUnknownValue},
    };
    showDay(2013, 4, 27);
    for (const Case& c : cases) {
        click("SpeedButton7");
        ASSERT_EQ(form().f.Position, c.position);
        EXPECT_EQ(label("Label29"), c.numbersLine);
        EXPECT_EQ(label("Label35"), c.numbersLine);
        EXPECT_EQ(label("Label13"), c.crossSumLine);
        EXPECT_EQ(label("Label77"), c.super6Line);
        EXPECT_EQ(label("Label79"), c.spiel77Line);
        const draws::DrawRecord r = smallHistory()[static_cast<size_t>(c.position)];
        EXPECT_EQ(form().f.Spiel77Zahl, r.spiel77Text());
        EXPECT_EQ(form().f.Super6Zahl, r.super6Text());
        EXPECT_EQ(form().f.Zahl[7], c.zusatzzahl);
        EXPECT_EQ(form().f.Zahl[8], r.superzahl);
    }
}

// Going back the box follows the statistics start, going forward the draw
// now shown; hiding it also unchecks it.
TEST_F(DrawSteppingTest, ZusatzBoxFollowsTheComparedDate)
{
    setStatisticsStart(2000, 1, 1);
    showDay(2013, 6, 1);
    EXPECT_TRUE(zusatzBox()->isHidden());

    click("SpeedButton6");
    EXPECT_EQ(form().f.workingDate, dayCount(2000, 1, 1));
    EXPECT_FALSE(zusatzBox()->isHidden()) << "the statistics start lies before the change";
    zusatzBox()->setChecked(true);

    click("SpeedButton6"); // 04.05.2013: still compared with the statistics start
    EXPECT_EQ(form().f.Datum1, kRuleChangeDay);
    EXPECT_FALSE(zusatzBox()->isHidden());
    EXPECT_TRUE(zusatzBox()->isChecked());

    click("SpeedButton7"); // 08.05.2013, compared with itself
    EXPECT_TRUE(zusatzBox()->isHidden());
    EXPECT_FALSE(zusatzBox()->isChecked());

    setStatisticsStart(2013, 5, 4);
    showDay(2013, 4, 27);
    EXPECT_FALSE(zusatzBox()->isHidden()) << "the picked draw had a Zusatzzahl";
    click("SpeedButton6");
    EXPECT_TRUE(zusatzBox()->isHidden()) << "a statistics start on the change day hides it";
    click("SpeedButton7"); // 01.05.2013
    EXPECT_FALSE(zusatzBox()->isHidden());
}

// Every step checks the grid against the draw it ends on.
TEST_F(DrawSteppingTest, StepRunsTheTipCheck)
{
    const QStringList tip = {"9", "8", "7", "6", "5", "4"};
    for (int c = 1; c <= 6; ++c)
        form().tipField(12, c)->setText(tip[c - 1]);
    showDay(2013, 5, 8);
    EXPECT_EQ(form().hitLabel(12)->text(), "0");
    click("SpeedButton7");
    EXPECT_EQ(form().hitLabel(12)->text(), "6");
    EXPECT_EQ(form().tipField(12, 1)->text(), "4");
    EXPECT_EQ(form().f.hitClasses[6][0], 1);
    click("SpeedButton6");
    EXPECT_EQ(form().hitLabel(12)->text(), "0");
}

// An empty file shows nothing new and resets the position; an unreadable
// one is reported and keeps the draw on display.
TEST_F(DrawSteppingTest, EmptyAndUnreadableFiles)
{
    showDay(2013, 5, 8);
    const QString shown = label("Label35");
    writeDraws({});
    click("SpeedButton7");
    EXPECT_EQ(form().f.Position, 0);
    EXPECT_EQ(label("Label35"), shown);
    EXPECT_TRUE(dialogs.messages.empty());

    writeDraws(smallHistory());
    showDay(2013, 5, 8);
    ASSERT_TRUE(QFile::remove(drawFile()));
    ASSERT_TRUE(QDir(home.path()).mkdir(draws::kDrawFileName));
    for (const char* button : {"SpeedButton6", "SpeedButton7"}) {
        SCOPED_TRACE(button);
        dialogs.messages.clear();
        click(button);
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].icon, QMessageBox::Critical);
        EXPECT_EQ(form().f.Position, 3);
        EXPECT_EQ(label("Label35"), shown);
    }
}

// A file cut off inside a record steps over its whole records and says so
// once in the status bar, and again when the file is torn anew.
TEST_F(DrawSteppingTest, TornTailIsReportedOnce)
{
    auto tear = [this](int bytes) {
        QFile file(drawFile());
        ASSERT_TRUE(file.open(QIODevice::Append));
        file.write(QByteArray(bytes, '\x05'));
    };
    showDay(2013, 6, 1);
    tear(7);
    click("SpeedButton7");
    EXPECT_EQ(form().f.Position, 5);
    EXPECT_TRUE(form().statusPanel(1).contains("7")) << form().statusPanel(1);

    form().setStatusPanel(1, "other notice");
    click("SpeedButton6");
    click("SpeedButton7");
    EXPECT_EQ(form().f.Position, 5);
    EXPECT_EQ(form().statusPanel(1), "other notice");

    writeDraws(smallHistory());
    click("SpeedButton6");
    tear(20);
    click("SpeedButton7");
    EXPECT_TRUE(form().statusPanel(1).contains("20")) << form().statusPanel(1);
    EXPECT_TRUE(dialogs.messages.empty());
}

} // namespace
