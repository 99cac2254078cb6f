#include "stats/payout_series.h"

#include "core/program_texts.h"
#include "draws/archive_merge.h"
#include "draws/payout_store.h"

#include <QLocale>

#include <algorithm>
#include <limits>

namespace tw::stats {

namespace {

QString grouped(std::int64_t n)
{
    static const QLocale german(QLocale::German, QLocale::Germany);
    return german.toString(static_cast<qlonglong>(n));
}

} // namespace

PayoutSeries payoutSeries(const draws::PayoutTable& payouts, int prizeClass, DayCount from, DayCount to)
{
    PayoutSeries series;
    series.prizeClass = prizeClass;
    if (prizeClass < 1 || prizeClass > draws::kPrizeClasses)
        return series;
    const auto& draws = payouts.draws();
    auto it = std::lower_bound(draws.begin(), draws.end(), from,
                               [](const draws::DrawPayouts& p, DayCount d) { return p.day < d; });
    for (; it != draws.end() && it->day <= to; ++it) {
        const draws::ClassPayout& c = it->ofClass(prizeClass);
        series.points.push_back({it->day, c.outcome, c.winners, c.payoutCents});
    }
    return series;
}

QString prizeClassDescription(int prizeClass)
{
    const int hits = 6 - (prizeClass - 1) / 2;
    return uiText(prizeClass % 2 == 1 ? "payouts.hits_super" : "payouts.hits").arg(hits);
}

QString payoutChartTitle(int prizeClass)
{
    return uiText("payouts.chart_title").arg(prizeClass).arg(prizeClassDescription(prizeClass));
}

QString payoutPointText(const PayoutPoint& point)
{
    const QString day = formatDrawDate(point.day);
    switch (point.outcome) {
    case draws::ClassOutcome::Winners:
        return uiText("payouts.point_winners")
            .arg(day, grouped(point.winners), draws::formatCents(point.payoutCents));
    case draws::ClassOutcome::NoWinner:
        return uiText("payouts.point_jackpot").arg(day, draws::formatCents(point.payoutCents));
    case draws::ClassOutcome::NotPaid:
        break;
    }
    return uiText("payouts.point_none").arg(day);
}

QString formatPayoutTable(const PayoutSeries& series)
{
    QString text = payoutChartTitle(series.prizeClass) + u'\n';
    if (series.points.empty())
        return text + uiText("payouts.no_draws") + u'\n';
    for (const PayoutPoint& p : series.points)
        text += payoutPointText(p) + u'\n';
    return text;
}

QString payoutCsv(const PayoutSeries& series)
{
    QString text = QStringLiteral("date;outcome;winners;payout\n");
    for (const PayoutPoint& p : series.points) {
        const char* outcome = p.outcome == draws::ClassOutcome::Winners    ? "winners"
                              : p.outcome == draws::ClassOutcome::NoWinner ? "jackpot"
                                                                           : "none";
        text += QStringLiteral("%1;%2;%3;%4.%5\n")
                    .arg(toQDate(p.day).toString(Qt::ISODate), QLatin1String(outcome))
                    .arg(p.winners)
                    .arg(p.payoutCents / 100)
                    .arg(static_cast<int>(p.payoutCents % 100), 2, 10, QLatin1Char('0'));
    }
    return text;
}

int runPayoutsCommand(const QStringList& args, const CommandContext& context)
{
    CommandLine line(
        QStringLiteral("tippwerk-cli payouts --class K [options]"),
        QStringLiteral("Prints the payout of prize class K (1 = 6 + Superzahl ... 9 = 2 + Superzahl) "
                       "of every draw whose payouts are stored, as the payout chart on "
                       "\"Datenbank\" shows them: the winners and the payout per winner, or the "
                       "jackpot carried over when nobody won."));
    line.add(
        {QCommandLineOption(QStringLiteral("class"), QStringLiteral("the prize class, 1 to 9 (needed)"),
                            QStringLiteral("K")),
         options::from(QStringLiteral("the first draw (default: the first stored)")),
         QCommandLineOption(QStringLiteral("to"), QStringLiteral("the last draw (default: the last stored)"),
                            QStringLiteral("DD.MM.YYYY")),
         QCommandLineOption(QStringLiteral("csv"),
                            QStringLiteral("print date;outcome;winners;payout lines for other tools "
                                           "(default: a readable table)")),
         options::payoutStore(), options::unreadDrawFile(QStringLiteral("the payouts come from the store"))});
    if (const auto exit = parseCommand(line, args, context))
        return *exit;
    const auto prizeClass = line.optionalNumber(QStringLiteral("class"), 1, draws::kPrizeClasses);
    if (!prizeClass)
        return context.fail(prizeClass.error().message, 2);
    if (!*prizeClass)
        return context.fail(QStringLiteral("payouts needs --class K (see --help)"), 2);
    const auto from = line.date(QStringLiteral("from"));
    if (!from)
        return context.fail(from.error().message, 2);
    const auto to = line.date(QStringLiteral("to"));
    if (!to)
        return context.fail(to.error().message, 2);
    const auto store = draws::commandPayoutStore(line, context);
    if (!store)
        return context.fail(store.error().message);
    const auto payouts = draws::readPayoutStore(*store);
    if (!payouts)
        return context.fail(payouts.error().message);
    const PayoutSeries series = payoutSeries(*payouts, **prizeClass, from->value_or(kFirstDrawDay),
                                             to->value_or(std::numeric_limits<DayCount>::max()));
    context.out << (line.isSet(QStringLiteral("csv")) ? payoutCsv(series) : formatPayoutTable(series));
    context.out.flush();
    return 0;
}

} // namespace tw::stats
