#include "tips/ui/window_parameters.h"

#include "core/date.h"
#include "draws/ui/draw_view.h"
#include "shell/ui/main_window.h"
#include "shell/ui/widgets.h"
#include "tips/parameter_names.h"

#include <QAbstractButton>
#include <QDateEdit>

namespace tw::tips::ui {

WindowParameterSource::WindowParameterSource(const tw::shell::ui::TForm1& form)
{
    for (const CheckBoxParameter& p : checkBoxParameters()) {
        const QString name = QStringLiteral("CheckBox%1").arg(p.number);
        auto* box = form.findChild<QAbstractButton*>(name);
        Q_ASSERT_X(box, "WindowParameterSource", qPrintable(name));
        if (p.member == &GeneratorParameters::countZusatzzahl)
            m_zusatz = box;
        else
            m_boxes.push_back({p.member, box});
        if (p.member == &GeneratorParameters::forcePair)
            m_forcePair = box;
    }
    for (const UpDownParameter& p : upDownParameters()) {
        const QString name = QStringLiteral("UpDown%1").arg(p.number);
        tw::ui::UpDown* spinner = tw::ui::UpDown::find(&form, name);
        Q_ASSERT_X(spinner, "WindowParameterSource", qPrintable(name));
        m_spinners.push_back({p.member, spinner});
        if (p.member == &GeneratorParameters::maxReferenceOverlap)
            m_maxReferenceOverlap = spinner;
        else if (p.member == &GeneratorParameters::maxPreviousOverlap)
            m_maxPreviousOverlap = spinner;
        else if (p.member == &GeneratorParameters::windowHitLimit)
            m_windowHitLimit = spinner;
    }
    m_end = form.findChild<QDateEdit*>(QStringLiteral("DateTimePicker1"));
    m_start = form.findChild<QDateEdit*>(QStringLiteral("DateTimePicker2"));
}

GeneratorParameters WindowParameterSource::read() const
{
    GeneratorParameters p;
    for (const Box& b : m_boxes)
        if (b.control)
            p.*b.member = b.control->isChecked();
    for (const Spinner& s : m_spinners)
        if (s.control)
            p.*s.member = s.control->position();
    // The Zusatzzahl box is offered only while the draw on display had one;
    // hidden, its check mark is left over from an older draw.
    p.countZusatzzahl = m_zusatz && m_zusatz->isChecked() && !m_zusatz->isHidden();
    if (m_end)
        p.statisticsEnd = dayCount(m_end->date());
    if (m_start)
        p.statisticsStart = dayCount(m_start->date());
    return p;
}

void WindowParameterSource::setForcePair(bool checked)
{
    if (m_forcePair)
        m_forcePair->setChecked(checked);
}

void WindowParameterSource::setMaxReferenceOverlap(int position)
{
    if (m_maxReferenceOverlap)
        m_maxReferenceOverlap->setPosition(position);
}

void WindowParameterSource::setMaxPreviousOverlap(int position)
{
    if (m_maxPreviousOverlap)
        m_maxPreviousOverlap->setPosition(position);
}

void WindowParameterSource::setWindowHitLimit(int position)
{
    if (m_windowHitLimit)
        m_windowHitLimit->setPosition(position);
}

void WindowParameterSource::followZusatzBox(DayCount comparedDate)
{
    draws::ui::updateZusatzBox(m_zusatz.data(), comparedDate);
}

} // namespace tw::tips::ui
