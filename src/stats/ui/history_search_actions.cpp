#include "stats/ui/history_search_actions.h"

#include "core/messages.h"
#include "core/program_texts.h"
#include "draws/draw_file.h"
#include "draws/ui/shown_draw_file.h"
#include "evaluation/history_search.h"
#include "shell/ui/dialogs.h"
#include "shell/ui/main_window.h"
#include "shell/ui/window_job.h"
#include "stats/ui/chart_actions.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include <array>
#include <memory>
#include <optional>

namespace tw::stats::ui {

struct SearchRun
{
    evaluation::HistorySearchResult result;
};

namespace {

// What the search shows of its walk: the draw it examines and the rows' hit
// labels as the walk left them.
struct SearchView
{
    std::optional<draws::DrawDisplay> display;
    std::array<std::optional<evaluation::RowHitLabel>, 14> labels;
};

constexpr int kViewKey = 0;

const QColor kHitRed(255, 0, 0);

void setFontColour(QLabel* label, const QColor& colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

} // namespace

HistorySearchActions::HistorySearchActions(shell::ui::TForm1& form, ChartActions& charts)
    : QObject(&form), m_form(form), m_charts(charts)
{
    setObjectName(QStringLiteral("HistorySearchActions"));
    m_job = new shell::ui::WindowJob(form, QStringLiteral("HistorySearchJob"), this);
    m_button = form.ctl<QAbstractButton>(QStringLiteral("SpeedButton4"));
    connect(m_button, &QAbstractButton::clicked, this, [this] {
        if (running())
            cancel(); // the second click ends a running search
        else
            searchTipsInHistory();
    });
    connect(&form, &shell::ui::TForm1::closing, this, [this] { cancel(); });
}

bool HistorySearchActions::running() const
{
    return m_job->running();
}

void HistorySearchActions::cancel()
{
    m_job->stop();
}

namespace {

void showView(shell::ui::TForm1& form, const SearchView& view)
{
    if (view.display) {
        const draws::DrawDisplay& display = *view.display;
        form.f.Datum1 = display.day;
        form.f.Zahl = display.numbers;
        form.ctl<QLabel>(QStringLiteral("Label29"))->setText(display.numbersLine);
        form.ctl<QLabel>(QStringLiteral("Label35"))->setText(display.numbersLine);
        form.ctl<QLabel>(QStringLiteral("Label13"))->setText(display.crossSumLine);
    }
    for (int row = 0; row < 14; ++row) {
        const auto& label = view.labels[static_cast<size_t>(row)];
        if (!label)
            continue;
        QLabel* hit = form.hitLabel(row + 1);
        hit->setText(label->text);
        setFontColour(hit, label->red ? kHitRed : QColor(Qt::black));
    }
}

} // namespace

void HistorySearchActions::searchTipsInHistory()
{
    if (running())
        return;
    const QString answer = tw::ui::dialogs()
                               .inputText(&m_form, m_form.message(4), m_form.message(5), QStringLiteral("6"))
                               .value_or(QStringLiteral("6"));
    const Result<int> stopAt = evaluation::parseStopCount(answer);
    if (!stopAt) {
        tw::ui::showError(&m_form, stopAt.error().message);
        return;
    }
    const auto history = draws::ui::readDrawFileOrShowError(&m_form, m_form.f.drawFilePath());
    if (!history)
        return;

    const StatsParams window = m_charts.readParams();
    evaluation::HistorySearchParams params;
    params.start = window.start;
    params.end = window.end;
    params.saturday = window.saturday;
    params.wednesday = window.wednesday;
    params.stopAt = *stopAt;
    params.slipNumber = m_form.f.LosNr;
    params.messages = window.messages;
    for (int r = 0; r < 14; ++r)
        for (int c = 0; c < 6; ++c)
            params.grid[static_cast<size_t>(r)][static_cast<size_t>(c)] =
                m_form.tipField(r + 1, c + 1)->text();

    // Series2 is emptied at the start; the old bottom title stays.
    ChartData cleared;
    m_charts.show(cleared);

    m_job->showStopCaption(m_button, [] { return uiText("search.stop"); });
    m_job->run<SearchRun>(
        [this, history, params](JobContext& job) {
            SearchView view;
            // The walk is faster than any eye: the window shows the latest
            // state when it gets to it, and always the one a question is about.
            const auto show = [this, &job, &view] {
                job.showLatest(kViewKey, [this, view] { showView(m_form, view); });
            };
            evaluation::HistorySearchCallbacks callbacks;
            callbacks.showDraw = [&view](const draws::DrawRecord&, const draws::DrawDisplay& display) {
                view.display = display;
            };
            callbacks.setRowLabel = [&view, &show](int row, const evaluation::RowHitLabel& label) {
                view.labels[static_cast<size_t>(row)] = label;
                if (row == 13)
                    show();
            };
            callbacks.askContinue = [this, &job, &show](const draws::DrawRecord&, int, const QString& text,
                                                        const QString& caption) {
                show();
                return job.ask<bool>([this, text, caption] { return askAtHit(text, caption); })
                    .value_or(false);
            };
            SearchRun run;
            run.result = evaluation::historySearch(*history, params, callbacks, job.progressHooks());
            show();
            return run;
        },
        [this](SearchRun& run) { finish(run); });
}

bool HistorySearchActions::askAtHit(const QString& text, const QString& caption)
{
    if (m_form.ops.checkAllTips)
        m_form.ops.checkAllTips();
    const auto answer = tw::ui::dialogs().message(&m_form, QMessageBox::Question, caption, text,
                                                  QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    // A second click while the question was open ends the search all the same.
    return answer == QMessageBox::Yes && !m_job->stopRequested();
}

void HistorySearchActions::finish(SearchRun& run)
{
    // Ended early, by a No or a stop, the chart stays empty.
    if (!run.result.endedByUser && !m_job->stopRequested())
        m_charts.show(run.result.chart);
}

HistorySearchActions* installHistorySearch(shell::ui::TForm1& form, ChartActions& charts)
{
    return new HistorySearchActions(form, charts);
}

} // namespace tw::stats::ui
