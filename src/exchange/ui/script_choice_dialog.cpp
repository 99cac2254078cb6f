#include "exchange/ui/script_choice_dialog.h"

namespace tw::exchange::ui {

TVKSForm::TVKSForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("VKSForm"));
    setWindowTitle(QStringLiteral("Script für Zahlenübergabe auswählen!"));
}

} // namespace tw::exchange::ui
