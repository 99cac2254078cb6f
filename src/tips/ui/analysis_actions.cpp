#include "tips/ui/analysis_actions.h"

#include "app/ui/dialogs.h"
#include "app/ui/main_window.h"
#include "core/date.h"
#include "core/program_texts.h"
#include "core/random.h"
#include "core/rich_text.h"
#include "draws/draw_file.h"
#include "draws/payout_store.h"
#include "evaluation/draw_similarity.h"
#include "tips/historical_analysis.h"
#include "tips/tip_editing.h"
#include "tips/ui/form_messages.h"
#include "tips/ui/window_parameters.h"
#include "tips/ui/window_tip_rows.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTextEdit>
#include <QUrl>

#include <exception>

namespace tw::tips::ui {

namespace {

// How long the window may go without handling its events during a run.
constexpr int kEventIntervalMs = 40;

// What every analysis changes in the window while it runs, put back however
// it ends: its own button's caption, the generator button's caption, the
// cursor, the progress bar, the running mark.
class RunState
{
public:
    RunState(tw::app::ui::TForm1& form, QPushButton* button, QPushButton* generatorButton,
             QPushButton*& running)
        : m_form(form), m_button(button), m_generatorButton(generatorButton), m_running(running)
    {
        const QString stop = form.message(16);
        m_running = button;
        m_caption = button->text();
        button->setText(stop);
        if (m_generatorButton) {
            m_generatorCaption = m_generatorButton->text();
            m_generatorButton->setText(stop);
        }
        QApplication::setOverrideCursor(Qt::BusyCursor);
    }
    ~RunState()
    {
        QApplication::restoreOverrideCursor();
        m_form.hideProgress();
        if (m_button)
            m_button->setText(m_caption);
        if (m_generatorButton)
            m_generatorButton->setText(m_generatorCaption);
        m_running = nullptr;
    }
    RunState(const RunState&) = delete;
    RunState& operator=(const RunState&) = delete;

    // A question in the middle of a run shows the normal cursor.
    template <class F> auto withNormalCursor(F&& ask)
    {
        QApplication::setOverrideCursor(Qt::ArrowCursor);
        const auto back = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
        return ask();
    }

private:
    tw::app::ui::TForm1& m_form;
    QPointer<QPushButton> m_button;
    QPointer<QPushButton> m_generatorButton;
    QPushButton*& m_running;
    QString m_caption;
    QString m_generatorCaption;
};

QDateEdit* endPicker(const tw::app::ui::TForm1& form)
{
    return form.findChild<QDateEdit*>(QStringLiteral("DateTimePicker1"));
}

} // namespace

AnalysisActions::AnalysisActions(tw::app::ui::TForm1& form) : QObject(&form), m_form(form)
{
    setObjectName(QStringLiteral("AnalysisActions"));
    m_parameterButton = form.findChild<QPushButton*>(QStringLiteral("BitBtn9"));
    m_similarityButton = form.findChild<QPushButton*>(QStringLiteral("BitBtn19"));
    m_generatorButton = form.findChild<QPushButton*>(QStringLiteral("BitBtn4"));
    if (m_parameterButton)
        connect(m_parameterButton, &QPushButton::clicked, this, &AnalysisActions::BitBtn9Click);
    if (m_similarityButton)
        connect(m_similarityButton, &QPushButton::clicked, this, &AnalysisActions::BitBtn19Click);
    // "Stoppen" of the generator during the parameter analysis ends the
    // current pass's generation, not the analysis.
    if (m_generatorButton)
        connect(m_generatorButton, &QPushButton::clicked, this, &AnalysisActions::stopGeneration);
    if (auto* item = form.findChild<QAction*>(QStringLiteral("Berechnen1")))
        connect(item, &QAction::triggered, this, &AnalysisActions::stopGeneration);
    // Closing the window cancels a running analysis at its next step.
    connect(&form, &tw::app::ui::TForm1::closing, this, [this] { m_cancel = true; });
}

void AnalysisActions::BitBtn9Click()
{
    if (m_running) {
        if (m_running == m_parameterButton)
            m_cancel = true;
        return;
    }
    // A generator run of its own is going on (its caption reads "Stoppen").
    if (m_form.f.Berechnunglaeuft || (m_generatorButton && m_generatorButton->text() == m_form.message(16)))
        return;
    runParameterAnalysis();
}

void AnalysisActions::BitBtn19Click()
{
    if (m_running) {
        if (m_running == m_similarityButton)
            m_cancel = true;
        return;
    }
    if (m_form.f.Berechnunglaeuft || (m_generatorButton && m_generatorButton->text() == m_form.message(16)))
        return;
    runSimilarityAnalysis();
}

void AnalysisActions::keepAlive()
{
    if (m_sinceEvents.isValid() && m_sinceEvents.elapsed() < kEventIntervalMs)
        return;
    QCoreApplication::processEvents();
    m_sinceEvents.start();
}

void AnalysisActions::stopGeneration()
{
    if (!m_running || m_running != m_parameterButton)
        return;
    m_generatorStop = true;
    // The generator's own handler takes the click as its stop request and
    // empties the caption; it must read "Stoppen" again for the next pass.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_running && m_generatorButton)
                m_generatorButton->setText(m_form.message(16));
        },
        Qt::QueuedConnection);
}

void AnalysisActions::showDraw(int day)
{
    if (QDateEdit* picker = endPicker(m_form))
        picker->setDate(toQDate(day));
    if (m_form.ops.SpeedButton5Click)
        m_form.ops.SpeedButton5Click();
    else if (m_form.ops.Komplettcheck)
        m_form.ops.Komplettcheck();
}

void AnalysisActions::writeReport(const QString& fileName, const QByteArray& bytes,
                                  const QString& failureMessage)
{
    const Result<QString> written = writeReportFile(m_form.f.Home, fileName, bytes);
    if (!written) {
        tw::ui::showError(&m_form, failureMessage.isEmpty()
                                       ? written.error().message
                                       : failureMessage + QLatin1Char('\n') + written.error().message);
        return;
    }
    tw::ui::showWrittenFile(&m_form, *written);
}

void AnalysisActions::runParameterAnalysis()
{
    // The weight list would stop every pass; it comes back however the
    // analysis ends.
    auto* weights = m_form.findChild<QAbstractButton*>(QStringLiteral("CheckBox20"));
    const bool weightList = weights && weights->isChecked();
    const auto restoreWeights = qScopeGuard([weights = QPointer<QAbstractButton>(weights), weightList] {
        if (weights)
            weights->setChecked(weightList);
    });
    if (weights)
        weights->setChecked(false);
    QDateEdit* picker = endPicker(m_form);
    const DayCount picked = picker ? dayCount(picker->date()) : 0;
    const QString failed = m_form.message(34);

    try {
        if (m_form.ops.SpeedButton5Click)
            m_form.ops.SpeedButton5Click();
        const QStringList messages = messageTable(m_form);
        const auto ask = [this](const QString& title, const QString& prompt, const QString& proposal) {
            return tw::ui::dialogs().inputText(&m_form, title, prompt, proposal);
        };
        const GlueckszahlOutcome lucky =
            setGlueckszahl(tw::randomSource(), messages, ask, GlueckszahlCancel::Abandon);
        // Cancelled, the analysis ends before it has changed anything.
        if (lucky.cancelled)
            return;
        if (!lucky.seeded) {
            tw::ui::showError(&m_form, failed);
            return;
        }
        m_form.setStatusPanel(1, m_form.message(31) + QLatin1Char(' ') + QString::number(lucky.seed));

        const auto history = draws::readDrawFile(m_form.f.drawFilePath());
        if (!history) {
            tw::ui::showError(&m_form, failed + QLatin1Char('\n') + history.error().message);
            return;
        }
        ParameterAnalysisInput input;
        input.history = &*history;
        input.parameters = WindowParameterSource(m_form).read();
        input.parameters.statisticsEnd = picked;
        input.glueckszahl = lucky.seed;
        auto* onlyAfterThree = m_form.findChild<QAbstractButton*>(QStringLiteral("CheckBox31"));
        input.onlyAfterThree = onlyAfterThree && onlyAfterThree->isChecked();
        input.today = dayCount(QDate::currentDate());
        const WindowTipRows gridRows(m_form);
        for (int r = 1; r <= kRowCount; ++r)
            input.grid[r - 1] = gridRows.row(r);
        input.messages = messages;
        input.random = &tw::randomSource();
        // The backtest in money: the stored payouts and the slip's Superzahl.
        // A store that cannot be read is told; the analysis runs without it.
        const auto payouts = draws::readPayoutStore(m_form.f.Home + draws::kPayoutStoreFileName);
        if (payouts)
            input.payouts = &*payouts;
        else
            m_form.setStatusPanel(1, payouts.error().message);
        input.slipNumber = m_form.f.LosNr;

        ParameterAnalysisResult result;
        {
            RunState state(m_form, m_parameterButton, m_generatorButton, m_running);
            m_cancel = false;
            m_generatorStop = false;
            m_sinceEvents.invalidate();
            AnalysisHooks hooks;
            hooks.progress.cancelFlag = &m_cancel;
            // Between two passes: a stop of the generator counts for the
            // pass that has ended, or, clicked now, for the next one.
            hooks.progress.onProgress = [this](long long done, long long total) {
                m_generatorStop = false;
                m_form.showProgress(done, total);
                keepAlive();
            };
            hooks.keepAlive = [this] { keepAlive(); };
            hooks.generatorStopRequested = [this] { return m_generatorStop; };
            hooks.passStarted = [this](DayCount day) { m_form.setStatusPanel(1, formatShortDate(day)); };
            result = tw::tips::runParameterAnalysis(input, hooks);
        }
        if (result.cancelled) {
            // Nothing of the passes reaches the window.
            if (picker)
                picker->setDate(toQDate(picked));
            m_form.setStatusPanel(1, QString());
            return;
        }

        for (int r = 1; r <= kRowCount; ++r)
            for (int c = 1; c <= 6; ++c)
                if (QLineEdit* field = m_form.tipField(r, c))
                    field->setText(result.grid.rows[r - 1].fields[c - 1]);
        // The draws the passes showed may have unchecked the Zusatzzahl box;
        // the draw shown at the end decides whether it is offered.
        if (auto* zusatz = m_form.findChild<QAbstractButton*>(QStringLiteral("CheckBox35"));
            zusatz && !result.zusatzBox.checked)
            zusatz->setChecked(false);
        showDraw(result.shownDay);
        // The memo holds the report's lines; the file gets them with CR LF.
        if (auto* memo = m_form.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))) {
            QStringList lines = result.report.split(QStringLiteral("\r\n"));
            if (!lines.isEmpty() && lines.back().isEmpty())
                lines.removeLast();
            memo->setPlainText(lines.join(QLatin1Char('\n')));
        }
        writeReport(kParameterReportFileName, result.report.toUtf8(), failed);
    } catch (const std::exception& e) {
        tw::ui::showError(&m_form, failed + QLatin1Char('\n') + QString::fromLocal8Bit(e.what()));
    }
}

void AnalysisActions::runSimilarityAnalysis()
{
    try {
        similarityAnalysis();
    } catch (const std::exception& e) {
        tw::ui::showError(&m_form, QString::fromLocal8Bit(e.what()));
    }
}

void AnalysisActions::similarityAnalysis()
{
    QDateEdit* picker = endPicker(m_form);
    const DayCount picked = picker ? dayCount(picker->date()) : 0;
    if (m_form.ops.SpeedButton5Click)
        m_form.ops.SpeedButton5Click();
    auto* pages = m_form.findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    auto* lottotipp = m_form.findChild<QWidget*>(QStringLiteral("TabSheet1"));
    if (pages && lottotipp && pages->indexOf(lottotipp) >= 0)
        pages->setCurrentWidget(lottotipp);

    const std::optional<QString> answer =
        tw::ui::dialogs().inputText(&m_form, m_form.message(4), m_form.message(39), QStringLiteral("6"));
    if (!answer)
        return;
    const std::optional<int> threshold = evaluation::parseStopThreshold(*answer);
    if (!threshold) {
        tw::ui::showError(&m_form, uiText("analysis.not_a_number").arg(*answer));
        return;
    }
    const auto history = draws::readDrawFile(m_form.f.drawFilePath());
    if (!history) {
        tw::ui::showError(&m_form, history.error().message);
        return;
    }
    const GeneratorParameters settings = WindowParameterSource(m_form).read();
    evaluation::SimilarityInput input;
    input.history = &*history;
    input.picked = picked;
    input.statisticsStart = settings.statisticsStart;
    input.filter = {settings.saturdayDraws, settings.wednesdayDraws};
    input.threshold = *threshold;
    const QStringList messages = messageTable(m_form);

    evaluation::SimilarityResult result;
    {
        RunState state(m_form, m_similarityButton, nullptr, m_running);
        m_cancel = false;
        m_sinceEvents.invalidate();
        const auto ask = [this, &state, &messages](const evaluation::SimilarityMatch& match) {
            return state.withNormalCursor([&] {
                return tw::ui::askYesNo(&m_form, evaluation::similarityMatchText(messages, match.earlier),
                                        m_form.message(8));
            });
        };
        Progress progress;
        progress.cancelFlag = &m_cancel;
        progress.onProgress = [this](long long done, long long total) {
            m_form.showProgress(done, total);
            keepAlive();
        };
        const auto passStarted = [this](DayCount bound, DayCount analysed) {
            m_form.setStatusPanel(0, formatShortDate(bound));
            m_form.setStatusPanel(1, formatShortDate(analysed));
        };
        result = evaluation::runSimilarityAnalysis(input, ask, progress, passStarted);
    }
    if (result.cancelled) {
        if (picker)
            picker->setDate(toQDate(picked));
        m_form.setStatusPanel(1, QString());
        return;
    }

    // Row 1 holds the last draw analysed, the other unlocked rows are empty.
    WindowTipRows rows(m_form);
    emptyUnlockedRows(rows);
    if (result.analysedDraws > 0)
        for (int c = 1; c <= 6; ++c)
            if (QLineEdit* field = m_form.tipField(1, c))
                field->setText(QString::number(result.lastAnalysed[c - 1]));
    if (result.position >= 0)
        showDraw(result.shownDay);
    if (result.stopped)
        return;

    const QStringList lines = evaluation::similarityReport(result, messages);
    if (auto* rich = m_form.findChild<QTextEdit*>(QStringLiteral("RichEdit1")))
        rich->setPlainText(lines.join(QLatin1Char('\n')));
    writeReport(evaluation::kSimilarityReportFileName, rtfDocument(lines), QString());
}

void installAnalyses(tw::app::ui::TForm1& form)
{
    new AnalysisActions(form);
}

} // namespace tw::tips::ui
