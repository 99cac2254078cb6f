#pragma once

#include "draws/draw_entry.h"

#include <QDialog>

namespace tw::draws::ui {

// Entry of one draw by hand: date, six numbers, Zusatzzahl, Superzahl and
// the Spiel 77 and Super 6 digits.
class TForm3 : public QDialog
{
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent = nullptr);

    // Fills every control from the values (the spinners keep their ranges).
    void setValues(const draws::EntryValues& values);
    // What the controls hold: the spinner positions and the digit texts as typed.
    draws::EntryValues values() const;
};

} // namespace tw::draws::ui
