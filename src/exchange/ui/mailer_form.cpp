#include "exchange/ui/mailer_form.h"

namespace tw::exchange::ui {

TMailerForm::TMailerForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("MailerForm"));
    setWindowTitle(QStringLiteral("Vorlanzs Tippwerk Email-Client"));
}

} // namespace tw::exchange::ui
