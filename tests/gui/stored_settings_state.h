#pragma once

// What a start of the program makes of a settings file: every control,
// field and core reading a stored value reaches, one line each, so that a
// file written by an earlier version can be checked to load to the same
// state.
#include "app/ui/program.h"
#include "core/service_settings.h"
#include "exchange/handover_preparation.h"
#include "exchange/handover_settings.h"
#include "exchange/klickwerk.h"
#include "print/ui/print_settings_dialog.h"
#include "print/ui/printer_layer.h"
#include "print/ui/slip_positioning.h"
#include "shell/ui/main_window.h"
#include "shell/ui/widgets.h"
#include "shell/ui/windows.h"
#include "tips/parameter_names.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QStringList>

namespace tw::test {

inline QString controlState(QWidget* root, const QString& name)
{
    if (auto* ud = tw::ui::UpDown::find(root, name))
        return QString::number(ud->position());
    QWidget* w = root->findChild<QWidget*>(name);
    if (!w)
        return QStringLiteral("(none)");
    if (auto* radio = qobject_cast<tw::ui::RadioGroup*>(w))
        return QString::number(radio->itemIndex());
    if (auto* box = qobject_cast<QAbstractButton*>(w))
        return box->isChecked() ? QStringLiteral("checked") : QStringLiteral("unchecked");
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return QLatin1Char('"') + edit->text() + QLatin1Char('"');
    if (auto* spin = qobject_cast<QSpinBox*>(w))
        return QLatin1Char('"') + spin->text() + QLatin1Char('"');
    if (auto* combo = qobject_cast<QComboBox*>(w))
        return QLatin1Char('"') + combo->currentText() + QLatin1Char('"');
    if (auto* date = qobject_cast<QDateEdit*>(w))
        return date->date().toString(Qt::ISODate);
    if (auto* label = qobject_cast<QLabel*>(w))
        return QLatin1Char('"') + label->text() + QLatin1Char('"');
    return QStringLiteral("(unknown kind)");
}

inline QStringList storedSettingsState(app::ui::Program& program, DayCount today)
{
    QStringList out;
    shell::ui::TForm1& f = program.form();
    auto form1 = [&](const QString& name) {
        out << QStringLiteral("Form1.%1=%2").arg(name, controlState(&f, name));
    };
    for (int n = 1; n <= 37; ++n)
        form1(QStringLiteral("CheckBox%1").arg(n));
    for (int n = 1; n <= 23; ++n)
        form1(QStringLiteral("UpDown%1").arg(n));
    for (int n = 1; n <= 107; ++n)
        form1(QStringLiteral("Edit%1").arg(n));
    for (const char* name :
         {"RadioGroup1", "RadioGroup2", "Lottoportal", "URLEdit", "ProxyHostEdit", "ProxyPortEdit",
          "ServiceHostZahlenEdit", "ServiceHostLottoEdit", "ServiceHostAuswertungEdit",
          "ServiceHostStatistikEdit", "DateTimePicker2", "Losnummer"})
        form1(QString::fromLatin1(name));
    out << QStringLiteral("Form1.size=%1x%2").arg(f.width()).arg(f.height());

    QWidget* form8 = program.windows().form8;
    for (int n = 1; n <= 23; ++n)
        out << QStringLiteral("Form8.Edit%1=%2")
                   .arg(n)
                   .arg(controlState(form8, QStringLiteral("Edit%1").arg(n)));
    out << QStringLiteral("Form8.RadioGroup1=%1").arg(controlState(form8, QStringLiteral("RadioGroup1")));

    print::ui::TForm5* form5 = program.windows().form5;
    // The printer, paper and orientation as the print settings choose them
    // when they are first needed.
    form5->preparePrinters();
    if (auto* button = form5->findChild<QWidget*>(QStringLiteral("SpeedButton1"))) {
        const QFont font = button->font();
        out << QStringLiteral("Form5.SpeedButton1.font=%1 %2pt bold=%3 italic=%4 underline=%5 strikeOut=%6")
                   .arg(font.family())
                   .arg(font.pointSize())
                   .arg(font.bold())
                   .arg(font.italic())
                   .arg(font.underline())
                   .arg(font.strikeOut());
        out << QStringLiteral("Form5.SpeedButton1.color=%1")
                   .arg(button->palette().color(QPalette::ButtonText).name());
    }
    out << QStringLiteral("Form5.ComboBox1=%1").arg(controlState(form5, QStringLiteral("ComboBox1")));
    if (print::ui::PrinterLayer* printers = form5->printers())
        out << QStringLiteral("Printer.index=%1 landscape=%2")
                   .arg(printers->currentPrinterIndex())
                   .arg(printers->landscape());

    const shell::FormFields& ff = f.f;
    out << QStringLiteral("Fields.neuerSchein=%1").arg(ff.neuerSchein)
        << QStringLiteral("Fields.LosNr=\"%1\"").arg(ff.LosNr)
        << QStringLiteral("Fields.TippTop=%1").arg(ff.TippTop)
        << QStringLiteral("Fields.TippLeft=%1").arg(ff.TippLeft)
        << QStringLiteral("Fields.Land=%1").arg(ff.Land)
        << QStringLiteral("Fields.SPiel77Ja=%1").arg(ff.SPiel77Ja)
        << QStringLiteral("Fields.Super6Ja=%1").arg(ff.Super6Ja)
        << QStringLiteral("Fields.GlueckJa=%1").arg(ff.GlueckJa)
        << QStringLiteral("Fields.Sprache=%1").arg(ff.Sprache)
        << QStringLiteral("Fields.LaufMax=%1").arg(ff.LaufMax);

    // The readers without the window: the command line and the hand-over.
    SettingsStore store = program.store();
    const SettingsStore::Key& key = store.openKey(kLottoKey);
    const tips::GeneratorParameters p = tips::parametersFromSettings(key, today);
    for (const auto& b : tips::checkBoxParameters())
        out << QStringLiteral("Generator.CheckBox%1=%2").arg(b.number).arg(p.*b.member);
    for (const auto& u : tips::upDownParameters())
        out << QStringLiteral("Generator.UpDown%1=%2").arg(u.number).arg(p.*u.member);
    out << QStringLiteral("Generator.DateTimePicker2=%1").arg(p.statisticsStart);
    const exchange::HandOverRules rules = exchange::HandOverRules::load(key, today);
    out << QStringLiteral("HandOverRules=%1 %2 %3 %4 %5 %6 %7 %8 %9")
               .arg(rules.superzahlOption)
               .arg(rules.slipNumberLevel)
               .arg(rules.excludeRecent)
               .arg(rules.recentDraws)
               .arg(rules.renewSlipNumber)
               .arg(rules.tipCount)
               .arg(rules.portal)
               .arg(rules.statisticsStart)
               .arg(QStringLiteral("%1/%2").arg(rules.saturday).arg(rules.wednesday));
    const ServiceSettings service = ServiceSettings::load(key);
    out << QStringLiteral("ServiceSettings=%1 %2 %3 %4 \"%5\"")
               .arg(service.numbersHost, service.lottoHost, service.evaluationHost, service.statisticsHost,
                    service.archiveAddress);
    const exchange::HandOverSettings handOver = exchange::HandOverSettings::load(key);
    out << QStringLiteral("HandOverSettings=%1|%2|%3|%4|%5")
               .arg(handOver.brokerName(0), handOver.brokerName(1), handOver.portalDisplayName(),
                    handOver.partnerReference, handOver.defaultBaseLink);
    const auto proxy = storedProxy(key);
    out << QStringLiteral("StoredProxy=%1")
               .arg(proxy ? QStringLiteral("%1:%2").arg(proxy->host).arg(proxy->port)
                          : proxy.error().message);
    const exchange::ClickScriptValues script =
        exchange::loadClickScriptValues(store.openKey(kKlickmeisterKey), QStringLiteral("/home/"));
    out << QStringLiteral("ClickScript=%1|%2|%3|%4|%5")
               .arg(script.script, script.number1, script.text1, script.number2, script.text2);
    return out;
}

} // namespace tw::test
