#include "exchange/ui/online_handover_actions.h"

#include "core/messages.h"
#include "core/random.h"
#include "core/service_settings.h"
#include "draws/draw_file.h"
#include "draws/ui/service_host_edits.h"
#include "exchange/handover_preparation.h"
#include "exchange/tip_file.h"
#include "exchange/ui/click_script_actions.h"
#include "exchange/ui/tip_file_actions.h"
#include "print/glueck_service.h"
#include "print/ui/print_settings_dialog.h"
#include "print/ui/slip_print.h"
#include "shell/ui/dialogs.h"
#include "shell/ui/main_window.h"
#include "shell/ui/widgets.h"
#include "shell/ui/windows.h"
#include "stats/digit_stats.h"
#include "stats/ui/chart_actions.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTimer>

namespace tw::exchange::ui {

using print::ui::TForm5;

namespace {

template <class T> T* child(const QObject* root, const char* name)
{
    return root->findChild<T*>(QString::fromLatin1(name));
}

bool checked(const QObject* root, const char* name)
{
    const auto* box = child<QAbstractButton>(root, name);
    return box && box->isChecked();
}

bool gameChecked(const TForm5& d, const char* name)
{
    const auto* box = child<QCheckBox>(&d, name);
    return box && box->checkState() == Qt::Checked;
}

// The days and games of the print dialog as a hand-over plays them.
HandOverPlay playInDialog(const TForm5& d)
{
    HandOverPlay play;
    play.samstag = checked(&d, "CheckBox1");
    play.mittwoch = checked(&d, "CheckBox2");
    play.spiel77 = gameChecked(d, "CheckBox3");
    play.super6 = gameChecked(d, "CheckBox4");
    play.glueck = gameChecked(d, "CheckBox6");
    return play;
}

int radioIndex(const QObject* root, const char* name, int fallback = 0)
{
    const auto* group = child<tw::ui::RadioGroup>(root, name);
    return group ? group->itemIndex() : fallback;
}

int upDownPosition(const QObject* root, const QString& name, int fallback = 0)
{
    const auto* ud = tw::ui::UpDown::find(root, name);
    return ud ? ud->position() : fallback;
}

QString editText(const QObject* root, const char* name)
{
    const auto* edit = child<QLineEdit>(root, name);
    return edit ? edit->text() : QString();
}

// Every random choice of the program comes from its one generator.
print::RandomSource programRandom()
{
    return [](std::uint32_t n) { return tw::randomSource().below(n); };
}

QStringList messageTable(const shell::ui::TForm1& form)
{
    QStringList table;
    for (int n = 0; n <= kMessageCount; ++n)
        table << form.message(n);
    return table;
}

} // namespace

OnlineHandOverActions::OnlineHandOverActions(shell::ui::TForm1& form)
    : QObject(&form), m_form(form),
      m_glueck(std::make_unique<print::ServiceGlueckChecker>([this] { return numbersHost(); }))
{
    setObjectName(QStringLiteral("OnlineHandOverActions"));
    m_today = [] { return dayCount(QDate::currentDate()); };
}

OnlineHandOverActions::~OnlineHandOverActions() = default;

OnlineHandOverActions* OnlineHandOverActions::install(shell::ui::TForm1& form)
{
    auto* actions = new OnlineHandOverActions(form);
    for (const char* name : {"Warenkorb", "OnlineTipp"})
        if (auto* button = child<QAbstractButton>(&form, name))
            connect(button, &QAbstractButton::clicked, actions,
                    [actions] { actions->startOnlineHandOver(); });
    if (auto* menu = child<QAction>(&form, "Abgeben1"))
        connect(menu, &QAction::triggered, actions, [actions] { actions->startOnlineHandOver(); });
    // The print settings window left with "Warenkorb" or "Abgabehelfer" while
    // printing hands the tips over the same way.
    form.ops.handOverTips = [actions] { actions->handOverTips(); };
    // The brokers the user has not named are named in the language shown.
    connect(&form, &shell::ui::TForm1::languageSwitched, actions, [actions, &form] {
        if (shell::ui::Windows* windows = form.windows(); windows && windows->form5) {
            const HandOverSettings settings = actions->handOverSettings();
            windows->form5->setBrokerNames(settings.brokerName(0), settings.brokerName(1));
        }
    });
    return actions;
}

SettingsStore* OnlineHandOverActions::store() const
{
    return m_form.windows() ? m_form.windows()->store : nullptr;
}

HandOverSettings OnlineHandOverActions::handOverSettings() const
{
    if (SettingsStore* settings = store(); settings && settings->hasKey(kLottoKey))
        return HandOverSettings::load(settings->openKey(kLottoKey));
    return {};
}

QString OnlineHandOverActions::serviceHost(const char* edit, QString ServiceSettings::*stored) const
{
    // The host edit of the "Internet-Optionen" tab, where there is one, is
    // what the user sees; otherwise the stored setting.
    const QString shown = editText(&m_form, edit).trimmed();
    if (!shown.isEmpty())
        return shown;
    if (SettingsStore* settings = store(); settings && settings->hasKey(kLottoKey))
        return ServiceSettings::load(settings->openKey(kLottoKey)).*stored;
    return ServiceSettings{}.*stored;
}

QString OnlineHandOverActions::numbersHost() const
{
    return serviceHost("ServiceHostZahlenEdit", &ServiceSettings::numbersHost);
}

QString OnlineHandOverActions::lottoHost() const
{
    return serviceHost("ServiceHostLottoEdit", &ServiceSettings::lottoHost);
}

bool OnlineHandOverActions::proxy(ProxySettings& out)
{
    const auto proxy = draws::ui::proxyOfEdits(&m_form);
    if (!proxy) {
        tw::ui::showError(&m_form, proxy.error().message);
        return false;
    }
    out = *proxy;
    return true;
}

void OnlineHandOverActions::startOnlineHandOver()
{
    shell::ui::Windows* windows = m_form.windows();
    if (m_running || !windows || !windows->form5 || !windows->form4 || !windows->form8)
        return;
    m_running = true;
    auto running = qScopeGuard([this] { m_running = false; });
    TForm5& d = *windows->form5;
    shell::FormFields& f = m_form.f;
    const DayCount today = m_today();
    d.setToday(m_today);
    d.setRandomSource(programRandom());
    // While the hand-over runs, a new slip number with Glücksspirale is
    // also checked against its wins.
    print::GlueckChecker* const glueckBefore = d.glueckChecker();
    d.setGlueckChecker(m_glueck.get());
    auto checker = qScopeGuard([&d, glueckBefore] { d.setGlueckChecker(glueckBefore); });

    // 1.–2. "Extra" only in its time; the games lose their grey state for good.
    if (today < dayCount(2009, 1, 1))
        child<QCheckBox>(&d, "CheckBox7")->setVisible(true);
    for (const char* name : {"CheckBox3", "CheckBox4", "CheckBox6"})
        child<QCheckBox>(&d, name)->setTristate(false);

    // 3. The hand-over variant, undone however the hand-over ends.
    const HandOverSettings settings = handOverSettings();
    d.setBrokerNames(settings.brokerName(0), settings.brokerName(1));
    const QString printCaption = d.windowTitle();
    d.setHandOverVariant(true);
    d.setWindowTitle(m_form.message(37));
    auto restore = qScopeGuard([&] {
        d.setHandOverVariant(false);
        d.setWindowTitle(printCaption);
        if (auto* pages = child<QTabWidget>(&m_form, "PageControl1"))
            pages->setCurrentIndex(0);
    });

    // 4.–6. Options, Superzahl digit, files, games and the slip number.
    if (!prepareSlipNumber(d))
        return;

    // 7. The print operation shows the window; its hand-over result comes
    // back through handOverTips.
    child<QCheckBox>(&d, "CheckBox7")->setChecked(false);
    print::ui::SlipPrintOptions options;
    options.superzahlOption = radioIndex(&m_form, "RadioGroup1");
    options.spielzahlOption = radioIndex(&m_form, "RadioGroup2");
    options.recentDraws = upDownPosition(&m_form, QStringLiteral("UpDown19"), 1);
    options.excludeRecent = checked(&m_form, "CheckBox33");
    options.autoSlipNumber = checked(&m_form, "CheckBox36");
    options.onlySaturday = checked(&m_form, "CheckBox32");
    options.feeOneDraw = editText(&m_form, "Edit81");
    options.feeBothDraws = editText(&m_form, "Edit82");
    options.grid = readTipGrid(&m_form);
    options.today = today;
    print::ui::SlipPrintServices services;
    services.superzahlFrequencies = [this] { return superzahlChart(true); };
    services.superzahlOutstanding = [this] { return superzahlChart(false); };
    services.showFirstTab = [this] {
        if (auto* pages = child<QTabWidget>(&m_form, "PageControl1"))
            pages->setCurrentIndex(0);
    };
    services.handOver = [this] { handOverTips(); };
    services.runDialog = m_runDialog;
    services.store = store();
    services.messages = messageTable(m_form);
    services.random = programRandom();
    const print::ui::SlipPrintOutcome outcome =
        print::ui::runSlipPrint(f, options, services, d, *windows->form4, *windows->form8);

    // 8. The slip values are kept at once, whatever button ended the
    // dialog; closing it with the window's button or Escape keeps nothing.
    if (outcome.dialogResult != TForm5::CancelResult)
        saveSlipValues(d);
}

std::array<double, 10> OnlineHandOverActions::superzahlChart(bool frequency) const
{
    return stats::ui::windowSuperzahlValues(m_form, frequency, m_today());
}

bool OnlineHandOverActions::prepareSlipNumber(TForm5& d)
{
    shell::FormFields& f = m_form.f;
    d.superzahlOption = radioIndex(&m_form, "RadioGroup1");
    d.slipNumberLevel = radioIndex(&m_form, "RadioGroup2");

    d.superzahlDigit = handOverSuperzahl(
        d.superzahlOption, checked(&m_form, "CheckBox33"),
        upDownPosition(&m_form, QStringLiteral("UpDown19"), 1),
        [this](bool frequency) { return superzahlChart(frequency); }, programRandom());

    d.drawFileName = f.ZahlenFile;
    d.homeFolder = f.Home;
    child<QCheckBox>(&d, "CheckBox3")->setChecked(f.SPiel77Ja != 0);
    child<QCheckBox>(&d, "CheckBox4")->setChecked(f.Super6Ja != 0);
    child<QCheckBox>(&d, "CheckBox6")->setChecked(f.GlueckJa != 0);

    // A typed number of seven characters stands unless the number is to be
    // made anew; any other length always is.
    d.slipNumber = f.LosNr;
    const auto start = print::handOverSlipStart(f.LosNr, checked(&m_form, "CheckBox36"));
    if (!start) {
        tw::ui::showError(&m_form, start.error().message);
        return false;
    }
    if (f.LosNr.size() == 7)
        for (int i = 0; i < 7; ++i)
            tw::ui::UpDown::find(&d, QStringLiteral("UpDown%1").arg(3 + i))->setPosition(start->digits[i]);
    if (start->generate) {
        tw::ui::UpDown::find(&d, QStringLiteral("UpDown9"))->setPosition(d.superzahlDigit);
        d.newSlipNumber();
    }
    return true;
}

void OnlineHandOverActions::saveSlipValues(TForm5& d)
{
    shell::FormFields& f = m_form.f;
    if (SettingsStore* settings = store()) {
        SettingsStore::Key& key = settings->openKey(kLottoKey);
        settings::writeConfirmedSlip(key, {d.slipNumber, gameChecked(d, "CheckBox3"),
                                           gameChecked(d, "CheckBox4"), gameChecked(d, "CheckBox6")});
        if (!settings->path().isEmpty())
            (void)settings->save(); // as a registry write: a failure stops nothing
    }
    f.LosNr = d.slipNumber;
    if (auto* label = child<QLabel>(&m_form, "Losnummer"))
        label->setText(print::ui::slipNumberCaption(messageTable(m_form), f.LosNr));
}

void OnlineHandOverActions::handOverTips()
{
    shell::ui::Windows* windows = m_form.windows();
    if (!windows || !windows->form5)
        return;
    TForm5& d = *windows->form5;
    // The number handed over is the one the digits show, however the
    // hand-over result came about.
    d.slipNumber = d.slipDigitsText();
    switch (handOverAction(radioIndex(&d, "RadioGroup2", 2))) {
    case HandOverAction::WriteTipFile:
        writeTipFile(d);
        break;
    case HandOverAction::BasketLink:
        handOverToBasket(d);
        break;
    case HandOverAction::ClickScript:
        handOverToClickScript(d);
        break;
    }
}

void OnlineHandOverActions::writeTipFile(TForm5& d)
{
    shell::FormFields& f = m_form.f;
    const Status written = writeHandOverFile(f.Home, f.workingDate, readTipGrid(&m_form),
                                             upDownPosition(&d, QStringLiteral("UpDown9")));
    f.SaveDialog1.fileName = handOverFilePath(f.Home, f.workingDate);
    // Here the file is the whole hand-over: its failure must not pass silently.
    if (!written)
        tw::ui::showError(&m_form, m_form.message(55));
}

void OnlineHandOverActions::handOverToBasket(TForm5& d)
{
    BasketHandOverParams params;
    if (!proxy(params.proxy))
        return;
    params.home = m_form.f.Home;
    params.lottoHost = lottoHost();
    params.settings = handOverSettings();
    params.linkPage = checked(&m_form, "CheckBox21");
    params.target = 1;
    BasketInput& in = params.input;
    in.grid = readTipGrid(&m_form);
    in.tipCount = upDownPosition(&m_form, QStringLiteral("UpDown8"), 12);
    in.play = playInDialog(d);
    in.slipNumber = d.slipNumber;
    if (auto* portal = child<QComboBox>(&m_form, "Lottoportal"))
        in.portal = portal->currentText();
    in.partnerReference = params.settings.partnerReference;

    BasketHandOverHooks hooks;
    hooks.fetch = HttpClient::fetcher();
    hooks.open = [this](const QUrl& url) { return tw::ui::showWebAddress(&m_form, url); };
    hooks.waitBeforeSecondLink = [this] { waitResponsive(m_secondLinkDelayMs); };
    hooks.status = [this](const QString& text) { m_form.setStatusPanel(1, text); };
    m_lastBasket = runBasketHandOver(params, hooks);
    if (m_lastBasket.end == BasketHandOverOutcome::End::Failed)
        tw::ui::showError(&m_form, m_lastBasket.error);
}

void OnlineHandOverActions::handOverToClickScript(TForm5& d)
{
    shell::ui::Windows* windows = m_form.windows();
    if (!windows->vks)
        return;
    ClickScriptWindowContext ctx;
    if (!proxy(ctx.proxy))
        return;
    ctx.parent = &m_form;
    ctx.form = windows->vks;
    SettingsStore scratch;
    ctx.user = store() ? store() : &scratch;
    SettingsStore machine(machineSettingsPath());
    if (QFileInfo::exists(machine.path()) && machine.load())
        ctx.machine = &machine;
    ctx.runDialog = m_runScriptDialog;
    ctx.start = m_start;

    ClickScriptHandOverParams params;
    params.home = m_form.f.Home;
    params.lottoHost = lottoHost();
    params.workingDate = m_form.f.workingDate;
    params.today = m_today();
    ClickScriptInput& in = params.input;
    in.grid = readTipGrid(&m_form);
    in.play = playInDialog(d);
    for (int i = 0; i < 7; ++i)
        if (auto* ud = tw::ui::UpDown::find(&d, QStringLiteral("UpDown%1").arg(3 + i)))
            in.losDigits[static_cast<size_t>(i)] = ud->associate()->text();
    AutoWebScript(ctx, params);
}

void OnlineHandOverActions::waitResponsive(int ms)
{
    // The broker takes the first basket meanwhile; the window keeps
    // answering (a second hand-over is refused while this one runs).
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace tw::exchange::ui
