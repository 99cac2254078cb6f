#include "print/ui/slip_print.h"

#include "core/messages.h"
#include "core/settings_table.h"
#include "print/slip_cost.h"
#include "print/ui/print_settings_dialog.h"
#include "print/ui/slip_page.h"
#include "print/ui/slip_positioning.h"
#include "shell/ui/dialogs.h"
#include "shell/ui/widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRandomGenerator>

namespace tw::print::ui {

namespace {

QCheckBox* box(TForm5& form, const char* name)
{
    return form.findChild<QCheckBox*>(QString::fromLatin1(name));
}

tw::ui::UpDown* upDown(TForm5& form, const QString& name)
{
    return tw::ui::UpDown::find(&form, name);
}

Qt::CheckState flagState(int flag)
{
    return flag ? Qt::Checked : Qt::Unchecked;
}

int checkedFlag(QCheckBox* b)
{
    return b->checkState() == Qt::Checked ? 1 : 0;
}

int chooseSlipSuperzahl(const SlipPrintOptions& o, SlipPrintServices& s)
{
    auto counts = [](const std::function<std::array<double, 10>()>& f) {
        return f ? f() : std::array<double, 10>{};
    };
    SuperzahlChoice choice{o.superzahlOption, o.excludeRecent, o.recentDraws};
    // The charts are computed only where the option needs them, as the
    // buttons behind them would be pressed.
    std::array<double, 10> frequency{}, outstanding{};
    if (o.superzahlOption == 1)
        frequency = counts(s.superzahlFrequencies);
    if (o.superzahlOption == 2 || o.excludeRecent)
        outstanding = counts(s.superzahlOutstanding);
    if (o.superzahlOption == 2)
        choice.exclude = false;
    return chooseSuperzahl(choice, frequency, outstanding, s.random);
}

} // namespace

QString slipNumberCaption(const QStringList& messages, const QString& slipNumber)
{
    if (slipNumber.isEmpty())
        return messageAt(messages, 54);
    return messageAt(messages, 12) + QStringLiteral(": ") + slipNumber;
}

namespace {

// 1.–3. The slip-number digits and their buttons, the options and the
// Superzahl digit.
void prepareSlipNumber(const SlipPrintOptions& o, SlipPrintServices& s, TForm5& form5)
{
    for (int n = 3; n <= 9; ++n)
        if (auto* ud = upDown(form5, QStringLiteral("UpDown%1").arg(n)))
            ud->associate()->setVisible(true);
    for (const char* name : {"SpeedButton2", "SpeedButton3"})
        if (auto* w = form5.findChild<QWidget*>(QString::fromLatin1(name)))
            w->setVisible(true);

    form5.superzahlOption = o.superzahlOption;
    form5.slipNumberLevel = o.spielzahlOption;
    form5.superzahlDigit = chooseSlipSuperzahl(o, s);
    if (SlipDigits digits{}; o.slipNumber.size() == 7 && parseSlipDigits(o.slipNumber, digits)) {
        // The player's own number: its seventh digit is the slip's Superzahl.
        for (int i = 0; i < 7; ++i)
            upDown(form5, QStringLiteral("UpDown%1").arg(3 + i))->setPosition(digits[static_cast<size_t>(i)]);
        form5.superzahlDigit = digits[6];
    } else if (o.autoSlipNumber) {
        upDown(form5, QStringLiteral("UpDown9"))->setPosition(form5.superzahlDigit);
    }
}

// 4.–7. Files, game flags, fees, the kind and then the stored offsets.
void prepareSlipKind(const shell::FormFields& f, const SlipPrintOptions& o, TForm5& form5,
                     SlipPrintOutcome& outcome)
{
    form5.drawFileName = f.ZahlenFile;
    form5.homeFolder = f.Home;
    box(form5, "CheckBox4")->setCheckState(flagState(f.Super6Ja));
    box(form5, "CheckBox3")->setCheckState(flagState(f.SPiel77Ja));
    box(form5, "CheckBox6")->setCheckState(flagState(f.GlueckJa));

    outcome.oneDrawFee = parseFee(o.feeOneDraw, 0.5);
    outcome.bothDrawsFee = parseFee(o.feeBothDraws, 1.0);
    form5.oneDrawFee = outcome.oneDrawFee;
    form5.bothDrawsFee = outcome.bothDrawsFee;

    form5.setKind(f.neuerSchein);
    upDown(form5, QStringLiteral("UpDown1"))->setPosition(f.TippTop);
    upDown(form5, QStringLiteral("UpDown2"))->setPosition(f.TippLeft);
}

// 8.–10. The draw day, the tips to pay for (rows 1 to 12 that are started)
// and their cost with today's stake.
void prepareSlipCost(const shell::FormFields& f, const SlipPrintOptions& o, TForm5& form5,
                     const SlipPrintOutcome& outcome)
{
    bool samstag = true;
    if (!o.onlySaturday) {
        const int wd = weekday(o.today); // 1 Monday .. 7 Sunday
        samstag = wd >= 4 && wd <= 6;
    }
    box(form5, "CheckBox1")->setChecked(samstag);
    box(form5, "CheckBox2")->setChecked(!samstag);

    int tips = 0;
    for (int r = 0; r < 12; ++r)
        if (o.grid.rowStarted(r))
            ++tips;
    form5.tipCount = tips;

    SlipCostInput cost;
    cost.tips = tips;
    cost.today = o.today;
    cost.samstag = samstag;
    cost.mittwoch = !samstag;
    cost.spiel77 = f.SPiel77Ja != 0;
    cost.super6 = f.Super6Ja != 0;
    cost.glueck = f.GlueckJa != 0;
    cost.oneDrawFee = outcome.oneDrawFee;
    cost.bothDrawsFee = outcome.bothDrawsFee;
    if (auto* label = form5.findChild<QLabel*>(QStringLiteral("Label4")))
        label->setText(formatEuro(slipCost(cost)));
}

} // namespace

SlipPrintOutcome runSlipPrint(shell::FormFields& f, const SlipPrintOptions& o, SlipPrintServices& s,
                              TForm5& form5, TForm4& form4, TForm8& form8)
{
    SlipPrintOutcome outcome;
    // Until the program's own generator is handed in, the system's serves.
    if (!s.random)
        s.random = [](std::uint32_t n) { return QRandomGenerator::global()->bounded(n); };
    form5.setRandomSource(s.random);
    prepareSlipNumber(o, s, form5);
    prepareSlipKind(f, o, form5, outcome);
    prepareSlipCost(f, o, form5, outcome);

    // 11. Show the dialog, with the stored printer settings applied the
    // first time.
    form5.preparePrinters();
    if (s.showFirstTab)
        s.showFirstTab();
    outcome.dialogResult = s.runDialog ? s.runDialog(form5) : form5.exec();
    // Closed with the window's button or Escape: the player changed their
    // mind, so not even the game choices are taken over.
    if (outcome.dialogResult == TForm5::CancelResult)
        return outcome;

    f.Super6Ja = checkedFlag(box(form5, "CheckBox4"));
    f.SPiel77Ja = checkedFlag(box(form5, "CheckBox3"));
    f.GlueckJa = checkedFlag(box(form5, "CheckBox6"));

    if (outcome.dialogResult == TForm5::HandOverResult) {
        if (s.handOver)
            s.handOver();
        return outcome;
    }
    if (outcome.dialogResult != TForm5::PrintResult)
        return outcome;
    SlipPrintOutcome printed = printSlip(f, o, s, form5, form4, form8);
    printed.dialogResult = outcome.dialogResult;
    printed.oneDrawFee = outcome.oneDrawFee;
    printed.bothDrawsFee = outcome.bothDrawsFee;
    return printed;
}

SlipPrintOutcome printSlip(shell::FormFields& f, const SlipPrintOptions& o, SlipPrintServices& s,
                           TForm5& form5, TForm4& form4, TForm8& form8)
{
    SlipPrintOutcome outcome;
    PrinterLayer* printers = form5.printers();

    // 1. Values kept at once, whatever happens to the print.
    if (s.store) {
        SettingsStore::Key& key = s.store->openKey(kLottoKey);
        settings::writeConfirmedSlip(key,
                                     {form5.slipNumber, box(form5, "CheckBox3")->checkState() == Qt::Checked,
                                      box(form5, "CheckBox4")->checkState() == Qt::Checked,
                                      box(form5, "CheckBox6")->checkState() == Qt::Checked});
        if (printers) {
            settings::write(key, kPrinterValue, printers->currentPrinterIndex());
            settings::write(key, kOrientationValue, printers->landscape() ? 1 : 0);
        }
        const settings::Setting& paper = settings::at(kPaperValue);
        if (auto* list = form5.findChild<QComboBox*>(paper.control))
            settings::write(key, paper, list->currentText());
        (void)s.store->save(); // a failure to keep the settings does not stop the print
    }
    f.LosNr = form5.slipNumber;
    outcome.losNrCaption = slipNumberCaption(s.messages, f.LosNr);

    // 2. Page set-up and the values the next print starts from.
    if (printers) {
        QPrinter& printer = printers->printer();
        const bool landscape = printers->landscape();
        printer.setPageOrientation(QPageLayout::Portrait);
        printer.setPageSize(
            QPageSize(QSizeF(form5.paperWidthMm, form5.paperLengthMm), QPageSize::Millimeter));
        printer.setPageMargins(QMarginsF(0, 0, 0, 0));
        printer.setFullPage(true);
        printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    }
    f.neuerSchein = form5.kind();
    f.TippTop = upDown(form5, QStringLiteral("UpDown1"))->position();
    f.TippLeft = upDown(form5, QStringLiteral("UpDown2"))->position();
    form4.setPageFont(form5.crossFont());
    form4.setPageColor(form5.crossColor());

    // 3.–7. Geometry, write-back and crosses.
    SlipPrintInput in;
    in.kind = f.neuerSchein;
    in.oben = f.TippTop;
    in.links = f.TippLeft;
    in.samstag = box(form5, "CheckBox1")->isChecked();
    in.mittwoch = box(form5, "CheckBox2")->isChecked();
    in.spiel77 = form5.gameState(box(form5, "CheckBox3"));
    in.super6 = form5.gameState(box(form5, "CheckBox4"));
    in.glueck = form5.gameState(box(form5, "CheckBox6"));
    in.showPicture = box(form5, "CheckBox5")->isChecked();
    in.grid = o.grid;
    PositioningValues positioning = form8.values();
    const Status laid = layoutSlip(in, positioning, form4.page());
    if (!laid) {
        outcome.error = laid.error().message;
        tw::ui::showError(&form5, outcome.error);
        return outcome;
    }
    form8.setValues(positioning);
    if (form4.page().pictureEnabled) {
        QString name = form4.page().pictureName;
        if (in.kind == kCustomSlipKind && findFileIgnoringCase(f.Home, name).isEmpty())
            name = slipPictureName(0, {});
        form4.loadPicture(f.Home, name);
    }

    // 8. Preview, from which the user prints.
    if (printers) {
        form4.openPreview(printers->printer(), s.modalPreview);
        outcome.previewOpened = true;
    }
    return outcome;
}

} // namespace tw::print::ui
