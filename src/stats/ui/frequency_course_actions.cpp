#include "stats/ui/frequency_course_actions.h"

#include "shell/ui/main_window.h"
#include "stats/ui/chart_actions.h"

#include <QAbstractButton>
#include <QDateEdit>
#include <QTabWidget>
#include <QTimer>

namespace tw::stats::ui {

FrequencyCourseActions::FrequencyCourseActions(shell::ui::TForm1& form, ChartActions& charts)
    : QObject(&form), m_form(form), m_charts(charts)
{
    setObjectName(QStringLiteral("FrequencyCourseActions"));
    m_timer = form.ctl<QTimer>(QStringLiteral("Timer1"));
    m_timer->setInterval(FrequencyCourse::kIntervalMs);
    connect(m_timer, &QTimer::timeout, this, [this] { stepFrequencyCourse(); });
    connect(form.ctl<QAbstractButton>(QStringLiteral("BitBtn20")), &QAbstractButton::clicked, this,
            [this] { startFrequencyCourse(); });
    connect(form.ctl<QAbstractButton>(QStringLiteral("BitBtn21")), &QAbstractButton::clicked, this,
            [this] { stopFrequencyCourse(); });
    // The window's tab change stops Timer1 and swaps the buttons; the course
    // itself ends there too, with the end date it had reached.
    connect(form.ctl<QTabWidget>(QStringLiteral("PageControl1")), &QTabWidget::currentChanged, this,
            [this] { m_course.stopKeepingEnd(); });
}

DayCount FrequencyCourseActions::windowEnd() const
{
    return dayCount(m_form.ctl<QDateEdit>(QStringLiteral("DateTimePicker1"))->date());
}

void FrequencyCourseActions::setWindowEnd(DayCount day)
{
    m_form.ctl<QDateEdit>(QStringLiteral("DateTimePicker1"))->setDate(toQDate(day));
}

void FrequencyCourseActions::showStartButton(bool start)
{
    m_form.ctl<QWidget>(QStringLiteral("BitBtn20"))->setVisible(start);
    m_form.ctl<QWidget>(QStringLiteral("BitBtn21"))->setVisible(!start);
}

void FrequencyCourseActions::startFrequencyCourse()
{
    const DayCount start = dayCount(m_form.ctl<QDateEdit>(QStringLiteral("DateTimePicker2"))->date());
    const DayCount end = windowEnd();
    m_form.f.merkDatum = end;
    setWindowEnd(m_course.start(m_charts.chartId(), start, end));
    m_timer->start();
    showStartButton(false);
}

void FrequencyCourseActions::stepFrequencyCourse()
{
    const DayCount current = windowEnd();
    const FrequencyCourse::Step step = m_course.tick(current);
    if (step.finished) {
        m_timer->stop();
        showStartButton(true);
        if (step.end != current)
            setWindowEnd(step.end);
        return;
    }
    setWindowEnd(step.end);
    m_charts.redrawChart(m_course.chartId());
}

void FrequencyCourseActions::stopFrequencyCourse()
{
    setWindowEnd(m_course.stopByUser());
    m_form.f.merkDatum = m_course.rememberedEnd();
    m_timer->stop();
    showStartButton(true);
    // The date of the last frame would read as the window's end, which is
    // back where the course started from.
    m_form.setStatusPanel(0, QString());
}

FrequencyCourseActions* installFrequencyCourse(shell::ui::TForm1& form, ChartActions& charts)
{
    return new FrequencyCourseActions(form, charts);
}

} // namespace tw::stats::ui
