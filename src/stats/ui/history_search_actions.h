#pragma once

#include <QObject>

#include <atomic>

class QAbstractButton;

namespace tw::app::ui {
class TForm1;
}

namespace tw::stats::ui {

class ChartActions;

// "Tipps in DB suchen" (SpeedButton4): walks the draws of the statistics
// window and tests every tip row against each; a row with enough hits is
// shown with the full check and a Yes/No question. While it runs the window
// stays usable, the button reads "Suche beenden" and a second click (or
// closing the window) ends the search.
class HistorySearchActions : public QObject
{
    Q_OBJECT
public:
    HistorySearchActions(app::ui::TForm1& form, ChartActions& charts);

    void SpeedButton4Click();

    bool running() const { return m_running; }
    void cancel() { m_cancel = true; }

private:
    app::ui::TForm1& m_form;
    ChartActions& m_charts;
    QAbstractButton* m_button = nullptr;
    bool m_running = false;
    std::atomic<bool> m_cancel = false;
};

HistorySearchActions* installHistorySearch(app::ui::TForm1& form, ChartActions& charts);

} // namespace tw::stats::ui
