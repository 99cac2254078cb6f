#pragma once

#include "tips/generator_run.h"

#include <QObject>
#include <QPointer>

class QAction;
class QPushButton;

namespace tw::shell::ui {
class TForm1;
}
namespace tw::draws {
struct DrawSnapshot;
}
namespace tw::stats {
struct ChartData;
}

namespace tw::tips::ui {

class TipEditor;

// "Tipps &berechnen" and the menu item "&Berechnen" (Ctrl+R): one generator
// run over the main window's controls, the candidate pool from the
// statistics of the draw file read once, the rows written into the grid.
// A click while a run goes on stops it at its next attempt.
class TipGenerator : public QObject
{
    Q_OBJECT
public:
    TipGenerator(tw::shell::ui::TForm1& form, TipEditor& editor);

    // The whole run; handler of BitBtn4 and of the menu item Berechnen1.
    void generateTips();

    bool running() const { return m_running; }
    // What the last finished run reported (tests, the status line).
    const GenerationResult& lastResult() const { return m_last; }

private:
    void run(const QString& stopCaption);
    // Before the pool: the Zusatzzahl box follows the run's start, the draw
    // search and the grid are brought up to it.
    void prepareWindow(const draws::DrawSnapshot& history, const GeneratorParameters& atStart,
                       GeneratorParameterSource& parameters);
    // After the rows: their checks, the main chart and the final message.
    void showRunEnd();
    // The run's callbacks: a stop asked for (a second click, the window
    // closing) ends it; progress and status go to the window.
    GeneratorCallbacks windowCallbacks();
    void requestStop();
    void showChart(const tw::stats::ChartData& chart);

    tw::shell::ui::TForm1& m_form;
    TipEditor& m_editor;
    QPointer<QPushButton> m_button;
    bool m_running = false;
    bool m_stopRequested = false;
    GenerationResult m_last;
};

// Creates the tip editing and the generator on the form and connects them.
void installTipGeneration(tw::shell::ui::TForm1& form);

} // namespace tw::tips::ui
