#pragma once

#include <QObject>

namespace tw::shell::ui {
class TForm1;
}

namespace tw::tips::ui {

class TForm6;

// The small operations on the rows of the "Lottotipp" tab: editing one row
// in the number form, emptying all unlocked rows, the Glückszahl. (The
// lock toggle of a row label belongs to the window itself.)
class TipEditor : public QObject
{
    Q_OBJECT
public:
    // Connects the edit buttons, "Löschen aller Tipps" and "Glückszahl
    // setzen" of the form.
    explicit TipEditor(tw::shell::ui::TForm1& form);

    // Handler of the row buttons Tipp1Edit .. Tipp14Edit: the form's caption, then editTipFields.
    void editTipRow(int row);
    // Edits the fields Edit<anfang> .. Edit<ende> in the number form.
    void editTipFields(int anfang, int ende);
    // Asks, then empties the unlocked rows (handler of SpeedButton11).
    void confirmAndClearTips();
    // Empties every unlocked row and runs the tip check, also while a run
    // holds the check off.
    void clearUnlockedTips();
    // Asks for the Glückszahl and seeds the random source with it (handler of SpeedButton13).
    void seedFromGlueckszahl();

private:
    TForm6* numberForm() const;
    void runTipCheck();

    tw::shell::ui::TForm1& m_form;
};

} // namespace tw::tips::ui
