#include "exchange/ui/click_script_actions.h"
#include "exchange/ui/script_choice_dialog.h"
#include "shell/ui/dialogs.h"
#include "support/test_support.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace tw;
using namespace tw::exchange;
using tw::exchange::ui::TVKSForm;

namespace {

class AnsweringDialogs : public tw::ui::Dialogs
{
public:
    QMessageBox::StandardButton message(QWidget*, QMessageBox::Icon, const QString& title,
                                        const QString& text, QMessageBox::StandardButtons,
                                        QMessageBox::StandardButton) override
    {
        messages << title + QStringLiteral(": ") + text;
        return answer;
    }
    QString openFileName(QWidget*, const QString&, const QString& dir, const QString& filter) override
    {
        openDirs << dir;
        filters << filter;
        return openAnswer;
    }
    bool openUrl(const QUrl& url) override
    {
        opened << url;
        return true;
    }
    QMessageBox::StandardButton answer = QMessageBox::No;
    QStringList messages, openDirs, filters;
    QString openAnswer;
    QList<QUrl> opened;
};

class ScriptChoiceTest : public ::testing::Test
{
protected:
    void SetUp() override { tw::ui::setDialogs(&dialogs); }
    void TearDown() override { tw::ui::setDialogs(nullptr); }

    void writeFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = home.file(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    }
    QComboBox* combo() { return form.findChild<QComboBox*>(QStringLiteral("LabeledEdit1")); }
    QLineEdit* edit(int n) { return form.findChild<QLineEdit*>(QStringLiteral("LabeledEdit%1").arg(n)); }
    QPushButton* button(int n) { return form.findChild<QPushButton*>(QStringLiteral("BitBtn%1").arg(n)); }

    AnsweringDialogs dialogs;
    test::TempHome home;
    TVKSForm form;
};

} // namespace

// The window as designed: names, captions and the design defaults.
TEST_F(ScriptChoiceTest, Controls)
{
    EXPECT_EQ(form.objectName(), QStringLiteral("VKSForm"));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Script für Zahlenübergabe auswählen!"));
    ASSERT_TRUE(combo());
    EXPECT_TRUE(combo()->isEditable());
    for (int n : {1, 2, 3})
        EXPECT_TRUE(button(n)) << n;
    EXPECT_EQ(edit(2)->text(), QStringLiteral("0"));
    EXPECT_EQ(edit(3)->text(), QStringLiteral("0"));
    EXPECT_EQ(edit(4)->text(), QStringLiteral("Login"));
    EXPECT_EQ(edit(5)->text(), QStringLiteral("qvmt"));
    QStringList captions;
    for (QLabel* l : form.findChildren<QLabel*>())
        captions << l->text();
    for (const char* c : {"Vorlanzs Click-Script File", "Parameter ", "ZAHL1", "ZAHL2", "TEXT1", "TEXT2"})
        EXPECT_TRUE(captions.contains(QString::fromUtf8(c))) << c;
}

// On show the list holds the templates; an empty text becomes the last one
// listed, a text already there stays. Browse puts the chosen file in.
TEST_F(ScriptChoiceTest, TemplateListAndBrowse)
{
    writeFile(QStringLiteral("Script/a.vks"), "a");
    writeFile(QStringLiteral("Script/notiz.txt"), "n");
    form.setHome(home.path());
    form.setValues({QString(), {}, {}, {}, {}});
    form.show();
    EXPECT_EQ(combo()->count(), 1);
    EXPECT_EQ(combo()->currentText(), home.file(QStringLiteral("Script/a.vks")));
    form.hide();

    form.setValues({QStringLiteral("/anderswo/b.vks"), {}, {}, {}, {}});
    form.show();
    EXPECT_EQ(combo()->currentText(), QStringLiteral("/anderswo/b.vks"));

    dialogs.openAnswer = home.file(QStringLiteral("Script/gewaehlt.vks"));
    QTest::mouseClick(button(1), Qt::LeftButton);
    EXPECT_EQ(combo()->currentText(), home.file(QStringLiteral("Script/gewaehlt.vks")));
    EXPECT_EQ(dialogs.openDirs, QStringList{home.file(QStringLiteral("Script"))});
    EXPECT_TRUE(dialogs.filters.value(0).contains(QStringLiteral("*.vks")));
    dialogs.openAnswer.clear();
    QTest::mouseClick(button(1), Qt::LeftButton);
    EXPECT_EQ(combo()->currentText(), home.file(QStringLiteral("Script/gewaehlt.vks")));
}

// OK runs the update of the chosen template, then closes with OK; any close
// turns empty number parameters into "0".
TEST_F(ScriptChoiceTest, OkUpdatesAndClosing)
{
    QStringList updated;
    form.setScriptUpdater([&](const QString& p) { updated << p; });
    form.setValues(
        {QStringLiteral("/s/x.vks"), QString(), QStringLiteral("a"), QString(), QStringLiteral("b")});
    form.show();
    QTest::mouseClick(button(2), Qt::LeftButton);
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(updated, QStringList{QStringLiteral("/s/x.vks")});
    EXPECT_EQ(form.values(),
              (ClickScriptValues{QStringLiteral("/s/x.vks"), QStringLiteral("0"), QStringLiteral("a"),
                                 QStringLiteral("0"), QStringLiteral("b")}));

    form.show();
    edit(3)->clear();
    QTest::mouseClick(button(3), Qt::LeftButton);
    EXPECT_EQ(form.result(), QDialog::Rejected);
    EXPECT_EQ(edit(3)->text(), QStringLiteral("0"));
    EXPECT_EQ(updated.size(), 1);
}

// The hand-over through the window: the stored values appear in it, what
// the user types is what the automation program gets; without the program
// the install question is asked and the download opened on yes.
TEST_F(ScriptChoiceTest, AutoWebScriptThroughTheWindow)
{
    const QString exe = home.file(QStringLiteral("prog/") + klickwerkFolderExecutableName());
    writeFile(QStringLiteral("prog/") + klickwerkFolderExecutableName(), "#!/bin/sh\n");
    writeFile(QStringLiteral("prog/Script/Tippportal_lotto.vks"), "[Z1_1] [SA] [LOS7]");
    SettingsStore user(home.file(QStringLiteral("settings.reg")));
    user.openKey(kKlickmeisterKey).writeString(QStringLiteral("LottoText1"), QStringLiteral("gespeichert"));

    ClickScriptHandOverParams params;
    params.home = home.file(QStringLiteral("prog/"));
    params.lottoHost = QStringLiteral("http://127.0.0.1:9/");
    params.today = dayCount(2019, 10, 10);
    params.workingDate = dayCount(2019, 10, 12);
    params.input.grid.numbers[0] = {4, 5, 6, 7, 8, 9};
    params.input.play.samstag = true;
    params.input.losDigits[6] = QStringLiteral("3");

    QStringList started;
    exchange::ui::ClickScriptWindowContext ctx;
    ctx.form = &form;
    ctx.user = &user;
    ctx.start = [&](const QString& program, const QStringList& args) {
        started = QStringList{program} + args;
        return true;
    };
    int fetches = 0;
    ctx.fetch = [&](const HttpRequest&) -> Result<HttpResponse> {
        ++fetches;
        return Error{QStringLiteral("nicht erreichbar")};
    };
    ClickScriptValues shown;
    ctx.runDialog = [&](TVKSForm& f) {
        f.show();
        shown = f.values();
        edit(2)->setText(QStringLiteral("12"));
        edit(5)->setText(QStringLiteral("geheim wort"));
        QTest::mouseClick(button(2), Qt::LeftButton);
        return f.result();
    };
    const auto out = exchange::ui::AutoWebScript(ctx, params);
    ASSERT_EQ(out.end, ClickScriptHandOverOutcome::End::Started) << out.error;
    EXPECT_EQ(shown.script, home.file(QStringLiteral("prog/Script/Tippportal_lotto.vks")));
    EXPECT_EQ(shown.text1, QStringLiteral("gespeichert"));
    EXPECT_EQ(fetches, 0); // a plain HTTP host is never asked for code
    EXPECT_EQ(started,
              (QStringList{exe, QStringLiteral("START"), home.file(QStringLiteral("prog/Tipps/20191010.vks")),
                           QStringLiteral("12"), QStringLiteral("gespeichert"), QStringLiteral("0"),
                           QStringLiteral("geheim wort")}));
    QFile script(home.file(QStringLiteral("prog/Tipps/20191010.vks")));
    ASSERT_TRUE(script.open(QIODevice::ReadOnly));
    EXPECT_EQ(script.readAll(), QByteArray("4 JA 3"));
    EXPECT_TRUE(dialogs.messages.isEmpty());

    // The template gone: its error is shown, nothing started.
    QFile::remove(home.file(QStringLiteral("prog/Script/Tippportal_lotto.vks")));
    started.clear();
    ctx.runDialog = [&](TVKSForm& f) {
        f.show();
        QTest::mouseClick(button(2), Qt::LeftButton);
        return f.result();
    };
    EXPECT_EQ(exchange::ui::AutoWebScript(ctx, params).end, ClickScriptHandOverOutcome::End::Failed);
    EXPECT_TRUE(started.isEmpty());
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains(QStringLiteral("Tippportal_lotto.vks")));

    // No program: the install question, the download on yes.
    QFile::remove(exe);
    dialogs.messages.clear();
    dialogs.answer = QMessageBox::Yes;
    EXPECT_EQ(exchange::ui::AutoWebScript(ctx, params).end, ClickScriptHandOverOutcome::End::InstallAsked);
    EXPECT_EQ(
        dialogs.messages,
        QStringList{QStringLiteral("Abgabehelfer jetzt installieren?: Vorlanzs Abgabehelfer installieren?")});
    EXPECT_EQ(dialogs.opened, QList<QUrl>{QUrl(QStringLiteral("http://127.0.0.1:9/dateien/klickwerkp.exe"))});
}
