#include "draws/ui/draw_view.h"

#include "shell/ui/main_window.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>

#include <memory>

namespace tw::draws::ui {

namespace {

constexpr const char* kTailNoticeProperty = "tw_drawFileTailNotice";

void setLabel(shell::ui::TForm1& form, const char* name, const QString& text)
{
    if (auto* label = form.findChild<QLabel*>(QString::fromLatin1(name)))
        label->setText(text);
}

} // namespace

void showDraw(shell::ui::TForm1& form, const DrawDisplay& display, int position)
{
    shell::FormFields& f = form.f;
    f.Position = position;
    f.Datum1 = display.day;
    f.Zahl = display.numbers;
    f.Spiel77Zahl = display.spiel77Number;
    f.Super6Zahl = display.super6Number;

    setLabel(form, "Label77", display.super6Line);
    setLabel(form, "Label79", display.spiel77Line);
    setLabel(form, "Label29", display.numbersLine);
    setLabel(form, "Label13", display.crossSumLine);
    setLabel(form, "Label35", display.drawBarLine);

    // A date outside the picker's range is left alone rather than clamped to
    // a day that has no draw.
    if (auto* picker = form.findChild<QDateEdit*>(QStringLiteral("DateTimePicker1"))) {
        const QDate date = toQDate(display.day);
        if (date.isValid() && date >= picker->minimumDate() && date <= picker->maximumDate())
            picker->setDate(date);
    }
}

void followLanguageSwitches(shell::ui::TForm1& form)
{
    auto before = std::make_shared<DrawLineWords>();
    QObject::connect(&form, &shell::ui::TForm1::languageAboutToSwitch, &form,
                     [&form, before] { *before = drawLineWords(form.f.Datum1); });
    QObject::connect(&form, &shell::ui::TForm1::languageSwitched, &form, [&form, before] {
        const DrawLineWords now = drawLineWords(form.f.Datum1);
        for (const char* name : {"Label77", "Label79", "Label29", "Label13", "Label35"})
            if (auto* label = form.findChild<QLabel*>(QString::fromLatin1(name)))
                label->setText(retranslateDrawLine(label->text(), *before, now));
    });
}

void updateZusatzBox(shell::ui::TForm1& form, DayCount comparedDate)
{
    updateZusatzBox(form.findChild<QCheckBox*>(QStringLiteral("CheckBox35")), comparedDate);
}

void updateZusatzBox(QAbstractButton* box, DayCount comparedDate)
{
    if (!box)
        return;
    ZusatzBox state{box->isChecked(), !box->isHidden()};
    state.follow(comparedDate);
    box->setChecked(state.checked);
    box->setVisible(state.visible);
}

void reportDrawFileTail(shell::ui::TForm1& form, const QString& warning)
{
    const QString reported = form.property(kTailNoticeProperty).toString();
    if (warning == reported)
        return;
    form.setProperty(kTailNoticeProperty, warning);
    if (!warning.isEmpty())
        form.setStatusPanel(1, warning);
}

} // namespace tw::draws::ui
