#pragma once

#include <QObject>

class QAbstractButton;

namespace tw::shell::ui {
class TForm1;
class WindowJob;
} // namespace tw::shell::ui

namespace tw::stats::ui {

class ChartActions;

struct SearchRun;

// "Tipps in DB suchen" (SpeedButton4): walks the draws of the statistics
// window and tests every tip row against each; a row with enough hits is
// shown with the full check and a Yes/No question. The walk runs as a
// background job over the draw file read once; the draw it examines is shown
// as often as the window can follow, and at a hit it waits for the answer
// asked on the window's thread. While it runs the button reads "Suche
// beenden" and a second click (or closing the window) ends the search.
class HistorySearchActions : public QObject
{
    Q_OBJECT
public:
    HistorySearchActions(shell::ui::TForm1& form, ChartActions& charts);

    // The search itself (handler of SpeedButton4 while no search runs).
    void searchTipsInHistory();

    bool running() const;
    void cancel();
    shell::ui::WindowJob& job() const { return *m_job; }

private:
    bool askAtHit(const QString& text, const QString& caption);
    void finish(SearchRun& run);

    shell::ui::TForm1& m_form;
    ChartActions& m_charts;
    QAbstractButton* m_button = nullptr;
    shell::ui::WindowJob* m_job = nullptr;
};

HistorySearchActions* installHistorySearch(shell::ui::TForm1& form, ChartActions& charts);

} // namespace tw::stats::ui
