// Editing the rows of the "Lottotipp" tab in the real windows: one row in
// the number form, clearing all unlocked rows, the Glückszahl.
#include "core/random.h"
#include "program_fixture.h"
#include "tips/ui/number_form.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

using namespace tw;
using tw::shell::ui::TForm1;
using tw::tips::ui::TForm6;

namespace {

// Answers the yes/no question and the input box as told; records what was
// shown.
class ScriptedDialogs : public tw::ui::Dialogs
{
public:
    QMessageBox::StandardButton answer = QMessageBox::Yes;
    std::optional<QString> input;
    struct Shown
    {
        QString title, text;
    };
    QList<Shown> messages;
    QString inputTitle, inputPrompt, inputProposal;

    QMessageBox::StandardButton message(QWidget*, QMessageBox::Icon, const QString& title,
                                        const QString& text, QMessageBox::StandardButtons,
                                        QMessageBox::StandardButton) override
    {
        messages.append({title, text});
        return answer;
    }
    std::optional<QString> inputText(QWidget*, const QString& title, const QString& label,
                                     const QString& proposed) override
    {
        inputTitle = title;
        inputPrompt = label;
        inputProposal = proposed;
        return input;
    }
};

class TipEditing : public test::WindowsTest
{
protected:
    void SetUp() override
    {
        createWindows(&dialogs);
        form().ops.checkAllTips = [this] {
            ++checks;
            sortierenDuringCheck = form().f.checkEnabled;
        };
        showMainWindow();
    }

    TForm6& form6() const { return *windows->form6; }

    void setRow(int row, const QStringList& texts)
    {
        for (int c = 1; c <= 6; ++c)
            form().tipField(row, c)->setText(c <= texts.size() ? texts[c - 1] : QString());
    }
    QStringList rowTexts(int row) const
    {
        QStringList out;
        for (int c = 1; c <= 6; ++c)
            out << form().tipField(row, c)->text();
        return out;
    }

    // Clicks the row's edit button and acts on the number form while it is
    // shown modally.
    void editRow(int row, std::function<void(TForm6&)> act)
    {
        QTimer::singleShot(0, &form(), [this, act] {
            ASSERT_TRUE(form6().isVisible());
            act(form6());
        });
        static_cast<QToolButton*>(form().tipEditButton(row))->click();
    }

    ScriptedDialogs dialogs;
    int checks = 0;
    bool sortierenDuringCheck = false;
};

struct EditCase
{
    const char* name;
    QStringList before;
    std::vector<int> preselected; // ticked and yellow when the form opens
    std::vector<int> toggle;      // clicked in the form
    const char* button;           // BitBtn1 OK, BitBtn2 abort
    QStringList after;
};

void PrintTo(const EditCase& c, std::ostream* os)
{
    *os << c.name;
}

class EditOneRow : public TipEditing, public ::testing::WithParamInterface<EditCase>
{
};

TEST_P(EditOneRow, WritesTheTickedNumbersInAscendingOrder)
{
    const EditCase& c = GetParam();
    setRow(3, c.before);
    QString caption;
    std::vector<int> ticked;
    std::vector<int> yellow;
    bool tipMode = false;
    editRow(3, [&](TForm6& f6) {
        caption = f6.windowTitle();
        tipMode = f6.findChild<QPushButton*>("BitBtn4")->isVisibleTo(&f6) &&
                  !f6.findChild<QPushButton*>("BitBtn3")->isVisibleTo(&f6);
        for (int n = 1; n <= 49; ++n) {
            if (f6.checkBox(n)->isChecked())
                ticked.push_back(n);
            if (f6.boxBackground(n) == QColor(255, 255, 0))
                yellow.push_back(n);
        }
        for (int n : c.toggle)
            f6.checkBox(n)->click();
        f6.findChild<QPushButton*>(c.button)->click();
    });

    EXPECT_EQ(caption, QStringLiteral("3. ") + form().message(24));
    EXPECT_TRUE(tipMode);
    EXPECT_EQ(ticked, c.preselected);
    EXPECT_EQ(yellow, c.preselected);
    EXPECT_EQ(rowTexts(3), c.after);
    // Back in weight mode for the generator, with the caption it leaves behind.
    EXPECT_TRUE(form6().findChild<QPushButton*>("BitBtn3")->isVisibleTo(&form6()));
    EXPECT_FALSE(form6().findChild<QPushButton*>("BitBtn4")->isVisibleTo(&form6()));
    EXPECT_EQ(form6().windowTitle(), form().message(36));
    EXPECT_EQ(checks, 1);
}

INSTANTIATE_TEST_SUITE_P(TipEditing, EditOneRow,
                         ::testing::Values(EditCase{"ThreeMoreNumbers",
                                                    {"4", "9", "17"},
                                                    {4, 9, 17},
                                                    {23, 30, 41},
                                                    "BitBtn1",
                                                    {"4", "9", "17", "23", "30", "41"}},
                                           EditCase{"UntickedLastNumberKeepsItsField",
                                                    {"4", "9", "17", "23", "30", "41"},
                                                    {4, 9, 17, 23, 30, 41},
                                                    {41},
                                                    "BitBtn1",
                                                    {"4", "9", "17", "23", "30", "41"}},
                                           EditCase{"SmallerNumberGoesFirst",
                                                    {"30", "12"},
                                                    {12, 30},
                                                    {5},
                                                    "BitBtn1",
                                                    {"5", "12", "30", "", "", ""}},
                                           EditCase{"EmptyFirstFieldPreselectsNothing",
                                                    {"", "9", "17"},
                                                    {},
                                                    {2},
                                                    "BitBtn1",
                                                    {"2", "9", "17", "", "", ""}},
                                           EditCase{"AbortChangesNothing",
                                                    {"4", "9", "17"},
                                                    {4, 9, 17},
                                                    {23},
                                                    "BitBtn2",
                                                    {"4", "9", "17", "", "", ""}}),
                         [](const auto& instance) { return std::string(instance.param.name); });

TEST_F(TipEditing, RandomChoiceInTheFormFillsTheRow)
{
    editRow(1, [](TForm6& f6) {
        auto* zufall = f6.findChild<QPushButton*>("BitBtn4");
        zufall->click();      // starts the choice
        f6.showRandomFrame(); // one frame
        for (int i = 0; i < 6; ++i)
            zufall->click(); // five fix a number each, the sixth stops
        f6.findChild<QPushButton*>("BitBtn1")->click();
    });
    const QStringList row = rowTexts(1);
    std::vector<int> numbers;
    for (const QString& t : row)
        numbers.push_back(t.toInt());
    EXPECT_TRUE(std::is_sorted(numbers.begin(), numbers.end()));
    EXPECT_EQ(std::set<int>(numbers.begin(), numbers.end()).size(), 6u);
    EXPECT_GE(numbers.front(), 1);
    EXPECT_LE(numbers.back(), 49);
}

struct ClearCase
{
    const char* name;
    QMessageBox::StandardButton answer;
    bool cleared;
};

void PrintTo(const ClearCase& c, std::ostream* os)
{
    *os << c.name;
}

class ClearAll : public TipEditing, public ::testing::WithParamInterface<ClearCase>
{
};

TEST_P(ClearAll, EmptiesOnlyUnlockedRowsAfterYes)
{
    for (int r = 1; r <= 14; ++r) {
        setRow(r, {"1", "2", "13", "24", "35", "49"});
        form().hitLabel(r)->setText(QStringLiteral("2"));
        form().crossSumLabel(r)->setText(QStringLiteral("124"));
    }
    form().setRowLocked(2, true);
    form().setRowLocked(5, true);
    form().f.checkEnabled = false; // as during a run: the check is forced on
    dialogs.answer = GetParam().answer;
    form().ctl<QToolButton>("SpeedButton11")->click();

    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0].text, form().message(50));
    EXPECT_EQ(dialogs.messages[0].title, form().message(51));
    for (int r = 1; r <= 14; ++r) {
        const bool emptied = GetParam().cleared && r != 2 && r != 5;
        EXPECT_EQ(rowTexts(r).join(QString()).isEmpty(), emptied) << "row " << r;
        EXPECT_EQ(form().hitLabel(r)->text().isEmpty(), emptied) << "row " << r;
        EXPECT_EQ(form().crossSumLabel(r)->text().isEmpty(), emptied) << "row " << r;
    }
    EXPECT_EQ(checks, GetParam().cleared ? 1 : 0);
    if (GetParam().cleared) {
        EXPECT_TRUE(sortierenDuringCheck);
    }
    EXPECT_FALSE(form().f.checkEnabled) << "the check's switch is put back";
}

INSTANTIATE_TEST_SUITE_P(TipEditing, ClearAll,
                         ::testing::Values(ClearCase{"Yes", QMessageBox::Yes, true},
                                           ClearCase{"No", QMessageBox::No, false}),
                         [](const auto& instance) { return std::string(instance.param.name); });

struct LuckyCase
{
    const char* name;
    std::optional<QString> input; // nullopt: the box is cancelled
    bool usesProposal;
    std::optional<std::uint32_t> seed; // the seed after a valid input
};

void PrintTo(const LuckyCase& c, std::ostream* os)
{
    *os << c.name;
}

class Glueckszahl : public TipEditing, public ::testing::WithParamInterface<LuckyCase>
{
};

TEST_P(Glueckszahl, SeedsTheRandomSource)
{
    const LuckyCase& c = GetParam();
    randomSource().setSeed(std::uint32_t{4711});
    RandomSource expected(4711);
    const std::uint32_t proposal = expected.below(99999);
    dialogs.input = c.input;
    form().ctl<QToolButton>("SpeedButton13")->click();

    EXPECT_EQ(dialogs.inputTitle, form().message(30) + QStringLiteral(" (1-99999999)?"));
    EXPECT_EQ(dialogs.inputPrompt, form().message(31));
    EXPECT_EQ(dialogs.inputProposal, QString::number(proposal));
    if (c.usesProposal) {
        EXPECT_EQ(randomSource().seed(), proposal);
        EXPECT_TRUE(dialogs.messages.isEmpty());
    } else if (c.seed) {
        EXPECT_EQ(randomSource().seed(), *c.seed);
        EXPECT_TRUE(dialogs.messages.isEmpty());
    } else {
        ASSERT_EQ(dialogs.messages.size(), 1);
        EXPECT_EQ(dialogs.messages[0].text, form().message(34));
        EXPECT_EQ(randomSource().seed(), expected.seed()) << "left as the proposal left it";
    }
}

INSTANTIATE_TEST_SUITE_P(
    TipEditing, Glueckszahl,
    ::testing::Values(LuckyCase{"Cancelled", std::nullopt, true, std::nullopt},
                      LuckyCase{"Number", QStringLiteral("12345"), false, 12345u},
                      LuckyCase{"Zero", QStringLiteral("0"), false, 0u},
                      LuckyCase{"NegativeKeepsItsBits", QStringLiteral("-7"), false, 0xFFFFFFF9u},
                      LuckyCase{"LargestInteger", QStringLiteral("2147483647"), false, 2147483647u},
                      LuckyCase{"AboveThirtyTwoBits", QStringLiteral("2147483648"), false, std::nullopt},
                      LuckyCase{"Letters", QStringLiteral("abc"), false, std::nullopt},
                      LuckyCase{"Empty", QString(), false, std::nullopt}),
    [](const auto& instance) { return std::string(instance.param.name); });

TEST_F(TipEditing, SameGlueckszahlRepeatsTheNumberFormsRandomChoice)
{
    // The seed drives every random choice of the program, the form's too.
    auto pick = [this] {
        dialogs.input = QStringLiteral("777");
        form().ctl<QToolButton>("SpeedButton13")->click();
        editRow(1, [](TForm6& f6) {
            auto* zufall = f6.findChild<QPushButton*>("BitBtn4");
            zufall->click();
            f6.showRandomFrame(); // one frame, drawn from the seed
            for (int i = 0; i < 6; ++i)
                zufall->click();
            f6.findChild<QPushButton*>("BitBtn1")->click();
        });
        return rowTexts(1);
    };
    const QStringList first = pick();
    setRow(1, {});
    EXPECT_EQ(pick(), first);
}

} // namespace
