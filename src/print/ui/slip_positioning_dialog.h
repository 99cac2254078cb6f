#pragma once

#include <QDialog>

namespace tw::print::ui {

// Geometry of the user-defined slip kind: field steps, corrections and the
// offsets of the additional boxes, all as integer texts in page units.
class TForm8 : public QDialog
{
    Q_OBJECT
public:
    explicit TForm8(QWidget* parent = nullptr);
};

} // namespace tw::print::ui
