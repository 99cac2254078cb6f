#include "print/ui/slip_print_wiring.h"

#include "core/random.h"
#include "core/service_settings.h"
#include "draws/draw_file.h"
#include "exchange/ui/tip_file_actions.h"
#include "print/ui/print_settings_dialog.h"
#include "shell/ui/dialogs.h"
#include "shell/ui/main_window.h"
#include "shell/ui/widgets.h"
#include "shell/ui/windows.h"
#include "stats/digit_stats.h"
#include "stats/ui/chart_actions.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDate>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

namespace tw::print::ui {

SlipPrintWiring::SlipPrintWiring(shell::ui::TForm1& form)
    : QObject(&form), m_form(form), m_checker([this] { return numbersHost(); })
{
    setObjectName(QStringLiteral("SlipPrintWiring"));
    if (auto* button = form.findChild<QAbstractButton*>(QStringLiteral("SpeedButton12")))
        connect(button, &QAbstractButton::clicked, this, [this] { printSlip(); });
    if (auto* label = form.findChild<tw::ui::ClickLabel*>(QStringLiteral("Losnummer")))
        connect(label, &tw::ui::ClickLabel::clicked, this, [this] { editSlipNumber(); });
    // Start-up calls this for the command-line print and closes the program
    // right after it, so the user must get to print before that.
    form.ops.printSlip = [this] { printSlipAndWait(); };

    if (shell::ui::Windows* windows = form.windows(); windows && windows->form5) {
        TForm5& form5 = *windows->form5;
        form5.setRandomSource([](std::uint32_t n) { return tw::randomSource().below(n); });
        form5.setGlueckChecker(&m_checker);
        form5.setToday([this] { return today(); });
    }
}

DayCount SlipPrintWiring::today() const
{
    const shell::ui::Windows* windows = m_form.windows();
    return windows && windows->today ? windows->today() : dayCount(QDate::currentDate());
}

QStringList SlipPrintWiring::messages() const
{
    if (const auto* memo = m_form.findChild<QPlainTextEdit*>(QStringLiteral("Memo2")))
        return memo->toPlainText().split(QLatin1Char('\n'));
    return {};
}

QString SlipPrintWiring::numbersHost() const
{
    const shell::ui::Windows* windows = m_form.windows();
    if (!windows || !windows->store)
        return kDefaultServiceHost;
    return ServiceSettings::load(windows->store->openKey(kLottoKey)).numbersHost;
}

SlipPrintOptions SlipPrintWiring::readOptions() const
{
    SlipPrintOptions o;
    if (auto* group = m_form.findChild<tw::ui::RadioGroup*>(QStringLiteral("RadioGroup1")))
        o.superzahlOption = group->itemIndex();
    if (auto* group = m_form.findChild<tw::ui::RadioGroup*>(QStringLiteral("RadioGroup2")))
        o.spielzahlOption = group->itemIndex();
    if (auto* recent = tw::ui::UpDown::find(&m_form, QStringLiteral("UpDown19")))
        o.recentDraws = recent->position();
    auto checked = [this](const char* name) {
        const auto* box = m_form.findChild<QCheckBox*>(QString::fromLatin1(name));
        return box && box->isChecked();
    };
    o.excludeRecent = checked("CheckBox33");
    o.autoSlipNumber = checked("CheckBox36");
    o.onlySaturday = checked("CheckBox32");
    if (auto* fee = m_form.findChild<QLineEdit*>(QStringLiteral("Edit81")))
        o.feeOneDraw = fee->text();
    if (auto* fee = m_form.findChild<QLineEdit*>(QStringLiteral("Edit82")))
        o.feeBothDraws = fee->text();
    o.grid = tw::exchange::ui::readTipGrid(&m_form);
    o.today = today();
    o.slipNumber = m_form.f.LosNr;
    return o;
}

std::array<double, 10> SlipPrintWiring::superzahlFrequencies() const
{
    // As the button on the chart tab: the chart shows it, the print reads it back.
    return stats::ui::windowSuperzahlValues(m_form, true, today());
}

std::array<double, 10> SlipPrintWiring::superzahlOutstanding() const
{
    return stats::ui::windowSuperzahlValues(m_form, false, today());
}

void SlipPrintWiring::printSlip()
{
    print(false);
}

void SlipPrintWiring::printSlipAndWait()
{
    print(true);
}

void SlipPrintWiring::print(bool modalPreview)
{
    shell::ui::Windows* windows = m_form.windows();
    if (!windows || !windows->form5 || !windows->form4 || !windows->form8)
        return;
    SlipPrintServices services;
    services.superzahlFrequencies = [this] { return superzahlFrequencies(); };
    services.superzahlOutstanding = [this] { return superzahlOutstanding(); };
    services.showFirstTab = [this] {
        if (auto* pages = m_form.findChild<QTabWidget*>(QStringLiteral("PageControl1")))
            pages->setCurrentIndex(0);
    };
    services.handOver = [this] {
        if (m_form.ops.handOverTips)
            m_form.ops.handOverTips();
    };
    services.runDialog = m_runDialog;
    services.store = windows->store;
    services.messages = messages();
    services.random = [](std::uint32_t n) { return tw::randomSource().below(n); };
    services.modalPreview = modalPreview;

    m_last = tw::print::ui::runSlipPrint(m_form.f, readOptions(), services, *windows->form5, *windows->form4,
                                         *windows->form8);
    if (!m_last.losNrCaption.isEmpty())
        if (auto* label = m_form.findChild<QLabel*>(QStringLiteral("Losnummer")))
            label->setText(m_last.losNrCaption);
}

void SlipPrintWiring::editSlipNumber()
{
    const std::optional<QString> typed = tw::ui::dialogs().inputText(
        &m_form, m_form.message(54), m_form.message(12) + QStringLiteral(": "), m_form.f.LosNr);
    // Taken as typed: the hand-over makes a new number when it is no slip number.
    if (typed)
        m_form.f.LosNr = *typed;
    if (auto* label = m_form.findChild<QLabel*>(QStringLiteral("Losnummer")))
        label->setText(slipNumberCaption(messages(), m_form.f.LosNr));
}

void installSlipPrinting(shell::ui::TForm1& form)
{
    new SlipPrintWiring(form);
}

} // namespace tw::print::ui
