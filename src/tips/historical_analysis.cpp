#include "tips/historical_analysis.h"

#include "core/atomic_file.h"
#include "core/messages.h"
#include "core/program_texts.h"
#include "draws/archive_merge.h"
#include "draws/draw_display.h"
#include "evaluation/hit_test.h"
#include "evaluation/winnings.h"
#include "stats/stats_params.h"
#include "tips/masked_past_draws.h"
#include "tips/snapshot_statistics.h"
#include "tips/tip_generation.h"

#include <QDir>
#include <QLocale>

#include <algorithm>
#include <optional>

namespace tw::tips {

namespace {

// The grid as the tip check reads it.
evaluation::Grid gridOf(const PlainTipRows& rows)
{
    evaluation::Grid grid{};
    for (int r = 0; r < kRowCount; ++r)
        for (int c = 0; c < 6; ++c)
            grid[r][c] = evaluation::tipValue(rows.rows[r].fields[c]);
    return grid;
}

// The tip check of the grid against the draw at `position`: the rows it
// sorts are written back, as the check does in the window.
evaluation::FullCheckResult checkGrid(PlainTipRows& rows, const draws::DrawSnapshot& history, int position,
                                      const QString& slipNumber)
{
    evaluation::FullCheckInput in;
    in.grid = gridOf(rows);
    in.draw = evaluation::hitDrawAt(history.records, position);
    in.slipNumber = slipNumber;
    in.checkEnabled = true;
    evaluation::FullCheckResult checked = evaluation::fullCheck(in);
    for (int r = 0; r < kRowCount; ++r) {
        const evaluation::RowCheck& row = checked.rows[r];
        if (!row.complete)
            continue;
        for (int c = 0; c < 6; ++c)
            rows.rows[r].fields[c] = QString::number(row.numbers[c]);
    }
    return checked;
}

// The stake and the winnings of the checked rows on one draw with payouts.
void addMoney(AnalysisMoney& money, const evaluation::FullCheckResult& checked, DayCount day,
              const draws::DrawPayouts& payouts)
{
    ++money.draws;
    const std::int64_t stake = evaluation::rowStakeCents(day);
    for (const evaluation::RowCheck& row : checked.rows) {
        if (!row.complete)
            continue;
        money.stakeCents += stake;
        money.wonCents += evaluation::rowPayoutCents(row.hits, day, payouts);
    }
}

// Steps the analysis will make from `position` to the end of the history
// with the kind filter: the draws it checks, plus the last pass that finds
// no further draw.
long long passesToDo(const draws::DrawSnapshot& history, int position, const draws::DrawKindFilter& filter)
{
    return 1 + draws::acceptedAfter(history, position, filter);
}

// One parameter analysis: the passes share the history's preparation, the
// running statistics, the grid and check box 35, so they live here.
class ParameterAnalysis
{
public:
    ParameterAnalysis(const ParameterAnalysisInput& input, const AnalysisHooks& hooks);
    ParameterAnalysisResult run();

private:
    bool cancelled() const { return m_hooks.progress.cancelled(); }
    // The generator run of one pass, on the draw shown at m_picker.
    void generatePass();
    // Steps to the next draw and checks the tips against it; false when
    // the step reached no other record.
    bool checkNextDraw(DayCount previous);
    // Adds a checked draw to the sums and sets m_gewinn for the next pass.
    void countCheckedDraw(const evaluation::FullCheckResult& checked, DayCount previous);
    // In a file in date order the record each run shows for its end date is
    // known without a search: the first of the date of the record reached.
    int firstOfDate(int at) const;

    const ParameterAnalysisInput& m_input;
    const AnalysisHooks& m_hooks;
    const draws::DrawSnapshot& m_history;
    GeneratorParameters m_settings;
    draws::DrawKindFilter m_filter;
    RandomSource m_ownRandom;
    RandomSource& m_random;
    // One preparation of the history serves every pass's comparisons.
    const MaskedPastDraws m_past;
    const bool m_ascending;
    ParameterAnalysisResult m_out;
    draws::ZusatzBox m_zusatzBox;
    int m_position = -1;
    DayCount m_picker = 0;
    // Gewinn starts above 0 so that the first pass always generates.
    int m_gewinn = 4;
    std::optional<RunningPoolStatistics> m_statistics;
    GeneratorCallbacks m_callbacks;
};

const draws::DrawSnapshot& historyOrEmpty(const draws::DrawSnapshot* history)
{
    static const draws::DrawSnapshot kNoDraws;
    return history ? *history : kNoDraws;
}

ParameterAnalysis::ParameterAnalysis(const ParameterAnalysisInput& input, const AnalysisHooks& hooks)
    : m_input(input), m_hooks(hooks), m_history(historyOrEmpty(input.history)),
      m_settings(input.parameters), m_filter{m_settings.saturdayDraws, m_settings.wednesdayDraws},
      m_random(input.random ? *input.random : m_ownRandom), m_past(m_history),
      m_ascending(std::is_sorted(m_history.records.begin(), m_history.records.end(),
                                 [](const auto& a, const auto& b) { return a.day() < b.day(); })),
      // Check box 35 follows every draw the analysis shows, as in the window.
      m_zusatzBox{m_settings.countZusatzzahl, true}
{
    // The weight list would stop every pass for the user.
    m_settings.showWeightList = false;
    m_out.grid.rows = input.grid;

    // The draw shown for the picked date.
    m_picker = input.parameters.statisticsEnd;
    m_position = drawPositionFor(m_history, m_picker);
    if (m_position >= 0)
        m_picker = m_history.records[m_position].day();

    // The statistics count on from pass to pass; the window's start and
    // weekday filter stay.
    stats::StatsParams statistics = runStatisticsParams(m_settings, input.messages);
    statistics.end = m_picker;
    m_statistics.emplace(m_history, statistics);

    m_callbacks.stopRequested = [this] {
        return cancelled() || (m_hooks.generatorStopRequested && m_hooks.generatorStopRequested());
    };
}

ParameterAnalysisResult ParameterAnalysis::run()
{
    const long long total = passesToDo(m_history, m_position, m_filter);
    long long done = 0;
    m_hooks.progress.report(0, total);
    // Started on today's date there is nothing to replay. Otherwise the
    // passes go on as long as a step reaches another record: both draws of a
    // date are passes of their own, so the history is replayed to its end.
    bool anotherRecord = m_input.parameters.statisticsEnd != m_input.today;
    while (anotherRecord) {
        if (cancelled()) {
            m_out.cancelled = true;
            return std::move(m_out);
        }
        const DayCount previous = m_picker;
        m_random.setSeed(m_input.glueckszahl);
        if (m_hooks.passStarted)
            m_hooks.passStarted(m_picker);

        if (!m_input.onlyAfterThree || m_gewinn > 0) {
            generatePass();
            if (cancelled()) {
                m_out.cancelled = true;
                return std::move(m_out);
            }
        }
        anotherRecord = checkNextDraw(previous);
        m_hooks.progress.report(++done, std::max(total, done));
    }

    m_out.zusatzBox = m_zusatzBox;
    m_out.position = m_position;
    m_out.shownDay = m_picker;
    m_out.report =
        parameterAnalysisReport(m_out.saturday, m_out.wednesday, m_out.drawCount, m_input.messages);
    if (m_input.payouts)
        m_out.report += moneyReport(m_out.money);
    return std::move(m_out);
}

void ParameterAnalysis::generatePass()
{
    GeneratorParameters p = m_settings;
    p.statisticsEnd = m_picker;
    m_statistics->setEnd(m_picker);
    FixedParameterSource source(p);
    source.setZusatzBox(m_zusatzBox);
    TipGenerationRequest request;
    request.history = &m_history;
    request.statistics = &*m_statistics;
    request.messages = m_input.messages;
    request.random = &m_random;
    request.pastDraws = &m_past;
    request.endPosition = firstOfDate(m_position);
    generateTips(request, source, m_out.grid, m_callbacks);
    m_zusatzBox = source.zusatzBox();
    ++m_out.generatorRuns;
    // The run shows the first draw of its end date again; the analysis goes
    // on from the record it has reached, or the second draw of a date would
    // lead back to itself.
}

bool ParameterAnalysis::checkNextDraw(DayCount previous)
{
    const draws::StepResult step = draws::stepNext(m_history, m_position, m_filter);
    const bool another = step.shown && step.position != m_position;
    if (!step.shown)
        return another;
    m_position = step.position;
    m_picker = m_history.records[m_position].day();
    m_zusatzBox.follow(m_picker);
    const evaluation::FullCheckResult checked =
        checkGrid(m_out.grid, m_history, m_position, m_input.slipNumber);
    countCheckedDraw(checked, previous);
    return another;
}

void ParameterAnalysis::countCheckedDraw(const evaluation::FullCheckResult& checked, DayCount previous)
{
    // Gewinn holds the hits of the last complete row the check tested.
    for (int r = kRowCount - 1; r >= 0; --r)
        if (checked.rows[r].complete) {
            m_gewinn = checked.rows[r].hits.hitCount;
            break;
        }
    // The second draw of a date adds nothing: the draws of one date count once.
    if (m_picker <= previous)
        return;
    ++m_out.drawCount;
    m_gewinn = 0;
    evaluation::HitClassCounts& counters = isSaturdayDraw(m_picker) ? m_out.saturday : m_out.wednesday;
    for (int k = 0; k <= 6; ++k) {
        counters[k][0] += checked.hitClasses[k][0];
        counters[k][1] += checked.hitClasses[k][1];
    }
    for (int k = 3; k <= 6; ++k)
        m_gewinn += checked.hitClasses[k][0] + checked.hitClasses[k][1];
    if (const draws::DrawPayouts* paid = m_input.payouts ? m_input.payouts->find(m_picker) : nullptr)
        addMoney(m_out.money, checked, m_picker, *paid);
}

int ParameterAnalysis::firstOfDate(int at) const
{
    if (!m_ascending || at < 0)
        return -1;
    while (at > 0 && m_history.records[at - 1].day() == m_history.records[at].day())
        --at;
    return at;
}

} // namespace

ParameterAnalysisResult runParameterAnalysis(const ParameterAnalysisInput& input, const AnalysisHooks& hooks)
{
    return ParameterAnalysis(input, hooks).run();
}

QString parameterAnalysisReport(const evaluation::HitClassCounts& saturday,
                                const evaluation::HitClassCounts& wednesday, int drawCount,
                                const QStringList& messages)
{
    const QString eol = QStringLiteral("\r\n");
    QString text = messageAt(messages, 33) + eol;
    for (int k = 0; k <= 6; ++k)
        text += QStringLiteral("%1x\t=>\t%2\t=>\t%3").arg(k).arg(saturday[k][0]).arg(wednesday[k][0]) + eol;
    text += eol;
    text += QString::number(drawCount) + QLatin1Char(' ') + messageAt(messages, 1) + eol;
    return text;
}

QString moneyReport(const AnalysisMoney& money)
{
    const QString eol = QStringLiteral("\r\n");
    if (money.draws == 0)
        return eol + uiText("backtest.no_payouts") + eol;
    QString text = eol + uiText("backtest.draws").arg(money.draws) + eol;
    text += uiText("backtest.stake").arg(draws::formatCents(money.stakeCents)) + eol;
    text += uiText("backtest.won").arg(draws::formatCents(money.wonCents)) + eol;
    const double percent =
        money.stakeCents > 0 ? 100.0 * double(money.wonCents) / double(money.stakeCents) : 0.0;
    text +=
        uiText("backtest.return").arg(QLocale(QLocale::German, QLocale::Germany).toString(percent, 'f', 1)) +
        eol;
    return text;
}

Result<QString> writeReportFile(const QString& folder, const QString& fileName, const QByteArray& bytes)
{
    const QString path = QDir(folder).filePath(fileName);
    if (const Status written = writeFileAtomically(path, bytes); !written)
        return written.error();
    return path;
}

} // namespace tw::tips
