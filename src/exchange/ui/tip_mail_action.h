#pragma once

#include "exchange/tip_mail.h"

#include <QDate>
#include <QObject>

#include <functional>

namespace tw::shell::ui {
class TForm1;
}

namespace tw::exchange::ui {

// The e-mail button of the "Lottotipp" page: the tips of the grid and their
// evaluation link go into the mail window, which is then shown modally.
class TipMailAction : public QObject
{
    Q_OBJECT
public:
    // Connects SpeedButton36 of the form; the action is a child of the form.
    static TipMailAction* install(tw::shell::ui::TForm1& form);

    explicit TipMailAction(tw::shell::ui::TForm1& form);

    // The date of the subject line (today's system date unless replaced).
    void setClock(std::function<QDate()> today) { m_today = std::move(today); }

    // The texts of the 14 x 6 tip fields as they stand.
    TipFieldTexts tipFields() const;
    // Where the link points: the evaluation host of the "Internet-Optionen"
    // page (the stand-in service while it is empty).
    EvaluationPage evaluationPage() const;

    // Handler of SpeedButton36: the tips as a mail in the mail window.
    void mailTips();

private:
    tw::shell::ui::TForm1& m_form;
    std::function<QDate()> m_today;
};

} // namespace tw::exchange::ui
