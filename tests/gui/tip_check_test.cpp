// The tip check, the draw for a picked date and the tip listing on the real
// main window of a whole program.
#include "draw_program_fixture.h"

#include "core/home.h"
#include "evaluation/ui/tip_check.h"
#include "evaluation/ui/win_sound.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>

using namespace tw;
using namespace tw::test;

namespace {

const QColor kLime(0, 255, 0);
const QColor kYellow(255, 255, 0);
const QColor kRed(255, 0, 0);

QColor windowColour()
{
    return QGuiApplication::palette().color(QPalette::Base);
}

QColor windowText()
{
    return QGuiApplication::palette().color(QPalette::WindowText);
}

class TipCheckTest : public DrawProgram
{
protected:
    void SetUp() override
    {
        writeDraws(smallHistory());
        start();
    }

    void setRow(int row, const QStringList& texts) const
    {
        for (int c = 1; c <= 6; ++c)
            form().tipField(row, c)->setText(texts.value(c - 1));
    }
    QStringList rowTexts(int row) const
    {
        QStringList texts;
        for (int c = 1; c <= 6; ++c)
            texts << form().tipField(row, c)->text();
        return texts;
    }
    QColor fieldColour(int row, int column) const
    {
        return form().tipField(row, column)->palette().color(QPalette::Base);
    }
    int soundRequests() const { return form().findChild<evaluation::ui::TipCheck*>()->sound().requests(); }
};

// The first start on an empty folder shows the newest draw of the bundled
// history with its exact separators.
using TipCheckStart = DrawProgram;

TEST_F(TipCheckStart, NewestBundledDrawIsShown)
{
    start(true);
    auto snapshot = draws::readDrawFile(drawFile());
    ASSERT_TRUE(snapshot.ok());
    ASSERT_GT(snapshot->size(), 6000);
    const draws::DrawRecord& newest = snapshot->records.back();
    ASSERT_GE(newest.day(), kRuleChangeDay);
    QString expected = formatDrawDate(newest.day()) + "  ";
    int sum = 0;
    for (auto n : newest.numbers) {
        expected += "  " + QString::number(n);
        sum += n;
    }
    // Its Superzahl is not known: "S:–", not the 0 older files stored.
    expected += "    S:–";
    EXPECT_EQ(label("Label35"), expected);
    EXPECT_EQ(label("Label29"), expected);
    EXPECT_EQ(label("Label13"), "QS: " + QString::number(sum));
    EXPECT_EQ(form().f.Position, snapshot->size() - 1);
    EXPECT_EQ(form().f.Datum1, newest.day());
    EXPECT_EQ(form().ctl<QDateEdit>("DateTimePicker1")->date(), toQDate(newest.day()));
    EXPECT_TRUE(form().ctl<QWidget>("CheckBox35")->isHidden());
    EXPECT_TRUE(dialogs.messages.empty());

    // Two of its numbers and a slip number ending in 0: two hits, no "+ S",
    // no win and no sound.
    form().f.LosNr = QStringLiteral("1234560");
    for (int c = 1; c <= 6; ++c)
        form().tipField(1, c)->setText(QStringList{"1", "2", "3", "4", "12", "25"}.value(c - 1));
    const int soundsBefore = form().findChild<evaluation::ui::TipCheck*>()->sound().requests();
    form().ops.checkAllTips();
    QLabel* hits = form().hitLabel(1);
    EXPECT_EQ(hits->text(), "2");
    EXPECT_NE(hits->palette().color(QPalette::WindowText), kRed);
    EXPECT_EQ(form().findChild<evaluation::ui::TipCheck*>()->sound().requests(), soundsBefore);
}

// Colours, label texts, font colour, hit classes and the win sound of one row
// against draws of both eras; the rows differ so that a wrong row mapping or
// a wrong era rule shows.
TEST_F(TipCheckTest, HitMarksOnKnownDraws)
{
    enum Mark { W, L, Y };
    struct Case
    {
        const char* what;
        QDate day;
        int row;
        QStringList tip;
        QString slipNumber;
        QStringList shown; // the fields after the check
        std::array<Mark, 6> marks;
        QString hitText;
        QString crossSum;
        bool red;
        bool sound;
        int statistikHits; // -1: the row is not counted
        int statistikZusatz;
    };
    const std::vector<Case> cases = {
        {"three hits and the Superzahl after the change",
         {2013, 6, 1},
         1,
         {"1", "2", "3", "4", "5", "6"},
         "1234563",
         {"1", "2", "3", "4", "5", "6"},
         {W, W, W, L, L, L},
         "3 + S",
         "21",
         true,
         true,
         3,
         0},
        {"two hits with the Superzahl win after the change",
         {2013, 5, 4},
         4,
         {"1", "2", "3", "4", "5", "6"},
         "1234563",
         {"1", "2", "3", "4", "5", "6"},
         {W, W, W, L, L, W},
         "2 + S",
         "21",
         true,
         true,
         2,
         0},
        {"before the change they do not, the Zusatzzahl marks",
         {2013, 4, 27},
         9,
         {"1", "2", "3", "4", "5", "6"},
         "1234563",
         {"1", "2", "3", "4", "5", "6"},
         {W, W, W, L, L, Y},
         "2 + Z + S",
         "21",
         false,
         false,
         2,
         1},
        {"a drawn number held twice counts twice",
         {2013, 6, 1},
         13,
         {"4", "4", "1", "2", "3", "10"},
         "",
         {"1", "2", "3", "4", "4", "10"},
         {W, W, W, L, L, W},
         "2",
         "24",
         false,
         false,
         2,
         0},
        {"the row is sorted and summed",
         {2013, 5, 8},
         7,
         {"17", "3", "45", "8", "22", "1"},
         "",
         {"1", "3", "8", "17", "22", "45"},
         {W, W, W, W, W, W},
         "0",
         "96",
         false,
         false,
         0,
         0},
        {"a row with five numbers is left out",
         {2013, 6, 1},
         2,
         {"4", "5", "6", "7", "8", ""},
         "1234563",
         {"4", "5", "6", "7", "8", ""},
         {W, W, W, W, W, W},
         "",
         "",
         false,
         false,
         -1,
         0},
        {"a slip number of six digits gives no Superzahl",
         {2013, 5, 4},
         14,
         {"1", "2", "3", "4", "5", "6"},
         "123453",
         {"1", "2", "3", "4", "5", "6"},
         {W, W, W, L, L, W},
         "2",
         "21",
         false,
         false,
         2,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int r = 1; r <= 14; ++r) {
            setRow(r, {});
            form().hitLabel(r)->setText("stale");
            form().crossSumLabel(r)->setText("stale");
        }
        setRow(c.row, c.tip);
        form().f.LosNr = c.slipNumber;
        const int soundsBefore = soundRequests();
        showDay(c.day.year(), c.day.month(), c.day.day());
        ASSERT_EQ(form().f.Datum1, dayCount(c.day));

        EXPECT_EQ(rowTexts(c.row), c.shown);
        for (int col = 1; col <= 6; ++col) {
            const Mark m = c.marks[static_cast<size_t>(col - 1)];
            EXPECT_EQ(fieldColour(c.row, col), m == L   ? kLime
                                               : m == Y ? kYellow
                                                        : windowColour())
                << "field " << col;
        }
        QLabel* hits = form().hitLabel(c.row);
        EXPECT_EQ(hits->text(), c.hitText);
        EXPECT_EQ(form().crossSumLabel(c.row)->text(), c.crossSum);
        if (!c.hitText.isEmpty()) {
            EXPECT_EQ(hits->palette().color(QPalette::WindowText), c.red ? kRed : windowText());
        }
        EXPECT_EQ(soundRequests() > soundsBefore, c.sound);
        if (c.sound) {
            const QString sound = form().findChild<evaluation::ui::TipCheck*>()->sound().lastPath();
            EXPECT_EQ(sound, form().f.Home + "yippee.wav");
        }

        // Empty rows are incomplete too: only the case's row may count.
        std::array<std::array<int, 2>, 7> expected{};
        if (c.statistikHits >= 0)
            expected[static_cast<size_t>(c.statistikHits)][static_cast<size_t>(c.statistikZusatz)] = 1;
        EXPECT_EQ(form().f.hitClasses, expected);
        for (int r = 1; r <= 14; ++r) {
            if (r != c.row) {
                EXPECT_EQ(form().hitLabel(r)->text(), "") << "row " << r;
                EXPECT_EQ(form().crossSumLabel(r)->text(), "") << "row " << r;
            }
        }
    }
}

// The slip-number label: dashes where the digits differ, red when the last
// digit matches, Super 6 overwriting Spiel 77, nothing for an empty number.
TEST_F(TipCheckTest, SlipNumberAgainstSpiel77AndSuper6)
{
    struct Case
    {
        const char* what;
        QDate day;
        QString slipNumber;
        int playsSpiel77;
        int playsSuper6;
        QString text;
        bool red;
    };
    const std::vector<Case> cases = {
        {"Spiel 77 ending alike", {2013, 4, 27}, "1234567", 1, 0, "Spiel77: ---4567", true},
        {"Spiel 77 differing at the end", {2013, 6, 1}, "1234567", 1, 0, "Schein Nr : 1234567", false},
        {"Super 6 compared with the last six digits", {2013, 6, 1}, "1234567", 1, 1, "Super6: 234567", true},
        {"Super 6 overwrites a Spiel 77 match", {2013, 4, 27}, "1234567", 1, 1, "Super6: 234567", true},
        {"a Super 6 miss keeps the Spiel 77 match", {2013, 5, 4}, "1234567", 1, 1, "Spiel77: ---4567", true},
        {"not played: the slip number only", {2013, 4, 27}, "1234567", 0, 0, "Schein Nr : 1234567", false},
    };
    auto* slip = form().ctl<QLabel>("Losnummer");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        form().f.LosNr = c.slipNumber;
        form().f.SPiel77Ja = c.playsSpiel77;
        form().f.Super6Ja = c.playsSuper6;
        showDay(c.day.year(), c.day.month(), c.day.day());
        EXPECT_EQ(slip->text(), c.text);
        EXPECT_EQ(slip->palette().color(QPalette::WindowText), c.red ? kRed : windowText());
    }

    // An empty slip number leaves the label as it stands.
    slip->setText("Scheinnummer?");
    form().f.LosNr.clear();
    showDay(2013, 4, 27);
    EXPECT_EQ(slip->text(), "Scheinnummer?");
}

// Leaving a tip field checks the grid only while checkEnabled is on; with it
// off the counters are still reset and the grid stays as typed.
TEST_F(TipCheckTest, LeavingATipFieldChecksOnlyWhileSortieren)
{
    showDay(2013, 5, 8);
    setRow(3, {"17", "3", "45", "8", "22", "1"});
    QFocusEvent out(QEvent::FocusOut);

    form().f.checkEnabled = false;
    form().f.hitClasses[0][0] = 5;
    QCoreApplication::sendEvent(form().tipField(3, 4), &out);
    EXPECT_EQ(rowTexts(3), QStringList({"17", "3", "45", "8", "22", "1"}));
    EXPECT_EQ(form().f.hitClasses[0][0], 5) << "no check ran";
    form().ops.checkAllTips();
    EXPECT_EQ(form().f.hitClasses, (std::array<std::array<int, 2>, 7>{}));
    EXPECT_EQ(rowTexts(3), QStringList({"17", "3", "45", "8", "22", "1"}));
    EXPECT_EQ(form().crossSumLabel(3)->text(), "");

    form().f.checkEnabled = true;
    QCoreApplication::sendEvent(form().tipField(3, 4), &out);
    EXPECT_EQ(rowTexts(3), QStringList({"1", "3", "8", "17", "22", "45"}));
    EXPECT_EQ(form().crossSumLabel(3)->text(), "96");
    EXPECT_EQ(form().f.hitClasses[0][0], 1);
}

// The search by date: on or after the picked day, the last draw after the
// end, the first (with its extra blank) before the start; a pick in the
// picker runs it as the button does.
TEST_F(TipCheckTest, DrawForThePickedDate)
{
    struct Case
    {
        const char* what;
        QDate picked;
        int position;
        QString drawBarLine;
        QString super6Line;
        QString spiel77Line;
    };
    const std::vector<Case> cases = {
        {"a day without a draw shows the next draw",
         {2013, 5, 2},
         2,
         "Sa 04.05.13    4  5  7  8  9  10    S:3",
         "Sa 04.05.13   1 1 1 1 1 1 ",
         "Sa 04.05.13   7 6 5 4 5 6 7 "},
        {"a draw day shows its own draw",
         {2013, 5, 1},
         1,
         "Mi 01.05.13    9  12  15  16  22  28 Z:5 S:9",
         "Mi 01.05.13   9 8 7 6 5 4 ",
         "Mi 01.05.13   0 1 2 3 4 5 6 "},
        {"after the last draw the last one",
         {2020, 1, 1},
         5,
         "Mi 05.06.13    20  21  22  23  24  25    S:1",
         "Mi 05.06.13   4 4 4 4 4 4 ",
         "Mi 05.06.13   3 3 3 3 3 3 3 "},
        {"before the first the first, one blank more",
         {2000, 1, 1},
         0,
         "Sa 27.04.13     4  5  7  8  9  10 Z:6 S:3",
         "Sa 27.04.13   2 3 4 5 6 7 ",
         "Sa 27.04.13   7 6 5 4 5 6 7 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        showDay(c.picked.year(), c.picked.month(), c.picked.day());
        EXPECT_EQ(form().f.Position, c.position);
        EXPECT_EQ(form().f.workingDate, dayCount(c.picked));
        EXPECT_EQ(label("Label35"), c.drawBarLine);
        EXPECT_EQ(label("Label29"), c.drawBarLine);
        EXPECT_EQ(label("Label77"), c.super6Line);
        EXPECT_EQ(label("Label79"), c.spiel77Line);
        const draws::DrawRecord r = smallHistory()[static_cast<size_t>(c.position)];
        EXPECT_EQ(form().ctl<QDateEdit>("DateTimePicker1")->date(), toQDate(r.day()));
        EXPECT_EQ(form().f.Spiel77Zahl, r.spiel77Text());
        EXPECT_EQ(form().f.Super6Zahl, r.super6Text());
        // A Zusatzzahl left in a record from 04.05.2013 on is none.
        EXPECT_EQ(form().f.Zahl[7], r.day() < kRuleChangeDay ? r.zusatzzahl : draws::kUnknownValue);
        EXPECT_EQ(form().f.Zahl[8], r.superzahl);
        EXPECT_EQ(form().ctl<QWidget>("CheckBox35")->isHidden(), r.day() >= kRuleChangeDay);
    }

    // A day typed into the picker and confirmed is a pick; confirming the
    // day on display again is none.
    setRow(1, {"20", "21", "22", "1", "2", "3"});
    auto* picker = form().ctl<QDateEdit>("DateTimePicker1");
    picker->setDate(QDate(2013, 6, 3));
    QTest::keyClick(picker, Qt::Key_Return);
    EXPECT_EQ(form().f.Datum1, dayCount(2013, 6, 5));
    EXPECT_EQ(form().hitLabel(1)->text(), "3");
    form().hitLabel(1)->setText("untouched");
    QTest::keyClick(picker, Qt::Key_Return);
    EXPECT_EQ(form().hitLabel(1)->text(), "untouched");
    EXPECT_TRUE(dialogs.messages.empty());
}

// No draw file: the message, an empty file for next time, and no check; the
// empty file then shows nothing new and checks against what is shown.
TEST_F(TipCheckStart, NoDrawFileMessageThenEmptyFile)
{
    writeDraws(smallHistory());
    start();
    const QString shown = label("Label35");
    ASSERT_TRUE(QFile::remove(drawFile()));
    dialogs.messages.clear();
    form().tipField(1, 1)->setText("5");
    form().hitLabel(1)->setText("untouched");

    click("SpeedButton5");
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, "Lesen Sie zuerst die Daten der Ziehungen ein");
    EXPECT_TRUE(QFile::exists(drawFile()));
    EXPECT_EQ(QFile(drawFile()).size(), 0);
    EXPECT_EQ(form().hitLabel(1)->text(), "untouched") << "no check after the message";

    click("SpeedButton5");
    EXPECT_EQ(dialogs.messages.size(), 1u) << "an empty file is no error";
    EXPECT_EQ(label("Label35"), shown) << "an empty file shows nothing new";
    EXPECT_EQ(form().f.Position, 0);
    EXPECT_EQ(form().hitLabel(1)->text(), "") << "but the grid is checked";
}

// An unreadable draw file is reported and the draw on display stays.
TEST_F(TipCheckTest, UnreadableDrawFileKeepsTheDraw)
{
    showDay(2013, 5, 4);
    const QString before = label("Label35");
    ASSERT_TRUE(QFile::remove(drawFile()));
    ASSERT_TRUE(QDir(home.path()).mkdir(draws::kDrawFileName));
    showDay(2013, 6, 1);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].icon, QMessageBox::Critical);
    EXPECT_EQ(label("Label35"), before);
    EXPECT_EQ(form().f.Datum1, dayCount(2013, 5, 4));
}

// The listing: header date by the weekday boxes, rows with a first number,
// labels and padding, CR LF; opened through the desktop; a gap in a listed
// row writes nothing.
TEST_F(TipCheckTest, TipListing)
{
    showDay(2013, 6, 1);
    setRow(1, {"1", "2", "3", "4", "5", "6"});
    setRow(5, {"3", "7", "12", "25", "33", "49"});
    setRow(14, {"10", "20", "30", "40", "41", "49"});
    form().f.checkEnabled = false; // the listing takes the rows as they stand
    const QString path = home.file("Tipp.txt");

    struct Case
    {
        bool saturday;
        bool wednesday;
        QString header;
    };
    const std::vector<Case> cases = {
        {true, true, "Vorlanzs Tippwerk Tipp für Mittwoch 05.06.13"},
        {true, false, "Vorlanzs Tippwerk Tipp für Samstag 08.06.13"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header.toStdString());
        form().ctl<QCheckBox>("CheckBox16")->setChecked(c.saturday);
        form().ctl<QCheckBox>("CheckBox17")->setChecked(c.wednesday);
        dialogs.opened.clear();
        click("BitBtn7");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray expected = (c.header + "\r\n" + QString(46, u'~') + "\r\n\r\n" +
                                     " 1. Tipp:  1    2    3    4    5    6\r\n"
                                     " 5. Tipp:  3    7   12   25   33   49\r\n"
                                     "14. Tipp: 10   20   30   40   41   49\r\n")
                                        .toUtf8();
        EXPECT_EQ(file.readAll(), expected);
        ASSERT_EQ(dialogs.opened.size(), 1);
        EXPECT_EQ(QFileInfo(dialogs.opened[0].toLocalFile()), QFileInfo(path));
    }

    // No program to show it: the user hears where the listing is.
    dialogs.opened.clear();
    dialogs.openSucceeds = false;
    click("BitBtn7");
    ASSERT_EQ(dialogs.opened.size(), 1);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].text.contains(QDir::toNativeSeparators(path)))
        << dialogs.messages[0].text;
    EXPECT_TRUE(QFile::exists(path)) << "the listing stays written";
    dialogs.messages.clear();
    dialogs.openSucceeds = true;

    ASSERT_TRUE(QFile::remove(path));
    dialogs.opened.clear();
    form().tipField(5, 4)->setText("");
    click("BitBtn7");
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(dialogs.opened.isEmpty());
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].icon, QMessageBox::Critical);
}

// A first start brings the official payouts: a winning row shows its class
// and payout, the slip its winnings against its cost; a draw without payouts
// shows the class alone, and a row that wins nothing shows nothing.
TEST_F(TipCheckStart, WinningRowsShowTheirPayouts)
{
    seedHome(home.path(), assetDir()); // the language files, for the switch below
    start(true);
    form().f.LosNr = QStringLiteral("1234568");
    auto set = [this](int row, const QStringList& texts) {
        for (int c = 1; c <= 6; ++c)
            form().tipField(row, c)->setText(texts.value(c - 1));
    };
    for (int r = 1; r <= 14; ++r)
        set(r, {});
    set(1, {"1", "2", "3", "10", "15", "31"});
    set(2, {"1", "2", "3", "4", "10", "15"});
    set(3, {"1", "2", "3", "4", "5", "6"});
    showDay(2018, 1, 3);
    EXPECT_EQ(label("LabelScheinGewinn"), QStringLiteral("1. Tipp: Kl. 7: 23,30 €\n2. Tipp: Kl. 9: 5,00 €\n"
                                                         "Gewinn 28,30 € bei 3,20 € Einsatz"));
    EXPECT_EQ(form().hitLabel(1)->toolTip(), QStringLiteral("Kl. 7: 23,30 €"));
    EXPECT_EQ(form().hitLabel(3)->toolTip(), QString());
    // After a switch to English the line is composed in English, without a new check.
    const int sounds = form().findChild<evaluation::ui::TipCheck*>()->sound().requests();
    form().findChild<QAction*>(QStringLiteral("Englisch1"))->trigger();
    EXPECT_TRUE(label("LabelScheinGewinn").contains(QStringLiteral("Cl. 7: 23,30 €")))
        << label("LabelScheinGewinn");
    EXPECT_TRUE(label("LabelScheinGewinn").endsWith(QStringLiteral("won 28,30 € for a stake of 3,20 €")));
    EXPECT_EQ(form().findChild<evaluation::ui::TipCheck*>()->sound().requests(), sounds);
    form().findChild<QAction*>(QStringLiteral("Deutsch1"))->trigger();

    showDay(2026, 4, 4); // 48 15 18 23 6 28, payouts not published yet
    set(1, {"1", "2", "3", "6", "15", "18"});
    form().ops.checkAllTips();
    EXPECT_EQ(label("LabelScheinGewinn"),
              QStringLiteral("1. Tipp: Kl. 8\nfür diese Ziehung sind keine Quoten gespeichert"));

    set(1, {"40", "41", "42", "43", "44", "45"});
    form().ops.checkAllTips();
    EXPECT_EQ(label("LabelScheinGewinn"), QString());
}

} // namespace
