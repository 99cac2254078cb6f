#pragma once

#include <QDialog>

namespace tw::draws::ui {

// Entry of one draw by hand: date, six numbers, Zusatzzahl, Superzahl and
// the Spiel 77 and Super 6 digits.
class TForm3 : public QDialog
{
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent = nullptr);
};

} // namespace tw::draws::ui
