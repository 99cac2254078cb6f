#pragma once

#include <QDialog>

namespace tw::exchange::ui {

// The program's own small mail window for sending tips.
class TMailerForm : public QDialog
{
    Q_OBJECT
public:
    explicit TMailerForm(QWidget* parent = nullptr);
};

} // namespace tw::exchange::ui
