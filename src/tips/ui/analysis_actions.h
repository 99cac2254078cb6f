#pragma once

#include "core/date.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <atomic>
#include <cstdint>

class QAbstractButton;
class QPushButton;

namespace tw::app::ui {
class TForm1;
}
namespace tw::draws {
struct DrawSnapshot;
}
namespace tw::evaluation {
struct SimilarityInput;
struct SimilarityResult;
} // namespace tw::evaluation
namespace tw::tips {
struct ParameterAnalysisInput;
struct ParameterAnalysisResult;
} // namespace tw::tips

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
    // The analysis's input from the window's controls and grid.
    ParameterAnalysisInput parameterAnalysisInput(const draws::DrawSnapshot& history, DayCount picked,
                                                  std::int32_t seed, const QStringList& messages);
    // The passes, with the window showing their progress and a stop button.
    ParameterAnalysisResult replayParameters(const ParameterAnalysisInput& input);
    void showParameterAnalysis(const ParameterAnalysisResult& result, const QString& failed);
    void runSimilarityAnalysis();
    void similarityAnalysis();
    evaluation::SimilarityResult compareDraws(const evaluation::SimilarityInput& input,
                                              const QStringList& messages);
    void showSimilarity(const evaluation::SimilarityResult& result, const QStringList& messages);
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
