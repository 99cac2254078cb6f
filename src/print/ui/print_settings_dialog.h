#pragma once

#include "core/date.h"
#include "print/slip_layout.h"
#include "print/slip_number.h"
#include "print/ui/printer_layer.h"
#include "shell/ui/print_settings_access.h"

#include <QDialog>

#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QToolButton;
class QVBoxLayout;

namespace tw::ui {
class RadioGroup;
class UpDown;
} // namespace tw::ui

namespace tw::print::ui {

class TForm8;

// "Druckeeinstellungen für den Lottoschein": days, games, slip kind and
// offsets, printer, paper, the font of the crosses, the cost and the slip
// number. Result 1 prints, 2 hands over, 3 aborts; closing the window or
// Escape cancels (0): nothing is printed, handed over or kept.
class TForm5 : public QDialog, public tw::shell::ui::PrintSettingsAccess
{
    Q_OBJECT
public:
    enum ResultCode { CancelResult = 0, PrintResult = 1, HandOverResult = 2, AbortResult = 3 };

    TForm5(PrinterLayer* printers, TForm8* positioning, QWidget* parent = nullptr);

    // Set by the callers before the dialog is shown.
    QString slipNumber;
    QString homeFolder;
    QString drawFileName;
    int superzahlDigit = 0;
    int tipCount = 0;
    int superzahlOption = 0;
    int slipNumberLevel = 0;
    double oneDrawFee = 0.0;
    double bothDrawsFee = 0.0;
    int paperLengthMm = 297;
    int paperWidthMm = 210;

    // Where the dialog gets its random digits, the Glücksspirale check and
    // today's date (for the stake of the cost).
    void setRandomSource(RandomSource random) { m_random = std::move(random); }
    void setGlueckChecker(GlueckChecker* checker) { m_checker = checker; }
    GlueckChecker* glueckChecker() const { return m_checker; }
    void setToday(std::function<DayCount()> today) { m_today = std::move(today); }
    void setBrokerNames(const QString& first, const QString& second);

    // The kind choice as a program sets it: a change runs applySlipKind.
    void setKind(int kind);
    int kind() const;
    GameState gameState(QCheckBox* box) const;
    QString slipDigitsText() const;
    QFont crossFont() const;
    QColor crossColor() const;

    // Handlers, with the control each one serves.
    void applySlipKind();         // RadioGroup1: offsets and layout of the slip kind
    void updateCost();            // the day and game boxes: the cost
    void applyExtra();            // CheckBox7 "Extra"
    void applyHandOverTarget();   // RadioGroup2
    void takeSuperzahlDigit();    // Edit9, the seventh digit
    void newSlipNumber();         // SpeedButton2
    void showSlipNumberHistory(); // SpeedButton3
    void chooseCrossFont();       // SpeedButton1
    void setUpPrinter();          // Button1
    void openPositioning();       // anpassen
    void acceptPrint();           // BitBtn2 "Drucken"
    void acceptBasketHandOver();  // InWarenkorb
    void acceptScriptHandOver();  // BitBtn3 "Abgabehelfer"

    // The printer settings of the start, applied when the dialog is first
    // needed (preparePrinters): printer, its papers, paper, orientation.
    void restorePrinterSettings(const tw::shell::ui::StoredPrinterSettings& stored) override;
    // Applies them once; the dialog's first show and the slip print call it.
    void preparePrinters();
    void selectPrinter(int index);
    void loadPaperNames();
    void setPaperName(const QString& name);
    void applyPaperChoice(); // ComboBox1
    void setOrientation(int landscape);

    PrinterLayer* printers() const { return m_printers; }
    // The positioning window is created after this one at program start.
    void setPositioning(TForm8* positioning) { m_positioning = positioning; }
    TForm8* positioning() const { return m_positioning; }

    // Escape and the window's close button cancel.
    void reject() override;

    // The online hand-over's variant: the slip number, the target choice,
    // the note and "Abgabehelfer" take the place of the print controls and
    // the window gets shorter. false brings the print variant back (and
    // hides "Extra" again). The caption is the caller's.
    void setHandOverVariant(bool handOver);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QVBoxLayout* buildGames(QVBoxLayout* games);
    QHBoxLayout* buildSlipNumber();
    QVBoxLayout* buildSlipKind(QVBoxLayout* printing);
    // The hand-over target and its note.
    void buildHandOverTarget(QVBoxLayout* outer);
    QHBoxLayout* buildButtons();
    void applyPaper(const PaperInfo& paper);
    SlipDigits digits() const;
    void setDigits(const SlipDigits& digits);

    PrinterLayer* m_printers;
    std::optional<tw::shell::ui::StoredPrinterSettings> m_storedPrinter;
    TForm8* m_positioning;
    RandomSource m_random;
    GlueckChecker* m_checker = nullptr;
    std::function<DayCount()> m_today;
    std::vector<PaperInfo> m_papers;
    tw::ui::RadioGroup* m_kind;
    tw::ui::RadioGroup* m_target;
    tw::ui::UpDown* m_topOffset;
    tw::ui::UpDown* m_leftOffset;
    std::array<tw::ui::UpDown*, 7> m_digits{};
    QCheckBox* m_samstag;
    QCheckBox* m_mittwoch;
    QCheckBox* m_spiel77;
    QCheckBox* m_super6;
    QCheckBox* m_glueck;
    QCheckBox* m_extra;
    QCheckBox* m_showPicture;
    QLabel* m_cost;
    QLabel* m_paperSize;
    QComboBox* m_paper;
    QPushButton* m_adjustKind;
    QToolButton* m_font;
};

} // namespace tw::print::ui
