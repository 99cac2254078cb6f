#include "print/ui/slip_page_window.h"

namespace tw::print::ui {

TForm4::TForm4(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("Druck des Lottoscheines"));
}

} // namespace tw::print::ui
