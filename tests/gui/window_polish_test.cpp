// What a person meets on the screen: questions that can be read whole,
// windows that carry the program's icon, layouts that leave nothing cut.
#include "app/ui/windows.h"
#include "core/home.h"
#include "core/http_client.h"
#include "core/settings_store.h"
#include "draw_program_fixture.h"
#include "draws/service_process.h"
#include "print/ui/print_settings_dialog.h"
#include "shell/ui/dialogs.h"
#include "shell/ui/widgets.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Faults caught: a question asked in the title bar of a narrow input
// dialog, cut off by the window system after a few words, and a body that
// says only "Tipp-Test"; the answer or a cancel not handed back.
TEST(InputDialog, WideEnoughForItsQuestionAndAnswers)
{
    struct Case
    {
        const char* name;
        QString title;
        bool accept;
    };
    const Case cases[] = {
        {"history search threshold", QStringLiteral("Bei wievielen Zahlen Übereinstellung stoppen?"), true},
        {"lucky number", QStringLiteral("Ihre Glückszahl (1-99999999)?"), true},
        {"cancelled", QStringLiteral("Bei wievielen Zahlen Übereinstellung stoppen?"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int width = 0;
        int needed = 0;
        QString body;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            ASSERT_TRUE(dialog);
            width = dialog->width();
            needed = dialog->fontMetrics().horizontalAdvance(dialog->windowTitle());
            body = dialog->labelText();
            dialog->findChild<QLineEdit*>()->setText(QStringLiteral("5"));
            c.accept ? dialog->accept() : dialog->reject();
        });
        const std::optional<QString> answer =
            tw::ui::Dialogs().inputText(nullptr, c.title, QStringLiteral("Tipp-Test"), QStringLiteral("6"));
        EXPECT_GT(width, needed);
        EXPECT_EQ(body, c.title + QStringLiteral("\nTipp-Test")) << "the whole question in the body";
        if (c.accept) {
            EXPECT_EQ(answer, QStringLiteral("5"));
        } else {
            EXPECT_FALSE(answer.has_value());
        }
    }
}

// Faults caught: items of a radio group in columns placed on top of each
// other or out of order; a group no longer exclusive after the move.
TEST(RadioGroupColumns, ItemsFillColumnsTopToBottom)
{
    struct Case
    {
        int items;
        int columns;
        std::vector<std::pair<int, int>> cells; // (row, column) of each item
    };
    const Case cases[] = {
        {3, 3, {{0, 0}, {0, 1}, {0, 2}}},
        {3, 1, {{0, 0}, {1, 0}, {2, 0}}},
        {5, 2, {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.items << " items in " << c.columns << " columns");
        tw::ui::RadioGroup group(QStringLiteral("Gruppe"));
        QStringList items;
        for (int i = 0; i < c.items; ++i)
            items << QStringLiteral("Eintrag %1").arg(i);
        group.setColumns(c.columns);
        group.setItems(items);
        group.setItemIndex(c.items - 1);
        group.resize(600, 200);
        group.show();
        QCoreApplication::processEvents();
        const QList<QRadioButton*> buttons = group.findChildren<QRadioButton*>();
        ASSERT_EQ(buttons.size(), c.items);
        for (int i = 0; i < c.items; ++i) {
            QRadioButton* b = buttons[i];
            EXPECT_EQ(b->text(), items[i]);
            for (int j = 0; j < c.items; ++j) {
                if (j == i)
                    continue;
                const auto [ri, ci] = c.cells[size_t(i)];
                const auto [rj, cj] = c.cells[size_t(j)];
                if (ri == rj) {
                    EXPECT_EQ(b->x() < buttons[j]->x(), ci < cj) << i << " beside " << j;
                }
                if (ci == cj) {
                    EXPECT_EQ(b->y() < buttons[j]->y(), ri < rj) << i << " above " << j;
                }
                EXPECT_FALSE(b->geometry().intersects(buttons[j]->geometry())) << i << " on " << j;
            }
        }
        buttons[0]->click();
        EXPECT_EQ(group.itemIndex(), 0);
        EXPECT_EQ(group.items(), items);
    }
}

// Faults caught: the print settings dialog taller than a small screen
// after a hand-over had sized it by proportions of its width; the
// hand-over variant no lower than the print variant; controls of either
// variant cut off at the dialog's edge.
TEST(PrintSettingsDialog, BothVariantsFitTheirControls)
{
    const auto windows = tw::app::ui::createWindows();
    tw::print::ui::TForm5& d = *windows->form5;
    d.show();
    QCoreApplication::processEvents();
    const int printHeight = d.height();
    const auto inside = [&d](const char* variant) {
        for (QWidget* w : d.findChildren<QWidget*>()) {
            if (!w->isVisible() || w->parentWidget() != &d)
                continue;
            EXPECT_TRUE(d.rect().contains(w->geometry())) << variant << ": " << w->objectName().toStdString();
        }
    };
    inside("print");
    for (int round = 0; round < 2; ++round) {
        d.setHandOverVariant(true);
        QCoreApplication::processEvents();
        EXPECT_LT(d.height(), printHeight);
        inside("hand-over");
        d.setHandOverVariant(false);
        QCoreApplication::processEvents();
        EXPECT_LE(d.height(), printHeight);
        inside("print again");
    }
    d.hide();
}

class Polish : public tw::test::DrawProgram
{
};

// Faults caught: "Loading" left in the status bar after an update that
// found no service, as if it still ran; a long error cut off at the
// panel's edge with no way to read it whole.
TEST_F(Polish, StatusBarAfterAnUpdateWithoutService)
{
    writeDraws(tw::test::smallHistory());
    start();
    EXPECT_NE(form().statusPanel(0), QStringLiteral("Loading"));
    EXPECT_TRUE(form().statusPanel(1).startsWith(QStringLiteral("Zahlendienst nicht erreichbar")));
    const QString longNotice(300, u'x');
    form().setStatusPanel(1, longNotice);
    EXPECT_EQ(form().findChild<QWidget*>(QStringLiteral("StatusPanel1"))->toolTip(), longNotice);
}

// Faults caught: with nothing listening at the number service's address
// the status bar showed the HTTP library's English error, cut off at the
// window's edge, and no way on. The sentence says what happened and what to
// do, whole and in the language shown; the technical reason is in its tool
// tip.
TEST_F(Polish, NoServiceSaysWhatToDo)
{
    tw::seedHome(home.path(), tw::test::assetDir());
    writeDraws(tw::test::smallHistory());
    const tw::test::SilentSocket closed(false); // nothing listens at its port
    const int port = closed.port();
    tw::SettingsStore store(home.file("config/settings.reg"));
    store.openKey(tw::kLottoKey).writeString(QStringLiteral("ServiceHostZahlen"), closed.url());
    ASSERT_TRUE(store.save());
    fetch = tw::HttpClient::fetcher();
    start();
    auto* panel = form().findChild<QLabel*>(QStringLiteral("StatusPanel1"));
    ASSERT_TRUE(panel);
    EXPECT_EQ(
        panel->text(),
        QStringLiteral("Zahlendienst nicht erreichbar, die Ziehungen enden am 05.06.2013. Abhilfe: einen "
                       "Zahlendienst unter „Internet-Optionen“ eintragen, Ziehungen mit „tippwerk-cli "
                       "import-csv“ importieren oder mit „Eingeben“ erfassen."));
    EXPECT_TRUE(panel->toolTip().contains(QStringLiteral("Technischer Grund: "))) << panel->toolTip();
    EXPECT_TRUE(panel->toolTip().contains(QString::number(port))) << panel->toolTip();
    for (const QSize size : {QSize(900, 660), QSize(700, 600), QSize(1200, 800)}) {
        form().resize(size);
        // The layouts settle over a few events (many on a loaded machine).
        const auto settled = [&] {
            return panel->height() >= panel->heightForWidth(panel->width()) &&
                   panel->geometry().bottom() <= panel->parentWidget()->height() &&
                   panel->parentWidget()->geometry().bottom() <= form().height();
        };
        EXPECT_TRUE(QTest::qWaitFor(settled, 5000)) << "the message fits at " << size.width();
        EXPECT_TRUE(panel->wordWrap());
        EXPECT_GE(panel->height(), panel->heightForWidth(panel->width()))
            << "every line shown at " << size.width();
        EXPECT_LE(panel->geometry().bottom(), panel->parentWidget()->height()) << size.width();
        EXPECT_LE(panel->parentWidget()->geometry().bottom(), form().height()) << size.width();
    }

    form().findChild<QAction*>(QStringLiteral("Englisch1"))->trigger();
    click("BitBtn1");
    ASSERT_TRUE(program->waitForBackgroundWork(10000));
    EXPECT_TRUE(panel->text().startsWith(
        QStringLiteral("Number service not reachable, the draws end on 05.06.2013.")))
        << panel->text();
    EXPECT_TRUE(panel->toolTip().contains(QStringLiteral("Technical reason: "))) << panel->toolTip();
    // The next status text is one line again.
    form().setStatusPanel(1, QStringLiteral("kurz"));
    EXPECT_FALSE(panel->wordWrap());
    form().findChild<QAction*>(QStringLiteral("Deutsch1"))->trigger();
}

// Faults caught: Qt's own dialogs English inside the German program (OK /
// Cancel of input boxes, Yes / No of questions, the file and print
// dialogs), and left in the language of the start after a switch.
TEST_F(Polish, QtDialogsSpeakTheProgramsLanguage)
{
    tw::seedHome(home.path(), tw::test::assetDir());
    writeDraws(tw::test::smallHistory());
    start();
    QDialogButtonBox open(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Yes |
                          QDialogButtonBox::No);
    const auto cancel = [&open] { return open.button(QDialogButtonBox::Cancel)->text().remove(u'&'); };
    EXPECT_EQ(cancel(), QStringLiteral("Abbrechen"));
    EXPECT_EQ(open.button(QDialogButtonBox::No)->text().remove(u'&'), QStringLiteral("Nein"));
    const struct
    {
        const char* item;
        QString cancel; // as a box made after the switch shows it
    } cases[] = {
        {"Englisch1", QStringLiteral("Cancel")},   {"Franzsisch1", QStringLiteral("Annuler")},
        {"Spanisch1", QStringLiteral("Cancelar")}, {"schechisch1", QStringLiteral("Zrušit")},
        {"Polnisch1", QStringLiteral("Anuluj")},   {"Deutsch1", QStringLiteral("Abbrechen")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        form().findChild<QAction*>(QString::fromLatin1(c.item))->trigger();
        QCoreApplication::processEvents();
        QDialogButtonBox fresh(QDialogButtonBox::Cancel);
        EXPECT_EQ(fresh.button(QDialogButtonBox::Cancel)->text().remove(u'&'), c.cancel);
        // A box already open follows the switch.
        EXPECT_EQ(cancel(), c.cancel);
    }
}

// Faults caught: a language switch that leaves the slip-number label on
// its design caption ("Losnr."), hiding the user's slip number, or on the
// question of the language before.
TEST_F(Polish, SlipNumberShownInEveryLanguage)
{
    tw::seedHome(home.path(), tw::test::assetDir());
    writeDraws(tw::test::smallHistory());
    start();
    auto* label = form().ctl<QLabel>("Losnummer");
    struct Case
    {
        const char* item;
        QString slipNumber;
        QString shown;
    };
    const Case cases[] = {
        {"Englisch1", QStringLiteral("1234567"), QStringLiteral("Ticket no : 1234567")},
        {"Deutsch1", QStringLiteral("1234567"), QStringLiteral("Schein Nr : 1234567")},
        {"Englisch1", QString(), QStringLiteral("Ticket number?")},
        {"Deutsch1", QString(), QStringLiteral("Scheinnummer?")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        form().f.LosNr = c.slipNumber;
        form().findChild<QAction*>(QString::fromLatin1(c.item))->trigger();
        EXPECT_EQ(label->text(), c.shown);
    }
}

// Faults caught: a page of the main window larger than the smallest window
// (580 x 556), so that a person has to scroll to reach its controls, in
// German or after a switch to English.
TEST_F(Polish, EveryPageFitsTheSmallestWindow)
{
    tw::seedHome(home.path(), tw::test::assetDir());
    writeDraws(tw::test::smallHistory());
    start();
    form().resize(580, 556);
    auto* pages = form().ctl<QTabWidget>("PageControl1");
    auto* calculation = form().ctl<QTabWidget>("PageControl2");
    for (const char* language : {"Deutsch1", "Englisch1"}) {
        form().findChild<QAction*>(QString::fromLatin1(language))->trigger();
        for (int p = 0; p < pages->count(); ++p) {
            pages->setCurrentIndex(p);
            const int subPages = pages->currentWidget()->isAncestorOf(calculation) ? calculation->count() : 1;
            for (int s = 0; s < subPages; ++s) {
                if (subPages > 1)
                    calculation->setCurrentIndex(s);
                QTest::qWait(20);
                for (QScrollArea* area : pages->currentWidget()->findChildren<QScrollArea*>()) {
                    if (!area->isVisible())
                        continue;
                    const std::string where =
                        std::string(language) + ", page " + pages->tabText(p).toStdString() +
                        (subPages > 1 ? ", " + calculation->tabText(s).toStdString() : std::string());
                    const QSize needed = area->widget()->minimumSizeHint();
                    EXPECT_LE(needed.width(), area->viewport()->width()) << where;
                    EXPECT_LE(needed.height(), area->viewport()->height()) << where;
                }
            }
        }
    }
}

} // namespace
