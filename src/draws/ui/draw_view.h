#pragma once

#include "draws/draw_display.h"

class QAbstractButton;

namespace tw::shell::ui {
class TForm1;
}

namespace tw::draws::ui {

// Puts a draw on display: the main window's draw fields (Datum1, Zahl,
// Spiel77Zahl, Super6Zahl, Position), the draw lines Label77, Label79,
// Label29, Label13 and Label35, and DateTimePicker1. The stepping and the
// search by date both end here, each with its own lines.
void showDraw(shell::ui::TForm1& form, const DrawDisplay& display, int position);

// Check box 35 (the Zusatzzahl in the counting of hits) is offered only
// while the compared date lies before the end of the Zusatzzahl; otherwise
// it is unchecked and hidden.
void updateZusatzBox(shell::ui::TForm1& form, DayCount comparedDate);
void updateZusatzBox(QAbstractButton* box, DayCount comparedDate);

// A draw file that ends in a torn record is read without that tail; the
// user hears of it once in the status bar, not on every step, and again
// only when the tail changes.
void reportDrawFileTail(shell::ui::TForm1& form, const QString& warning);

// Keeps the draw lines in the language shown: a switch rewrites their
// weekday, marks and cross sum in the words of the new language.
void followLanguageSwitches(shell::ui::TForm1& form);

} // namespace tw::draws::ui
