#pragma once

#include "stats/frequency_course.h"

#include <QObject>

class QTimer;

namespace tw::shell::ui {
class TForm1;
}

namespace tw::stats::ui {

class ChartActions;

// The animated frequency course of the "Diagramm" tab: BitBtn20 starts it,
// Timer1 (150 ms) moves the window end one day per tick and redraws the
// chart drawn last, BitBtn21 or a change of the main tab stops it.
class FrequencyCourseActions : public QObject
{
    Q_OBJECT
public:
    FrequencyCourseActions(shell::ui::TForm1& form, ChartActions& charts);

    // Handlers of BitBtn20, Timer1 and BitBtn21.
    void startFrequencyCourse();
    void stepFrequencyCourse();
    void stopFrequencyCourse();

    bool running() const { return m_course.running(); }
    const FrequencyCourse& course() const { return m_course; }

private:
    void showStartButton(bool start);
    DayCount windowEnd() const;
    void setWindowEnd(DayCount day);

    shell::ui::TForm1& m_form;
    ChartActions& m_charts;
    QTimer* m_timer = nullptr;
    FrequencyCourse m_course;
};

FrequencyCourseActions* installFrequencyCourse(shell::ui::TForm1& form, ChartActions& charts);

} // namespace tw::stats::ui
