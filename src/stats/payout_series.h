#pragma once

#include "core/command_line.h"
#include "core/date.h"
#include "draws/payouts.h"

#include <QString>

#include <vector>

namespace tw::stats {

// The payouts of one prize class over time, for the payout chart and
// tippwerk-cli payouts.
struct PayoutPoint
{
    DayCount day = 0;
    draws::ClassOutcome outcome = draws::ClassOutcome::NotPaid;
    std::int64_t winners = 0;
    std::int64_t payoutCents = 0; // per winner; the jackpot carried over when nobody won
};

struct PayoutSeries
{
    int prizeClass = 0;
    std::vector<PayoutPoint> points; // ascending dates, every stored draw of the window
};

// The draws of [from, to] (both included) with the payout of class k (1..9).
PayoutSeries payoutSeries(const draws::PayoutTable& payouts, int prizeClass, DayCount from, DayCount to);

// "3 Richtige + Superzahl" for class 7.
QString prizeClassDescription(int prizeClass);
// The chart's title: "Quote der Klasse 7 (3 Richtige + Superzahl) je Gewinner".
QString payoutChartTitle(int prizeClass);
// One point as the chart's tool tip and the table show it:
// "Mi 03.01.18: 36.934 Gewinner zu je 23,30 €".
QString payoutPointText(const PayoutPoint& point);

// A readable table: the title, then one line per draw.
QString formatPayoutTable(const PayoutSeries& series);
// For other tools: "date;outcome;winners;payout" and one line per draw
// (ISO date, winners | jackpot | none, the count, euros with a point).
QString payoutCsv(const PayoutSeries& series);

// tippwerk-cli payouts --class K [--from DD.MM.YYYY] [--to DD.MM.YYYY] [--csv]
//                      [--store QUOTEN]
int runPayoutsCommand(const QStringList& args, const CommandContext& context);

} // namespace tw::stats
