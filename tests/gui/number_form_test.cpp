#include "tips/ui/number_form.h"

#include "core/random.h"
#include "shell/ui/dialogs.h"
#include "support/test_support.h"
#include "support/write_file.h"

#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <set>

namespace {

using tw::tips::ui::TForm6;

// Answers the file dialogs with fixed paths and records error boxes.
class ScriptedDialogs : public tw::ui::Dialogs
{
public:
    QString savePath, openPath, proposedName;
    QStringList errors;

    QString saveFileName(QWidget*, const QString&, const QString& proposed, const QString&,
                         const QString&) override
    {
        proposedName = proposed;
        return savePath;
    }
    QString openFileName(QWidget*, const QString&, const QString&, const QString&) override
    {
        return openPath;
    }
    QMessageBox::StandardButton message(QWidget*, QMessageBox::Icon, const QString&, const QString& text,
                                        QMessageBox::StandardButtons, QMessageBox::StandardButton) override
    {
        errors << text;
        return QMessageBox::Ok;
    }
};

class NumberForm : public ::testing::Test
{
protected:
    NumberForm()
    {
        tw::ui::setDialogs(&dialogs);
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    }
    ~NumberForm() override { tw::ui::setDialogs(nullptr); }

    void click(int number, Qt::MouseButton button)
    {
        QCheckBox* box = form.checkBox(number);
        QTest::mouseClick(box, button, {}, QPoint(6, box->height() / 2));
    }

    ScriptedDialogs dialogs;
    TForm6 form;
    tw::test::TempHome home;
};

TEST_F(NumberForm, Layout)
{
    EXPECT_EQ(form.objectName(), QStringLiteral("Form6"));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Welche Zahlen für die Berechnung"));
    for (int n = 1; n <= 49; ++n) {
        QCheckBox* box = form.findChild<QCheckBox*>(QStringLiteral("CheckBox%1").arg(n));
        ASSERT_NE(box, nullptr) << n;
        EXPECT_EQ(box->text(), QString::number(n));
        EXPECT_TRUE(box->isChecked());
    }
    // Seven rows of seven, 8 below 1.
    EXPECT_GT(form.checkBox(8)->y(), form.checkBox(1)->y());
    EXPECT_EQ(form.checkBox(8)->x(), form.checkBox(1)->x());
    EXPECT_EQ(form.checkBox(7)->y(), form.checkBox(1)->y());
    EXPECT_FALSE(form.findChild<QPushButton*>(QStringLiteral("BitBtn4"))->isVisible());
}

// Left and right clicks: a left click that checks adds 1, one that unchecks
// keeps the weight, a right click lowers a checked box's weight and unchecks
// it at 0, and leaves an unchecked box alone; a weight that is no number
// becomes 0. The status line names number and weight.
TEST_F(NumberForm, ClickRules)
{
    struct Case
    {
        const char* name;
        bool checked;
        const char* weight;
        Qt::MouseButton button;
        bool checkedAfter;
        const char* weightAfter;
    };
    const Case cases[] = {
        {"right click, weight 1", true, "1", Qt::RightButton, false, "0"},
        {"right click, weight 3", true, "3", Qt::RightButton, true, "2"},
        {"right click on an unchecked box", false, "4", Qt::RightButton, false, "4"},
        {"left click on unchecked, weight 0", false, "0", Qt::LeftButton, true, "1"},
        {"left click on unchecked, weight 5", false, "5", Qt::LeftButton, true, "6"},
        {"left click on checked", true, "5", Qt::LeftButton, false, "5"},
        {"left click, weight no number", false, "x", Qt::LeftButton, false, "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        form.lowerWeight = false;
        form.checkBox(5)->setChecked(c.checked);
        form.setWeight(5, QString::fromLatin1(c.weight));
        click(5, c.button);
        EXPECT_EQ(form.checkBox(5)->isChecked(), c.checkedAfter);
        EXPECT_EQ(form.weight(5), QString::fromLatin1(c.weightAfter));
        EXPECT_EQ(form.statusText(),
                  QStringLiteral("Die Zahl 5 geht mit der Gewichtung %1 in die Berechnung ein")
                      .arg(QString::fromLatin1(c.weightAfter)));
    }
    // After a right click the next left click adds again.
    form.checkBox(9)->setChecked(false);
    form.setWeight(9, QStringLiteral("2"));
    click(9, Qt::RightButton);
    click(9, Qt::LeftButton);
    EXPECT_EQ(form.weight(9), QStringLiteral("3"));
}

// A list shown or loaded is the list: every hint is a whole number from the
// start, so a box the list ticks stays ticked after the row editor left it
// unticked, and a right click earlier does not lower the weights of a later
// list (it would untick boxes of weight 1).
TEST_F(NumberForm, ListsShowExactlyWhatTheyHold)
{
    for (int n = 1; n <= 49; ++n)
        EXPECT_TRUE(tw::tips::parseWeight(form.weight(n)))
            << n << " starts as " << form.weight(n).toStdString();

    auto expectShown = [this](const tw::tips::WeightList& list) {
        for (int n = 1; n <= 49; ++n) {
            EXPECT_EQ(form.checkBox(n)->isChecked(), list[n - 1].checked) << n;
            EXPECT_EQ(form.weight(n), list[n - 1].weight) << n;
        }
    };
    // The row editor: two numbers ticked, a right click on one of them.
    form.setTipMode(QStringLiteral("1. Tipp"));
    form.preselect({4, 9});
    click(4, Qt::RightButton);
    // The generator's list with every number in the pool.
    form.setWeightMode(QString());
    tw::tips::WeightList pool;
    for (int n = 1; n <= 49; ++n)
        pool[n - 1] = {true, QString::number(n % 4 + 1)};
    form.showWeights(pool);
    expectShown(pool);

    // A right click in this list, then the next list.
    click(5, Qt::RightButton);
    EXPECT_TRUE(form.lowerWeight);
    tw::tips::WeightList next;
    for (int n = 1; n <= 49; ++n)
        next[n - 1] = {n % 2 == 1, QString::number(n % 2)};
    form.showWeights(next);
    expectShown(next);
    EXPECT_FALSE(form.lowerWeight);

    // A loaded value list, after another right click.
    const QString valueList = home.file(QStringLiteral("w.hlw"));
    QByteArray bytes;
    for (int n = 1; n <= 49; ++n)
        bytes += (n % 3 == 0 ? QByteArray() : QByteArray::number(n % 5)) + "\r\n";
    tw::test::writeFile(valueList, bytes);
    click(1, Qt::RightButton);
    dialogs.openPath = valueList;
    form.loadWeightList();
    for (int n = 1; n <= 49; ++n) {
        EXPECT_EQ(form.checkBox(n)->isChecked(), n % 3 != 0) << n;
        EXPECT_EQ(form.weight(n), n % 3 == 0 ? QStringLiteral("1") : QString::number(n % 5)) << n;
    }
    EXPECT_TRUE(dialogs.errors.isEmpty());
}

// "Rechnen" names the numbers whose weight is no whole number from 0 up and
// keeps the list open; once mended it closes with its result.
TEST_F(NumberForm, RechnenNamesWeightsThatAreNoWholeNumber)
{
    form.setWeightMode(QString());
    tw::tips::WeightList list;
    for (int n = 1; n <= 49; ++n)
        list[n - 1] = {true, QStringLiteral("1")};
    list[4].weight = QStringLiteral("x");
    list[11].weight = QStringLiteral("-2");
    list[20] = {false, QStringLiteral("y")}; // unticked: not read
    form.showWeights(list);
    auto* rechnen = form.findChild<QPushButton*>(QStringLiteral("BitBtn3"));
    rechnen->click();
    ASSERT_EQ(dialogs.errors.size(), 1);
    EXPECT_EQ(dialogs.errors[0], tw::tips::weightListProblem(form.weights()));
    EXPECT_TRUE(dialogs.errors[0].contains(QStringLiteral("Zahl 5 („x“)")));
    EXPECT_TRUE(dialogs.errors[0].contains(QStringLiteral("Zahl 12 („-2“)")));
    EXPECT_FALSE(dialogs.errors[0].contains(QStringLiteral("21")));
    EXPECT_TRUE(form.isVisible()) << "the list stays open";
    EXPECT_NE(form.result(), TForm6::mrRetry);

    form.setWeight(5, QStringLiteral("2"));
    form.setWeight(12, QStringLiteral("0"));
    rechnen->click();
    EXPECT_EQ(dialogs.errors.size(), 1);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), TForm6::mrRetry);
}

// Saving and loading a value list through the dialogs.
TEST_F(NumberForm, SaveAndLoad)
{
    for (int n = 1; n <= 48; ++n)
        form.checkBox(n)->setChecked(false);
    form.setWeight(49, QStringLiteral("3"));
    dialogs.savePath = home.file(QStringLiteral("a.hlw"));
    form.saveWeightList();
    EXPECT_TRUE(dialogs.proposedName.endsWith(QStringLiteral(".hlw")));
    EXPECT_EQ(dialogs.proposedName.size(), 12);
    QFile file(dialogs.savePath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("\r\n").repeated(48) + "3\r\n");
    file.close();

    // An empty weight of a checked number is saved as "1" and shown so.
    form.setWeight(10, QStringLiteral("5"));
    form.checkBox(10)->setChecked(true);
    form.setWeight(10, QString());
    dialogs.savePath = home.file(QStringLiteral("b.hlw"));
    form.saveWeightList();
    EXPECT_EQ(form.weight(10), QStringLiteral("1"));

    for (int n = 1; n <= 49; ++n) {
        form.checkBox(n)->setChecked(true);
        form.setWeight(n, QStringLiteral("7"));
    }
    dialogs.openPath = home.file(QStringLiteral("a.hlw"));
    form.loadWeightList();
    for (int n = 1; n <= 48; ++n) {
        EXPECT_FALSE(form.checkBox(n)->isChecked()) << n;
        EXPECT_EQ(form.weight(n), QStringLiteral("1")) << n;
    }
    EXPECT_TRUE(form.checkBox(49)->isChecked());
    EXPECT_EQ(form.weight(49), QStringLiteral("3"));

    // A cancelled dialog changes nothing; a missing file is reported.
    dialogs.openPath.clear();
    form.loadWeightList();
    EXPECT_TRUE(form.checkBox(49)->isChecked());
    dialogs.openPath = home.file(QStringLiteral("missing.hlw"));
    form.loadWeightList();
    EXPECT_EQ(dialogs.errors.size(), 1);
}

// The random choice: start, five presses fix the numbers one by one, the
// sixth stops with six different yellow numbers. A right click before it
// (lowerWeight set) must not untick what the choice ticks.
TEST_F(NumberForm, RandomChoice)
{
    for (bool minus : {false, true}) {
        SCOPED_TRACE(minus ? "after a right click" : "plain");
        tw::randomSource().setSeed(minus ? 99u : 7u);
        form.setTipMode(QStringLiteral("3. Tipp"));
        form.showWeights({});
        form.lowerWeight = minus;
        auto* zufall = form.findChild<QPushButton*>(QStringLiteral("BitBtn4"));
        EXPECT_TRUE(zufall->isVisible());
        EXPECT_EQ(form.windowTitle(), QStringLiteral("3. Tipp"));

        form.pickAtRandom();
        form.showRandomFrame();
        EXPECT_EQ(zufall->text(), QStringLiteral("1 Stopp"));
        std::vector<int> fixed;
        for (int press = 1; press <= 5; ++press) {
            form.pickAtRandom();
            fixed.push_back(form.randomNumbers[press]);
            form.showRandomFrame();
            form.showRandomFrame();
            for (int k = 1; k <= press; ++k)
                EXPECT_EQ(form.randomNumbers[k], fixed[k - 1]) << "fixed numbers stay";
            EXPECT_EQ(zufall->text(), QStringLiteral("%1 Stopp").arg(press + 1));
        }
        form.pickAtRandom();
        EXPECT_EQ(zufall->text(), QStringLiteral("Zufall"));
        EXPECT_EQ(form.randomPlace, 1);
        std::set<int> ticked;
        for (int n = 1; n <= 49; ++n)
            if (form.checkBox(n)->isChecked()) {
                ticked.insert(n);
                EXPECT_EQ(form.boxBackground(n), QColor(255, 255, 0)) << n;
            }
        EXPECT_EQ(ticked.size(), 6u);
        for (int k = 1; k <= 6; ++k)
            EXPECT_TRUE(ticked.count(form.randomNumbers[k])) << k;
    }
}

// Closing the form stops a running choice; the preselection ticks in yellow.
TEST_F(NumberForm, CloseStopsTheChoiceAndPreselection)
{
    form.setTipMode(QStringLiteral("1. Tipp"));
    form.preselect({4, 9, 17});
    for (int n = 1; n <= 49; ++n)
        EXPECT_EQ(form.checkBox(n)->isChecked(), n == 4 || n == 9 || n == 17) << n;
    EXPECT_EQ(form.boxBackground(9), QColor(255, 255, 0));
    EXPECT_EQ(form.boxBackground(10), TForm6::tooltipBackground());

    form.pickAtRandom();
    form.pickAtRandom();
    EXPECT_EQ(form.randomPlace, 2);
    form.done(TForm6::mrOk);
    EXPECT_EQ(form.randomPlace, 1);
    EXPECT_EQ(form.findChild<QPushButton*>(QStringLiteral("BitBtn4"))->text(), QStringLiteral("Zufall"));
    EXPECT_EQ(form.result(), TForm6::mrOk);

    form.setWeightMode(QStringLiteral("Zahlen für Berechnung wählen"));
    EXPECT_FALSE(form.findChild<QPushButton*>(QStringLiteral("BitBtn4"))->isVisibleTo(&form));
    EXPECT_TRUE(form.findChild<QPushButton*>(QStringLiteral("BitBtn3"))->isVisibleTo(&form));
}

} // namespace
