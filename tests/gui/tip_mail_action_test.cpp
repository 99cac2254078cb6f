// The e-mail button of the main window: the filled rows and the evaluation
// link go into the mail window, which opens modally.
#include "app/ui/windows.h"
#include "core/service_settings.h"
#include "exchange/ui/mailer_form.h"
#include "exchange/ui/tip_mail_action.h"
#include "shell/ui/main_window.h"
#include "support/test_support.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace tw;
using namespace tw::shell::ui;
using namespace tw::app::ui;

namespace {

// The mail window keeps its INI file in Home; a temporary Home keeps the
// build folder clean.
class TipMailButton : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_savedHome = qgetenv("TIPPWERK_HOME");
        qputenv("TIPPWERK_HOME", home.path().toUtf8());
        windows = createWindows();
        form = windows->form1;
        action = form->findChild<exchange::ui::TipMailAction*>();
        ASSERT_NE(action, nullptr) << "the e-mail button is wired";
        action->setClock([] { return QDate(2026, 12, 24); });
    }
    void TearDown() override
    {
        windows.reset();
        if (m_savedHome.isNull())
            qunsetenv("TIPPWERK_HOME");
        else
            qputenv("TIPPWERK_HOME", m_savedHome);
    }

    void fillRow(int row, const QStringList& numbers)
    {
        for (int c = 0; c < numbers.size(); ++c)
            form->tipField(row, c + 1)->setText(numbers[c]);
    }

    struct Shown
    {
        bool modal = false;
        QString subject;
        QString body;
        QString to;
    };

    // Clicks the button and reads the mail window while it is open.
    Shown click()
    {
        Shown shown;
        exchange::ui::TMailerForm* mailer = windows->mailer;
        QTimer::singleShot(0, mailer, [&] {
            shown.modal = mailer->isVisible() && mailer->isModal();
            shown.subject = mailer->findChild<QLineEdit*>("ledSubject")->text();
            shown.body = mailer->findChild<QPlainTextEdit*>("Body")->toPlainText();
            shown.to = mailer->findChild<QLineEdit*>("ledTo")->text();
            mailer->reject();
        });
        form->ctl<QToolButton>("SpeedButton36")->click();
        return shown;
    }

    test::TempHome home;
    std::unique_ptr<Windows> windows;
    TForm1* form = nullptr;
    exchange::ui::TipMailAction* action = nullptr;

private:
    QByteArray m_savedHome;
};

// Rows 1 and 3 filled: two tip lines, then the link over all 84 fields.
TEST_F(TipMailButton, OpensTheMailWindowWithTheFilledRowsAndTheLink)
{
    form->ctl<QLineEdit>("ServiceHostAuswertungEdit")->setText("http://auswertung.example.org:8049/");
    fillRow(1, {"3", "7", "12", "25", "33", "49"});
    fillRow(3, {"1", "2", "3", "4", "5", "6"});
    const Shown shown = click();
    EXPECT_TRUE(shown.modal);
    EXPECT_EQ(shown.subject, "Vorlanz Tippwerk Tipp vom 24.12.2026");
    const QStringList lines = shown.body.split('\n');
    ASSERT_EQ(lines.size(), 6) << shown.body;
    EXPECT_EQ(lines[0], "3,7,12,25,33,49");
    EXPECT_EQ(lines[1], "1,2,3,4,5,6");
    EXPECT_EQ(lines[2], " ");
    EXPECT_EQ(lines[3], " ");
    EXPECT_EQ(lines[4], QStringLiteral("Web-Link für Online Auswertung:"));
    const QString link = lines[5];
    const QString address = QStringLiteral("http://auswertung.example.org:8049/auswerten.asp?");
    ASSERT_TRUE(link.startsWith(address)) << link;
    const QStringList pairs = link.mid(address.size()).split('&');
    ASSERT_EQ(pairs.size(), 84);
    EXPECT_EQ(pairs[0], "Z1_1=3");
    EXPECT_EQ(pairs[5], "Z1_6=49");
    EXPECT_EQ(pairs[6], "Z2_1=");
    EXPECT_EQ(pairs[12], "Z3_1=1");
    EXPECT_EQ(pairs[83], "Z14_6=");
}

// Fault caught: the link of the default host, this computer, sent to a
// recipient who cannot open it; the user not told why there is none.
TEST_F(TipMailButton, TheDefaultHostOnThisComputerSendsNoLinkAndSaysSo)
{
    ASSERT_EQ(form->ctl<QLineEdit>("ServiceHostAuswertungEdit")->text(), kDefaultServiceHost);
    fillRow(1, {"3", "7", "12", "25", "33", "49"});
    const Shown shown = click();
    EXPECT_EQ(shown.body, "3,7,12,25,33,49");
    const QString memo = windows->mailer->findChild<QPlainTextEdit*>("StatusMemo")->toPlainText();
    EXPECT_TRUE(memo.contains(QStringLiteral("keinen Link zur Online-Auswertung"))) << memo;
}

// The link follows the evaluation host of "Internet-Optionen"; the user's own
// fields stay between showings while subject and body are rewritten.
TEST_F(TipMailButton, LinkHostFromTheSettingsAndFieldsKeptBetweenShowings)
{
    form->ctl<QLineEdit>("ServiceHostAuswertungEdit")->setText("https://auswertung.example.org/tipp");
    windows->mailer->findChild<QLineEdit*>("ledTo")->setText("freund@example.org");
    fillRow(2, {"10", "20", "30", "40", "41", "42"});
    Shown shown = click();
    EXPECT_TRUE(shown.body.startsWith("10,20,30,40,41,42\n")) << shown.body;
    EXPECT_TRUE(shown.body.contains("\nhttps://auswertung.example.org/tipp/auswerten.asp?Z1_1=&"))
        << shown.body;
    EXPECT_TRUE(shown.body.contains("&Z2_1=10&Z2_2=20&")) << shown.body;

    windows->mailer->findChild<QLineEdit*>("ledSubject")->setText("von Hand");
    fillRow(2, {"", "", "", "", "", ""});
    action->setClock([] { return QDate(2027, 1, 2); });
    shown = click();
    EXPECT_EQ(shown.subject, "Vorlanz Tippwerk Tipp vom 02.01.2027");
    EXPECT_TRUE(shown.body.startsWith(" \n \n")) << "no row is filled: " << shown.body;
    EXPECT_EQ(shown.to, "freund@example.org");
}

} // namespace
