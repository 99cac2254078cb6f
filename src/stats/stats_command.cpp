#include "stats/stats_command.h"

#include "core/messages.h"
#include "draws/command_draws.h"
#include "stats/digit_stats.h"
#include "stats/number_stats.h"
#include "stats/property_stats.h"
#include "stats/run_stats.h"

namespace tw::stats {

QStringList statisticNames()
{
    return {QStringLiteral("frequency"),  QStringLiteral("overdue"),   QStringLiteral("cross-sums"),
            QStringLiteral("pairs"),      QStringLiteral("triples"),   QStringLiteral("quadruples"),
            QStringLiteral("pairs-with"), QStringLiteral("superzahl"), QStringLiteral("superzahl-overdue"),
            QStringLiteral("super6"),     QStringLiteral("spiel77"),   QStringLiteral("primes"),
            QStringLiteral("odd"),        QStringLiteral("even")};
}

Result<ChartData> runStatistic(const QString& name, const draws::DrawSnapshot& s, const StatsParams& p)
{
    if (name == QLatin1String("frequency"))
        return numberDistribution(s, p);
    if (name == QLatin1String("overdue"))
        return overdueNumbers(s, p);
    if (name == QLatin1String("cross-sums"))
        return crossSumDistribution(s, p);
    if (name == QLatin1String("pairs"))
        return pairRuns(s, p);
    if (name == QLatin1String("triples"))
        return tripleRuns(s, p);
    if (name == QLatin1String("quadruples"))
        return quadrupleRuns(s, p);
    if (name == QLatin1String("pairs-with"))
        return pairsWith(s, p);
    if (name == QLatin1String("superzahl"))
        return superzahlFrequency(s, p);
    if (name == QLatin1String("superzahl-overdue"))
        return superzahlOverdue(s, p);
    if (name == QLatin1String("super6"))
        return super6Digits(s, p);
    if (name == QLatin1String("spiel77"))
        return spiel77Digits(s, p);
    if (name == QLatin1String("primes"))
        return propertyChart(NumberProperty::Prime, s, p);
    if (name == QLatin1String("odd"))
        return propertyChart(NumberProperty::Odd, s, p);
    if (name == QLatin1String("even"))
        return propertyChart(NumberProperty::Even, s, p);
    return Error{
        QStringLiteral("unknown statistic \"%1\"; one of: %2").arg(name, statisticNames().join(u", "))};
}

CommandLine statsCommandLine()
{
    CommandLine line(
        QStringLiteral("tippwerk-cli stats NAME [options]"),
        QStringLiteral("Runs a statistic over the draw file as its chart shows it; NAME is one of ") +
            statisticNames().join(QStringLiteral(", ")) + u'.');
    line.add(
        {options::from(QStringLiteral("start of the window (default: the first draw)")),
         QCommandLineOption(QStringLiteral("to"),
                            QStringLiteral("end of the window (default: the last draw)"),
                            QStringLiteral("DD.MM.YYYY")),
         QCommandLineOption(QStringLiteral("sat"), QStringLiteral("Saturday draws (default: both days)")),
         QCommandLineOption(QStringLiteral("wed"), QStringLiteral("Wednesday draws (default: both days)")),
         QCommandLineOption(QStringLiteral("number"),
                            QStringLiteral("pairs-with: the chosen number, 1 to 50 (default: 1)"),
                            QStringLiteral("N"), QStringLiteral("1")),
         QCommandLineOption(QStringLiteral("position"),
                            QStringLiteral("super6: 1 to 6, 7 = all (default: 7); spiel77: 1 to 7, 8 = all "
                                           "(default: 8)"),
                            QStringLiteral("P")),
         QCommandLineOption(QStringLiteral("mode"),
                            QStringLiteral("super6, spiel77: often or outstanding (default: outstanding)"),
                            QStringLiteral("MODE"), QStringLiteral("outstanding")),
         QCommandLineOption(QStringLiteral("csv"),
                            QStringLiteral("print the bottom title, then min;max;auto|fixed, then one "
                                           "x;y;colour line per point (default: a readable table)")),
         options::drawFile()});
    return line;
}

namespace {

Result<StatsCommand> statsCommandFrom(const CommandLine& line)
{
    StatsCommand c;
    const QStringList names = line.positional();
    if (names.isEmpty())
        return Error{QStringLiteral("stats needs a statistic: %1").arg(statisticNames().join(u", "))};
    if (names.size() > 1)
        return Error{
            QStringLiteral("one statistic at a time (got \"%1\" and \"%2\")").arg(names[0], names[1])};
    c.name = names[0];
    if (!statisticNames().contains(c.name))
        return Error{
            QStringLiteral("unknown statistic \"%1\"; one of: %2").arg(c.name, statisticNames().join(u", "))};
    const auto from = line.date(QStringLiteral("from"));
    if (!from)
        return from.error();
    const auto to = line.date(QStringLiteral("to"));
    if (!to)
        return to.error();
    c.from = *from;
    c.to = *to;
    const bool sat = line.isSet(QStringLiteral("sat"));
    const bool wed = line.isSet(QStringLiteral("wed"));
    if (sat || wed) {
        c.saturday = sat;
        c.wednesday = wed;
    }
    c.csv = line.isSet(QStringLiteral("csv"));
    const auto number = line.number(QStringLiteral("number"), 1, 50);
    if (!number)
        return number.error();
    c.number = *number;
    // The digit charts' spinners: the last position means every digit.
    const int allPositions = c.name == QLatin1String("spiel77") ? 8 : 7;
    const auto position = line.optionalNumber(QStringLiteral("position"), 1, allPositions);
    if (!position)
        return position.error();
    c.position = *position;
    const QString mode = line.value(QStringLiteral("mode"));
    if (mode == QLatin1String("often"))
        c.mode = DigitMode::HowOften;
    else if (mode == QLatin1String("outstanding"))
        c.mode = DigitMode::Outstanding;
    else
        return Error{QStringLiteral("--mode: \"%1\" is not often or outstanding").arg(mode)};
    return c;
}

} // namespace

Result<StatsCommand> parseStatsCommand(const QStringList& args)
{
    CommandLine line = statsCommandLine();
    if (!line.parse(args, 2))
        return Error{line.error()};
    return statsCommandFrom(line);
}

int runStatsCommand(const QStringList& args, const CommandContext& context)
{
    CommandLine line = statsCommandLine();
    if (const auto exit = parseCommand(line, args, context, 2))
        return *exit;
    auto command = statsCommandFrom(line);
    if (!command)
        return context.fail(command.error().message, 2);
    auto snapshot = draws::readCommandDraws(line, context);
    if (!snapshot)
        return context.fail(snapshot.error().message);
    auto chart = runStatistic(command->name, *snapshot, paramsFor(*command, *snapshot));
    if (!chart)
        return context.fail(chart.error().message);
    context.out << (command->csv ? toCsv(*chart) : formatTable(*chart));
    context.out.flush();
    return 0;
}

StatsParams paramsFor(const StatsCommand& c, const draws::DrawSnapshot& snapshot)
{
    StatsParams p;
    const DayCount first = snapshot.empty() ? kFirstDrawDay : snapshot.records.front().day();
    const DayCount last = snapshot.empty() ? kFirstDrawDay : snapshot.records.back().day();
    p.start = c.from.value_or(first);
    p.end = c.to.value_or(last);
    p.saturday = c.saturday;
    p.wednesday = c.wednesday;
    p.pairNumber = c.number;
    p.digitPosition = c.position.value_or(c.name == QLatin1String("spiel77") ? 8 : 7);
    p.digitMode = c.mode;
    p.messages = defaultMessageTable();
    return p;
}

QString formatTable(const ChartData& chart)
{
    QString out = chart.bottomTitle.value_or(QString()) + QLatin1Char('\n');
    if (chart.valueAxis.automatic)
        out += QStringLiteral("value axis: automatic\n");
    else
        out += QStringLiteral("value axis: %1 to %2\n")
                   .arg(chart.valueAxis.minimum)
                   .arg(chart.valueAxis.maximum);
    for (const auto& p : chart.points)
        out += QStringLiteral("%1 %2  %3\n")
                   .arg(QString::number(p.x), 4)
                   .arg(QString::number(p.y), 8)
                   .arg(QLatin1String(colourName(p.colour)));
    return out;
}

} // namespace tw::stats
