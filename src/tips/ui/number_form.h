#pragma once

#include <QDialog>

namespace tw::tips::ui {

// The 49 numbers as a 7 x 7 grid of check boxes: weights of the candidate
// pool (weight mode) or the six numbers of one tip (tip mode).
class TForm6 : public QDialog
{
    Q_OBJECT
public:
    explicit TForm6(QWidget* parent = nullptr);

    int Losgeht = 1;
    bool Minus = false;
    int MaxTipp = 0;
};

} // namespace tw::tips::ui
