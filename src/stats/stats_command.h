#pragma once

#include "core/command_line.h"
#include "core/result.h"
#include "draws/draw_file.h"
#include "stats/chart_data.h"
#include "stats/stats_params.h"

#include <QStringList>

#include <optional>

namespace tw::stats {

// The statistics by the names scripts use (frequency, overdue, cross-sums,
// pairs, triples, quadruples, pairs-with, superzahl, superzahl-overdue,
// super6, spiel77, primes, odd, even).
QStringList statisticNames();
// Runs one statistic by name; an unknown name is an error.
Result<ChartData> runStatistic(const QString& name, const draws::DrawSnapshot& snapshot,
                               const StatsParams& params);

// Options of "stats NAME": --from, --to (dd.mm.yyyy; default the first and
// last draw), --sat, --wed (default both), --number, --position (super6
// 1..7, spiel77 1..8, the last meaning every position), --mode (often |
// outstanding), --csv. The window dates are taken from the snapshot when not
// given, so the options are applied in two steps.
struct StatsCommand
{
    QString name;
    std::optional<DayCount> from;
    std::optional<DayCount> to;
    bool saturday = true;
    bool wednesday = true;
    int number = 1;
    std::optional<int> position;
    DigitMode mode = DigitMode::Outstanding;
    bool csv = false;
};
Result<StatsCommand> parseStatsCommand(const QStringList& args);
// The grammar of "stats" (with --file), for the help and the parse.
CommandLine statsCommandLine();
StatsParams paramsFor(const StatsCommand& command, const draws::DrawSnapshot& snapshot);

// A readable table: title, value axis, then one line per point.
QString formatTable(const ChartData& chart);

// tippwerk-cli stats NAME [options] [--file DRAWS]; returns the exit code.
int runStatsCommand(const QStringList& args, const CommandContext& context);

} // namespace tw::stats
