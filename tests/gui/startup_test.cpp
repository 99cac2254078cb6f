// Start-up and shutdown: every setting survives a restart, the guarded
// groups end silently on a value of the wrong kind, and a first start on an
// empty folder is useful at once.
#include "draw_program_fixture.h"
#include "draws/draw_file.h"
#include "draws/draw_update.h"
#include "print/ui/print_settings_dialog.h"
#include "print/ui/printer_layer.h"
#include "program_fixture.h"
#include "shell/ui/dialogs.h"
#include "shell/ui/widgets.h"
#include "support/write_file.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

using namespace tw;
using namespace tw::shell::ui;
using namespace tw::app::ui;

namespace {

const DayCount kToday = dayCount(2026, 12, 24);

class Startup : public ::testing::Test
{
protected:
    QString settingsPath() const { return test::programSettingsPath(home); }

    std::unique_ptr<Program> start(const QStringList& args = {}, bool bundled = true)
    {
        // The update at start-up finds no network: these tests keep to the
        // settings (the update has tests of its own against a real service).
        Program::Options o =
            test::programOptions(home, kToday, bundled ? test::Bundled::History : test::Bundled::Nothing);
        o.arguments = args;
        auto program = std::make_unique<Program>(std::move(o));
        EXPECT_TRUE(test::startUp(*program));
        return program;
    }

    // Writes a settings file with the given values under the program's key.
    void preset(const std::function<void(SettingsStore::Key&)>& fill)
    {
        SettingsStore store(settingsPath());
        fill(store.openKey(kLottoKey));
        ASSERT_TRUE(store.save());
    }

    SettingsStore::Key saved()
    {
        SettingsStore store(settingsPath());
        EXPECT_TRUE(store.load());
        return store.openKey(kLottoKey);
    }

    static bool checked(TForm1& f, const char* name) { return f.ctl<QAbstractButton>(name)->isChecked(); }
    static QString text(TForm1& f, const char* name) { return f.ctl<QLineEdit>(name)->text(); }
    static int upDown(TForm1& f, int n)
    {
        return ui::UpDown::find(&f, QStringLiteral("UpDown%1").arg(n))->position();
    }

    test::TempHome home;
};

TEST_F(Startup, FirstStartWithoutSettings)
{
    auto program = start();
    TForm1& f = program->form();
    EXPECT_TRUE(checked(f, "CheckBox16"));
    EXPECT_TRUE(checked(f, "CheckBox17"));
    EXPECT_GE(f.width(), 580);
    EXPECT_GE(f.height(), 556);
    EXPECT_EQ(f.ctl<QDateEdit>("DateTimePicker2")->date(), QDate(1955, 10, 9));
    EXPECT_EQ(f.ctl<QLabel>("Losnummer")->text(), "Scheinnummer?");
    EXPECT_EQ(text(f, "ProxyPortEdit"), "80");
    // The update at start-up ends at the first draw day it could not fetch;
    // the draw search after it shows the newest stored draw and leaves the
    // picker on that draw's day.
    auto stored = draws::readDrawFile(home.file("Zahlen08.dat"));
    ASSERT_TRUE(stored && !stored->empty());
    EXPECT_EQ(f.ctl<QDateEdit>("DateTimePicker1")->date(), toQDate(stored->records.back().day()));
    EXPECT_TRUE(f.statusPanel(1).startsWith("Zahlendienst nicht erreichbar")) << f.statusPanel(1);
    EXPECT_TRUE(f.f.checkEnabled);
    EXPECT_EQ(f.f.LaufMax, 50000);
    EXPECT_EQ(f.f.Home, home.path() + QDir::separator());
    // The bundled history became the draw file.
    auto snap = draws::readDrawFile(home.file("Zahlen08.dat"));
    ASSERT_TRUE(snap);
    EXPECT_GT(snap->size(), 6000);
    program->form().close();
    SettingsStore store(settingsPath());
    ASSERT_TRUE(store.load());
    EXPECT_TRUE(store.hasKey(kLottoKey)) << "the key is created at close";
}

// The stored printer, paper and orientation wait for the print dialog: a
// start asks nothing of the print system, the dialog's first opening applies
// them as start-up would have.
TEST_F(Startup, PrinterSettingsWaitForThePrintDialog)
{
    const int pdf = static_cast<int>(print::ui::PrinterLayer().printerNames().size()) - 1;
    preset([pdf](SettingsStore::Key& key) {
        key.writeInteger("Drucker", pdf);
        key.writeString("Drucker_Papier", "A5");
        key.writeInteger("Drucker_Richtung", 1);
    });
    auto program = start();
    print::ui::TForm5& form5 = *program->windows().form5;
    auto* paper = form5.findChild<QComboBox*>(QStringLiteral("ComboBox1"));
    ASSERT_NE(paper, nullptr);
    EXPECT_EQ(paper->count(), 0) << "the papers of a printer were read at start";

    form5.show();
    EXPECT_GT(paper->count(), 1);
    EXPECT_EQ(paper->currentText(), QStringLiteral("A5"));
    EXPECT_EQ(form5.paperWidthMm, 148);
    EXPECT_EQ(form5.paperLengthMm, 210);
    EXPECT_EQ(program->windows().printers->currentPrinterIndex(), pdf);
    EXPECT_TRUE(program->windows().printers->landscape());
    form5.hide();
    // Applied once: a later choice in the dialog stays.
    paper->setCurrentIndex(paper->findText(QStringLiteral("A4")));
    form5.applyPaperChoice();
    form5.show();
    EXPECT_EQ(paper->currentText(), QStringLiteral("A4"));
    form5.hide();
}

// A registry export as the registry editor writes it (UTF-16 with a mark,
// CR LF) placed as the settings file is read; closing writes the settings in
// the program's own form.
TEST_F(Startup, RegistryExportInUtf16IsRead)
{
    const QString text = QStringLiteral("Windows Registry Editor Version 5.00\r\n\r\n"
                                        "[HKEY_CURRENT_USER\\SOFTWARE\\Vorlanz\\Lotto]\r\n"
                                        "\"Losnummer\"=\"7654321\"\r\n"
                                        "\"UpDown8\"=dword:00000005\r\n"
                                        "\"Edit1\"=\"17\"\r\n");
    QByteArray utf16("\xff\xfe");
    for (QChar c : text) {
        utf16 += char(c.unicode() & 0xff);
        utf16 += char(c.unicode() >> 8);
    }
    test::writeFile(settingsPath(), utf16);
    {
        auto program = start();
        TForm1& f = program->form();
        EXPECT_EQ(f.ctl<QLabel>("Losnummer")->text(), "Schein Nr : 7654321");
        EXPECT_EQ(upDown(f, 8), 5);
        EXPECT_EQ(f.tipField(1, 1)->text(), "17");
        f.close();
    }
    EXPECT_FALSE(QFile::exists(settingsPath() + ".unreadable"));
    EXPECT_EQ(saved().readString("Losnummer"), "7654321");
}

// A settings file that still cannot be read is kept aside before the close
// writes a new one, and the status bar says so, also after the start-up
// update has put its own text there.
TEST_F(Startup, UnreadableSettingsAreKeptAsideAndNamed)
{
    const QByteArray garbage("\x89PNG\r\n\x1a\n not settings \x01\x02", 24);
    test::writeFile(settingsPath(), garbage);
    {
        auto program = start();
        TForm1& f = program->form();
        const QString aside = settingsPath() + ".unreadable";
        QFile kept(aside);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), garbage);
        const QString notice =
            QStringLiteral("Die Einstellungsdatei %1 konnte nicht gelesen werden und wurde als %2 "
                           "aufbewahrt; es gelten die Grundeinstellungen.")
                .arg(QDir::toNativeSeparators(settingsPath()), QDir::toNativeSeparators(aside));
        EXPECT_TRUE(f.statusPanel(1).startsWith(notice)) << f.statusPanel(1).toStdString();
        EXPECT_TRUE(f.statusPanel(1).contains("Zahlendienst nicht erreichbar"))
            << "the update's own text follows";
        EXPECT_TRUE(f.findChild<QWidget*>("StatusPanel1")->toolTip().endsWith("offline"))
            << "with its reason in the tool tip";
        EXPECT_TRUE(checked(f, "CheckBox16")) << "the defaults apply";
        f.close();
    }
    SettingsStore store(settingsPath());
    ASSERT_TRUE(store.load());
    EXPECT_FALSE(store.unreadable());
    EXPECT_TRUE(store.hasKey(kLottoKey));
}

// A settings file that cannot be written at close is not a silent loss: the
// user is told which file failed, and the program still closes.
TEST_F(Startup, FailedSettingsSaveAtCloseIsReported)
{
    // The settings folder's place is taken by a plain file, so neither the
    // folder nor the file in it can be made (this holds for root as well).
    const QString folder = QFileInfo(settingsPath()).absolutePath();
    QFile blocker(folder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    test::RecordingDialogs dialogs;
    ui::setDialogs(&dialogs);
    {
        auto program = start();
        EXPECT_TRUE(dialogs.messages.empty()) << "a missing settings file is no error at start";
        program->form().close();
        EXPECT_FALSE(program->form().isVisible());
    }
    ui::setDialogs(nullptr);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].icon, QMessageBox::Critical);
    EXPECT_TRUE(dialogs.messages[0].text.contains(QDir::toNativeSeparators(settingsPath())))
        << dialogs.messages[0].text.toStdString();
    EXPECT_FALSE(QFileInfo(folder).isDir());
}

// Change a value of every kind, close, start again: everything is back.
TEST_F(Startup, EverySettingSurvivesARestart)
{
    {
        auto program = start();
        TForm1& f = program->form();
        f.ctl<QCheckBox>("CheckBox1")->setChecked(true);
        f.ctl<QCheckBox>("CheckBox3")->setChecked(false);
        f.ctl<QCheckBox>("CheckBox17")->setChecked(false);
        f.ctl<QCheckBox>("CheckBox21")->setChecked(true);
        ui::UpDown::find(&f, "UpDown1")->setPosition(77);
        ui::UpDown::find(&f, "UpDown7")->setPosition(3);
        ui::UpDown::find(&f, "UpDown22")->setPosition(49);
        f.ctl<ui::RadioGroup>("RadioGroup1")->setItemIndex(2);
        f.ctl<ui::RadioGroup>("RadioGroup2")->setItemIndex(1);
        f.tipField(1, 1)->setText("7");
        f.tipField(14, 6)->setText("49");
        f.ctl<QLineEdit>("Edit81")->setText("0,50");
        f.ctl<QLineEdit>("Edit82")->setText("0,80");
        f.ctl<QLineEdit>("ProxyHostEdit")->setText("proxy.local");
        f.ctl<QLineEdit>("ProxyPortEdit")->setText("3128");
        f.ctl<QDateEdit>("DateTimePicker2")->setDate(QDate(2000, 1, 1));
        f.ctl<QComboBox>("Lottoportal")->setCurrentText("Lottohelden");
        f.f.LosNr = "1234567";
        f.f.neuerSchein = 5;
        f.f.TippTop = 41;
        f.f.TippLeft = 44;
        f.f.Sprache = 9;
        f.f.SPiel77Ja = 1;
        f.f.Land = 3;
        f.resize(900, 700);
        f.close();
    }
    auto program = start();
    TForm1& f = program->form();
    EXPECT_TRUE(checked(f, "CheckBox1"));
    EXPECT_FALSE(checked(f, "CheckBox3"));
    EXPECT_TRUE(checked(f, "CheckBox16"));
    EXPECT_FALSE(checked(f, "CheckBox17"));
    EXPECT_TRUE(checked(f, "CheckBox21"));
    EXPECT_EQ(upDown(f, 1), 77);
    EXPECT_EQ(upDown(f, 7), 3);
    EXPECT_EQ(f.f.LaufMax, 3000);
    EXPECT_EQ(upDown(f, 22), 49);
    EXPECT_EQ(f.ctl<ui::RadioGroup>("RadioGroup1")->itemIndex(), 2);
    EXPECT_EQ(f.ctl<ui::RadioGroup>("RadioGroup2")->itemIndex(), 1);
    EXPECT_EQ(f.tipField(1, 1)->text(), "7");
    EXPECT_EQ(f.tipField(14, 6)->text(), "49");
    EXPECT_EQ(f.tipField(2, 1)->text(), "");
    EXPECT_EQ(text(f, "Edit81"), "0,50");
    EXPECT_EQ(text(f, "Edit82"), "0,80");
    EXPECT_EQ(text(f, "ProxyHostEdit"), "proxy.local");
    EXPECT_EQ(text(f, "ProxyPortEdit"), "3128");
    EXPECT_EQ(f.ctl<QDateEdit>("DateTimePicker2")->date(), QDate(2000, 1, 1));
    EXPECT_EQ(f.ctl<QComboBox>("Lottoportal")->currentText(), "Lottohelden");
    EXPECT_EQ(f.f.LosNr, "1234567");
    EXPECT_EQ(f.ctl<QLabel>("Losnummer")->text(), "Schein Nr : 1234567");
    EXPECT_EQ(f.f.neuerSchein, 5);
    EXPECT_EQ(f.f.TippTop, 41);
    EXPECT_EQ(f.f.TippLeft, 44);
    EXPECT_EQ(f.f.Sprache, 9);
    EXPECT_EQ(f.f.SPiel77Ja, 1);
    EXPECT_EQ(f.f.Land, 3);
    EXPECT_EQ(f.width(), 900);
    EXPECT_EQ(f.height(), 700);

    // The written kinds are the registry's: DWORDs, strings, an 8-byte date.
    SettingsStore::Key key = saved();
    EXPECT_EQ(key.value("Chekcbox1")->kind, SettingsStore::Kind::DWord);
    EXPECT_FALSE(key.exists("Chekcbox21"));
    EXPECT_EQ(key.value("Browser")->kind, SettingsStore::Kind::DWord);
    EXPECT_EQ(key.value("Edit1")->kind, SettingsStore::Kind::String);
    EXPECT_FALSE(key.exists("Edit37")) << "only the 84 tip fields are written";
    EXPECT_EQ(key.value("DateTimePicker2")->binary.size(), 8);
    EXPECT_EQ(key.value("DruckSchrift")->binary.size(), 1);
    EXPECT_TRUE(key.exists("Edit23F8"));
    EXPECT_TRUE(key.exists("RadioF8"));
}

// A value of the wrong kind ends its group: the values before it are read,
// the ones after it keep their defaults, and start-up goes on.
TEST_F(Startup, WrongKindEndsOnlyItsGroup)
{
    preset([](SettingsStore::Key& k) {
        k.writeBool("Chekcbox1", true);  // group 1, before the bad value
        k.writeString("height", "tall"); // group 1 ends here
        k.writeInteger("width", 1000);   // not read
        k.writeInteger("TippTop", 99);   // not read
        k.writeInteger("UpDown1", 60);   // group 2 goes on
        k.writeInteger("UpDown2", 200);
        k.writeInteger("UpDown3", 4);
        k.writeString("Edit1", "12");
        k.writeInteger("ZWEIPREIS", 5);    // group 4 ends at once
        k.writeString("EINPREIS", "0,90"); // not read
        k.writeString("ProxyHostEdit", "host");
    });
    auto program = start();
    TForm1& f = program->form();
    EXPECT_TRUE(checked(f, "CheckBox1"));
    EXPECT_NE(f.width(), 1000);
    EXPECT_EQ(f.f.TippTop, 52) << "the offset of the chosen slip kind";
    EXPECT_EQ(upDown(f, 1), 60);
    EXPECT_EQ(upDown(f, 2), 200);
    EXPECT_EQ(f.tipField(1, 1)->text(), "12");
    EXPECT_EQ(text(f, "Edit81"), "0,20");
    EXPECT_EQ(text(f, "Edit82"), "0,20");
    EXPECT_EQ(text(f, "ProxyHostEdit"), "host");
}

TEST_F(Startup, EdgeRulesOfStoredValues)
{
    struct Case
    {
        const char* what;
        std::function<void(SettingsStore::Key&)> fill;
        std::function<void(TForm1&)> check;
    };
    const Case cases[] = {
        {"neither draw kind stored checked: both are checked",
         [](auto& k) {
             k.writeBool("Chekcbox16", false);
             k.writeBool("Chekcbox17", false);
         },
         [](TForm1& f) {
             EXPECT_TRUE(checked(f, "CheckBox16"));
             EXPECT_TRUE(checked(f, "CheckBox17"));
         }},
        {"a small window is raised to 580 x 556",
         [](auto& k) {
             k.writeInteger("height", 300);
             k.writeInteger("width", 400);
         },
         [](TForm1& f) {
             EXPECT_EQ(f.height(), 556);
             EXPECT_EQ(f.width(), 580);
         }},
        {"a start date of yesterday falls back to the first draw",
         [](auto& k) { k.writeDate("DateTimePicker2", kToday - 1); },
         [](TForm1& f) { EXPECT_EQ(f.ctl<QDateEdit>("DateTimePicker2")->date(), QDate(1955, 10, 9)); }},
        {"a start date two weeks ago is kept", [](auto& k) { k.writeDate("DateTimePicker2", kToday - 14); },
         [](TForm1& f) { EXPECT_EQ(f.ctl<QDateEdit>("DateTimePicker2")->date(), toQDate(kToday - 14)); }},
        {"an unreadable start date gives the first draw",
         [](auto& k) { k.writeString("DateTimePicker2", "01.01.2000"); },
         [](TForm1& f) { EXPECT_EQ(f.ctl<QDateEdit>("DateTimePicker2")->date(), QDate(1955, 10, 9)); }},
        {"a proxy port without a proxy host becomes 80",
         [](auto& k) { k.writeString("ProxyPortEdit", "8080"); },
         [](TForm1& f) { EXPECT_EQ(text(f, "ProxyPortEdit"), "80"); }},
        {"the crossed fee names",
         [](auto& k) {
             k.writeString("ZWEIPREIS", "0,50");
             k.writeString("EINPREIS", "0,80");
         },
         [](TForm1& f) {
             EXPECT_EQ(text(f, "Edit81"), "0,50");
             EXPECT_EQ(text(f, "Edit82"), "0,80");
         }},
        {"an old string Browser value that is not empty unchecks the box",
         [](auto& k) { k.writeString("Browser", "firefox"); },
         [](TForm1& f) { EXPECT_FALSE(checked(f, "CheckBox21")); }},
        {"Browser as a DWORD", [](auto& k) { k.writeInteger("Browser", 7); },
         [](TForm1& f) { EXPECT_TRUE(checked(f, "CheckBox21")); }},
        {"an unknown language keeps the German captions", [](auto& k) { k.writeInteger("Sprache", 9); },
         [](TForm1& f) {
             EXPECT_EQ(f.f.Sprache, 9);
             EXPECT_EQ(f.ctl<QLabel>("Losnummer")->text(), "Scheinnummer?");
         }},
        {"a wrongly typed slip kind is skipped",
         [](auto& k) {
             k.writeString("NeuerSchein", "x");
             k.writeString("Losnummer", "7654321");
         },
         [](TForm1& f) {
             EXPECT_EQ(f.f.neuerSchein, 0);
             EXPECT_EQ(f.f.LosNr, "7654321");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(settingsPath());
        preset(c.fill);
        auto program = start();
        c.check(program->form());
        program.reset();
    }
}

// A maximised window at close keeps the size of the last close in normal state.
TEST_F(Startup, MaximisedCloseKeepsStoredSize)
{
    preset([](auto& k) {
        k.writeInteger("height", 610);
        k.writeInteger("width", 720);
    });
    {
        auto program = start();
        program->form().showMaximized();
        QTest::qWait(10);
        program->form().close();
    }
    SettingsStore::Key key = saved();
    EXPECT_EQ(key.readInteger("height"), 610);
    EXPECT_EQ(key.readInteger("width"), 720);
}

TEST_F(Startup, OldDrawFileIsMigratedAndKept)
{
    draws::DrawRecord r;
    r.date = dayCount(1990, 1, 6);
    r.numbers = {1, 2, 3, 4, 5, 6};
    QFile old(home.file("Zahlen.dat"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write(draws::encodeRecord(r).left(16).repeated(3));
    old.close();
    auto program = start();
    EXPECT_EQ(QFileInfo(home.file("Zahlen08.dat")).size(), 96);
    EXPECT_TRUE(QFile::exists(home.file("Zahlen.dat")));
}

// "D" + tip file prints and closes; a lower-case d starts normally. A tip
// file that is not there is reported, and the program closes all the same.
TEST_F(Startup, CommandLinePrintCloses)
{
    struct Recording : ui::Dialogs
    {
        QStringList texts;
        QMessageBox::StandardButton message(QWidget*, QMessageBox::Icon, const QString&, const QString& text,
                                            QMessageBox::StandardButtons,
                                            QMessageBox::StandardButton) override
        {
            texts << text;
            return QMessageBox::Ok;
        }
    } dialogs;
    ui::setDialogs(&dialogs);
    {
        auto program = start({"D", home.file("tips.hlt")});
        QTest::qWait(20);
        EXPECT_FALSE(program->form().isVisible());
        ASSERT_EQ(dialogs.texts.size(), 1);
        EXPECT_TRUE(dialogs.texts.first().contains("tips.hlt")) << dialogs.texts.first();
    }
    ui::setDialogs(nullptr);
    auto program = start({"d", home.file("tips.hlt")});
    QTest::qWait(20);
    EXPECT_TRUE(program->form().isVisible());
}

// Start-up switches to the stored `Sprache` with the shipped language files
// in Home; a value outside 0..8 switches nothing.
TEST_F(Startup, StoredSpracheSwitchesTheLanguage)
{
    const QDir land(QDir(test::assetDir()).filePath("land"));
    ASSERT_TRUE(QDir().mkpath(home.file("land")));
    for (const QString& name : land.entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(land.filePath(name), home.file("land/" + name)));
    const struct
    {
        int stored;
        const char* button;
        const char* checkedItem;
        const char* stop;
    } cases[] = {
        {1, "&Generate lines", "Englisch1", "Stop"},
        {5, "&Рассчитать комбинации", "Russisch1", "Стоп"},
        {12, "Tipps &berechnen", "Deutsch1", "Stoppen"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        preset([&](SettingsStore::Key& k) { k.writeInteger("Sprache", c.stored); });
        auto program = start();
        TForm1& f = program->form();
        EXPECT_EQ(f.ctl<QAbstractButton>("BitBtn4")->text(), QString::fromUtf8(c.button));
        EXPECT_TRUE(f.ctl<QAction>(c.checkedItem)->isChecked());
        EXPECT_EQ(f.message(16), QString::fromUtf8(c.stop));
        f.close();
    }
}

} // namespace
