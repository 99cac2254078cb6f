// The statistics over a damaged or hostile draw file, with the options of
// "tippwerk-cli stats". Input: one line of options (separated by blanks), a
// line "%%", then draw file bytes.
#include "fuzz_support.h"

#include "stats/stats_command.h"

using namespace tw;
using namespace tw::stats;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fuzz::Sections input = fuzz::splitSections(fuzz::bytesOf(data, size));
    const draws::DrawSnapshot snapshot = draws::parseDrawBytes(input.tail);
    const QString options = input.lines.isEmpty() ? QString() : QString::fromUtf8(input.lines.front());
    const QStringList args = options.split(QLatin1Char(' '), Qt::SkipEmptyParts);

    const auto command = parseStatsCommand(args);
    if (command) {
        const auto chart = runStatistic(command->name, snapshot, paramsFor(*command, snapshot));
        fuzz::check(chart.ok(), "a parsed command names a statistic", command->name);
        (void)formatTable(*chart);
        return 0;
    }
    // Options that do not parse still leave the file to be charted by the
    // window with its own values: every statistic at its defaults.
    for (const QString& name : statisticNames()) {
        StatsCommand defaults;
        defaults.name = name;
        const auto chart = runStatistic(name, snapshot, paramsFor(defaults, snapshot));
        fuzz::check(chart.ok(), "every listed statistic runs", name);
        (void)formatTable(*chart);
    }
    return 0;
}
