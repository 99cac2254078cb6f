#include "tips/ui/tip_generator.h"

#include "core/program_texts.h"
#include "draws/draw_file.h"
#include "shell/ui/dialogs.h"
#include "shell/ui/main_window.h"
#include "shell/ui/windows.h"
#include "stats/stats_params.h"
#include "stats/ui/chart_view.h"
#include "tips/masked_past_draws.h"
#include "tips/snapshot_statistics.h"
#include "tips/tip_generation.h"
#include "tips/ui/analysis_actions.h"
#include "tips/ui/form_messages.h"
#include "tips/ui/number_form.h"
#include "tips/ui/tip_editor.h"
#include "tips/ui/window_parameters.h"
#include "tips/ui/window_tip_rows.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTabWidget>

#include <exception>
#include <optional>

namespace tw::tips::ui {

namespace {

// What a run changes in the window beyond the parameters (which the row
// phase puts back itself) comes back however the run ends.
class RunState
{
public:
    RunState(tw::shell::ui::TForm1& form, QPushButton* button, bool& running)
        : m_form(form), m_button(button), m_running(running), m_caption(button->text())
    {
        m_running = true;
    }
    ~RunState()
    {
        while (m_cursors-- > 0)
            QApplication::restoreOverrideCursor();
        m_form.f.checkEnabled = true;
        m_form.f.Berechnunglaeuft = false;
        m_form.hideProgress();
        if (m_button)
            m_button->setText(m_caption);
        m_running = false;
    }
    RunState(const RunState&) = delete;
    RunState& operator=(const RunState&) = delete;

    void setCursor(Qt::CursorShape shape)
    {
        if (m_cursors > 0) {
            QApplication::changeOverrideCursor(shape);
            return;
        }
        QApplication::setOverrideCursor(shape);
        ++m_cursors;
    }
    void normalCursor()
    {
        while (m_cursors > 0) {
            QApplication::restoreOverrideCursor();
            --m_cursors;
        }
    }
    void restoreCaption()
    {
        if (m_button)
            m_button->setText(m_caption);
    }

private:
    tw::shell::ui::TForm1& m_form;
    QPointer<QPushButton> m_button;
    bool& m_running;
    QString m_caption;
    int m_cursors = 0;
};

void showPage(tw::shell::ui::TForm1& form, const QString& name)
{
    auto* pages = form.findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    auto* page = form.findChild<QWidget*>(name);
    if (pages && page && pages->indexOf(page) >= 0)
        pages->setCurrentWidget(page);
}

// "beliebte Kombinationen vermeiden" needs the model of the payouts; a run
// that was asked for it does not go without it. Nothing: the user was told
// why, and the run ends.
std::optional<const popularity::PopularityModel*>
popularityForRun(tw::shell::ui::TForm1& form, const GeneratorParameters& atStart, RunState& state)
{
    if (!form.ops.popularityModel || !atStart.avoidPopular)
        return nullptr;
    const popularity::PopularityModel* popular = form.ops.popularityModel();
    if (!popular) {
        state.normalCursor();
        tw::ui::showError(&form, uiText("popularity.generator_needs_payouts")
                                     .arg(form.ops.popularityError ? form.ops.popularityError() : QString()));
        return std::nullopt;
    }
    return popular;
}

PoolObserver poolObserver(tw::shell::ui::TForm1& form)
{
    PoolObserver observer;
    observer.status = [&form](const QString& text) { form.setStatusPanel(1, text); };
    observer.statisticShown = [&form](bool showChartTab) {
        if (showChartTab)
            showPage(form, QStringLiteral("TabSheet5"));
        form.repaint();
    };
    return observer;
}

// The weight list on the number form, modal, with the normal cursor while
// the user edits it.
WeightListEditor weightListEditor(tw::shell::ui::TForm1& form, RunState& state)
{
    return [&form, &state](const WeightList& shown) {
        WeightListAnswer answer;
        answer.kind = WeightListAnswer::Kind::Cancelled;
        TForm6* form6 = form.windows() ? form.windows()->form6 : nullptr;
        if (!form6)
            return answer;
        showPage(form, QStringLiteral("TabSheet1"));
        form6->setWeightMode(QString());
        form6->showWeights(shown);
        state.normalCursor();
        const int result = form6->exec();
        state.setCursor(Qt::WaitCursor);
        if (result == TForm6::mrOk) {
            answer.kind = WeightListAnswer::Kind::Ok;
        } else if (result == TForm6::mrRetry) {
            answer.kind = WeightListAnswer::Kind::UseEditedList;
            answer.list = form6->weights();
        }
        return answer;
    };
}

} // namespace

TipGenerator::TipGenerator(tw::shell::ui::TForm1& form, TipEditor& editor)
    : QObject(&form), m_form(form), m_editor(editor)
{
    setObjectName(QStringLiteral("TipGenerator"));
    m_button = form.findChild<QPushButton*>(QStringLiteral("BitBtn4"));
    if (m_button)
        connect(m_button, &QPushButton::clicked, this, &TipGenerator::generateTips);
    if (auto* item = form.findChild<QAction*>(QStringLiteral("Berechnen1")))
        connect(item, &QAction::triggered, this, &TipGenerator::generateTips);
    // Closing the window during a run ends the run at its next attempt.
    connect(&form, &tw::shell::ui::TForm1::closing, this, [this] { requestStop(); });
}

void TipGenerator::requestStop()
{
    if (!m_running || m_stopRequested)
        return;
    // The run sees the request at its next attempt; the emptied caption
    // tells the user it was heard.
    m_stopRequested = true;
    if (m_button)
        m_button->setText(QString());
}

void TipGenerator::generateTips()
{
    if (!m_button)
        return;
    // A click while a run goes on is its stop request; a second one (the
    // caption is empty until the run ends) must not start a run inside it.
    if (m_running) {
        requestStop();
        return;
    }
    // The parameter analysis has the button as the stop of its passes.
    if (const auto* analyses = m_form.findChild<AnalysisActions*>(QStringLiteral("AnalysisActions"));
        analyses && analyses->ownsGeneratorButton())
        return;
    try {
        run(m_form.message(16));
    } catch (const std::exception& e) {
        tw::ui::showError(&m_form, QString::fromLocal8Bit(e.what()));
    }
}

void TipGenerator::showChart(const tw::stats::ChartData& chart)
{
    if (auto* view = m_form.findChild<tw::stats::ui::ChartView*>(QStringLiteral("Chart1View")))
        view->render(chart);
}

GeneratorCallbacks TipGenerator::windowCallbacks()
{
    GeneratorCallbacks callbacks;
    callbacks.stopRequested = [this] { return m_stopRequested || !m_button; };
    callbacks.processEvents = [] { QCoreApplication::processEvents(); };
    callbacks.status = [this](const QString& text) { m_form.setStatusPanel(1, text); };
    callbacks.progress = [this](int used, int budget) { m_form.showProgress(used, budget); };
    return callbacks;
}

void TipGenerator::run(const QString& stopCaption)
{
    RunState state(m_form, m_button, m_running);
    m_stopRequested = false;
    m_button->setText(stopCaption);
    m_form.f.checkEnabled = false;
    WindowParameterSource parameters(m_form);
    const GeneratorParameters atStart = parameters.read();
    m_form.f.LaufMax = atStart.budgetThousands * 1000;
    state.setCursor(Qt::WaitCursor);

    // The draw file is read once; the statistics, the reference draws and
    // every history comparison of the run use this copy.
    const auto history = draws::readDrawFile(m_form.f.drawFilePath());
    if (!history) {
        state.normalCursor();
        tw::ui::showError(&m_form, history.error().message);
        return;
    }

    const auto popular = popularityForRun(m_form, atStart, state);
    if (!popular)
        return;

    const ReferenceDraws reference =
        referenceDrawsFor(*history, atStart.statisticsEnd, {atStart.saturdayDraws, atStart.wednesdayDraws});
    prepareWindow(*history, atStart, parameters);

    // The draw search has set DateTimePicker1 to the draw it shows: the
    // statistics, the pool and (reading the picker at every attempt) the
    // history checks all end at that draw, not at a typed day after it.
    const GeneratorParameters atSearch = parameters.read();
    const QStringList messages = messageTable(m_form);
    SnapshotStatistics statistics(*history, runStatisticsParams(atSearch, messages),
                                  [this](const stats::ChartData& chart) { showChart(chart); });
    const auto pool = candidatePoolForRun(atSearch, reference, statistics, messages,
                                          weightListEditor(m_form, state), poolObserver(m_form));
    if (!pool || !pool->has_value()) {
        // An abandoned weight list ends the run without a word; a weight
        // that is no whole number is named (the form checks first, so this
        // is a last guard).
        m_last = {};
        m_last.cancelled = true;
        if (!pool) {
            m_last.error = pool.error().message;
            state.normalCursor();
            tw::ui::showError(&m_form, m_last.error);
        }
        return;
    }

    showPage(m_form, QStringLiteral("TabSheet1"));
    m_form.f.Berechnunglaeuft = true;
    // The run stays responsive: the cursor says busy, not blocked.
    state.setCursor(Qt::BusyCursor);

    const MaskedPastDraws past(*history);
    RowPhaseInput input;
    input.pool = &**pool;
    input.draws = reference;
    input.history = &past;
    input.popularity = *popular;
    input.messages = messages;
    WindowTipRows rows(m_form);
    m_last = runRowPhase(input, parameters, rows, windowCallbacks());

    m_form.f.checkEnabled = true;
    state.normalCursor();
    state.restoreCaption();
    showRunEnd();
}

void TipGenerator::prepareWindow(const draws::DrawSnapshot& history, const GeneratorParameters& atStart,
                                 GeneratorParameterSource& parameters)
{
    followZusatzBoxOfRunStart(history, atStart, parameters);
    if (m_form.ops.showPickedDrawAndCheck)
        m_form.ops.showPickedDrawAndCheck();
    m_editor.clearUnlockedTips();
    m_form.f.checkEnabled = false;
}

void TipGenerator::showRunEnd()
{
    if (m_form.ops.showPickedDrawAndCheck)
        m_form.ops.showPickedDrawAndCheck();
    if (m_form.ops.checkAllTips)
        m_form.ops.checkAllTips();
    // The history comparisons leave the main chart empty.
    if (m_last.comparedWithHistory)
        showChart(stats::ChartData{});
    // The draw display may have written its own notice meanwhile.
    m_form.setStatusPanel(1, m_last.finalMessage);
}

void installTipGeneration(tw::shell::ui::TForm1& form)
{
    auto* editor = new TipEditor(form);
    new TipGenerator(form, *editor);
}

} // namespace tw::tips::ui
