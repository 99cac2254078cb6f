#pragma once

#include "print/glueck_service.h"
#include "print/ui/slip_print.h"
#include "stats/stats_params.h"

#include <QObject>

#include <functional>

namespace tw::shell::ui {
class TForm1;
}

namespace tw::print::ui {

// "Schein drucken" and the slip-number label of the main window, and what
// the print settings window needs of the program: its random digits from
// the program's one generator, the Glücksspirale check through the number
// service, today's date.
class SlipPrintWiring : public QObject
{
    Q_OBJECT
public:
    explicit SlipPrintWiring(shell::ui::TForm1& form);

    // Handler of SpeedButton12: the preview stays open beside the program.
    void printSlip();
    // The same for a caller that goes on at once: the preview is modal.
    void printSlipAndWait();
    // Handler of the label Losnummer: the slip number typed in.
    void editSlipNumber();

    // How the print settings window is shown (exec() when empty); tests
    // play the user here.
    void setDialogRunner(std::function<int(TForm5&)> run) { m_runDialog = std::move(run); }
    const SlipPrintOutcome& lastOutcome() const { return m_last; }

    // The main window's controls the print reads, as they stand.
    SlipPrintOptions readOptions() const;
    // Superzahl frequency and outstanding counts over the statistics window
    // of the main window: the two Superzahl charts run and read back, or
    // computed the same way where the charts are not part of the build.
    std::array<double, 10> superzahlFrequencies() const;
    std::array<double, 10> superzahlOutstanding() const;

private:
    void print(bool modalPreview);
    DayCount today() const;
    QStringList messages() const;
    QString numbersHost() const;

    shell::ui::TForm1& m_form;
    ServiceGlueckChecker m_checker;
    std::function<int(TForm5&)> m_runDialog;
    SlipPrintOutcome m_last;
};

void installSlipPrinting(shell::ui::TForm1& form);

} // namespace tw::print::ui
