#include "exchange/ui/tip_mail_action.h"

#include "draws/ui/service_host_edits.h"
#include "exchange/ui/mailer_form.h"
#include "shell/ui/main_window.h"
#include "shell/ui/windows.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace tw::exchange::ui {

TipMailAction* TipMailAction::install(tw::shell::ui::TForm1& form)
{
    return new TipMailAction(form);
}

TipMailAction::TipMailAction(tw::shell::ui::TForm1& form)
    : QObject(&form), m_form(form), m_today([] { return QDate::currentDate(); })
{
    setObjectName(QStringLiteral("TipMailAction"));
    if (auto* button = form.findChild<QAbstractButton*>(QStringLiteral("SpeedButton36")))
        connect(button, &QAbstractButton::clicked, this, &TipMailAction::mailTips);
    connect(&form, &tw::shell::ui::TForm1::languageSwitched, this, [this] {
        if (tw::shell::ui::Windows* windows = m_form.windows(); windows && windows->mailer)
            windows->mailer->retranslate();
    });
}

TipFieldTexts TipMailAction::tipFields() const
{
    TipFieldTexts fields;
    for (int r = 0; r < 14; ++r)
        for (int c = 0; c < 6; ++c)
            if (const QLineEdit* field = m_form.tipField(r + 1, c + 1))
                fields[r][c] = field->text();
    return fields;
}

EvaluationPage TipMailAction::evaluationPage() const
{
    return EvaluationPage{tw::draws::ui::serviceHostsFromEdits(&m_form).evaluationHost};
}

void TipMailAction::mailTips()
{
    const tw::shell::ui::Windows* windows = m_form.windows();
    if (!windows || !windows->mailer)
        return;
    windows->mailer->showTipMail(tipFields(), m_today(), evaluationPage());
}

} // namespace tw::exchange::ui
