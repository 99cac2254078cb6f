#pragma once

#include <QDialog>

namespace tw::exchange::ui {

// Choice of the click-script template and its four user parameters.
class TVKSForm : public QDialog
{
    Q_OBJECT
public:
    explicit TVKSForm(QWidget* parent = nullptr);
};

} // namespace tw::exchange::ui
