// Manual entry through "Zahlen der Ziehung eingeben" and deletion of the
// shown draw, with real windows: the entry window is answered while it is
// shown modally, as a user would.
#include "gui/draw_window_support.h"

#include "app/ui/windows.h"
#include "draws/ui/draw_database_actions.h"
#include "draws/ui/draw_entry_dialog.h"
#include "shell/ui/main_window.h"
#include "shell/ui/widgets.h"

#include <QAbstractButton>
#include <QDateEdit>
#include <QLineEdit>
#include <QSpinBox>
#include <QTimer>

#include <gtest/gtest.h>

using namespace tw;
using namespace tw::draws;
using namespace tw::test;
using tw::shell::ui::TForm1;
namespace dui = tw::draws::ui;

namespace {

const DayCount kSat0510 = dayCount(2019, 10, 5);
const DayCount kSat1210 = dayCount(2019, 10, 12);

// What the user does in the entry window.
struct Entry
{
    std::optional<DayCount> day;
    std::optional<std::array<int, 6>> numbers;
    std::vector<std::pair<QString, QString>> texts; // digit edit -> text
    bool ok = true;
};

// More done in the window: before the entry's values, and just before its button.
struct Steps
{
    std::function<void(dui::TForm3*)> first;
    std::function<void(dui::TForm3*)> last;
};

class EntryWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        windows = tw::app::ui::createWindows();
        form = windows->form1;
        dialog = windows->form3;
        form->f.Home = home.path() + QLatin1Char('/');
        form->ops.showPickedDrawAndCheck = [this] { searchedAt.push_back(picker()); };
        form->show();
        base = drawsBetween(dayCount(2019, 9, 1), kSat1210);
        ASSERT_GE(base.size(), 8u);
        ASSERT_TRUE(writeDrawFile(file(), base));
    }

    QString file() const { return home.file(kDrawFileName); }
    DayCount picker() const
    {
        return dayCount(form->ctl<QDateEdit>(QStringLiteral("DateTimePicker1"))->date());
    }
    void setPicker(DayCount day)
    {
        form->ctl<QDateEdit>(QStringLiteral("DateTimePicker1"))->setDate(toQDate(day));
    }
    const DrawRecord& stored(DayCount day) const
    {
        return *std::find_if(base.begin(), base.end(), [day](const DrawRecord& r) { return r.day() == day; });
    }

    // Clicks "Eingeben" and answers the entry window once it is up; `seen`
    // gets what the window showed when it opened.
    void enter(const Entry& e, EntryValues* seen = nullptr, const Steps& steps = {})
    {
        bool answered = false;
        QTimer poll;
        poll.setInterval(5);
        int rounds = 0;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (answered || ++rounds > 2000)
                return poll.stop();
            if (!dialog->isVisible())
                return;
            answered = true;
            if (seen)
                *seen = dialog->values();
            if (steps.first)
                steps.first(dialog);
            if (e.day)
                dialog->findChild<QDateEdit*>(QStringLiteral("DateTimePicker1"))->setDate(toQDate(*e.day));
            if (e.numbers)
                for (int n = 1; n <= 6; ++n)
                    tw::ui::UpDown::find(dialog, QStringLiteral("UpDown%1").arg(n))
                        ->setPosition((*e.numbers)[static_cast<size_t>(n - 1)]);
            for (const auto& [name, text] : e.texts)
                dialog->findChild<QLineEdit*>(name)->setText(text);
            if (steps.last)
                steps.last(dialog);
            dialog->findChild<QAbstractButton*>(e.ok ? QStringLiteral("BitBtn1") : QStringLiteral("BitBtn2"))
                ->click();
        });
        poll.start();
        form->ctl<QAbstractButton>(QStringLiteral("BitBtn8"))->click();
        EXPECT_TRUE(answered) << "the entry window was not shown";
    }

    TempHome home;
    DialogsInstalled answering;
    std::vector<DrawRecord> base;
    std::vector<DayCount> searchedAt;
    std::unique_ptr<shell::ui::Windows> windows;
    TForm1* form = nullptr;
    dui::TForm3* dialog = nullptr;
};

// The template's values with a new date and numbers; a draw of 2019 keeps
// its Zusatzzahl unknown.
DrawRecord withNumbers(DrawRecord r, DayCount day, std::array<std::uint8_t, 6> numbers)
{
    r.date = day;
    r.numbers = numbers;
    return r;
}

} // namespace

// The window opens on the shown draw; the Zusatzzahl of a 2019 draw is
// unknown ("–", disabled), every digit shows as its own text.
TEST_F(EntryWindow, OpensOnTheShownDraw)
{
    setPicker(kSat0510);
    EntryValues seen;
    Entry cancel;
    cancel.ok = false;
    enter(cancel, &seen);
    const DrawRecord& r = stored(kSat0510);
    EXPECT_EQ(seen.day, kSat0510);
    for (size_t i = 0; i < 6; ++i)
        EXPECT_EQ(seen.numbers[i], r.numbers[i]);
    EXPECT_EQ(seen.zusatzzahl, std::nullopt);
    EXPECT_EQ(seen.superzahl, std::optional<int>(r.superzahl));
    for (size_t i = 0; i < 7; ++i)
        EXPECT_EQ(seen.spiel77[i], QString::number(r.spiel77[i]));
    for (size_t i = 0; i < 6; ++i)
        EXPECT_EQ(seen.super6[i], QString::number(r.super6[i]));
    // Cancelled: nothing written, back at the shown draw, searched again.
    EXPECT_EQ(drawsOnDisk(file()), base);
    EXPECT_EQ(searchedAt, std::vector<DayCount>{kSat0510});
}

// Append, replace and insert, each ending on the draw shown before.
TEST_F(EntryWindow, EnteredDrawLandsInDateOrder)
{
    const DayCount sun0610 = dayCount(2019, 10, 6);
    const DayCount wed1610 = dayCount(2019, 10, 16);
    struct Case
    {
        const char* what;
        DayCount shown;
        Entry entry;
        std::function<std::vector<DrawRecord>(std::vector<DrawRecord>, const DrawRecord& tpl)> expected;
    };
    const std::vector<Case> cases = {
        {"after the last: appended, numbers sorted",
         kSat1210,
         {wed1610, {{12, 5, 33, 2, 49, 17}}, {}, true},
         [&](auto v, const DrawRecord& tpl) {
             v.push_back(withNumbers(tpl, wed1610, {2, 5, 12, 17, 33, 49}));
             return v;
         }},
        {"same date: replaced in place",
         kSat0510,
         {kSat0510, {{1, 2, 3, 4, 5, 6}}, {}, true},
         [&](auto v, const DrawRecord& tpl) {
             for (auto& r : v)
                 if (r.day() == kSat0510)
                     r = withNumbers(tpl, kSat0510, {1, 2, 3, 4, 5, 6});
             return v;
         }},
        {"between two dates: inserted",
         kSat0510,
         {sun0610, {{7, 8, 9, 10, 11, 12}}, {{"S77_1", "9"}}, true},
         [&](auto v, const DrawRecord& tpl) {
             DrawRecord r = withNumbers(tpl, sun0610, {7, 8, 9, 10, 11, 12});
             r.spiel77[0] = 9;
             auto at =
                 std::find_if(v.begin(), v.end(), [&](const DrawRecord& x) { return x.day() > sun0610; });
             v.insert(at, r);
             return v;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(writeDrawFile(file(), base));
        searchedAt.clear();
        setPicker(c.shown);
        enter(c.entry);
        EXPECT_EQ(drawsOnDisk(file()), c.expected(base, stored(c.shown)));
        EXPECT_EQ(picker(), c.shown) << "the draw shown before is shown again";
        EXPECT_EQ(searchedAt, std::vector<DayCount>{c.shown});
        EXPECT_TRUE(answering.dialogs.shown.empty());
    }
}

// A digit that is not a whole number stops the entry with the conversion
// error; the file is unchanged.
TEST_F(EntryWindow, DigitThatIsNoNumberStopsTheEntry)
{
    for (const auto& [edit, text] : std::vector<std::pair<QString, QString>>{{"S77_3", "x"}, {"SS_6", ""}}) {
        SCOPED_TRACE(edit.toStdString());
        answering.dialogs.shown.clear();
        setPicker(kSat0510);
        enter({kSat0510, {{1, 2, 3, 4, 5, 6}}, {{edit, text}}, true});
        ASSERT_EQ(answering.dialogs.shown.size(), 1u);
        EXPECT_TRUE(answering.dialogs.shown[0].text.contains(QLatin1Char('\'') + text + QLatin1Char('\'')))
            << answering.dialogs.shown[0].text;
        EXPECT_EQ(drawsOnDisk(file()), base);
    }
}

// The Zusatzzahl field follows the date: from 04.05.2013 on it is disabled,
// shows "–" and the entry stores no Zusatzzahl, whatever it held before;
// before that it may be left "–" (unknown) or given a number. The Superzahl
// field likewise before the Superzahl was drawn.
TEST_F(EntryWindow, ZusatzzahlFieldFollowsTheRuleChange)
{
    struct Case
    {
        const char* what;
        DayCount day;
        std::optional<int> zusatzzahl; // typed before the date is set
        bool zusatzOffered, superOffered;
        int storedZusatzzahl, storedSuperzahl;
    };
    const DayCount wed0105 = dayCount(2013, 5, 1);
    const Case cases[] = {
        {"from the rule change on", kRuleChangeDay, 17, false, true, kUnknownValue, 8},
        {"a draw of 2019", dayCount(2019, 10, 16), 17, false, true, kUnknownValue, 8},
        {"the last Zusatzzahl", wed0105, 17, true, true, 17, 8},
        {"left unknown before", wed0105, std::nullopt, true, true, kUnknownValue, 8},
        {"before the Superzahl", dayCount(1990, 6, 2), 22, true, false, 22, kUnknownValue},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(writeDrawFile(file(), base));
        setPicker(kSat0510);
        Steps steps;
        steps.first = [&](dui::TForm3* window) {
            tw::ui::UpDown::find(window, QStringLiteral("UpDown7"))->setPosition(c.zusatzzahl.value_or(0));
        };
        steps.last = [&](dui::TForm3* window) {
            auto* zusatz = window->findChild<QSpinBox*>(QStringLiteral("Edit7"));
            auto* superzahl = window->findChild<QSpinBox*>(QStringLiteral("Edit8"));
            EXPECT_EQ(zusatz->isEnabled(), c.zusatzOffered);
            EXPECT_EQ(superzahl->isEnabled(), c.superOffered);
            if (!c.zusatzOffered) {
                EXPECT_EQ(zusatz->text(), QStringLiteral("–"));
            }
            tw::ui::UpDown::find(window, QStringLiteral("UpDown8"))->setPosition(8);
        };
        enter({c.day, {{1, 2, 3, 4, 5, 6}}, {}, true}, nullptr, steps);
        const auto onDisk = drawsOnDisk(file());
        const auto it =
            std::find_if(onDisk.begin(), onDisk.end(), [&](const DrawRecord& r) { return r.day() == c.day; });
        ASSERT_NE(it, onDisk.end());
        EXPECT_EQ(it->zusatzzahl, c.storedZusatzzahl);
        EXPECT_EQ(it->superzahl, c.storedSuperzahl);
    }
}

// "Löschen" removes every draw of the shown date without asking, and only those.
TEST_F(EntryWindow, DeleteRemovesEveryDrawOfTheShownDate)
{
    std::vector<DrawRecord> twoOnOneDay = base;
    DrawRecord b = stored(kSat0510);
    b.numbers = {3, 13, 23, 33, 43, 44};
    twoOnOneDay.insert(std::find_if(twoOnOneDay.begin(), twoOnOneDay.end(),
                                    [](const DrawRecord& r) { return r.day() > kSat0510; }),
                       b);
    ASSERT_TRUE(writeDrawFile(file(), twoOnOneDay));

    form->f.Datum1 = kSat0510; // as the draw search leaves it
    setPicker(kSat0510);
    form->ctl<QAbstractButton>(QStringLiteral("BitBtn6"))->click();
    std::vector<DrawRecord> expected;
    for (const auto& r : base)
        if (r.day() != kSat0510)
            expected.push_back(r);
    EXPECT_EQ(drawsOnDisk(file()), expected);
    EXPECT_TRUE(answering.dialogs.shown.empty());
    EXPECT_EQ(searchedAt.size(), 1u);

    form->f.Datum1 = dayCount(2019, 10, 6); // no draw that day
    form->ctl<QAbstractButton>(QStringLiteral("BitBtn6"))->click();
    EXPECT_EQ(drawsOnDisk(file()), expected);
}
