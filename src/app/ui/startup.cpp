#include "app/ui/startup.h"

#include "app/ui/setting_holders.h"
#include "core/messages.h"
#include "core/startup_settings.h"
#include "draws/draw_file.h"
#include "draws/draw_file_writer.h"
#include "draws/payout_store.h"
#include "print/slip_kind.h"
#include "print/ui/slip_print.h"
#include "shell/ui/dialogs.h"
#include "shell/ui/widgets.h"

#include <QAbstractButton>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QWidget>

#include <functional>

namespace tw::app::ui {

using namespace tw::shell;
using namespace tw::shell::ui;

namespace {

using Key = SettingsStore::Key;
using settings::Group;
using settings::Setting;

template <class T> T* find(QWidget* root, const QString& name)
{
    return root ? root->findChild<T*>(name) : nullptr;
}

// The message table as it stands in the main window's hidden memo.
QStringList messageTable(QWidget* form1)
{
    if (auto* memo = find<QPlainTextEdit>(form1, QStringLiteral("Memo2")))
        return memo->toPlainText().split(QLatin1Char('\n'));
    return defaultMessageTable();
}

// A guarded group: a value of the wrong kind ends the group silently; the
// values not read yet keep their defaults.
template <class Fn> void guarded(Fn&& body)
{
    try {
        body();
    } catch (const SettingsStore::KindError&) {
    }
}

bool isChecked(QWidget* root, const QString& name)
{
    auto* box = find<QAbstractButton>(root, name);
    return box && box->isChecked();
}

void setCheck(QWidget* root, const QString& name, bool on)
{
    if (auto* box = find<QAbstractButton>(root, name))
        box->setChecked(on);
}

// Reads one value into its holder: absent leaves the holder as it is, a
// value of another kind raises KindError.
void readInto(const Key& key, const Setting& s, SettingHolders& holders)
{
    if (auto value = settings::read(key, s))
        holders.apply(s, *value);
}

// Reads the values of a group in table order into their holders, as one
// guarded group; `after` runs after each value that was read or absent.
void readGuardedGroup(const Key& key, Group group, SettingHolders& holders,
                      const std::function<void(const Setting&)>& after = {})
{
    guarded([&] {
        for (const Setting* s : settings::group(group)) {
            readInto(key, *s, holders);
            if (after)
                after(*s);
        }
    });
}

// Reads each value of a group on its own: a value of another kind is skipped.
void readEachAlone(const Key& key, Group group, SettingHolders& holders)
{
    for (const Setting* s : settings::group(group))
        guarded([&] { readInto(key, *s, holders); });
}

// Steps 1 to 3: formats and the working fields (the draw display's larger
// fonts the main window gives itself, so that its scaling keeps them).
void prepareWindow(StartupContext& ctx)
{
    QWidget* form = ctx.form1;
    FormFields& f = *ctx.fields;
    // German formats for every conversion (decimal comma, dd.mm.yyyy).
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    f.Groesse = form->height();
    f.dfb = ctx.today;
    f.Home = ctx.home;
    f.SoundName = QStringLiteral("yippee.wav");
    f.LaufMax = 100000;
    f.checkEnabled = false;
    f.Berechnunglaeuft = false;
}

// Step 5, outside the groups (a wrongly typed value is skipped). Offsets
// never stored then fit the chosen slip: the kind's own, as choosing the
// kind in the print settings gives them (also when the general group ends
// before them). The custom kind has none of its own.
void readSlipKind(const Key& key, SettingHolders& holders, FormFields& f)
{
    readEachAlone(key, Group::SlipKind, holders);
    f.TippTop = settings::at(kSlipTopValue).fallback.toInt();
    f.TippLeft = settings::at(kSlipLeftValue).fallback.toInt();
    if (f.neuerSchein >= 0 && f.neuerSchein < print::kCustomSlipKind) {
        f.TippTop = print::builtInSlipKind(f.neuerSchein).oben;
        f.TippLeft = print::builtInSlipKind(f.neuerSchein).links;
    }
}

// Step 6: check boxes, games, portal, country, window size, slip offsets.
// Once both draw days are read, a pair of unchecked boxes is checked again:
// a statistic over no draws is never what was meant.
void readGeneral(const Key& key, SettingHolders& holders, QWidget* form)
{
    const QString wednesday = checkBoxValue(17);
    readGuardedGroup(key, Group::General, holders, [&](const Setting& s) {
        if (s.name == wednesday && !isChecked(form, QStringLiteral("CheckBox16")) &&
            !isChecked(form, QStringLiteral("CheckBox17"))) {
            setCheck(form, QStringLiteral("CheckBox16"), true);
            setCheck(form, QStringLiteral("CheckBox17"), true);
        }
    });
    holders.resizeWindow();
}

// Steps 9 and 10: the UI language (an index outside 0..8 switches nothing)
// and the slip number with its label.
void switchLanguageAndShowSlipNumber(const Key& key, SettingHolders& holders, StartupContext& ctx)
{
    FormFields& f = *ctx.fields;
    if (f.Sprache >= 0 && f.Sprache <= 8 && ctx.ops && ctx.ops->switchLanguage)
        ctx.ops->switchLanguage(f.Sprache);
    readEachAlone(key, Group::SlipNumber, holders);
    if (auto* label = find<QLabel>(ctx.form1, QStringLiteral("Losnummer")))
        label->setText(print::ui::slipNumberCaption(messageTable(ctx.form1), f.LosNr));
}

// Step 11: the positioning window, then the printer, its paper and the
// orientation, which the print settings choose in this order when they are
// first needed (the paper list is filled for the printer before the paper
// is chosen). A value of another kind ends the group before the printer is
// handed over.
void readSlipGeometry(const Key& key, SettingHolders& holders)
{
    guarded([&] {
        for (const Setting* s : settings::group(Group::SlipGeometry))
            readInto(key, *s, holders);
        holders.restorePrinter();
    });
}

// Step 12: the print font, all four values together and only when the style
// is stored; one of them missing or of another kind leaves the font as it is.
void readPrintFont(const Key& key, QWidget* form5)
{
    if (!key.exists(kPrintFontStyleValue))
        return;
    guarded([&] {
        auto need = [&key](const QString& name) {
            auto value = settings::read(key, settings::at(name));
            if (!value)
                throw SettingsStore::KindError(name);
            return *value;
        };
        StoredPrintFont font;
        font.style = need(kPrintFontStyleValue).toInt();
        font.color = need(kPrintFontColorValue).toInt();
        font.size = need(kPrintFontSizeValue).toInt();
        font.name = need(kPrintFontNameValue).toString();
        applyPrintFont(find<QWidget>(form5, settings::at(kPrintFontStyleValue).control), font);
    });
}

// Step 14: "Browser" is a DWORD, or an old string whose non-empty value
// unchecks the box.
void readLinkPage(const Key& key, SettingHolders& holders)
{
    const Setting& s = settings::at(kLinkPageValue);
    try {
        readInto(key, s, holders);
    } catch (const SettingsStore::KindError&) {
        const auto old = key.value(s.name);
        if (old && old->kind == SettingsStore::Kind::String && !old->string.isEmpty())
            holders.apply(s, false);
    }
}

// Step 16: the maker's address (its default when absent), the proxy, and
// the service hosts, each of which keeps its default when of another kind
// or blank.
void readAddresses(const Key& key, SettingHolders& holders)
{
    const Setting& maker = settings::at(kMakerAddressValue);
    if (!key.exists(maker.name))
        holders.apply(maker, maker.fallback);
    readGuardedGroup(key, Group::Addresses, holders);
    for (const Setting* s : settings::group(Group::ServiceHosts))
        holders.apply(*s, settings::valueOrFallback(key, *s));
}

// Steps 17 and 18: the statistics start (unreadable or within the last week:
// the first draw), the run budget, and the proxy port of no proxy.
void readStatisticsStart(const Key& key, SettingHolders& holders, StartupContext& ctx)
{
    const DayCount start = StartupSettings(key, ctx.today).statisticsStart();
    holders.apply(settings::at(kStatisticsStartValue), double(start));
    auto* runs = tw::ui::UpDown::find(ctx.form1, QStringLiteral("UpDown7"));
    ctx.fields->LaufMax = (runs ? runs->position() : 0) * 1000;
    auto* host = find<QLineEdit>(ctx.form1, QStringLiteral("ProxyHostEdit"));
    if (host && host->text().isEmpty())
        holders.apply(settings::at(kProxyPortValue), QStringLiteral("80"));
}

// Steps 4 to 18: every stored value into its holder, group by group in the
// order of the settings table.
void readSettings(StartupContext& ctx)
{
    FormFields& f = *ctx.fields;
    Key& key = ctx.store->openKey(kLottoKey); // created when missing
    SettingHolders holders(ctx);
    readSlipKind(key, holders, f);
    readGeneral(key, holders, ctx.form1);
    readEachAlone(key, Group::SuperzahlOption, holders);
    readEachAlone(key, Group::SlipNumberOption, holders);
    readGuardedGroup(key, Group::ParametersAndTips, holders);
    switchLanguageAndShowSlipNumber(key, holders, ctx);
    readSlipGeometry(key, holders);
    readPrintFont(key, ctx.form5);
    readGuardedGroup(key, Group::Fees, holders);
    readLinkPage(key, holders);
    f.checkEnabled = true;
    readAddresses(key, holders);
    readStatisticsStart(key, holders, ctx);
}

// Step 20: the draw file. A writer killed in the middle of a write leaves
// its temporary file; an old file is converted; a first start gets the
// bundled history and the payouts of the bundled archive export (a store
// that cannot be made is told and the program goes on without payouts). A
// copy opened read-only beside another one leaves all this to that one.
void prepareDrawFile(StartupContext& ctx)
{
    FormFields& f = *ctx.fields;
    f.ZahlenFile = draws::kDrawFileName;
    if (ctx.readOnly)
        return;
    draws::cleanUpDrawFileFolder(QDir(f.Home).filePath(draws::kDrawFileName));
    if (auto migrated = draws::migrateOldDrawFile(f.Home); !migrated)
        ctx.notices << migrated.error().message;
    if (!ctx.bundledHistory.isEmpty())
        if (auto installed = draws::installBundledHistory(f.Home, ctx.bundledHistory); !installed)
            ctx.notices << installed.error().message;
    if (!ctx.bundledPayouts.isEmpty())
        if (auto installed = draws::installBundledPayouts(f.Home, ctx.bundledPayouts); !installed)
            ctx.notices << installed.error().message;
}

// Steps 21 to 27: the random source, the working dates, the update, the
// newest draw and the chart, the command-line print.
void startWork(StartupContext& ctx)
{
    FormFields& f = *ctx.fields;
    QWidget* form = ctx.form1;
    if (ctx.ops && ctx.ops->seedRandomFromClock)
        ctx.ops->seedRandomFromClock();
    if (auto* picker = find<QDateEdit>(form, QStringLiteral("DateTimePicker2")))
        f.workingDate = dayCount(picker->date());
    if (auto* picker = find<QDateEdit>(form, QStringLiteral("DateTimePicker1")))
        picker->setDate(toQDate(ctx.today));

    // The update runs beside the window; the newest draw and the chart are
    // shown once it has finished, so they show what it added.
    if (!ctx.readOnly && ctx.ops && ctx.ops->updateDraws)
        ctx.ops->updateDraws();
    if (ctx.ops) {
        const Operations* ops = ctx.ops;
        auto showUpdated = [ops] {
            if (ops->showPickedDrawAndCheck)
                ops->showPickedDrawAndCheck();
            if (ops->showNumberDistribution)
                ops->showNumberDistribution();
        };
        if (ops->afterDrawJob)
            ops->afterDrawJob(showUpdated);
        else
            showUpdated();
    }

    // "D" + tip file: print that file's tips and close.
    if (!ctx.arguments.isEmpty() && ctx.arguments.first() == QLatin1String("D")) {
        const QString file = ctx.arguments.value(1);
        const bool loaded = !file.isEmpty() && ctx.ops && ctx.ops->loadTipFile && ctx.ops->loadTipFile(file);
        if (loaded && ctx.ops->printSlip)
            ctx.ops->printSlip();
        ctx.closeRequested = true;
    }
}

} // namespace

void runStartup(StartupContext& ctx)
{
    prepareWindow(ctx);
    readSettings(ctx);
    prepareDrawFile(ctx);
    startWork(ctx);
}

void saveSettingsAtClose(StartupContext& ctx, bool normalWindowState)
{
    // A read-only copy leaves the settings to the copy that owns the Home.
    if (ctx.readOnly)
        return;
    Key& key = ctx.store->openKey(kLottoKey);
    const SettingHolders holders(ctx, normalWindowState);
    for (const Setting& s : settings::table())
        if (s.keyPath == kLottoKey && s.writtenBy(settings::AtClose))
            if (const QVariant value = holders.current(s); value.isValid())
                settings::write(key, s, value);
    // A failed save keeps the previous file; the program closes anyway, but
    // the user hears why this session's settings are lost.
    if (const Status saved = ctx.store->save(); !saved)
        tw::ui::showError(ctx.form1, saved.error().message);
}

} // namespace tw::app::ui
