#include "app/ui/startup.h"
#include "core/startup_settings.h"

#include "app/ui/dialogs.h"
#include "app/ui/widgets.h"
#include "core/messages.h"
#include "draws/draw_file.h"
#include "draws/draw_file_writer.h"
#include "draws/payout_store.h"
#include "draws/ui/service_host_edits.h"
#include "print/slip_kind.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QWidget>

namespace tw::app::ui {

namespace {

using Key = SettingsStore::Key;

template <class T> T* find(QWidget* root, const QString& name)
{
    return root ? root->findChild<T*>(name) : nullptr;
}

QString messageLine(QWidget* form1, int n)
{
    if (auto* memo = find<QPlainTextEdit>(form1, QStringLiteral("Memo2")))
        return messageAt(memo->toPlainText().split(QLatin1Char('\n')), n);
    return messageAt(defaultMessageTable(), n);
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

void setCheck(QWidget* root, const QString& name, bool on)
{
    if (auto* box = find<QAbstractButton>(root, name))
        box->setChecked(on);
}

bool isChecked(QWidget* root, const QString& name)
{
    auto* box = find<QAbstractButton>(root, name);
    return box && box->isChecked();
}

void setText(QWidget* root, const QString& name, const QString& text)
{
    if (auto* edit = find<QLineEdit>(root, name)) {
        edit->setText(text);
    } else if (auto* spin = find<QSpinBox>(root, name)) {
        bool ok = false;
        const int v = text.toInt(&ok);
        if (ok)
            spin->setValue(v);
    }
}

QString text(QWidget* root, const QString& name)
{
    if (auto* edit = find<QLineEdit>(root, name))
        return edit->text();
    if (auto* spin = find<QSpinBox>(root, name))
        return spin->text();
    return {};
}

void setRadioIndex(QWidget* root, const QString& name, int index)
{
    if (auto* group = find<tw::ui::RadioGroup>(root, name))
        group->setItemIndex(index);
}

int radioIndex(QWidget* root, const QString& name)
{
    auto* group = find<tw::ui::RadioGroup>(root, name);
    return group ? group->itemIndex() : -1;
}

int upDownPosition(QWidget* root, int n)
{
    auto* ud = tw::ui::UpDown::find(root, QStringLiteral("UpDown%1").arg(n));
    return ud ? ud->position() : 0;
}

const QList<int>& checkBoxNumbers()
{
    static const QList<int> numbers = [] {
        QList<int> list;
        for (int n = 1; n <= 38; ++n)
            if (n != 21)
                list << n;
        return list;
    }();
    return numbers;
}

// The 84 tip-grid fields in ascending number.
const QList<int>& tipFieldNumbers()
{
    static const QList<int> numbers = [] {
        QList<int> list;
        auto range = [&](int a, int b) {
            for (int n = a; n <= b; ++n)
                list << n;
        };
        range(1, 36);
        range(43, 54);
        range(56, 79);
        range(96, 107);
        return list;
    }();
    return numbers;
}

QString slipNumberCaption(QWidget* form1, const QString& losNr)
{
    if (losNr.isEmpty())
        return messageLine(form1, 54);
    return messageLine(form1, 12) + QStringLiteral(": ") + losNr;
}

// Style bits of the stored print font: 0 bold, 1 italic, 2 underline, 3 strike-out.
quint8 fontStyleBits(const QFont& font)
{
    return static_cast<quint8>((font.bold() ? 1 : 0) | (font.italic() ? 2 : 0) | (font.underline() ? 4 : 0) |
                               (font.strikeOut() ? 8 : 0));
}

// Windows RGB colour value: 0x00BBGGRR.
qint32 toWindowsColor(const QColor& c)
{
    return static_cast<qint32>(static_cast<quint32>(c.red()) | (static_cast<quint32>(c.green()) << 8) |
                               (static_cast<quint32>(c.blue()) << 16));
}

QColor fromWindowsColor(qint32 v)
{
    const auto u = static_cast<quint32>(v);
    return QColor(static_cast<int>(u & 0xff), static_cast<int>((u >> 8) & 0xff),
                  static_cast<int>((u >> 16) & 0xff));
}

QWidget* printFontButton(const StartupContext& ctx)
{
    return find<QWidget>(ctx.form5, QStringLiteral("SpeedButton1"));
}

} // namespace

void FormShow(StartupContext& ctx)
{
    QWidget* form = ctx.form1;
    FormFields& f = *ctx.fields;

    // 1. German formats for every conversion (decimal comma, dd.mm.yyyy).
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));

    // 2. The draw display labels are a little larger than the window font.
    for (const char* name : {"Label77", "Label79", "Label13", "Label29", "Label35"}) {
        if (auto* label = find<QLabel>(form, QString::fromLatin1(name))) {
            QFont font = label->font();
            font.setPointSizeF(form->font().pointSizeF() + 2);
            label->setFont(font);
        }
    }

    // 3. Working fields.
    f.Groesse = form->height();
    f.dfb = ctx.today;
    f.Home = ctx.home;
    f.SoundName = QStringLiteral("yippee.wav");
    f.LaufMax = 100000;
    f.sortieren = false;
    f.Berechnunglaeuft = false;

    // 4. The key, created when missing.
    Key& key = ctx.store->openKey(kLottoKey);

    // 5. Read outside the groups: a wrongly typed value is skipped.
    guarded([&] {
        if (key.exists(QStringLiteral("NeuerSchein")))
            f.neuerSchein = key.readInteger(QStringLiteral("NeuerSchein"));
    });

    // Offsets never stored fit the chosen slip: the kind's own, as choosing
    // the kind in the print settings gives them (also when group 1 ends
    // before them). The custom kind has none of its own.
    f.TippTop = 39;
    f.TippLeft = 47;
    if (f.neuerSchein >= 0 && f.neuerSchein < print::kCustomSlipKind) {
        f.TippTop = print::builtInSlipKind(f.neuerSchein).oben;
        f.TippLeft = print::builtInSlipKind(f.neuerSchein).links;
    }

    // 6. Group 1.
    int height = form->height();
    int width = form->width();
    guarded([&] {
        for (int n : checkBoxNumbers()) {
            const QString name = QStringLiteral("Chekcbox%1").arg(n);
            if (key.exists(name))
                setCheck(form, QStringLiteral("CheckBox%1").arg(n), key.readBool(name));
            if (n == 17 && !isChecked(form, QStringLiteral("CheckBox16")) &&
                !isChecked(form, QStringLiteral("CheckBox17"))) {
                setCheck(form, QStringLiteral("CheckBox16"), true);
                setCheck(form, QStringLiteral("CheckBox17"), true);
            }
        }
        if (key.exists(QStringLiteral("Spiel77Ja")))
            f.SPiel77Ja = key.readInteger(QStringLiteral("Spiel77Ja"));
        if (key.exists(QStringLiteral("Super6Ja")))
            f.Super6Ja = key.readInteger(QStringLiteral("Super6Ja"));
        if (key.exists(QStringLiteral("GlueckJa")))
            f.GlueckJa = key.readInteger(QStringLiteral("GlueckJa"));
        if (key.exists(QStringLiteral("Lottoportal")))
            if (auto* portal = find<QComboBox>(form, QStringLiteral("Lottoportal")))
                portal->setCurrentText(key.readString(QStringLiteral("Lottoportal")));
        if (key.exists(QStringLiteral("Land")))
            f.Land = key.readInteger(QStringLiteral("Land"));
        if (key.exists(QStringLiteral("height")))
            height = std::max(key.readInteger(QStringLiteral("height")), 556);
        if (key.exists(QStringLiteral("width")))
            width = std::max(key.readInteger(QStringLiteral("width")), 580);
        if (key.exists(QStringLiteral("TippTop")))
            f.TippTop = key.readInteger(QStringLiteral("TippTop"));
        if (key.exists(QStringLiteral("TippLeft")))
            f.TippLeft = key.readInteger(QStringLiteral("TippLeft"));
    });
    form->resize(std::max(width, 580), std::max(height, 556));

    // 7. Radio groups, outside the groups.
    for (const char* name : {"RadioGroup1", "RadioGroup2"}) {
        guarded([&] {
            if (key.exists(QString::fromLatin1(name)))
                setRadioIndex(form, QString::fromLatin1(name), key.readInteger(QString::fromLatin1(name)));
        });
    }

    // 8. Group 2: language, up-downs, edits.
    guarded([&] {
        if (key.exists(QStringLiteral("Sprache")))
            f.Sprache = key.readInteger(QStringLiteral("Sprache"));
        for (const UpDownRange& range : upDownRanges()) {
            const QString name = QStringLiteral("UpDown%1").arg(range.number);
            if (key.exists(name))
                if (auto* ud = tw::ui::UpDown::find(form, name))
                    ud->setPosition(key.readInteger(name));
        }
        for (int n = 1; n <= 107; ++n) {
            const QString name = QStringLiteral("Edit%1").arg(n);
            if (key.exists(name))
                setText(form, name, key.readString(name));
        }
    });

    // 9. UI language; an index outside 0..8 switches nothing.
    if (f.Sprache >= 0 && f.Sprache <= 8 && ctx.ops && ctx.ops->switchLanguage)
        ctx.ops->switchLanguage(f.Sprache);

    // 10. Slip number.
    guarded([&] {
        if (key.exists(QStringLiteral("Losnummer")))
            f.LosNr = key.readString(QStringLiteral("Losnummer"));
    });
    if (auto* label = find<QLabel>(form, QStringLiteral("Losnummer")))
        label->setText(slipNumberCaption(form, f.LosNr));

    // 11. Group 3: slip geometry and printer.
    guarded([&] {
        for (int n = 1; n <= 23; ++n) {
            const QString name = QStringLiteral("Edit%1F8").arg(n);
            if (key.exists(name))
                setText(ctx.form8, QStringLiteral("Edit%1").arg(n), key.readString(name));
        }
        if (key.exists(QStringLiteral("RadioF8")))
            setRadioIndex(ctx.form8, QStringLiteral("RadioGroup1"),
                          key.readInteger(QStringLiteral("RadioF8")));
        StoredPrinterSettings printer;
        if (key.exists(QStringLiteral("Drucker")))
            printer.printer = key.readInteger(QStringLiteral("Drucker"));
        if (key.exists(QStringLiteral("Drucker_Papier")))
            printer.paper = key.readString(QStringLiteral("Drucker_Papier"));
        if (key.exists(QStringLiteral("Drucker_Richtung")))
            printer.landscape = key.readInteger(QStringLiteral("Drucker_Richtung"));
        if (ctx.print)
            ctx.print->restorePrinterSettings(printer);
    });

    // 12. Print font: all four values together, only when the style exists.
    if (key.exists(QStringLiteral("DruckSchrift"))) {
        guarded([&] {
            const QByteArray style = key.readBinary(QStringLiteral("DruckSchrift"));
            const QColor color = fromWindowsColor(key.readInteger(QStringLiteral("DruckFontColor")));
            const int size = key.readInteger(QStringLiteral("DruckFontSize"));
            const QString name = key.readString(QStringLiteral("DruckFontName"));
            if (QWidget* button = printFontButton(ctx)) {
                QFont font(name);
                if (size > 0)
                    font.setPointSize(size);
                const quint8 bits = style.isEmpty() ? 0 : static_cast<quint8>(style[0]);
                font.setBold(bits & 1);
                font.setItalic(bits & 2);
                font.setUnderline(bits & 4);
                font.setStrikeOut(bits & 8);
                button->setFont(font);
                QPalette pal = button->palette();
                pal.setColor(QPalette::ButtonText, color);
                button->setPalette(pal);
            }
        });
    }

    // 13. Group 4: fees (the names are crossed on purpose: ZWEIPREIS is the one-draw fee).
    guarded([&] {
        if (key.exists(QStringLiteral("ZWEIPREIS")))
            setText(form, QStringLiteral("Edit81"), key.readString(QStringLiteral("ZWEIPREIS")));
        if (key.exists(QStringLiteral("EINPREIS")))
            setText(form, QStringLiteral("Edit82"), key.readString(QStringLiteral("EINPREIS")));
    });

    // 14. "Browser": a DWORD, or an old string whose non-empty value unchecks the box.
    if (auto value = key.value(QStringLiteral("Browser"))) {
        if (value->kind == SettingsStore::Kind::DWord)
            setCheck(form, QStringLiteral("CheckBox21"), value->dword != 0);
        else if (value->kind == SettingsStore::Kind::String && !value->string.isEmpty())
            setCheck(form, QStringLiteral("CheckBox21"), false);
    }

    // 15.
    f.sortieren = true;

    // 16. Group 5: addresses and proxy.
    guarded([&] {
        setText(form, QStringLiteral("URLEdit"),
                key.exists(QStringLiteral("URLEdit")) ? key.readString(QStringLiteral("URLEdit"))
                                                      : kDefaultMakerAddress);
        if (key.exists(QStringLiteral("ProxyHostEdit")))
            setText(form, QStringLiteral("ProxyHostEdit"), key.readString(QStringLiteral("ProxyHostEdit")));
        if (key.exists(QStringLiteral("ProxyPortEdit")))
            setText(form, QStringLiteral("ProxyPortEdit"), key.readString(QStringLiteral("ProxyPortEdit")));
    });
    // The service hosts: a value of the wrong kind keeps its default.
    draws::ui::showServiceHosts(form, ServiceSettings::load(key));

    // 17. Statistics start date: unreadable or within the last week -> first draw.
    if (auto* picker = find<QDateEdit>(form, QStringLiteral("DateTimePicker2"))) {
        DayCount start = kFirstDrawDay;
        if (key.exists(QStringLiteral("DateTimePicker2"))) {
            try {
                start = wholeDay(key.readDate(QStringLiteral("DateTimePicker2")));
            } catch (const SettingsStore::KindError&) {
                start = kFirstDrawDay;
            }
        }
        if (start > ctx.today - 7 || start < kFirstDrawDay)
            start = kFirstDrawDay;
        picker->setDate(toQDate(start));
    }

    // 18.
    f.LaufMax = upDownPosition(form, 7) * 1000;
    if (text(form, QStringLiteral("ProxyHostEdit")).isEmpty())
        setText(form, QStringLiteral("ProxyPortEdit"), QStringLiteral("80"));

    // 20. Draw file: convert an old one; a first start gets the bundled history.
    f.ZahlenFile = draws::kDrawFileName;
    // (A copy opened read-only beside another one leaves all this to that one.)
    // A writer killed in the middle of a write leaves its temporary file.
    if (!ctx.readOnly)
        draws::cleanUpDrawFileFolder(QDir(f.Home).filePath(draws::kDrawFileName));
    if (!ctx.readOnly)
        if (auto migrated = draws::migrateOldDrawFile(f.Home); !migrated)
            ctx.notices << migrated.error().message;
    if (!ctx.readOnly && !ctx.bundledHistory.isEmpty())
        if (auto installed = draws::installBundledHistory(f.Home, ctx.bundledHistory); !installed)
            ctx.notices << installed.error().message;
    // Likewise the payouts of the bundled archive export; a store that cannot
    // be made is told and the program goes on without payouts.
    if (!ctx.readOnly && !ctx.bundledPayouts.isEmpty())
        if (auto installed = draws::installBundledPayouts(f.Home, ctx.bundledPayouts); !installed)
            ctx.notices << installed.error().message;

    // 21.
    if (ctx.ops && ctx.ops->seedRandomFromClock)
        ctx.ops->seedRandomFromClock();

    // 22., 23.
    if (auto* picker = find<QDateEdit>(form, QStringLiteral("DateTimePicker2")))
        f.aktDatum = dayCount(picker->date());
    if (auto* picker = find<QDateEdit>(form, QStringLiteral("DateTimePicker1")))
        picker->setDate(toQDate(ctx.today));

    // 24.–26. The update runs beside the window; the newest draw and the
    // chart are shown once it has finished, so they show what it added.
    if (!ctx.readOnly && ctx.ops && ctx.ops->TippwerkClick)
        ctx.ops->TippwerkClick();
    if (ctx.ops) {
        const Operations* ops = ctx.ops;
        auto showUpdated = [ops] {
            if (ops->SpeedButton5Click)
                ops->SpeedButton5Click();
            if (ops->SpeedButton2Click)
                ops->SpeedButton2Click();
        };
        if (ops->afterDrawJob)
            ops->afterDrawJob(showUpdated);
        else
            showUpdated();
    }

    // 27. "D" + tip file: print that file's tips and close.
    if (!ctx.arguments.isEmpty() && ctx.arguments.first() == QLatin1String("D")) {
        const QString file = ctx.arguments.value(1);
        const bool loaded = !file.isEmpty() && ctx.ops && ctx.ops->Textladen && ctx.ops->Textladen(file);
        if (loaded && ctx.ops->SpeedButton12Click)
            ctx.ops->SpeedButton12Click();
        ctx.closeRequested = true;
    }
}

void FormClose(StartupContext& ctx, bool normalWindowState)
{
    QWidget* form = ctx.form1;
    FormFields& f = *ctx.fields;
    Key& key = ctx.store->openKey(kLottoKey);

    key.writeInteger(QStringLiteral("NeuerSchein"), f.neuerSchein);
    key.writeString(QStringLiteral("Losnummer"), f.LosNr);
    if (auto* portal = find<QComboBox>(form, QStringLiteral("Lottoportal")))
        key.writeString(QStringLiteral("Lottoportal"), portal->currentText());
    for (int n : checkBoxNumbers())
        key.writeBool(QStringLiteral("Chekcbox%1").arg(n),
                      isChecked(form, QStringLiteral("CheckBox%1").arg(n)));
    if (normalWindowState) {
        key.writeInteger(QStringLiteral("height"), form->height());
        key.writeInteger(QStringLiteral("width"), form->width());
    }
    key.writeInteger(QStringLiteral("Sprache"), f.Sprache);
    key.writeInteger(QStringLiteral("TippTop"), f.TippTop);
    key.writeInteger(QStringLiteral("TippLeft"), f.TippLeft);
    key.writeInteger(QStringLiteral("RadioGroup1"), radioIndex(form, QStringLiteral("RadioGroup1")));
    key.writeInteger(QStringLiteral("RadioGroup2"), radioIndex(form, QStringLiteral("RadioGroup2")));
    for (const UpDownRange& range : upDownRanges())
        key.writeInteger(QStringLiteral("UpDown%1").arg(range.number), upDownPosition(form, range.number));
    for (int n : tipFieldNumbers())
        key.writeString(QStringLiteral("Edit%1").arg(n), text(form, QStringLiteral("Edit%1").arg(n)));
    key.writeString(QStringLiteral("ZWEIPREIS"), text(form, QStringLiteral("Edit81")));
    key.writeString(QStringLiteral("EINPREIS"), text(form, QStringLiteral("Edit82")));
    key.writeBool(QStringLiteral("Browser"), isChecked(form, QStringLiteral("CheckBox21")));
    key.writeString(QStringLiteral("URLEdit"), text(form, QStringLiteral("URLEdit")));
    key.writeString(QStringLiteral("ProxyHostEdit"), text(form, QStringLiteral("ProxyHostEdit")));
    key.writeString(QStringLiteral("ProxyPortEdit"), text(form, QStringLiteral("ProxyPortEdit")));
    draws::ui::serviceHostsFromEdits(form).save(key);
    if (auto* picker = find<QDateEdit>(form, QStringLiteral("DateTimePicker2")))
        key.writeDate(QStringLiteral("DateTimePicker2"), dayCount(picker->date()));
    key.writeInteger(QStringLiteral("Land"), f.Land);
    key.writeInteger(QStringLiteral("Spiel77Ja"), f.SPiel77Ja);
    key.writeInteger(QStringLiteral("Super6Ja"), f.Super6Ja);
    key.writeInteger(QStringLiteral("GlueckJa"), f.GlueckJa);
    for (int n = 1; n <= 23; ++n)
        key.writeString(QStringLiteral("Edit%1F8").arg(n), text(ctx.form8, QStringLiteral("Edit%1").arg(n)));
    key.writeInteger(QStringLiteral("RadioF8"), radioIndex(ctx.form8, QStringLiteral("RadioGroup1")));
    if (QWidget* button = printFontButton(ctx)) {
        const QFont font = button->font();
        key.writeBinary(QStringLiteral("DruckSchrift"),
                        QByteArray(1, static_cast<char>(fontStyleBits(font))));
        key.writeInteger(QStringLiteral("DruckFontColor"),
                         toWindowsColor(button->palette().color(QPalette::ButtonText)));
        key.writeInteger(QStringLiteral("DruckFontSize"), font.pointSize());
        key.writeString(QStringLiteral("DruckFontName"), font.family());
    }
    // A failed save keeps the previous file; the program closes anyway, but
    // the user hears why this session's settings are lost. A read-only copy
    // leaves the settings to the copy that owns the Home.
    if (ctx.readOnly)
        return;
    if (const Status saved = ctx.store->save(); !saved)
        tw::ui::showError(form, saved.error().message);
}

} // namespace tw::app::ui
