// The main window: every named control with its design values, the tip
// grid rules, row locks, spinner couplings, tab change, links and menus.
#include "core/messages.h"
#include "shell/tip_grid.h"
#include "shell/ui/control_inventory.h"
#include "shell/ui/dialogs.h"
#include "shell/ui/main_window.h"
#include "shell/ui/widgets.h"
#include "support/test_support.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

using tw::shell::ui::ControlKind;
using tw::shell::ui::ControlSpec;
using tw::shell::ui::TForm1;
using tw::ui::UpDown;

namespace {

class RecordingDialogs : public tw::ui::Dialogs
{
public:
    bool openUrl(const QUrl& url) override
    {
        opened << url;
        return true;
    }
    QList<QUrl> opened;
};

class MainWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        form = std::make_unique<TForm1>();
        form->show();
        QCoreApplication::processEvents();
    }
    void TearDown() override { tw::ui::setDialogs(nullptr); }

    UpDown* upDown(const char* name) const { return UpDown::find(form.get(), QString::fromLatin1(name)); }

    // Shows the page that holds a control (main page, and the inner page
    // of "Berechnung").
    void showPage(const QString& pageName)
    {
        auto* outer = form->ctl<QTabWidget>(QStringLiteral("PageControl1"));
        auto* inner = form->ctl<QTabWidget>(QStringLiteral("PageControl2"));
        QWidget* page = form->findChild<QWidget*>(pageName);
        if (inner->indexOf(page) >= 0) {
            outer->setCurrentWidget(form->findChild<QWidget*>(QStringLiteral("TabSheet6")));
            inner->setCurrentWidget(page);
        } else {
            outer->setCurrentWidget(page);
        }
    }

    std::unique_ptr<TForm1> form;
};

QString captionOf(QWidget* w, ControlKind kind)
{
    switch (kind) {
    case ControlKind::Edit:
        return static_cast<QLineEdit*>(w)->text();
    case ControlKind::Label:
    case ControlKind::ClickLabel:
        return static_cast<QLabel*>(w)->text();
    case ControlKind::Check:
    case ControlKind::SpeedButton:
    case ControlKind::Button:
        return static_cast<QAbstractButton*>(w)->text();
    case ControlKind::Radio:
        return static_cast<tw::ui::RadioGroup*>(w)->title();
    case ControlKind::Combo:
        return static_cast<QComboBox*>(w)->currentText();
    default:
        return {};
    }
}

bool hasClassOf(QWidget* w, ControlKind kind)
{
    switch (kind) {
    case ControlKind::Edit:
        return qobject_cast<QLineEdit*>(w);
    case ControlKind::Spin:
        return qobject_cast<QSpinBox*>(w);
    case ControlKind::Check:
        return qobject_cast<QCheckBox*>(w);
    case ControlKind::Label:
        return qobject_cast<QLabel*>(w) && !qobject_cast<tw::ui::ClickLabel*>(w);
    case ControlKind::ClickLabel:
        return qobject_cast<tw::ui::ClickLabel*>(w);
    case ControlKind::SpeedButton:
        return qobject_cast<QToolButton*>(w);
    case ControlKind::Button:
        return qobject_cast<QPushButton*>(w);
    case ControlKind::Radio:
        return qobject_cast<tw::ui::RadioGroup*>(w);
    case ControlKind::Date:
        return qobject_cast<QDateEdit*>(w);
    case ControlKind::Combo:
        return qobject_cast<QComboBox*>(w);
    case ControlKind::Chart:
        return w->metaObject() == &QWidget::staticMetaObject && w->layout();
    case ControlKind::Memo:
        return qobject_cast<QPlainTextEdit*>(w);
    case ControlKind::Rich:
        return qobject_cast<QTextEdit*>(w);
    }
    return false;
}

} // namespace

// A control missing, of the wrong class, on the wrong page, or with a caption,
// hint, tag, range, default or visibility other than designed.
TEST_F(MainWindowTest, EveryNamedControlHasItsDesignValues)
{
    for (const ControlSpec& spec : tw::shell::ui::controlInventory()) {
        SCOPED_TRACE(spec.name.toStdString());
        const QList<QWidget*> found = form->findChildren<QWidget*>(spec.name);
        ASSERT_EQ(found.size(), 1) << "objectName must be unique";
        QWidget* w = found.first();
        ASSERT_TRUE(hasClassOf(w, spec.kind));
        QWidget* page = form->findChild<QWidget*>(spec.page);
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(page->isAncestorOf(w));
        EXPECT_EQ(tw::ui::hint(w), spec.hint);
        EXPECT_EQ(w->statusTip(), spec.hint);
        EXPECT_EQ(tw::ui::tag(w), spec.tag);
        if (spec.kind != ControlKind::Spin && spec.kind != ControlKind::Date &&
            spec.kind != ControlKind::Chart && spec.kind != ControlKind::Memo &&
            spec.kind != ControlKind::Rich) {
            EXPECT_EQ(captionOf(w, spec.kind), spec.caption);
        }
        switch (spec.kind) {
        case ControlKind::Spin: {
            UpDown* ud = UpDown::find(form.get(), spec.upDown);
            ASSERT_NE(ud, nullptr);
            EXPECT_EQ(ud->associate(), w);
            EXPECT_EQ(ud->min(), spec.min);
            EXPECT_EQ(ud->max(), spec.max);
            EXPECT_EQ(ud->position(), spec.value);
            if (spec.decimals > 0) // hundredths: 110 reads "1,10" (after a prefix such as "×")
                EXPECT_EQ(static_cast<QSpinBox*>(w)->cleanText(),
                          QLocale(QLocale::German).toString(spec.value / 100.0, 'f', spec.decimals));
            else
                EXPECT_EQ(static_cast<QSpinBox*>(w)->text(), QString::number(spec.value));
            break;
        }
        case ControlKind::Check:
            EXPECT_EQ(static_cast<QCheckBox*>(w)->isChecked(), spec.value != 0);
            break;
        case ControlKind::Radio: {
            auto* group = static_cast<tw::ui::RadioGroup*>(w);
            EXPECT_EQ(group->items(), spec.items);
            EXPECT_EQ(group->itemIndex(), spec.value);
            break;
        }
        case ControlKind::Combo: {
            auto* combo = static_cast<QComboBox*>(w);
            QStringList items;
            for (int i = 0; i < combo->count(); ++i)
                items << combo->itemText(i);
            EXPECT_EQ(items, spec.items);
            break;
        }
        default:
            break;
        }
    }
    // Visiting the pages last: a page change adjusts a range on purpose.
    for (const ControlSpec& spec : tw::shell::ui::controlInventory()) {
        SCOPED_TRACE(spec.name.toStdString());
        showPage(spec.page);
        EXPECT_EQ(form->findChild<QWidget*>(spec.name)->isVisible(), spec.visible);
    }
}

// Pages in the wrong order or with wrong captions break every "switch to the
// Diagramm tab" of the features.
TEST_F(MainWindowTest, PagesStandInDesignOrder)
{
    QMap<QString, int> next;
    for (const auto& page : tw::shell::ui::pageInventory()) {
        SCOPED_TRACE(page.name.toStdString());
        auto* control = form->ctl<QTabWidget>(page.parentControl);
        const int index = next[page.parentControl]++;
        ASSERT_LT(index, control->count());
        EXPECT_EQ(control->widget(index)->objectName(), page.name);
        EXPECT_EQ(control->tabText(index), page.caption);
    }
    EXPECT_EQ(form->ctl<QTabWidget>(QStringLiteral("PageControl1"))->count(), next.value("PageControl1"));
    EXPECT_EQ(form->ctl<QTabWidget>(QStringLiteral("PageControl2"))->count(), next.value("PageControl2"));
}

TEST_F(MainWindowTest, WindowCaptionNameAndMinimumSize)
{
    EXPECT_EQ(form->objectName(), QStringLiteral("Form1"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Vorlanzs Tippwerk  6 aus 49 Deutschland"));
    EXPECT_LE(form->minimumSize().width(), 580);
    EXPECT_LE(form->minimumSize().height(), 556);
    form->resize(580, 556);
    QCoreApplication::processEvents();
    EXPECT_EQ(form->size(), QSize(580, 556));
}

// Rows and columns mapped to the wrong edits or labels put tips in the wrong place.
TEST_F(MainWindowTest, GridAccessorsFollowTheRowTable)
{
    struct Case
    {
        int row;
        const char* label;
        const char* first;
        const char* last;
        const char* hits;
        const char* sum;
        const char* button;
    };
    const Case cases[] = {
        {1, "Label28", "Edit1", "Edit6", "Label22", "Label36", "Tipp1Edit"},
        {6, "Label34", "Edit31", "Edit36", "Label27", "Label41", "Tipp6Edit"},
        {7, "Label46", "Edit43", "Edit48", "Label45", "Label49", "Tipp7Edit"},
        {9, "Label62", "Edit56", "Edit61", "Label65", "Label67", "Tipp9Edit"},
        {10, "Label61", "Edit62", "Edit67", "Label66", "Label68", "Tipp10Edit"},
        {12, "Label64", "Edit74", "Edit79", "Label70", "Label72", "Tipp12Edit"},
        {14, "Label99", "Edit102", "Edit107", "Label102", "Label103", "Tipp14Edit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(form->rowLabel(c.row)->objectName(), QLatin1String(c.label));
        EXPECT_EQ(form->rowLabel(c.row)->text(), QStringLiteral("%1. Tipp").arg(c.row));
        EXPECT_EQ(form->tipField(c.row, 1)->objectName(), QLatin1String(c.first));
        EXPECT_EQ(form->tipField(c.row, 6)->objectName(), QLatin1String(c.last));
        EXPECT_EQ(form->hitLabel(c.row)->objectName(), QLatin1String(c.hits));
        EXPECT_EQ(form->crossSumLabel(c.row)->objectName(), QLatin1String(c.sum));
        EXPECT_EQ(form->tipEditButton(c.row)->objectName(), QLatin1String(c.button));
    }
    EXPECT_EQ(form->tipField(0, 1), nullptr);
    EXPECT_EQ(form->tipField(15, 1), nullptr);
    EXPECT_EQ(form->tipField(1, 7), nullptr);
    EXPECT_EQ(form->rowLabel(15), nullptr);
}

// A tip field holds nothing or 1..49 without leading zeros, whatever is put in.
TEST_F(MainWindowTest, TipFieldKeepsOnlyNumbersFromOneToFortyNine)
{
    const std::pair<const char*, const char*> set[] = {
        {"5", "5"},   {"50", ""},  {"49", "49"}, {"1", "1"},  {"0", ""}, {"-3", ""},
        {"007", "7"}, {"07", "7"}, {"12a", ""},  {"abc", ""}, {"", ""},  {"100", ""},
    };
    for (int row : {1, 9, 14}) {
        QLineEdit* field = form->tipField(row, 3);
        for (const auto& [text, expected] : set) {
            SCOPED_TRACE(std::string("row ") + std::to_string(row) + " text " + text);
            field->setText(QString::fromLatin1(text));
            EXPECT_EQ(field->text(), QLatin1String(expected));
        }
    }
}

TEST_F(MainWindowTest, TypingIntoATipFieldAppliesTheRuleAfterEachKey)
{
    struct Case
    {
        const char* keys;
        QStringList afterEachKey;
    };
    const Case cases[] = {
        {"50", {QStringLiteral("5"), QString()}},
        {"007", {QString(), QString(), QStringLiteral("7")}},
        {"12", {QStringLiteral("1"), QStringLiteral("12")}},
        {"0", {QString()}},
    };
    QLineEdit* field = form->tipField(2, 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        field->clear();
        const QString keys = QString::fromLatin1(c.keys);
        for (int i = 0; i < keys.size(); ++i) {
            QTest::keyClick(field, keys[i].toLatin1());
            EXPECT_EQ(field->text(), c.afterEachKey[i]);
        }
    }
    // Only the fields of the grid follow the rule.
    auto* proxy = form->ctl<QLineEdit>(QStringLiteral("ProxyPortEdit"));
    proxy->setText(QStringLiteral("8080"));
    EXPECT_EQ(proxy->text(), QStringLiteral("8080"));
}

TEST_F(MainWindowTest, ClickingARowLabelTogglesTheLock)
{
    const QColor windowText = QGuiApplication::palette().color(QPalette::WindowText);
    for (int row = 1; row <= tw::shell::kTipRows; ++row) {
        SCOPED_TRACE(row);
        QLabel* label = form->rowLabel(row);
        EXPECT_FALSE(form->rowLocked(row));
        QTest::mouseClick(label, Qt::LeftButton);
        EXPECT_TRUE(form->rowLocked(row));
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QTest::mouseClick(label, Qt::LeftButton);
        EXPECT_FALSE(form->rowLocked(row));
        EXPECT_EQ(label->palette().color(QPalette::WindowText), windowText);
    }
    // Only this row changes.
    form->setRowLocked(5, true);
    EXPECT_TRUE(form->rowLocked(5));
    EXPECT_FALSE(form->rowLocked(4));
    EXPECT_FALSE(form->rowLocked(6));
    // Any colour other than the window-text colour turns back to it.
    QPalette odd = form->rowLabel(3)->palette();
    odd.setColor(QPalette::WindowText, QColor(0, 0, 200));
    form->rowLabel(3)->setPalette(odd);
    form->toggleRowLock(form->rowLabel(3));
    EXPECT_EQ(form->rowLabel(3)->palette().color(QPalette::WindowText), windowText);
}

TEST_F(MainWindowTest, LeavingATipFieldRequestsTheCheckOnlyWhileChecksAreOn)
{
    QSignalSpy spy(form.get(), &TForm1::tipCheckRequested);
    QFocusEvent out(QEvent::FocusOut);
    form->f.checkEnabled = false;
    QCoreApplication::sendEvent(form->tipField(4, 2), &out);
    EXPECT_EQ(spy.count(), 0);
    form->f.checkEnabled = true;
    QCoreApplication::sendEvent(form->tipField(4, 2), &out);
    QCoreApplication::sendEvent(form->tipField(13, 6), &out);
    EXPECT_EQ(spy.count(), 2);
    QCoreApplication::sendEvent(form->ctl<QLineEdit>(QStringLiteral("ProxyHostEdit")), &out);
    QCoreApplication::sendEvent(form->ctl<QSpinBox>(QStringLiteral("Edit80")), &out);
    EXPECT_EQ(spy.count(), 2);
}

// Couplings that let minimum even plus odd exceed six or the minimum overlap
// exceed the maximum make the generator reject every tip.
TEST_F(MainWindowTest, CoupledSpinnersKeepTheirLimits)
{
    struct Case
    {
        const char* what;
        std::vector<std::pair<const char*, int>> steps;
        std::vector<std::pair<const char*, int>> expected;
    };
    const Case cases[] = {
        {"odd after even", {{"UpDown15", 4}, {"UpDown16", 4}}, {{"UpDown15", 4}, {"UpDown16", 2}}},
        {"odd capped by even", {{"UpDown16", 5}, {"UpDown15", 3}}, {{"UpDown16", 4}, {"UpDown15", 2}}},
        {"both at three", {{"UpDown15", 3}, {"UpDown16", 3}}, {{"UpDown15", 3}, {"UpDown16", 3}}},
        {"minimum below touched maximum", {{"UpDown3", 2}, {"UpDown9", 4}}, {{"UpDown3", 2}, {"UpDown9", 2}}},
        {"maximum above released minimum",
         {{"UpDown9", 2}, {"UpDown3", 1}},
         {{"UpDown9", 2}, {"UpDown3", 2}}},
        {"minimum pushes maximum up", {{"UpDown9", 4}}, {{"UpDown9", 4}, {"UpDown3", 4}}},
        {"occurrence limit applies the overlap bound",
         {{"UpDown23", 5}, {"UpDown9", 5}},
         {{"UpDown9", 3}, {"UpDown3", 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        form = std::make_unique<TForm1>();
        for (const auto& [name, value] : c.steps)
            upDown(name)->setPosition(value);
        for (const auto& [name, value] : c.expected)
            EXPECT_EQ(upDown(name)->position(), value) << name;
        EXPECT_LE(upDown("UpDown15")->position() + upDown("UpDown16")->position(), 6);
        EXPECT_LE(upDown("UpDown9")->position(), upDown("UpDown3")->position());
    }
}

TEST_F(MainWindowTest, RunBudgetFollowsItsSpinner)
{
    const std::pair<int, int> cases[] = {{1, 1000}, {50, 50000}, {30000, 30000000}};
    for (const auto& [position, budget] : cases) {
        upDown("UpDown7")->setPosition(position == 50 ? 51 : position);
        upDown("UpDown7")->setPosition(position);
        EXPECT_EQ(form->f.LaufMax, budget);
    }
}

TEST_F(MainWindowTest, ChangingTheMainPageStopsTheCourseAndLimitsOccurrences)
{
    auto* timer = form->ctl<QTimer>(QStringLiteral("Timer1"));
    EXPECT_EQ(timer->interval(), 150);
    EXPECT_FALSE(timer->isActive());
    auto* pages = form->ctl<QTabWidget>(QStringLiteral("PageControl1"));
    pages->setCurrentIndex(2);
    timer->start();
    form->ctl<QWidget>(QStringLiteral("BitBtn20"))->hide();
    form->ctl<QWidget>(QStringLiteral("BitBtn21"))->show();
    upDown("UpDown8")->setPosition(5);

    pages->setCurrentIndex(0);
    EXPECT_FALSE(timer->isActive());
    EXPECT_FALSE(form->ctl<QWidget>(QStringLiteral("BitBtn20"))->isHidden());
    EXPECT_TRUE(form->ctl<QWidget>(QStringLiteral("BitBtn21"))->isHidden());
    EXPECT_EQ(upDown("UpDown23")->max(), 5);
    EXPECT_EQ(upDown("UpDown23")->position(), 5);
}

TEST_F(MainWindowTest, HintsGoToTheSecondStatusPanel)
{
    const char* const controls[] = {"CheckBox9", "Label28", "Losnummer", "SpeedButton4",
                                    "BitBtn4",   "Edit85",  "Label43",   "Tipp3Edit"};
    for (const char* name : controls) {
        SCOPED_TRACE(name);
        auto* w = form->ctl<QWidget>(QString::fromLatin1(name));
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(w, &enter);
        EXPECT_EQ(form->statusPanel(1), tw::ui::hint(w));
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(w, &leave);
        EXPECT_EQ(form->statusPanel(1), tw::ui::hint(w)) << "a hint stays until the next one";
    }
    form->setStatusPanel(0, QStringLiteral("Loading"));
    EXPECT_EQ(form->statusPanel(0), QStringLiteral("Loading"));
    EXPECT_EQ(form->findChild<QWidget*>(QStringLiteral("StatusPanel0"))->width(), 150);
}

TEST_F(MainWindowTest, MessageTableIsTheHiddenMemo)
{
    EXPECT_EQ(form->message(12), QStringLiteral("Schein Nr "));
    EXPECT_EQ(form->message(54), QStringLiteral("Scheinnummer?"));
    EXPECT_EQ(form->message(16), QStringLiteral("Stoppen"));
    EXPECT_EQ(form->message(27), QString());
    EXPECT_EQ(form->message(99), QString());
    auto* memo = form->ctl<QPlainTextEdit>(QStringLiteral("Memo2"));
    EXPECT_EQ(memo->toPlainText().split(QLatin1Char('\n')).size(), tw::kMessageCount);
    // A language switch replaces the memo; the messages follow it.
    memo->setPlainText(QStringLiteral("a\nb\nc"));
    EXPECT_EQ(form->message(2), QStringLiteral("c"));
}

TEST_F(MainWindowTest, DrawDisplayLabelsAreTwoPointsLarger)
{
    const double base = form->ctl<QTabWidget>(QStringLiteral("PageControl1"))->font().pointSizeF();
    for (const char* name : {"Label77", "Label79", "Label13", "Label29", "Label35"})
        EXPECT_DOUBLE_EQ(form->ctl<QLabel>(QString::fromLatin1(name))->font().pointSizeF(), base + 2) << name;
}

TEST_F(MainWindowTest, LinksOpenTheirAddresses)
{
    RecordingDialogs dialogs;
    tw::ui::setDialogs(&dialogs);
    // The manual is opened only where it exists (a missing one is reported).
    tw::test::TempHome home;
    form->f.Home = home.path() + QStringLiteral("/");
    QFile manual(form->f.Home + QStringLiteral("Tippwerk.pdf"));
    ASSERT_TRUE(manual.open(QIODevice::WriteOnly));
    manual.write("%PDF-1.4\n");
    manual.close();
    QTest::mouseClick(form->ctl<QLabel>(QStringLiteral("Label43")), Qt::LeftButton);
    QTest::mouseClick(form->ctl<QLabel>(QStringLiteral("Label44")), Qt::LeftButton);
    showPage(QStringLiteral("TabSheet3"));
    QTest::mouseClick(form->ctl<QLabel>(QStringLiteral("Label53")), Qt::LeftButton);
    auto* partner = form->ctl<QLabel>(QStringLiteral("Label54"));
    partner->setText(QStringLiteral("www.lottobay.example"));
    QTest::mouseClick(partner, Qt::LeftButton);
    form->findChild<QAction*>(QStringLiteral("Dokumentationanzeigen1"))->trigger();
    showPage(QStringLiteral("TabSheet1"));
    QTest::mouseClick(form->ctl<QWidget>(QStringLiteral("Panel1")), Qt::LeftButton, {}, QPoint(2, 2));

    ASSERT_EQ(dialogs.opened.size(), 6);
    EXPECT_EQ(dialogs.opened[0], QUrl(form->links.productHome));
    EXPECT_EQ(dialogs.opened[1], QUrl(form->links.productHome));
    EXPECT_EQ(dialogs.opened[2], QUrl(form->ctl<QLabel>(QStringLiteral("Label53"))->text()));
    EXPECT_EQ(dialogs.opened[3], QUrl(form->links.partnerLink));
    EXPECT_EQ(dialogs.opened[4], QUrl::fromLocalFile(form->f.Home + QStringLiteral("Tippwerk.pdf")));
    EXPECT_EQ(dialogs.opened[5], QUrl(form->links.productHome));
}

TEST_F(MainWindowTest, MenuItemsCarryTheirNamesAndShortcuts)
{
    struct Case
    {
        const char* name;
        const char* text;
        const char* shortcut;
        bool checkable;
        bool visible;
    };
    const Case cases[] = {
        {"Aktualisieren1", "&Aktualisieren", "Ctrl+A", false, true},
        {"Berechnen1", "&Berechnen", "Ctrl+R", false, true},
        {"Abgeben1", "Ab&geben", "Ctrl+G", false, true},
        {"Deutsch1", "Deutsch", "", true, true},
        {"Englisch1", "Englisch", "", true, true},
        {"Franzsisch1", "Französisch", "", true, true},
        {"Spanisch1", "Spanisch", "", true, true},
        {"Trkisch1", "Türkisch", "", true, true},
        {"Russisch1", "Russisch", "", true, true},
        {"Polnisch1", "Polnisch", "", true, true},
        {"schechisch1", "Tschechisch", "", true, true},
        {"Niederlndisch1", "Niederländisch", "", true, true},
        {"Export1", "Export", "", false, false},
        {"N1", "", "", false, false},
        {"Dokumentationanzeigen1", "Dokumentation anzeigen", "", false, true},
        {"Schlieen1", "S&chließen", "", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* action = form->findChild<QAction*>(QString::fromLatin1(c.name));
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->text(), QString::fromUtf8(c.text));
        EXPECT_EQ(action->shortcut(), QKeySequence(QString::fromLatin1(c.shortcut)));
        EXPECT_EQ(action->isCheckable(), c.checkable);
        EXPECT_EQ(action->isVisible(), c.visible);
    }
    EXPECT_TRUE(form->findChild<QAction*>(QStringLiteral("Deutsch1"))->isChecked());
}

// Ctrl+A inside a text field is the field's own "select all": the update
// does not start and the next digits replace the entry. Outside a text field
// it updates; Ctrl+R and Ctrl+G reach their menu items from a field too.
TEST_F(MainWindowTest, CtrlASelectsInsideATextFieldAndUpdatesElsewhere)
{
    QSignalSpy update(form->findChild<QAction*>(QStringLiteral("Aktualisieren1")), &QAction::triggered);
    QSignalSpy generate(form->findChild<QAction*>(QStringLiteral("Berechnen1")), &QAction::triggered);
    QSignalSpy handOver(form->findChild<QAction*>(QStringLiteral("Abgeben1")), &QAction::triggered);
    form->activateWindow();
    QLineEdit* field = form->tipField(1, 1);
    field->setFocus();
    QCoreApplication::processEvents();
    if (!field->hasFocus())
        GTEST_SKIP() << "the platform gives no keyboard focus";
    QTest::keyClicks(field, QStringLiteral("12"));
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(update.count(), 0);
    EXPECT_EQ(field->selectedText(), QStringLiteral("12"));
    QTest::keyClicks(field, QStringLiteral("3"));
    EXPECT_EQ(field->text(), QStringLiteral("3")) << "the typed digit replaces the selected entry";

    // A parameter spinner is a text field as well.
    QWidget* spinner = UpDown::find(form.get(), QStringLiteral("UpDown1"))->associate();
    showPage(QStringLiteral("TabSheet9"));
    spinner->setFocus();
    QCoreApplication::processEvents();
    ASSERT_TRUE(spinner->hasFocus());
    QTest::keyClick(spinner, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(update.count(), 0);

    QTest::keyClick(field, Qt::Key_R, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(generate.count(), 1);
    EXPECT_EQ(handOver.count(), 1);

    // Elsewhere (a button has the focus) Ctrl+A starts the update.
    auto* button = form->findChild<QAbstractButton*>(QStringLiteral("BitBtn4"));
    showPage(QStringLiteral("TabSheet1"));
    button->setFocus();
    QCoreApplication::processEvents();
    ASSERT_TRUE(button->hasFocus());
    QTest::keyClick(button, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(update.count(), 1);
}

TEST_F(MainWindowTest, FirstShowAndCloseAreSignalledForStartUpAndShutdown)
{
    auto fresh = std::make_unique<TForm1>();
    QSignalSpy shown(fresh.get(), &TForm1::firstShown);
    QSignalSpy closing(fresh.get(), &TForm1::closing);
    fresh->show();
    EXPECT_EQ(shown.count(), 0) << "start-up runs after the event loop has shown the window";
    QCoreApplication::processEvents();
    EXPECT_EQ(shown.count(), 1);
    fresh->hide();
    fresh->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(shown.count(), 1);
    EXPECT_TRUE(fresh->isNormalState());
    fresh->findChild<QAction*>(QStringLiteral("Schlieen1"))->trigger();
    EXPECT_EQ(closing.count(), 1);
    EXPECT_FALSE(fresh->isVisible());
}

TEST_F(MainWindowTest, ResizingScalesThePagesByTheNewHeight)
{
    auto* pages = form->ctl<QTabWidget>(QStringLiteral("PageControl1"));
    const double base = pages->font().pointSizeF();
    const double display = form->ctl<QLabel>(QStringLiteral("Label29"))->font().pointSizeF();
    form->resize(700, 600);
    QCoreApplication::processEvents();
    EXPECT_DOUBLE_EQ(pages->font().pointSizeF(), base) << "no scaling before start-up set Groesse";

    form->f.Groesse = form->height();
    form->resize(700, 900);
    QCoreApplication::processEvents();
    EXPECT_EQ(form->f.Groesse, 900);
    EXPECT_NEAR(pages->font().pointSizeF(), base * 1.5, 0.01);
    EXPECT_NEAR(form->ctl<QLabel>(QStringLiteral("Label29"))->font().pointSizeF(), base * 1.5 + 2, 0.01);
    EXPECT_GT(display, 0);

    form->resize(700, 600);
    QCoreApplication::processEvents();
    EXPECT_NEAR(pages->font().pointSizeF(), base, 0.01);

    // The web links of "Internet-Optionen" scale with their captions.
    form->resize(700, 400);
    QCoreApplication::processEvents();
    for (const char* link : {"Label52", "Label53", "Label54"}) {
        EXPECT_NEAR(form->ctl<QLabel>(QString::fromLatin1(link))->font().pointSizeF(),
                    pages->font().pointSizeF(), 0.01)
            << link;
        EXPECT_TRUE(form->ctl<QLabel>(QString::fromLatin1(link))->font().underline()) << link;
    }
}
