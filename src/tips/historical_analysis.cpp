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
                                      const QString& losNr)
{
    evaluation::FullCheckInput in;
    in.grid = gridOf(rows);
    in.draw = evaluation::hitDrawAt(history.records, position);
    in.losNr = losNr;
    in.sortieren = true;
    evaluation::FullCheckResult checked = evaluation::komplettcheck(in);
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
    long long n = 1;
    for (int i = std::max(position + 1, 0); i < history.size(); ++i)
        if (filter.accepts(history.records[i].day()))
            ++n;
    return n;
}

} // namespace

ParameterAnalysisResult runParameterAnalysis(const ParameterAnalysisInput& input, const AnalysisHooks& hooks)
{
    static const draws::DrawSnapshot kNoDraws;
    const draws::DrawSnapshot& history = input.history ? *input.history : kNoDraws;
    GeneratorParameters settings = input.parameters;
    // The weight list would stop every pass for the user.
    settings.showWeightList = false;
    const draws::DrawKindFilter filter{settings.saturdayDraws, settings.wednesdayDraws};
    RandomSource own;
    RandomSource& random = input.random ? *input.random : own;
    // One preparation of the history serves every pass's comparisons.
    const MaskedPastDraws past(history);

    ParameterAnalysisResult out;
    out.grid.rows = input.grid;
    // Check box 35 follows every draw the analysis shows, as in the window.
    draws::ZusatzBox zusatzBox{settings.countZusatzzahl, true};

    // The draw shown for the picked date.
    DayCount picker = input.parameters.statisticsEnd;
    int position = drawPositionFor(history, picker);
    if (position >= 0)
        picker = history.records[position].day();

    // Gewinn starts above 0 so that the first pass always generates.
    int gewinn = 4;
    const long long total = passesToDo(history, position, filter);
    long long done = 0;
    const auto cancelled = [&hooks] { return hooks.progress.cancelled(); };

    GeneratorCallbacks callbacks;
    callbacks.stopRequested = [&hooks, &cancelled] {
        return cancelled() || (hooks.generatorStopRequested && hooks.generatorStopRequested());
    };
    callbacks.processEvents = hooks.keepAlive;

    // The statistics count on from pass to pass; the window's start and
    // weekday filter stay.
    stats::StatsParams statsParams;
    statsParams.start = settings.statisticsStart;
    statsParams.end = picker;
    statsParams.saturday = settings.saturdayDraws;
    statsParams.wednesday = settings.wednesdayDraws;
    statsParams.messages = input.messages;
    RunningPoolStatistics statistics(history, statsParams);
    // In a file in date order the record each run shows for its end date
    // is known without a search: the first of the date of the record reached.
    const bool ascending = std::is_sorted(history.records.begin(), history.records.end(),
                                          [](const auto& a, const auto& b) { return a.day() < b.day(); });
    const auto firstOfDate = [&history, ascending](int at) {
        if (!ascending || at < 0)
            return -1;
        while (at > 0 && history.records[at - 1].day() == history.records[at].day())
            --at;
        return at;
    };

    hooks.progress.report(0, total);
    // Started on today's date there is nothing to replay. Otherwise the
    // passes go on as long as a step reaches another record: both draws of a
    // date are passes of their own, so the history is replayed to its end.
    bool anotherRecord = input.parameters.statisticsEnd != input.today;
    while (anotherRecord) {
        if (cancelled()) {
            out.cancelled = true;
            return out;
        }
        const DayCount previous = picker;
        random.setSeed(input.glueckszahl);
        if (hooks.passStarted)
            hooks.passStarted(picker);

        if (!input.onlyAfterThree || gewinn > 0) {
            GeneratorParameters p = settings;
            p.statisticsEnd = picker;
            statistics.setEnd(picker);
            FixedParameterSource source(p);
            source.setZusatzBox(zusatzBox);
            TipGenerationRequest request;
            request.history = &history;
            request.statistics = &statistics;
            request.messages = input.messages;
            request.random = &random;
            request.pastDraws = &past;
            request.endPosition = firstOfDate(position);
            generateTips(request, source, out.grid, callbacks);
            zusatzBox = source.zusatzBox();
            ++out.generatorRuns;
            if (cancelled()) {
                out.cancelled = true;
                return out;
            }
            // The run shows the first draw of its end date again; the
            // analysis goes on from the record it has reached, or the
            // second draw of a date would lead back to itself.
        }

        // The next draw, checked against the tips.
        const draws::StepResult step = draws::stepNext(history, position, filter);
        anotherRecord = step.shown && step.position != position;
        if (step.shown) {
            position = step.position;
            picker = history.records[position].day();
            zusatzBox.follow(picker);
            const evaluation::FullCheckResult checked = checkGrid(out.grid, history, position, input.losNr);
            // Gewinn holds the hits of the last complete row the check tested.
            for (int r = kRowCount - 1; r >= 0; --r)
                if (checked.rows[r].complete) {
                    gewinn = checked.rows[r].hits.gewinn;
                    break;
                }
            // The second draw of a date adds nothing: the draws of one date
            // count once.
            if (picker > previous) {
                ++out.drawCount;
                gewinn = 0;
                evaluation::Statistik& counters = isSaturdayDraw(picker) ? out.saturday : out.wednesday;
                for (int k = 0; k <= 6; ++k) {
                    counters[k][0] += checked.statistik[k][0];
                    counters[k][1] += checked.statistik[k][1];
                }
                for (int k = 3; k <= 6; ++k)
                    gewinn += checked.statistik[k][0] + checked.statistik[k][1];
                if (const draws::DrawPayouts* paid = input.payouts ? input.payouts->find(picker) : nullptr)
                    addMoney(out.money, checked, picker, *paid);
            }
        }
        hooks.progress.report(++done, std::max(total, done));
    }

    out.zusatzBox = zusatzBox;
    out.position = position;
    out.shownDay = picker;
    out.report = parameterAnalysisReport(out.saturday, out.wednesday, out.drawCount, input.messages);
    if (input.payouts)
        out.report += moneyReport(out.money);
    return out;
}

QString parameterAnalysisReport(const evaluation::Statistik& saturday, const evaluation::Statistik& wednesday,
                                int drawCount, const QStringList& messages)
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
