// Text from outside (a notice of the number service, a reason phrase, a
// language file) is shown as it is: markup in it once loaded local images
// and offered file: links in the message box and the status bar.
#include "draw_program_fixture.h"
#include "shell/ui/dialogs.h"
#include "shell/ui/widgets.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

const QString kHostile = QStringLiteral("<h1>Achtung</h1><img src=\"file:///etc/hostname\">"
                                        "<a href=\"file:///etc/passwd\">hier</a>");

TEST(PlainText, MessageBoxesShowTheirTextVerbatim)
{
    Qt::TextFormat format = Qt::AutoText;
    QString shown;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_TRUE(box);
        format = box->textFormat();
        shown = box->text();
        box->accept();
    });
    tw::ui::Dialogs().message(nullptr, QMessageBox::Information, QString(), kHostile, QMessageBox::Ok,
                              QMessageBox::Ok);
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_EQ(shown, kHostile);
}

TEST(PlainText, ToolTipsShowMarkupAsText)
{
    const QString plain = QStringLiteral("Stoppt das Einlesen");
    EXPECT_EQ(tw::ui::plainToolTip(plain), plain) << "plain text stays as it is";
    const QString tip = tw::ui::plainToolTip(kHostile);
    EXPECT_FALSE(tip.contains(QStringLiteral("<img"))) << tip.toStdString();
    EXPECT_TRUE(tip.contains(QStringLiteral("&lt;img"))) << tip.toStdString();
    QLabel label;
    tw::ui::setHint(&label, kHostile);
    EXPECT_EQ(tw::ui::hint(&label), kHostile) << "the hint itself is kept for the language export";
}

class PlainTextWindow : public tw::test::DrawProgram
{
};

TEST_F(PlainTextWindow, StatusPanelsShowReasonPhrasesAsText)
{
    writeDraws(tw::test::smallHistory());
    start();
    form().setStatusPanel(1, kHostile);
    form().setStatusPanel(0, kHostile);
    for (const char* name : {"StatusPanel0", "StatusPanel1"}) {
        SCOPED_TRACE(name);
        auto* panel = form().findChild<QLabel*>(QString::fromLatin1(name));
        ASSERT_TRUE(panel);
        EXPECT_EQ(panel->textFormat(), Qt::PlainText);
        EXPECT_EQ(panel->text(), kHostile);
        EXPECT_FALSE(panel->toolTip().contains(QStringLiteral("<img")));
    }
}

} // namespace
