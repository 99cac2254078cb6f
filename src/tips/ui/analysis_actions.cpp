#include "tips/ui/analysis_actions.h"

#include "core/date.h"
#include "core/program_texts.h"
#include "core/random.h"
#include "core/rich_text.h"
#include "draws/draw_file.h"
#include "draws/payout_store.h"
#include "draws/ui/shown_draw_file.h"
#include "evaluation/draw_similarity.h"
#include "shell/ui/dialogs.h"
#include "shell/ui/main_window.h"
#include "shell/ui/window_job.h"
#include "tips/historical_analysis.h"
#include "tips/tip_editing.h"
#include "tips/ui/form_messages.h"
#include "tips/ui/tip_generator.h"
#include "tips/ui/window_parameters.h"
#include "tips/ui/window_tip_rows.h"

#include <QAbstractButton>
#include <QAction>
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

// What a run of the parameter analysis hands back to the window.
struct ParameterAnalysisRun
{
    ParameterAnalysisResult result;
    // Where the passes left their random source.
    std::uint32_t randomState = 0;
    QString failure; // message 34 and the cause when the passes failed
};

struct SimilarityAnalysisRun
{
    evaluation::SimilarityResult result;
    QString failure;
};

namespace {

QDateEdit* endPicker(const tw::shell::ui::TForm1& form)
{
    return form.findChild<QDateEdit*>(QStringLiteral("DateTimePicker1"));
}

QString exceptionText(const std::exception& e)
{
    return QString::fromLocal8Bit(e.what());
}

} // namespace

AnalysisActions::AnalysisActions(tw::shell::ui::TForm1& form)
    : QObject(&form), m_form(form), m_generatorStop(std::make_shared<std::atomic<bool>>(false))
{
    setObjectName(QStringLiteral("AnalysisActions"));
    m_job = new tw::shell::ui::WindowJob(form, QStringLiteral("AnalysisJob"), this);
    m_job->setBusyCursor(true);
    // Backstop: however a job ends, no analysis counts as running after it.
    connect(&m_job->job(), &BackgroundJob::finished, this, [this] { m_running = Running::None; });
    m_parameterButton = form.findChild<QPushButton*>(QStringLiteral("BitBtn9"));
    m_similarityButton = form.findChild<QPushButton*>(QStringLiteral("BitBtn19"));
    m_generatorButton = form.findChild<QPushButton*>(QStringLiteral("BitBtn4"));
    if (m_parameterButton)
        connect(m_parameterButton, &QPushButton::clicked, this, &AnalysisActions::toggleParameterAnalysis);
    if (m_similarityButton)
        connect(m_similarityButton, &QPushButton::clicked, this, &AnalysisActions::toggleSimilarityAnalysis);
    // "Stoppen" of the generator during the parameter analysis ends the
    // current pass's generation, not the analysis.
    if (m_generatorButton)
        connect(m_generatorButton, &QPushButton::clicked, this, &AnalysisActions::stopGeneration);
    if (auto* item = form.findChild<QAction*>(QStringLiteral("Berechnen1")))
        connect(item, &QAction::triggered, this, &AnalysisActions::stopGeneration);
    // Closing the window cancels a running analysis at its next step.
    connect(&form, &tw::shell::ui::TForm1::closing, this, [this] { m_job->stop(); });
}

// The job goes first (it is a child): it waits for its work, which may still read m_generatorStop.
AnalysisActions::~AnalysisActions()
{
    delete m_job;
}

bool AnalysisActions::running() const
{
    return m_job->running();
}

bool AnalysisActions::mayStart() const
{
    if (m_job->running())
        return false;
    // A generator run of its own is going on.
    const auto* generator = m_form.findChild<TipGenerator*>(QStringLiteral("TipGenerator"));
    return !m_form.f.Berechnunglaeuft && !(generator && generator->running());
}

void AnalysisActions::toggleParameterAnalysis()
{
    if (m_running == Running::Parameters) {
        m_job->stop();
        return;
    }
    if (!mayStart())
        return;
    try {
        runParameterAnalysis();
    } catch (const std::exception& e) {
        tw::ui::showError(&m_form, m_form.message(34) + QLatin1Char('\n') + exceptionText(e));
    }
}

void AnalysisActions::toggleSimilarityAnalysis()
{
    if (m_running == Running::Similarity) {
        m_job->stop();
        return;
    }
    if (!mayStart())
        return;
    try {
        runSimilarityAnalysis();
    } catch (const std::exception& e) {
        tw::ui::showError(&m_form, exceptionText(e));
    }
}

void AnalysisActions::stopGeneration()
{
    if (m_running == Running::Parameters)
        m_generatorStop->store(true);
}

void AnalysisActions::showDraw(int day)
{
    if (QDateEdit* picker = endPicker(m_form))
        picker->setDate(toQDate(day));
    if (m_form.ops.showPickedDrawAndCheck)
        m_form.ops.showPickedDrawAndCheck();
    else if (m_form.ops.checkAllTips)
        m_form.ops.checkAllTips();
}

bool AnalysisActions::endedEarly(const QString& failure, bool cancelled, int pickedDay)
{
    // A stop asked for before the result is shown (while a match of the
    // similarity analysis was open, which it then answers "No" unasked) is a
    // cancel all the same.
    if (failure.isEmpty() && !cancelled && !m_job->stopRequested())
        return false;
    // Nothing of the passes reaches the window.
    if (QDateEdit* picker = endPicker(m_form))
        picker->setDate(toQDate(pickedDay));
    m_form.setStatusPanel(1, QString());
    if (!failure.isEmpty())
        tw::ui::showError(&m_form, failure);
    return true;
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

// ---------------------------------------------------------------- parameter analysis

namespace {

// The passes of the parameter analysis, on the job's thread.
ParameterAnalysisRun runParameterPasses(ParameterAnalysisInput in, const QString& failed,
                                        const std::shared_ptr<std::atomic<bool>>& stop, JobContext& job)
{
    // The passes' own source starts where the question left the program's
    // generator; every pass seeds it anew anyway.
    RandomSource random(static_cast<std::uint32_t>(in.glueckszahl));
    in.random = &random;
    AnalysisHooks hooks;
    hooks.progress = job.progressHooks();
    // At the end of a pass: a stop of the generator counted for the pass
    // that has ended; one clicked from now on counts for the next. (The
    // report before the first pass is no end of one: a click made as the
    // analysis starts stops the first pass.)
    hooks.progress.onProgress = [&job, stop](long long done, long long total) {
        if (done > 0)
            stop->store(false);
        job.progress(done, total);
    };
    hooks.generatorStopRequested = [stop] { return stop->load(); };
    hooks.passStarted = [&job](DayCount day) { job.latestStatus(1, formatShortDate(day)); };
    ParameterAnalysisRun run;
    try {
        run.result = tw::tips::runParameterAnalysis(in, hooks);
    } catch (const std::exception& e) {
        run.failure = failed + QLatin1Char('\n') + exceptionText(e);
    }
    run.randomState = random.seed();
    return run;
}

} // namespace

ParameterAnalysisInput AnalysisActions::parameterAnalysisInput(DayCount picked, int glueckszahl,
                                                               const QStringList& messages) const
{
    ParameterAnalysisInput input;
    input.parameters = WindowParameterSource(m_form).read();
    input.parameters.statisticsEnd = picked;
    input.glueckszahl = glueckszahl;
    auto* onlyAfterThree = m_form.findChild<QAbstractButton*>(QStringLiteral("CheckBox31"));
    input.onlyAfterThree = onlyAfterThree && onlyAfterThree->isChecked();
    input.today = dayCount(QDate::currentDate());
    const WindowTipRows gridRows(m_form);
    for (int r = 1; r <= kRowCount; ++r)
        input.grid[r - 1] = gridRows.row(r);
    input.messages = messages;
    input.slipNumber = m_form.f.LosNr;
    return input;
}

std::shared_ptr<const draws::PayoutTable> AnalysisActions::storedPayouts()
{
    // A store that cannot be read is told; the analysis runs without it.
    auto stored = draws::readPayoutStore(m_form.f.Home + draws::kPayoutStoreFileName);
    if (!stored) {
        m_form.setStatusPanel(1, stored.error().message);
        return nullptr;
    }
    return std::make_shared<const draws::PayoutTable>(std::move(*stored));
}

void AnalysisActions::runParameterAnalysis()
{
    // The weight list would stop every pass; it comes back however the
    // analysis ends.
    auto* weights = m_form.findChild<QAbstractButton*>(QStringLiteral("CheckBox20"));
    const bool weightList = weights && weights->isChecked();
    const auto restoreWeights = [weights = QPointer<QAbstractButton>(weights), weightList] {
        if (weights)
            weights->setChecked(weightList);
    };
    auto restoreOnReturn = qScopeGuard(restoreWeights);
    if (weights)
        weights->setChecked(false);
    QDateEdit* picker = endPicker(m_form);
    const DayCount picked = picker ? dayCount(picker->date()) : 0;
    const QString failed = m_form.message(34);

    if (m_form.ops.showPickedDrawAndCheck)
        m_form.ops.showPickedDrawAndCheck();
    const QStringList messages = messageTable(m_form);
    const auto ask = [this](const QString& title, const QString& prompt, const QString& proposal) {
        return tw::ui::dialogs().inputText(&m_form, title, prompt, proposal);
    };
    // The question is the one of "Glückszahl setzen": its proposal comes
    // from, and its answer seeds, the program's generator.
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

    auto read = draws::readDrawFile(m_form.f.drawFilePath());
    if (!read) {
        tw::ui::showError(&m_form, failed + QLatin1Char('\n') + read.error().message);
        return;
    }
    const auto history = std::make_shared<const draws::DrawSnapshot>(std::move(*read));
    const ParameterAnalysisInput input = parameterAnalysisInput(picked, lucky.seed, messages);
    // The backtest in money: the stored payouts and the slip's Superzahl.
    const std::shared_ptr<const draws::PayoutTable> payouts = storedPayouts();

    m_generatorStop->store(false);
    const auto stopText = [this] { return m_form.message(16); };
    m_job->showStopCaption(m_parameterButton, stopText);
    m_job->showStopCaption(m_generatorButton, stopText);
    m_running = Running::Parameters;
    restoreOnReturn.dismiss();
    m_job->run<ParameterAnalysisRun>(
        [input, history, payouts, failed, stop = m_generatorStop](JobContext& job) {
            ParameterAnalysisInput in = input;
            in.history = history.get();
            in.payouts = payouts.get();
            return runParameterPasses(std::move(in), failed, stop, job);
        },
        [this, restoreWeights, picked](ParameterAnalysisRun& run) {
            restoreWeights();
            m_running = Running::None;
            // In the program as the user knows it the passes draw from its
            // one generator: it goes on from where they left theirs, so a
            // generator run after the analysis gives the tips it always gave.
            tw::randomSource().setSeed(run.randomState);
            if (!endedEarly(run.failure, run.result.cancelled, picked))
                finishParameterAnalysis(run);
        });
}

void AnalysisActions::finishParameterAnalysis(ParameterAnalysisRun& run)
{
    const ParameterAnalysisResult& result = run.result;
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
    writeReport(kParameterReportFileName, result.report.toUtf8(), m_form.message(34));
}

// ---------------------------------------------------------------- similarity analysis

bool AnalysisActions::askAtMatch(const QString& text, const QString& caption)
{
    return m_job->withNormalCursor([&] { return tw::ui::askYesNo(&m_form, text, caption); });
}

void AnalysisActions::runSimilarityAnalysis()
{
    QDateEdit* picker = endPicker(m_form);
    const DayCount picked = picker ? dayCount(picker->date()) : 0;
    if (m_form.ops.showPickedDrawAndCheck)
        m_form.ops.showPickedDrawAndCheck();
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
    const auto history = draws::ui::readDrawFileOrShowError(&m_form, m_form.f.drawFilePath());
    if (!history)
        return;
    const GeneratorParameters settings = WindowParameterSource(m_form).read();
    evaluation::SimilarityInput input;
    input.picked = picked;
    input.statisticsStart = settings.statisticsStart;
    input.filter = {settings.saturdayDraws, settings.wednesdayDraws};
    input.threshold = *threshold;
    const QStringList messages = messageTable(m_form);

    m_job->showStopCaption(m_similarityButton, [this] { return m_form.message(16); });
    m_running = Running::Similarity;
    m_job->run<SimilarityAnalysisRun>(
        [this, input, history, messages, caption = m_form.message(8)](JobContext& job) {
            evaluation::SimilarityInput in = input;
            in.history = history.get();
            // A match is asked on the window's thread; the comparisons wait.
            const auto ask = [this, &job, &messages, &caption](const evaluation::SimilarityMatch& match) {
                const QString text = evaluation::similarityMatchText(messages, match.earlier);
                return job.ask<bool>([this, text, caption] { return askAtMatch(text, caption); })
                    .value_or(false);
            };
            const auto passStarted = [&job](DayCount bound, DayCount analysed) {
                job.latestStatus(0, formatShortDate(bound));
                job.latestStatus(1, formatShortDate(analysed));
            };
            SimilarityAnalysisRun run;
            try {
                run.result = evaluation::runSimilarityAnalysis(in, ask, job.progressHooks(), passStarted);
            } catch (const std::exception& e) {
                run.failure = exceptionText(e);
            }
            return run;
        },
        [this, picked, messages](SimilarityAnalysisRun& run) {
            m_running = Running::None;
            if (!endedEarly(run.failure, run.result.cancelled, picked))
                finishSimilarityAnalysis(run, messages);
        });
}

void AnalysisActions::finishSimilarityAnalysis(SimilarityAnalysisRun& run, const QStringList& messages)
{
    const evaluation::SimilarityResult& result = run.result;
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

void installAnalyses(tw::shell::ui::TForm1& form)
{
    new AnalysisActions(form);
}

} // namespace tw::tips::ui
