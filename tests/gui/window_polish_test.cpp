// What a person meets on the screen: questions that can be read whole,
// windows that carry the program's icon, layouts that leave nothing cut.
#include "app/ui/dialogs.h"
#include "draw_program_fixture.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Faults caught: a question asked in the title bar of a narrow input
// dialog, cut off by the window system after a few words; the answer or
// a cancel not handed back.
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
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            ASSERT_TRUE(dialog);
            width = dialog->width();
            needed = dialog->fontMetrics().horizontalAdvance(dialog->windowTitle());
            dialog->findChild<QLineEdit*>()->setText(QStringLiteral("5"));
            c.accept ? dialog->accept() : dialog->reject();
        });
        const std::optional<QString> answer =
            tw::ui::Dialogs().inputText(nullptr, c.title, QStringLiteral("Tipp-Test"), QStringLiteral("6"));
        EXPECT_GT(width, needed);
        if (c.accept) {
            EXPECT_EQ(answer, QStringLiteral("5"));
        } else {
            EXPECT_FALSE(answer.has_value());
        }
    }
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
    EXPECT_EQ(form().statusPanel(1), QStringLiteral("offline"));
    const QString longNotice(300, u'x');
    form().setStatusPanel(1, longNotice);
    EXPECT_EQ(form().findChild<QWidget*>(QStringLiteral("StatusPanel1"))->toolTip(), longNotice);
}

} // namespace
