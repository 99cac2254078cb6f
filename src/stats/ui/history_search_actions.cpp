#include "stats/ui/history_search_actions.h"

#include "app/ui/dialogs.h"
#include "app/ui/main_window.h"
#include "core/messages.h"
#include "core/program_texts.h"
#include "draws/draw_file.h"
#include "evaluation/history_search.h"
#include "stats/ui/chart_actions.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>

namespace tw::stats::ui {

namespace {

const QColor kHitRed(255, 0, 0);

void setFontColour(QLabel* label, const QColor& colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

} // namespace

HistorySearchActions::HistorySearchActions(app::ui::TForm1& form, ChartActions& charts)
    : QObject(&form), m_form(form), m_charts(charts)
{
    setObjectName(QStringLiteral("HistorySearchActions"));
    m_button = form.ctl<QAbstractButton>(QStringLiteral("SpeedButton4"));
    connect(m_button, &QAbstractButton::clicked, this, [this] {
        if (m_running)
            cancel(); // the second click ends a running search
        else
            SpeedButton4Click();
    });
    connect(&form, &app::ui::TForm1::closing, this, [this] { cancel(); });
}

void HistorySearchActions::SpeedButton4Click()
{
    if (m_running)
        return;
    const QString answer = tw::ui::dialogs()
                               .inputText(&m_form, m_form.message(4), m_form.message(5), QStringLiteral("6"))
                               .value_or(QStringLiteral("6"));
    const Result<int> stopAt = evaluation::parseStopCount(answer);
    if (!stopAt) {
        tw::ui::showError(&m_form, stopAt.error().message);
        return;
    }
    auto history = draws::readDrawFile(m_form.f.drawFilePath());
    if (!history) {
        tw::ui::showError(&m_form, history.error().message);
        return;
    }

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

    evaluation::HistorySearchCallbacks callbacks;
    callbacks.showDraw = [this](const draws::DrawRecord&, const draws::DrawDisplay& display) {
        auto& f = m_form.f;
        f.Datum1 = display.day;
        f.Zahl = display.numbers;
        m_form.ctl<QLabel>(QStringLiteral("Label29"))->setText(display.numbersLine);
        m_form.ctl<QLabel>(QStringLiteral("Label35"))->setText(display.numbersLine);
        m_form.ctl<QLabel>(QStringLiteral("Label13"))->setText(display.crossSumLine);
    };
    callbacks.setRowLabel = [this](int row, const evaluation::RowHitLabel& label) {
        QLabel* hit = m_form.hitLabel(row + 1);
        hit->setText(label.text);
        setFontColour(hit, label.red ? kHitRed : QColor(Qt::black));
    };
    callbacks.askContinue = [this](const draws::DrawRecord&, int, const QString& text,
                                   const QString& caption) {
        if (m_form.ops.Komplettcheck)
            m_form.ops.Komplettcheck();
        const auto answer = tw::ui::dialogs().message(&m_form, QMessageBox::Question, caption, text,
                                                      QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
        return answer == QMessageBox::Yes && !m_cancel;
    };

    Progress progress;
    m_cancel = false;
    progress.cancelFlag = &m_cancel;
    progress.onProgress = [this](long long done, long long total) {
        m_form.showProgress(done, total);
        QCoreApplication::processEvents();
    };

    const QScopedValueRollback running(m_running, true);
    const QString caption = m_button->text();
    m_button->setText(uiText("search.stop"));
    const evaluation::HistorySearchResult result =
        evaluation::historySearch(*history, params, callbacks, progress);
    m_button->setText(caption);
    m_form.hideProgress();
    if (!result.endedByUser)
        m_charts.show(result.chart);
}

HistorySearchActions* installHistorySearch(app::ui::TForm1& form, ChartActions& charts)
{
    return new HistorySearchActions(form, charts);
}

} // namespace tw::stats::ui
