#pragma once

#include "core/date.h"
#include "draws/draw_entry.h"

#include <QDialog>

namespace tw::draws::ui {

// Entry of one draw by hand: date, six numbers, Zusatzzahl, Superzahl and
// the Spiel 77 and Super 6 digits. The Zusatzzahl and the Superzahl may be
// left unknown ("–"); for a date whose draw had none the field is disabled
// and stays unknown. Digit edits left empty are an unknown number.
class TForm3 : public QDialog
{
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent = nullptr);

    // Fills every control from the values (the spinners keep their ranges).
    void setValues(const draws::EntryValues& values);
    // What the controls hold: the spinner positions (nothing for "–" or a
    // disabled field) and the digit texts as typed.
    draws::EntryValues values() const;

private:
    // Enables the Zusatzzahl and Superzahl fields as a draw of `day` had them.
    void offerFieldsFor(DayCount day);
};

} // namespace tw::draws::ui
