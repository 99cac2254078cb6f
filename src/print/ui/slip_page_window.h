#pragma once

#include <QDialog>

namespace tw::print::ui {

// The print page of the slip: the crosses are placed on it by the slip
// printing and shown in its preview.
class TForm4 : public QDialog
{
    Q_OBJECT
public:
    explicit TForm4(QWidget* parent = nullptr);
};

} // namespace tw::print::ui
