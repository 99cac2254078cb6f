// The online hand-over in a running program: the print settings window in
// its hand-over variant and back, the slip number rules, the values kept,
// and each target against real files and the stand-in number service.
#include "core/random.h"
#include "core/service_settings.h"
#include "draws/service_process.h"
#include "exchange/handover_settings.h"
#include "exchange/ui/online_handover_actions.h"
#include "exchange/ui/script_choice_dialog.h"
#include "print/ui/print_settings_dialog.h"
#include "program_fixture.h"
#include "shell/ui/widgets.h"
#include "stats/ui/chart_actions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace tw;
using namespace tw::shell::ui;
using namespace tw::app::ui;
using tw::exchange::ui::OnlineHandOverActions;
using tw::print::ui::TForm5;

namespace {

const DayCount kToday = dayCount(2026, 12, 24); // a Thursday: Samstag is preselected
const QString kBase = QStringLiteral("https://makler.example.org/weiter?ziel=korb%3Fq%3D1%26");
const QString kHint = QStringLiteral(" nicht geöffnet? => Linkseite aktivieren!");

class RecordingDialogs : public tw::ui::Dialogs
{
public:
    QMessageBox::StandardButton message(QWidget*, QMessageBox::Icon, const QString&, const QString& text,
                                        QMessageBox::StandardButtons, QMessageBox::StandardButton) override
    {
        messages << text;
        return QMessageBox::No;
    }
    bool openUrl(const QUrl& url) override
    {
        opened << url;
        if (onOpen)
            onOpen();
        return openSucceeds;
    }
    bool openSucceeds = true; // false: no browser or viewer starts
    QStringList messages;
    QList<QUrl> opened;
    std::function<void()> onOpen;
};

// What the print settings window showed while it was open.
struct Shown
{
    bool printControls = false; // every print-only control visible
    bool handOverControls = false;
    bool extra = false;
    QString caption;
    QString digits;
    int ss = -1;
    int height = 0;
};

class OnlineHandOver : public ::testing::Test
{
protected:
    void SetUp() override
    {
        tw::ui::setDialogs(&dialogs);
        // No machine-wide install of the automation program on this computer.
        qputenv("TIPPWERK_MACHINE_SETTINGS", home().file("machine.reg").toLocal8Bit());
    }
    void TearDown() override
    {
        program.reset();
        tw::ui::setDialogs(nullptr);
        qunsetenv("TIPPWERK_MACHINE_SETTINGS");
    }

    QString settingsPath() const { return test::programSettingsPath(home()); }

    void start(const std::function<void(SettingsStore::Key&)>& fill = {})
    {
        {
            SettingsStore store(settingsPath());
            SettingsStore::Key& key = store.openKey(kLottoKey);
            exchange::HandOverSettings hs;
            hs.brokerNames = {QStringLiteral("Erster Makler"), QStringLiteral("Zweiter Makler")};
            hs.portalName = QStringLiteral("Beispielportal");
            hs.partnerReference = QStringLiteral("partner42");
            hs.save(key);
            if (fill)
                fill(key);
            ASSERT_TRUE(store.save());
        }
        // No network for the start-up update: these tests are about the
        // hand-over, whose requests go to the services set up here.
        program = std::make_unique<Program>(test::programOptions(home(), kToday));
        ASSERT_TRUE(test::startUp(*program));
        actions()->setSecondLinkDelay(30);
        actions()->setRunDialog([this](TForm5& d) {
            shown = capture(d);
            d.show();
            if (answer)
                answer(d);
            else
                d.findChild<QPushButton*>("BitBtn1")->click();
            return d.result();
        });
        tw::randomSource().setSeed(std::uint32_t{4711});
    }

    TForm1& form() { return program->form(); }
    TForm5& form5() { return *program->windows().form5; }
    OnlineHandOverActions* actions() { return form().findChild<OnlineHandOverActions*>(); }
    QPushButton* button(const char* name) { return form().ctl<QPushButton>(name); }

    void fillRow(int row, const std::array<int, 6>& numbers)
    {
        for (int c = 0; c < 6; ++c)
            form().tipField(row, c + 1)->setText(QString::number(numbers[static_cast<size_t>(c)]));
    }
    static std::array<int, 6> rowNumbers(int row) { return {row, row + 7, row + 14, row + 21, row + 28, 49}; }
    static QString basketValue(int row)
    {
        QStringList s;
        for (int n : rowNumbers(row))
            s << QString::number(n);
        return s.join(QStringLiteral("%2C"));
    }

    static Shown capture(TForm5& d)
    {
        Shown s;
        s.printControls = true;
        for (const char* name : {"CheckBox5", "BitBtn2", "RadioGroup1", "ComboBox1", "Label6", "Button1",
                                 "anpassen", "SpeedButton1", "Edit1", "Edit2"})
            s.printControls = s.printControls && !d.findChild<QWidget*>(name)->isHidden();
        s.handOverControls = true;
        for (const char* name : {"Label5", "BitBtn3", "RadioGroup2", "CheckBox6", "SpeedButton2",
                                 "SpeedButton3", "Edit3", "Edit9"})
            s.handOverControls = s.handOverControls && !d.findChild<QWidget*>(name)->isHidden();
        s.extra = !d.findChild<QWidget*>("CheckBox7")->isHidden();
        s.caption = d.windowTitle();
        s.digits = d.slipDigitsText();
        s.ss = d.superzahlDigit;
        s.height = d.height();
        return s;
    }
    static bool printVariant(TForm5& d)
    {
        const Shown s = capture(d);
        bool handOverHidden = true;
        for (const char* name : {"Label5", "BitBtn3", "RadioGroup2", "CheckBox7"})
            handOverHidden = handOverHidden && d.findChild<QWidget*>(name)->isHidden();
        return s.printControls && handOverHidden;
    }

    SettingsStore::Key saved()
    {
        SettingsStore store(settingsPath());
        EXPECT_TRUE(store.load());
        return store.openKey(kLottoKey);
    }

    static QByteArray readAll(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    // A fresh folder for each start that needs one (freshHome()).
    const test::TempHome& home() const { return *m_home; }
    void freshHome() { m_home = std::make_unique<test::TempHome>(); }

    std::unique_ptr<test::TempHome> m_home = std::make_unique<test::TempHome>();
    RecordingDialogs dialogs;
    std::unique_ptr<Program> program;
    std::function<void(TForm5&)> answer;
    Shown shown;
};

} // namespace

// However the window is left, it shows the hand-over variant while open and
// the print variant afterwards; "Extra" only appears before 2009.
TEST_F(OnlineHandOver, VariantWhileOpenPrintVariantAfterwards)
{
    struct Case
    {
        const char* name;
        DayCount today;
        std::function<void(TForm5&)> leave;
        bool extraShown;
    };
    const Case cases[] = {
        {"abort", kToday, [](TForm5& d) { d.findChild<QPushButton*>("BitBtn1")->click(); }, false},
        {"closed with the window's button", kToday, [](TForm5& d) { d.close(); }, false},
        {"Escape", kToday, [](TForm5& d) { QTest::keyClick(&d, Qt::Key_Escape); }, false},
        {"hand-over to the tip file", kToday,
         [](TForm5& d) {
             d.findChild<tw::ui::RadioGroup*>("RadioGroup2")->setItemIndex(0);
             d.done(TForm5::HandOverResult);
         },
         false},
        {"abort before 2009", dayCount(2008, 6, 4),
         [](TForm5& d) { d.findChild<QPushButton*>("BitBtn1")->click(); }, true},
    };
    start();
    const QString printCaption = form5().windowTitle();
    const int printHeight = form5().height();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        actions()->setClock([&c] { return c.today; });
        answer = c.leave;
        form().ctl<QTabWidget>("PageControl1")->setCurrentIndex(3);
        shown = {};
        button("Warenkorb")->click();
        EXPECT_EQ(shown.caption, QStringLiteral("Lottoschein Online Abgabe"));
        EXPECT_FALSE(shown.printControls);
        EXPECT_TRUE(shown.handOverControls);
        EXPECT_EQ(shown.extra, c.extraShown);
        EXPECT_LT(shown.height, printHeight);
        EXPECT_TRUE(printVariant(form5()));
        EXPECT_EQ(form5().windowTitle(), printCaption);
        EXPECT_EQ(form().ctl<QTabWidget>("PageControl1")->currentIndex(), 0);
        for (const char* game : {"CheckBox3", "CheckBox4", "CheckBox6"})
            EXPECT_FALSE(form5().findChild<QCheckBox*>(game)->isTristate()) << game;
    }
    // The broker names of the settings are the first two targets.
    EXPECT_EQ(form5().findChild<tw::ui::RadioGroup*>("RadioGroup2")->items(),
              (QStringList{"Erster Makler", "Zweiter Makler", "Click-Script"}));
}

// The hidden button and the menu item (Ctrl+G) run the same hand-over.
TEST_F(OnlineHandOver, EveryStartOpensTheHandOverVariant)
{
    start();
    const std::function<void()> starts[] = {
        [this] { button("OnlineTipp")->click(); },
        [this] { form().findChild<QAction*>("Abgeben1")->trigger(); },
        [this] {
            form().activateWindow();
            QTest::keyClick(&form(), Qt::Key_G, Qt::ControlModifier);
        },
    };
    for (const auto& run : starts) {
        shown = {};
        run();
        EXPECT_EQ(shown.caption, QStringLiteral("Lottoschein Online Abgabe"));
    }
}

// A seven-character number stands unless CheckBox36 asks for a new one; any
// other length gets a new one; the seventh digit is then the Superzahl. A
// non-digit ends the hand-over before the window opens. Abort keeps the
// number the main window had.
TEST_F(OnlineHandOver, SlipNumberRules)
{
    struct Case
    {
        const char* typed;
        bool autoNumber;
        bool kept; // the dialog shows the typed number
    };
    const Case cases[] = {
        {"1234567", false, true},
        {"1234567", true, false},
        {"12345", false, false},
        {"", false, false},
    };
    start();
    // The longest outstanding Superzahl: the same digit every time it is chosen.
    form().ctl<tw::ui::RadioGroup>("RadioGroup1")->setItemIndex(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + (c.autoNumber ? " auto" : ""));
        form().f.LosNr = QString::fromLatin1(c.typed);
        form().ctl<QCheckBox>("CheckBox36")->setChecked(c.autoNumber);
        shown = {};
        button("Warenkorb")->click();
        ASSERT_EQ(shown.digits.size(), 7);
        if (c.kept) {
            EXPECT_EQ(shown.digits, QString::fromLatin1(c.typed));
        } else {
            EXPECT_EQ(shown.digits.right(1), QString::number(shown.ss));
            EXPECT_NE(shown.digits.left(6), QStringLiteral("123456"));
        }
        EXPECT_EQ(form().f.LosNr, QString::fromLatin1(c.typed)) << "abort keeps the number";
    }

    // The Superzahl is the longest outstanding one of the chart the hand-over
    // drew, the lowest digit on ties.
    const stats::ChartData& chart = stats::ui::mainChartData(form());
    ASSERT_EQ(chart.size(), 10);
    int longest = 0;
    for (int i = 1; i < 10; ++i)
        if (chart.y(i) > chart.y(longest))
            longest = i;
    EXPECT_EQ(shown.ss, longest);

    form().f.LosNr = QStringLiteral("12a4567");
    shown = {};
    button("Warenkorb")->click();
    EXPECT_TRUE(shown.caption.isEmpty()) << "the window did not open";
    ASSERT_FALSE(dialogs.messages.isEmpty());
    EXPECT_TRUE(dialogs.messages.last().contains(QStringLiteral("12a4567")));
    EXPECT_TRUE(printVariant(form5()));
}

// Target 0: the hand-over file for the working date, the number shown kept
// in the settings and on the label; a file that cannot be written says so.
TEST_F(OnlineHandOver, TargetZeroWritesTheHandOverFile)
{
    struct Case
    {
        const char* name;
        bool blocked; // "Tipps" is a file, so the folder cannot be made
    };
    for (const Case& c : {Case{"written", false}, Case{"blocked", true}}) {
        SCOPED_TRACE(c.name);
        freshHome();
        dialogs.messages.clear();
        start();
        if (c.blocked) {
            QFile block(home().file("Tipps"));
            ASSERT_TRUE(block.open(QIODevice::WriteOnly));
        }
        form().f.workingDate = dayCount(2026, 12, 26);
        for (int row : {1, 2, 5})
            fillRow(row, rowNumbers(row));
        QString handedOver;
        answer = [&](TForm5& d) {
            d.findChild<QCheckBox*>("CheckBox3")->setChecked(true);
            d.findChild<QCheckBox*>("CheckBox4")->setChecked(false);
            d.findChild<tw::ui::RadioGroup*>("RadioGroup2")->setItemIndex(0);
            handedOver = d.slipDigitsText();
            // No button leads to target 0; the result does, however it comes.
            d.done(TForm5::HandOverResult);
        };
        button("Warenkorb")->click();
        ASSERT_EQ(handedOver.size(), 7);
        const QString path = home().file("Tipps/20261226.hlt");
        EXPECT_EQ(QDir::cleanPath(form().f.SaveDialog1.fileName), QDir::cleanPath(path));
        if (c.blocked) {
            EXPECT_EQ(dialogs.messages, QStringList{form().message(55)});
        } else {
            const QString s = handedOver.right(1);
            EXPECT_EQ(readAll(path), QStringLiteral("1,8,15,22,29,49,%1\r\n2,9,16,23,30,49,%1\r\n"
                                                    "5,12,19,26,33,49,%1\r\n")
                                         .arg(s)
                                         .toLatin1());
            EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("\n");
        }
        EXPECT_TRUE(dialogs.opened.isEmpty());
        EXPECT_EQ(form().f.LosNr, handedOver);
        EXPECT_EQ(form().ctl<QLabel>("Losnummer")->text(), QStringLiteral("Schein Nr : ") + handedOver);
        const SettingsStore::Key key = saved();
        EXPECT_EQ(key.readString("Losnummer"), handedOver);
        EXPECT_TRUE(key.readBool("Spiel77Ja"));
        EXPECT_FALSE(key.readBool("Super6Ja"));
        EXPECT_EQ(form().f.SPiel77Ja, 1);
        program.reset();
    }
}

// Closing the window with its button or with Escape is a cancel, whatever
// target the choice shows: no hand-over file, no link, no script, nothing
// kept of the slip number or the games; the print variant is back.
TEST_F(OnlineHandOver, ClosingTheWindowHandsNothingOver)
{
    struct Case
    {
        const char* name;
        int target;
        std::function<void(TForm5&)> close;
    };
    const Case cases[] = {
        {"window button, tip file", 0, [](TForm5& d) { d.close(); }},
        {"Escape, tip file", 0, [](TForm5& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
        {"window button, click script", 2, [](TForm5& d) { d.close(); }},
        {"Escape, basket", 1, [](TForm5& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
    };
    start([](SettingsStore::Key& k) { k.writeString("Losnummer", "7654321"); });
    form().f.workingDate = dayCount(2026, 12, 26);
    fillRow(1, rowNumbers(1));
    int handOvers = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString shownDigits;
        answer = [&](TForm5& d) {
            d.findChild<QCheckBox*>("CheckBox3")->setChecked(true);
            d.findChild<tw::ui::RadioGroup*>("RadioGroup2")->setItemIndex(c.target);
            // A new number in the window, then closed.
            d.findChild<QAbstractButton*>("SpeedButton2")->click();
            shownDigits = d.slipDigitsText();
            c.close(d);
            handOvers += d.result() == TForm5::HandOverResult;
        };
        button("Warenkorb")->click();
        EXPECT_EQ(handOvers, 0);
        EXPECT_EQ(shownDigits.size(), 7);
        EXPECT_FALSE(QFileInfo::exists(home().file("Tipps/20261226.hlt")));
        EXPECT_TRUE(dialogs.opened.isEmpty());
        EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("\n");
        EXPECT_EQ(form().f.LosNr, QStringLiteral("7654321"));
        EXPECT_EQ(form().ctl<QLabel>("Losnummer")->text(), QStringLiteral("Schein Nr : 7654321"));
        EXPECT_EQ(form().f.SPiel77Ja, 0);
        const SettingsStore::Key key = saved();
        EXPECT_EQ(key.readString("Losnummer"), QStringLiteral("7654321"));
        EXPECT_FALSE(key.exists("Spiel77Ja"));
        EXPECT_TRUE(printVariant(form5()));
        EXPECT_EQ(form().ctl<QTabWidget>("PageControl1")->currentIndex(), 0);
    }
}

// Target 1 against the stand-in service: the base link it answers with, the
// parameters in order, one or two links, directly or through the link page.
TEST_F(OnlineHandOver, BasketLinkFromTheService)
{
    struct Case
    {
        const char* name;
        int tipCount;
        bool linkPage;
        const char* portal;
    };
    const Case cases[] = {
        {"direct", 3, false, "Lottoland"},
        {"through the link page", 3, true, "Lottoland"},
        {"redirect of the broker", 3, false, "Lottohelden"},
        {"fourteen tips", 14, false, "Lottoland"},
    };
    test::ServiceProcess service(QStringList{QStringLiteral("--base-link"), kBase});
    ASSERT_TRUE(service.running()) << service.errors();
    start([&](SettingsStore::Key& key) { key.writeString(kLottoHostValue, service.url()); });
    for (int row = 1; row <= 14; ++row)
        fillRow(row, rowNumbers(row));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.opened.clear();
        form().setStatusPanel(1, {});
        ui::UpDown::find(&form(), "UpDown8")->setPosition(c.tipCount);
        form().ctl<QCheckBox>("CheckBox21")->setChecked(c.linkPage);
        form().ctl<QComboBox>("Lottoportal")->setCurrentText(QString::fromLatin1(c.portal));
        QString slipNumber;
        answer = [&](TForm5& d) {
            d.findChild<QPushButton*>("InWarenkorb")->click();
            slipNumber = d.slipNumber;
        };
        // The window keeps answering between the two links.
        int openedWhenEventRan = -1;
        dialogs.onOpen = [&] {
            if (dialogs.opened.size() == 1)
                QTimer::singleShot(0, [&] { openedWhenEventRan = int(dialogs.opened.size()); });
        };
        button("Warenkorb")->click();
        dialogs.onOpen = nullptr;
        ASSERT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("\n");

        const bool redirect = QLatin1String(c.portal) == QLatin1String("Lottohelden");
        const QString redirectTail =
            redirect ? QStringLiteral("%26redirect_warenkorb%3D1%26jackpotknacker%3D0%26ref%3Dpartner42")
                     : QString();
        QString first = kBase +
                        QStringLiteral("tag_teilnahme%3Dsa"
                                       "%26spiel77_teilnahme%3D0%26super6_teilnahme%3D0%26gs_teilnahme%3D0"
                                       "%26laufzeit%3D1%26is_dauerspiel%3D0%26spielscheinnummer%3D") +
                        slipNumber + QStringLiteral("%26dauerspiel_name%3D0%26jackpotknacker%3D0");
        for (int k = 1; k <= 12; ++k)
            first += QStringLiteral("%26kasten%1%3D").arg(k) + (k <= c.tipCount ? basketValue(k) : QString());
        first += redirectTail;

        const QStringList links = actions()->lastBasket().links;
        EXPECT_TRUE(actions()->lastBasket().fromService);
        ASSERT_EQ(links.size(), c.tipCount > 12 ? 2 : 1);
        EXPECT_EQ(links[0], first);
        ASSERT_EQ(dialogs.opened.size(), links.size());
        if (c.linkPage) {
            const QString page = home().file("tipp.htm");
            EXPECT_EQ(dialogs.opened[0], QUrl::fromLocalFile(page));
            const QString html = QString::fromUtf8(readAll(page));
            EXPECT_TRUE(
                html.contains(QStringLiteral("<title>Tippwerk Online-Abgabe über Zweiter Makler</Title>")))
                << html;
            EXPECT_TRUE(
                html.contains(QStringLiteral("window.location.href=\"") + first + QStringLiteral("\";}")));
            EXPECT_TRUE(form().statusPanel(1).isEmpty());
        } else {
            EXPECT_EQ(dialogs.opened[0].toString(QUrl::FullyEncoded), first);
            EXPECT_EQ(form().statusPanel(1), QStringLiteral("Beispielportal") + kHint);
        }
        if (links.size() == 2) {
            QString second = kBase;
            second += QStringLiteral("%26kasten1%3D") + basketValue(13) + QStringLiteral("%26kasten2%3D") +
                      basketValue(14);
            for (int k = 3; k <= 12; ++k)
                second += QStringLiteral("%26kasten%1%3D").arg(k);
            EXPECT_EQ(links[1], second);
            EXPECT_EQ(dialogs.opened[1].toString(QUrl::FullyEncoded), second);
            EXPECT_EQ(openedWhenEventRan, 1);
        }
    }
}

// The service's notice is saved and shown instead of any link; without an
// answer at all the client's error is shown and nothing opens.
TEST_F(OnlineHandOver, NoticeOrNoAnswerOfTheService)
{
    test::ServiceProcess service(QStringList{}); // no base link: a notice page
    ASSERT_TRUE(service.running()) << service.errors();
    test::SilentSocket closed(false);
    struct Case
    {
        const char* name;
        QString host;
        bool notice;
    };
    const Case cases[] = {{"notice", service.url(), true}, {"no answer", closed.url(), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshHome();
        dialogs.messages.clear();
        dialogs.opened.clear();
        start([&](SettingsStore::Key& key) { key.writeString(kLottoHostValue, c.host); });
        fillRow(1, rowNumbers(1));
        answer = [](TForm5& d) { d.findChild<QPushButton*>("InWarenkorb")->click(); };
        button("Warenkorb")->click();
        if (c.notice) {
            const QString page = home().file("Meldung.htm");
            EXPECT_EQ(dialogs.opened, QList<QUrl>{QUrl::fromLocalFile(page)});
            EXPECT_TRUE(readAll(page).contains("Mitteilung"));
            EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("\n");
        } else {
            EXPECT_TRUE(dialogs.opened.isEmpty());
            EXPECT_EQ(dialogs.messages.size(), 1);
        }
        EXPECT_TRUE(printVariant(form5()));
        program.reset();
    }
}

// Fault caught: the service's notice saved but shown by nothing, without a
// word, when no browser starts.
TEST_F(OnlineHandOver, ANoticeNoBrowserShowsIsSaidWithItsPath)
{
    test::ServiceProcess service(QStringList{}); // no base link: a notice page
    ASSERT_TRUE(service.running()) << service.errors();
    dialogs.openSucceeds = false;
    start([&](SettingsStore::Key& key) { key.writeString(kLottoHostValue, service.url()); });
    fillRow(1, rowNumbers(1));
    answer = [](TForm5& d) { d.findChild<QPushButton*>("InWarenkorb")->click(); };
    button("Warenkorb")->click();
    const QString page = home().file("Meldung.htm");
    EXPECT_TRUE(readAll(page).contains("Mitteilung")) << "the notice stays written";
    ASSERT_EQ(dialogs.messages.size(), 1) << dialogs.messages.join("\n");
    EXPECT_TRUE(dialogs.messages[0].contains(QDir::toNativeSeparators(page))) << dialogs.messages[0];
}

// Target 2: "Abgabehelfer" fills the chosen template and starts the
// automation program beside the program with the filled script.
TEST_F(OnlineHandOver, ClickScriptThroughTheHelperButton)
{
    start();
    const QString exe = home().file("Klickwerk/klickwerk");
    QDir().mkpath(QFileInfo(exe).absolutePath());
    QDir().mkpath(home().file("Script"));
    for (const auto& [path, text] : {std::pair{exe, QByteArray("#!/bin/sh\n")},
                                     std::pair{home().file("Script/Tippportal_lotto.vks"),
                                               QByteArray("[Z1_1];[z6_1];[SA];[MI];[LOS7];[TIPPDATEI]")}}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    form().f.workingDate = dayCount(2026, 12, 26);
    fillRow(1, rowNumbers(1));
    QString program_;
    QStringList arguments;
    actions()->setProgramStarter([&](const QString& p, const QStringList& a) {
        program_ = p;
        arguments = a;
        return true;
    });
    actions()->setRunScriptDialog([](exchange::ui::TVKSForm&) { return int(QDialog::Accepted); });
    QString digits;
    answer = [&](TForm5& d) {
        digits = d.slipDigitsText();
        d.findChild<QPushButton*>("BitBtn3")->click();
    };
    button("Warenkorb")->click();
    ASSERT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("\n");
    const QString script = home().file("Tipps/20261224.vks");
    EXPECT_EQ(QDir::cleanPath(program_), QDir::cleanPath(exe));
    ASSERT_EQ(arguments.size(), 6);
    EXPECT_EQ(arguments[0], QStringLiteral("START"));
    EXPECT_EQ(QDir::cleanPath(arguments[1]), QDir::cleanPath(script));
    const QString tipFile = QDir::toNativeSeparators(home().file("Tipps/20261226.hlt"));
    EXPECT_EQ(QString::fromUtf8(readAll(script)),
              QStringLiteral("1;49;JA;NEIN;%1;%2").arg(digits.right(1), QDir::cleanPath(tipFile)));
    EXPECT_EQ(readAll(home().file("Tipps/20261226.hlt")),
              ("1,8,15,22,29,49," + digits.right(1) + "\r\n").toLatin1());
}

// With Glücksspirale chosen, a new slip number is also checked with the
// number service: a number it reports as won is replaced.
TEST_F(OnlineHandOver, NewSlipNumberAvoidsGluecksspiraleWins)
{
    const QString wins = home().file("gluecks.txt");
    test::ServiceProcess service(QStringList{QStringLiteral("--gluecks"), wins});
    ASSERT_TRUE(service.running()) << service.errors();
    start([&](SettingsStore::Key& key) { key.writeString(kNumbersHostValue, service.url()); });
    form().ctl<tw::ui::RadioGroup>("RadioGroup1")->setItemIndex(2); // the same Superzahl each time
    form().ctl<tw::ui::RadioGroup>("RadioGroup2")->setItemIndex(1); // the whole number never drawn
    form().f.GlueckJa = 1;
    const auto newNumber = [&] {
        form().f.LosNr.clear();
        tw::randomSource().setSeed(std::uint32_t{4711});
        shown = {};
        button("Warenkorb")->click();
        return shown.digits;
    };
    const QString first = newNumber();
    ASSERT_EQ(first.size(), 7);
    EXPECT_EQ(newNumber(), first) << "the same seed gives the same number";
    {
        QFile f(wins);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(first.toLatin1() + "\n");
    }
    const QString second = newNumber();
    ASSERT_EQ(second.size(), 7);
    EXPECT_NE(second, first);
    EXPECT_EQ(second.right(1), first.right(1)) << "the Superzahl stays the seventh digit";
}
