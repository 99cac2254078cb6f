#include "exchange/ui/mailer_form.h"

#include "exchange/ui/session_vault.h"
#include "shell/ui/dialogs.h"

#include "support/smtp_test_server.h"
#include "support/test_support.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

using tw::exchange::IniFile;
using tw::exchange::ui::SessionVault;
using tw::exchange::ui::TMailerForm;

namespace {

// Answers every message box with OK and records it; hands out prepared
// file names to the open dialog.
class RecordingDialogs : public tw::ui::Dialogs
{
public:
    QMessageBox::StandardButton message(QWidget*, QMessageBox::Icon, const QString&, const QString& text,
                                        QMessageBox::StandardButtons, QMessageBox::StandardButton) override
    {
        messages << text;
        return QMessageBox::Ok;
    }
    QString openFileName(QWidget*, const QString&, const QString&, const QString&) override
    {
        return openAnswers.isEmpty() ? QString() : openAnswers.takeFirst();
    }
    QStringList messages;
    QStringList openAnswers;
};

class MailerFormTest : public ::testing::Test
{
protected:
    void SetUp() override { tw::ui::setDialogs(&dialogs); }
    void TearDown() override { tw::ui::setDialogs(nullptr); }

    std::unique_ptr<TMailerForm> makeForm(SessionVault* v = nullptr)
    {
        return std::make_unique<TMailerForm>(TMailerForm::Options{iniPath, v ? v : &vault});
    }
    void writeIni(const QByteArray& text)
    {
        QFile f(iniPath);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    QByteArray iniText() const
    {
        QFile f(iniPath);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static QLineEdit* edit(TMailerForm& f, const char* name) { return f.findChild<QLineEdit*>(name); }
    static QPlainTextEdit* memo(TMailerForm& f, const char* name)
    {
        return f.findChild<QPlainTextEdit*>(name);
    }
    static void closeShown(TMailerForm& f)
    {
        f.show();
        f.close();
    }

    tw::test::TempHome home;
    QString iniPath = home.file(QStringLiteral("tippwerk.ini"));
    RecordingDialogs dialogs;
    SessionVault vault;
};

} // namespace

// Every control with its name, caption and first content.
TEST_F(MailerFormTest, ControlsCaptionsAndDefaults)
{
    auto form = makeForm();
    EXPECT_EQ(form->objectName(), "MailerForm");
    EXPECT_EQ(form->windowTitle(), "Vorlanzs Tippwerk Email-Client");
    const struct
    {
        const char* name;
        const char* caption;
        const char* text;
    } edits[] = {
        {"ledHost", "Host (SMTP server)", ""},
        {"ledFrom", "From-Email", ""},
        {"FromName", "From-Name", "Vorlanz Software"},
        {"ledTo", "To-Email", ""},
        {"ToName", "To-Name", "Vorlanz Software Service"},
        {"ledCC", "CC  ...  Kopie Empfänger", ""},
        {"BCCEmail", "BCC  ...  Blind Kopie", ""},
        {"LedUser", "Username", ""},
        {"LEdPass", "Password", ""},
        {"ledSubject", "Betreff", "Bitte vergeben Sie einen Betreff für Ihre Nachricht"},
    };
    for (const auto& e : edits) {
        SCOPED_TRACE(e.name);
        QLineEdit* le = edit(*form, e.name);
        ASSERT_NE(le, nullptr);
        EXPECT_EQ(le->text(), QString::fromUtf8(e.text));
        auto* label = form->findChild<QLabel*>(QString::fromUtf8(e.name) + "Label");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), QString::fromUtf8(e.caption));
        EXPECT_EQ(label->buddy(), le);
    }
    EXPECT_EQ(edit(*form, "LEdPass")->echoMode(), QLineEdit::Password);
    auto* receipt = form->findChild<QCheckBox*>("Bestaetigung");
    ASSERT_NE(receipt, nullptr);
    EXPECT_EQ(receipt->text(), QStringLiteral("Empfangsbestätigung"));
    EXPECT_TRUE(receipt->isChecked());
    const struct
    {
        const char* name;
        const char* caption;
    } buttons[] = {{"MailFormHTMLButton", "Text in HTML übernehmen"},
                   {"btnAttachment", "..."},
                   {"btnSendMail", "Send Mail"}};
    for (const auto& b : buttons) {
        auto* button = form->findChild<QPushButton*>(b.name);
        ASSERT_NE(button, nullptr) << b.name;
        EXPECT_EQ(button->text(), QString::fromUtf8(b.caption));
    }
    for (const char* name : {"Body", "HTMLBody", "ledAttachment"}) {
        ASSERT_NE(memo(*form, name), nullptr) << name;
        EXPECT_TRUE(memo(*form, name)->toPlainText().isEmpty()) << name;
    }
    EXPECT_EQ(form->findChild<QLabel*>("ledAttachmentLabel")->text(),
              QStringLiteral("wählen sie Dateien welche als Anhang zu der Email gesendet weren sollen"));
    EXPECT_EQ(memo(*form, "StatusMemo")->toPlainText(), "Status...\n");
}

// The INI is the executable's path with ".ini" where the program's folder
// is Home, else it sits in Home under the program's name.
TEST_F(MailerFormTest, DefaultIniPathIsBesideTheProgram)
{
    const QByteArray saved = qgetenv("TIPPWERK_HOME");
    qunsetenv("TIPPWERK_HOME");
    EXPECT_EQ(TMailerForm::defaultIniPath(), QCoreApplication::applicationFilePath() + ".ini");
    qputenv("TIPPWERK_HOME", home.path().toUtf8());
    EXPECT_EQ(TMailerForm::defaultIniPath(),
              home.file(QFileInfo(QCoreApplication::applicationFilePath()).fileName() + ".ini"));
    if (saved.isNull())
        qunsetenv("TIPPWERK_HOME");
    else
        qputenv("TIPPWERK_HOME", saved);
}

// The keys are read at creation and written at every close; a password the
// file still held moves to the secret store and leaves the file at once;
// keys of our own (the CA file) survive the rewrite.
TEST_F(MailerFormTest, IniRoundTripAndPasswordMove)
{
    writeIni("[SMTP]\r\nHost=mail.example.org:587\r\nUser=ich\r\nPass=alt-geheim\r\nCAFile=/etc/x.pem\r\n"
             "[MAIL]\r\nFrom=ich@example.org\r\nTo=du@example.org\r\nCC=a@example.org, b@example.org\r\n");
    {
        auto form = makeForm();
        EXPECT_EQ(edit(*form, "ledHost")->text(), "mail.example.org:587");
        EXPECT_EQ(edit(*form, "LedUser")->text(), "ich");
        EXPECT_EQ(edit(*form, "LEdPass")->text(), "alt-geheim");
        EXPECT_EQ(edit(*form, "ledFrom")->text(), "ich@example.org");
        EXPECT_EQ(edit(*form, "ledTo")->text(), "du@example.org");
        EXPECT_EQ(edit(*form, "ledCC")->text(), "a@example.org, b@example.org");
        EXPECT_EQ(vault.passwords().value("smtp/ich@mail.example.org:587"), "alt-geheim");
        EXPECT_FALSE(iniText().contains("Pass")) << iniText().toStdString();
        EXPECT_FALSE(iniText().contains("alt-geheim"));

        edit(*form, "ledTo")->setText("neu@example.org");
        edit(*form, "LEdPass")->setText("neu-geheim");
        closeShown(*form);
    }
    const IniFile ini = IniFile::parse(iniText());
    EXPECT_EQ(ini.text("MAIL", "To"), "neu@example.org");
    EXPECT_EQ(ini.text("SMTP", "CAFile"), "/etc/x.pem");
    EXPECT_FALSE(ini.value("SMTP", "Pass").has_value());
    EXPECT_FALSE(iniText().contains("geheim"));
    EXPECT_EQ(vault.passwords().value("smtp/ich@mail.example.org:587"), "neu-geheim");

    auto again = makeForm();
    EXPECT_EQ(edit(*again, "ledTo")->text(), "neu@example.org");
    EXPECT_EQ(edit(*again, "LEdPass")->text(), "neu-geheim");
}

// Closing without sending still writes the keys, also when no file existed;
// Escape closes the same way.
TEST_F(MailerFormTest, CloseWithoutSendingWritesTheKeys)
{
    for (bool viaEscape : {false, true}) {
        SCOPED_TRACE(viaEscape ? "escape" : "close");
        QFile::remove(iniPath);
        auto form = makeForm();
        edit(*form, "ledHost")->setText(viaEscape ? "b.example.org" : "a.example.org");
        form->show();
        if (viaEscape)
            form->reject();
        else
            form->close();
        const IniFile ini = IniFile::parse(iniText());
        EXPECT_EQ(ini.text("SMTP", "Host"), viaEscape ? "b.example.org" : "a.example.org");
        for (const char* key : {"User"})
            EXPECT_TRUE(ini.value("SMTP", key).has_value()) << key;
        for (const char* key : {"From", "To", "CC"})
            EXPECT_TRUE(ini.value("MAIL", key).has_value()) << key;
    }
}

// Without a secret store the password stays in the window for the session,
// never in the file, and the memo says so once.
TEST_F(MailerFormTest, NoSecretStoreKeepsPasswordForTheSession)
{
    writeIni("[SMTP]\r\nHost=h.example.org\r\nUser=u\r\nPass=klar\r\n");
    SessionVault none(false);
    auto form = makeForm(&none);
    EXPECT_EQ(edit(*form, "LEdPass")->text(), "klar");
    closeShown(*form);
    closeShown(*form);
    EXPECT_FALSE(iniText().contains("klar"));
    EXPECT_EQ(edit(*form, "LEdPass")->text(), "klar");
    EXPECT_EQ(memo(*form, "StatusMemo")->toPlainText().count(QStringLiteral("Schlüsselbund")), 1);
}

// Status lines: the newest on top, above the first "Status..." text.
TEST_F(MailerFormTest, StatusMemoNewestOnTop)
{
    auto form = makeForm();
    form->showSmtpStatus("Connected.");
    form->showSmtpStatus("Starting TLS.");
    EXPECT_EQ(memo(*form, "StatusMemo")->toPlainText(),
              "Status: Starting TLS.\nStatus: Connected.\nStatus...\n");
}

// "Text in HTML übernehmen" and "..." fill their fields.
TEST_F(MailerFormTest, HtmlButtonAndAttachments)
{
    auto form = makeForm();
    memo(*form, "Body")->setPlainText("a b\nc");
    form->makeHtmlBody();
    EXPECT_EQ(memo(*form, "HTMLBody")->toPlainText(), "<html><body>a &nbsp;b\n<br>c</body></html>");

    const QString one = home.file("eins.txt");
    const QString two = home.file("zwei.pdf");
    for (const QString& p : {one, two}) {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    dialogs.openAnswers = {one, QString(), home.file("fehlt.txt"), two};
    for (int i = 0; i < 4; ++i)
        form->addAttachment();
    EXPECT_EQ(memo(*form, "ledAttachment")->toPlainText(), one + "\n" + two);
}

namespace {

class MailerSendTest : public MailerFormTest
{
protected:
    void prepare(TMailerForm& form, const tw::test::SmtpTestServer& server)
    {
        edit(form, "ledHost")->setText(server.host());
        edit(form, "LedUser")->setText("tester");
        edit(form, "LEdPass")->setText("geheim");
        edit(form, "ledFrom")->setText("ich@example.org");
        edit(form, "ledTo")->setText("du@example.org");
        edit(form, "ToName")->setText(QStringLiteral("Jürgen"));
    }
    std::unique_ptr<TMailerForm> formFor(const tw::test::SmtpTestServer& server)
    {
        writeIni("[SMTP]\r\nCAFile=" + server.caFile().toUtf8() + "\r\n");
        auto form = makeForm();
        prepare(*form, server);
        form->show();
        return form;
    }
};

} // namespace

// The tip mail through the window: the message arrives with its link and
// attachment, each refused recipient gets its own message box, the memo
// shows the stages newest first, and the window closes on disconnection.
TEST_F(MailerSendTest, SendsTheTipMail)
{
    tw::test::SmtpTestServer server({"weg1@example.org", "weg2@example.org"});
    if (!server.running())
        GTEST_SKIP() << server.error().toStdString();
    auto form = formFor(server);
    tw::exchange::TipFieldTexts grid{};
    grid[0] = {"3", "7", "12", "25", "33", "49"};
    form->fillTipMail(tw::exchange::composeTipMail(grid, QDate(2025, 3, 5),
                                                   {QStringLiteral("https://auswertung.example.org/")}));
    form->makeHtmlBody();
    edit(*form, "ledCC")->setText("weg1@example.org, cc@example.org");
    edit(*form, "BCCEmail")->setText("weg2@example.org");
    const QString pdf = home.file("tipp.pdf");
    {
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4");
    }
    memo(*form, "ledAttachment")->setPlainText(pdf + "\n" + home.file("fehlt.pdf"));

    form->sendMail();

    const auto mails = server.messages();
    ASSERT_EQ(mails.size(), 1) << memo(*form, "StatusMemo")->toPlainText().toStdString();
    const auto& mail = mails[0];
    EXPECT_EQ(tw::test::shape(mail.tree()),
              "multipart/mixed(multipart/alternative(text/plain,text/html),application/pdf)");
    EXPECT_EQ(mail.header("Subject"), "Vorlanz Tippwerk Tipp vom 05.03.2025");
    EXPECT_EQ(mail.header("To"), QStringLiteral("Jürgen <du@example.org>"));
    EXPECT_TRUE(mail.hasHeader("Disposition-Notification-To"));
    EXPECT_EQ(mail.recipients(), (QStringList{"du@example.org", "cc@example.org"}));
    const QByteArray plain = tw::test::payload(
        mail.tree()["children"].toArray()[0].toObject()["children"].toArray()[0].toObject());
    EXPECT_TRUE(plain.startsWith("3,7,12,25,33,49")) << plain.toStdString();
    EXPECT_TRUE(plain.contains("auswerten.asp?Z1_1=3&Z1_2=7")) << plain.toStdString();

    ASSERT_EQ(dialogs.messages.size(), 2) << dialogs.messages.join('\n').toStdString();
    EXPECT_TRUE(dialogs.messages[0].startsWith("ERROR:550")) << dialogs.messages[0].toStdString();
    EXPECT_TRUE(dialogs.messages[0].contains("weg1@example.org"));
    EXPECT_TRUE(dialogs.messages[1].contains("weg2@example.org"));

    const QStringList status = memo(*form, "StatusMemo")->toPlainText().split('\n', Qt::SkipEmptyParts);
    ASSERT_FALSE(status.isEmpty());
    EXPECT_EQ(status.first(), "Status: Disconnected.");
    EXPECT_TRUE(status.last().startsWith("Status: Connecting to")) << status.last().toStdString();
    EXPECT_FALSE(form->isVisible());
}

// Failures: an ERROR line and a message box. A failed login still closes
// the window (the server dropped the connection); a bad address or an
// unreachable host is reported with the window left open to correct it.
TEST_F(MailerSendTest, FailuresShowAnErrorLine)
{
    tw::test::SmtpTestServer server;
    if (!server.running())
        GTEST_SKIP() << server.error().toStdString();
    struct Case
    {
        const char* name;
        std::function<void(TMailerForm&)> spoil;
        bool closes;
        bool connects;
    };
    const Case cases[] = {
        {"wrong password", [](TMailerForm& f) { edit(f, "LEdPass")->setText("falsch"); }, true, true},
        {"To without @", [](TMailerForm& f) { edit(f, "ledTo")->setText("du.example.org"); }, false, false},
        {"empty To", [](TMailerForm& f) { edit(f, "ledTo")->clear(); }, false, false},
        {"no host", [](TMailerForm& f) { edit(f, "ledHost")->clear(); }, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.messages.clear();
        const qsizetype commandsBefore = server.commands().size();
        auto form = formFor(server);
        c.spoil(*form);
        form->sendMail();
        const QString first = memo(*form, "StatusMemo")->toPlainText().section('\n', 0, 0);
        EXPECT_TRUE(first.startsWith("ERROR: ")) << memo(*form, "StatusMemo")->toPlainText().toStdString();
        ASSERT_EQ(dialogs.messages.size(), 1);
        EXPECT_EQ("ERROR: " + dialogs.messages[0], first);
        EXPECT_EQ(form->isVisible(), !c.closes);
        EXPECT_EQ(server.commands().size() > commandsBefore, c.connects);
        EXPECT_TRUE(server.messages().isEmpty());
    }

    // Nobody listening.
    const QString host = server.host();
    server.stop();
    dialogs.messages.clear();
    auto form = formFor(server);
    edit(*form, "ledHost")->setText(host);
    form->sendMail();
    EXPECT_TRUE(memo(*form, "StatusMemo")->toPlainText().contains("ERROR: "));
    EXPECT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(form->isVisible());
}
