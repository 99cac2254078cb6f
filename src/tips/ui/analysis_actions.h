#pragma once

#include "core/date.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>

class QAbstractButton;
class QPushButton;

namespace tw::shell::ui {
class TForm1;
class WindowJob;
} // namespace tw::shell::ui

namespace tw::draws {
class PayoutTable;
} // namespace tw::draws

namespace tw::tips {
struct ParameterAnalysisInput;
} // namespace tw::tips

namespace tw::tips::ui {

struct ParameterAnalysisRun;
struct SimilarityAnalysisRun;

// The two historical analyses of the "Datenbank" tab. The questions before
// a run and everything the run leaves in the window belong to the window's
// thread; the passes themselves run as a background job over the draw file
// read once, with a random source of their own. While one runs its button
// reads "Stoppen" and a second click cancels it: a cancelled analysis writes
// no report and leaves grid and picker as they were.
class AnalysisActions : public QObject
{
    Q_OBJECT
public:
    explicit AnalysisActions(tw::shell::ui::TForm1& form);
    ~AnalysisActions() override;

    // "Historische Analyse der Parameter": the generator replayed from the
    // picked date on, the report "Test.txt" in Home (handler of BitBtn9; a
    // click while it runs stops it).
    void toggleParameterAnalysis();
    // "War eine Ziehung schon einmal ein 5er oder 6er?": the report
    // "Test.rtf" in Home (handler of BitBtn19, the same way).
    void toggleSimilarityAnalysis();

    bool running() const;
    // While the parameter analysis runs, the generator's button (and its
    // menu item) stops the generation of the current pass, not the analysis:
    // the generator itself then takes no click.
    bool ownsGeneratorButton() const { return m_running == Running::Parameters; }
    tw::shell::ui::WindowJob& job() const { return *m_job; }

private:
    enum class Running { None, Parameters, Similarity };
    bool mayStart() const;
    void runParameterAnalysis();
    // What the passes start from as the window holds it.
    ParameterAnalysisInput parameterAnalysisInput(DayCount picked, int glueckszahl,
                                                  const QStringList& messages) const;
    // The payouts of Home's store; nothing, and the reason in the status bar,
    // when it cannot be read.
    std::shared_ptr<const draws::PayoutTable> storedPayouts();
    void finishParameterAnalysis(ParameterAnalysisRun& run);
    void runSimilarityAnalysis();
    void finishSimilarityAnalysis(SimilarityAnalysisRun& run, const QStringList& messages);
    bool askAtMatch(const QString& text, const QString& caption);
    void stopGeneration();
    void showDraw(int day);
    // After a failed or cancelled run: the picker back, the error shown; false
    // when the run is to be shown.
    bool endedEarly(const QString& failure, bool cancelled, int pickedDay);
    void writeReport(const QString& fileName, const QByteArray& bytes, const QString& failureMessage);

    tw::shell::ui::TForm1& m_form;
    QPointer<QPushButton> m_parameterButton;  // BitBtn9
    QPointer<QPushButton> m_similarityButton; // BitBtn19
    QPointer<QPushButton> m_generatorButton;  // BitBtn4
    tw::shell::ui::WindowJob* m_job = nullptr;
    Running m_running = Running::None;
    // "Stoppen" of the generator for the current pass, read by the passes.
    std::shared_ptr<std::atomic<bool>> m_generatorStop;
};

void installAnalyses(tw::shell::ui::TForm1& form);

} // namespace tw::tips::ui
