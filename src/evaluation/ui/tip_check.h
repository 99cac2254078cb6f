#pragma once

#include "draws/payout_cache.h"
#include "evaluation/full_check.h"
#include "evaluation/winnings.h"

#include <QObject>

namespace tw::shell::ui {
class TForm1;
}

namespace tw::evaluation::ui {

class WinSound;

// The tip check in the main window: the full check of the grid against the
// draw on display, the draw for the picked date, and the tip listing.
class TipCheck : public QObject
{
    Q_OBJECT
public:
    explicit TipCheck(shell::ui::TForm1& form);

    // Checks the 14 rows against the draw on display and writes back the
    // sorted rows, field colours, hit and cross-sum labels, the slip-number
    // label and the hit classes; winning rows start the win sound.
    void checkAllTips();
    // Shows the first draw on or after DateTimePicker1 ("Tipps prüfen") and
    // checks the grid against it (handler of SpeedButton5).
    void showPickedDrawAndCheck();
    // "Tipp": the tips as a text listing in Home, opened with the desktop's
    // application for text files (handler of BitBtn7).
    void writeTipReport();

    WinSound& sound() const { return *m_sound; }

private:
    Grid readGrid() const;
    void writeRow(int row, const RowCheck& check);
    void writeSlipLabel(const SlipLabel& slip);
    void writeWinnings(const Grid& grid, const FullCheckResult& result);
    // The winnings line in the language now chosen, without a new check.
    void rewriteWinnings();
    FullCheckInput checkInput() const;
    SlipPlay slipPlay() const;
    void datePicked();

    shell::ui::TForm1& m_form;
    WinSound* m_sound = nullptr;
    // The payouts of the draws, for what the rows won.
    draws::PayoutCache m_payouts;
};

// Creates the tip check on the form, fills its entries in the form's
// operations and connects its triggers.
TipCheck* installTipCheck(shell::ui::TForm1& form);

} // namespace tw::evaluation::ui
