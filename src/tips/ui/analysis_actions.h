#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>

#include <atomic>

class QAbstractButton;
class QPushButton;

namespace tw::app::ui {
class TForm1;
}

namespace tw::tips::ui {

// The two historical analyses of the "Datenbank" tab. Each runs on the
// window's thread over the draw file read once; the window stays usable
// because events are handled a few times a second. While one runs, its
// button reads "Stoppen" and a second click cancels it: a cancelled
// analysis writes no report and leaves grid and picker as they were.
class AnalysisActions : public QObject
{
    Q_OBJECT
public:
    explicit AnalysisActions(tw::app::ui::TForm1& form);

    // "Historische Analyse der Parameter": the generator replayed from the
    // picked date on, the report "Test.txt" in Home.
    void BitBtn9Click();
    // "War eine Ziehung schon einmal ein 5er oder 6er?": the report
    // "Test.rtf" in Home.
    void BitBtn19Click();

    bool running() const { return m_running != nullptr; }

private:
    void runParameterAnalysis();
    void runSimilarityAnalysis();
    void similarityAnalysis();
    // Handles pending events, at most every few dozen milliseconds (the
    // first call always does, so a click already queued gets through).
    void keepAlive();
    void stopGeneration();
    void showDraw(int day);
    void writeReport(const QString& fileName, const QByteArray& bytes, const QString& failureMessage);

    tw::app::ui::TForm1& m_form;
    QPointer<QPushButton> m_parameterButton;  // BitBtn9
    QPointer<QPushButton> m_similarityButton; // BitBtn19
    QPointer<QPushButton> m_generatorButton;  // BitBtn4
    QPushButton* m_running = nullptr;         // the button of the analysis in progress
    std::atomic<bool> m_cancel{false};
    bool m_generatorStop = false;
    QElapsedTimer m_sinceEvents;
};

void installAnalyses(tw::app::ui::TForm1& form);

} // namespace tw::tips::ui
