#include "stats/stats_command.h"

#include "core/messages.h"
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

Result<StatsCommand> parseStatsCommand(const QStringList& args)
{
    StatsCommand c;
    bool sat = false, wed = false;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        auto value = [&]() -> std::optional<QString> {
            if (i + 1 >= args.size())
                return std::nullopt;
            return args[++i];
        };
        auto number = [&](const char* option, int lo, int hi) -> Result<int> {
            const auto text = value();
            bool ok = false;
            const int n = text ? text->toInt(&ok) : 0;
            if (!ok || n < lo || n > hi)
                return Error{QStringLiteral("%1 needs a number from %2 to %3")
                                 .arg(QLatin1String(option))
                                 .arg(lo)
                                 .arg(hi)};
            return n;
        };
        if (a == QLatin1String("--from") || a == QLatin1String("--to")) {
            const auto text = value();
            const auto day = text ? parseShortDate(*text) : std::nullopt;
            if (!day)
                return Error{QStringLiteral("%1 needs a date dd.mm.yyyy").arg(a)};
            (a == QLatin1String("--from") ? c.from : c.to) = *day;
        } else if (a == QLatin1String("--sat")) {
            sat = true;
        } else if (a == QLatin1String("--wed")) {
            wed = true;
        } else if (a == QLatin1String("--csv")) {
            c.csv = true;
        } else if (a == QLatin1String("--number")) {
            auto n = number("--number", 1, 50);
            if (!n)
                return n.error();
            c.number = *n;
        } else if (a == QLatin1String("--position")) {
            auto n = number("--position", 1, 8);
            if (!n)
                return n.error();
            c.position = *n;
        } else if (a == QLatin1String("--mode")) {
            const auto text = value();
            if (text == QStringLiteral("often"))
                c.mode = DigitMode::HowOften;
            else if (text == QStringLiteral("outstanding"))
                c.mode = DigitMode::Outstanding;
            else
                return Error{QStringLiteral("--mode is often or outstanding")};
        } else if (a.startsWith(QLatin1String("--"))) {
            return Error{QStringLiteral("unknown option %1").arg(a)};
        } else if (c.name.isEmpty()) {
            c.name = a;
        } else {
            return Error{QStringLiteral("one statistic at a time (got \"%1\" and \"%2\")").arg(c.name, a)};
        }
    }
    if (c.name.isEmpty())
        return Error{QStringLiteral("stats needs a statistic: %1").arg(statisticNames().join(u", "))};
    if (!statisticNames().contains(c.name))
        return Error{
            QStringLiteral("unknown statistic \"%1\"; one of: %2").arg(c.name, statisticNames().join(u", "))};
    if (sat || wed) {
        c.saturday = sat;
        c.wednesday = wed;
    }
    return c;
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
