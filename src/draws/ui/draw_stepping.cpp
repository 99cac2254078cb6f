#include "draws/ui/draw_stepping.h"

#include "draws/draw_display.h"
#include "draws/ui/draw_view.h"
#include "shell/ui/dialogs.h"
#include "shell/ui/main_window.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDateEdit>

namespace tw::draws::ui {

namespace {

bool checked(const shell::ui::TForm1& form, const char* name)
{
    auto* box = form.findChild<QCheckBox*>(QString::fromLatin1(name));
    return box && box->isChecked();
}

} // namespace

DrawStepping::DrawStepping(shell::ui::TForm1& form) : QObject(&form), m_form(form)
{
    for (const char* name : {"SpeedButton6", "SpeedButton30", "SpeedButton19"}) {
        if (auto* button = form.findChild<QAbstractButton*>(QString::fromLatin1(name)))
            connect(button, &QAbstractButton::clicked, this, &DrawStepping::showPreviousDraw);
    }
    for (const char* name : {"SpeedButton7", "SpeedButton18", "SpeedButton20"}) {
        if (auto* button = form.findChild<QAbstractButton*>(QString::fromLatin1(name)))
            connect(button, &QAbstractButton::clicked, this, &DrawStepping::showNextDraw);
    }
}

void DrawStepping::showPreviousDraw()
{
    step(Direction::Previous);
}

void DrawStepping::showNextDraw()
{
    step(Direction::Next);
}

void DrawStepping::step(Direction direction)
{
    shell::FormFields& f = m_form.f;
    const QString path = f.drawFilePath();
    Result<DrawSnapshot> snapshot = readDrawFile(path);
    if (!snapshot) {
        // The draw on display stays as it was.
        tw::ui::showError(&m_form, snapshot.error().message);
        return;
    }
    reportDrawFileTail(m_form, trailingBytesWarning(path, *snapshot));

    if (auto* start = m_form.findChild<QDateEdit*>(QStringLiteral("DateTimePicker2")))
        f.workingDate = dayCount(start->date());

    const DrawKindFilter filter{checked(m_form, "CheckBox16"), checked(m_form, "CheckBox17")};
    const StepResult result = direction == Direction::Previous ? stepPrevious(*snapshot, f.Position, filter)
                                                               : stepNext(*snapshot, f.Position, filter);
    f.Position = result.position;
    if (result.shown) {
        const DrawDisplay display = drawDisplayAt(snapshot->records, result.position);
        showDraw(m_form, display, result.position);
        // Going back the box follows the statistics start, going forward the
        // draw now shown.
        updateZusatzBox(m_form, direction == Direction::Previous ? f.workingDate : display.day);
    }

    if (m_form.ops.checkAllTips)
        m_form.ops.checkAllTips();
}

void installDrawStepping(shell::ui::TForm1& form)
{
    new DrawStepping(form);
    followLanguageSwitches(form);
}

} // namespace tw::draws::ui
