#pragma once

#include "core/settings_store.h"
#include "core/tip_grid.h"
#include "print/slip_number.h"
#include "shell/form_fields.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

namespace tw::print::ui {

class TForm4;
class TForm5;
class TForm8;

// The main window's controls that "Schein drucken" reads.
struct SlipPrintOptions
{
    int superzahlOption = 0;                       // RadioGroup1 "Superzahl Option"
    int spielzahlOption = 0;                       // RadioGroup2 "Super6, Spiel77 und Gluecksspirale Option"
    int recentDraws = 1;                           // UpDown19
    bool excludeRecent = false;                    // CheckBox33
    bool autoSlipNumber = false;                   // CheckBox36
    bool onlySaturday = false;                     // CheckBox32
    QString feeOneDraw = QStringLiteral("0,20");   // Edit81
    QString feeBothDraws = QStringLiteral("0,20"); // Edit82
    TipGrid grid;
    DayCount today = 0;
    // The player's slip number (LosNr): when it is seven digits the dialog's
    // digits start from it, so an unchanged dialog keeps it. The hand-over
    // fills the digits itself and leaves this empty.
    QString slipNumber;
};

// What the operation needs from the rest of the program.
struct SlipPrintServices
{
    // The Superzahl charts read back: frequency and outstanding count per digit.
    std::function<std::array<double, 10>()> superzahlFrequencies;
    std::function<std::array<double, 10>()> superzahlOutstanding;
    std::function<void()> showFirstTab;
    std::function<void()> handOver;        // handOverTips
    std::function<int(TForm5&)> runDialog; // modal show; exec() when empty
    SettingsStore* store = nullptr;
    QStringList messages; // message table, for the slip-number caption
    RandomSource random;
    bool modalPreview = false; // the preview blocks until closed
};

struct SlipPrintOutcome
{
    int dialogResult = 0;
    bool previewOpened = false;
    double oneDrawFee = 0.0;
    double bothDrawsFee = 0.0;
    QString losNrCaption; // new caption of the main window's label "Losnummer", when printed
    QString error;        // shown to the user already
};

// "Schein drucken": fills and shows the print settings, then prints the
// tips as crosses on the slip page and opens the preview, or hands over.
SlipPrintOutcome runSlipPrint(shell::FormFields& fields, const SlipPrintOptions& options,
                              SlipPrintServices& services, TForm5& form5, TForm4& form4, TForm8& form8);

// Printing part of the operation (after "Drucken"), also used on its own
// by the command-line print and tests.
SlipPrintOutcome printSlip(shell::FormFields& fields, const SlipPrintOptions& options,
                           SlipPrintServices& services, TForm5& form5, TForm4& form4, TForm8& form8);

// Caption of the slip-number label: message 12, ": ", the number; message 54 when empty.
QString slipNumberCaption(const QStringList& messages, const QString& slipNumber);

} // namespace tw::print::ui
