#include "print/slip_cost.h"

#include <QLocale>

#include <cmath>

namespace tw::print {

double stakePerTip(DayCount today)
{
    static const DayCount kLastOldStake = dayCount(2013, 5, 2);
    static const DayCount kStake120 = dayCount(2020, 9, 21);
    if (today >= kStake120)
        return 1.20;
    if (today > kLastOldStake)
        return 1.00;
    return 0.75;
}

double slipCost(const SlipCostInput& in)
{
    double cost = in.tips * stakePerTip(in.today);
    if (in.spiel77)
        cost += 2.50;
    if (in.super6)
        cost += 1.25;
    if (in.glueck)
        cost += 5.00;
    if (in.samstag && in.mittwoch)
        return cost * 2 + in.bothDrawsFee;
    return cost + in.oneDrawFee;
}

double dialogSlipCost(const SlipCostInput& in)
{
    if (!in.samstag && !in.mittwoch)
        return 0.0;
    return slipCost(in);
}

double extraSlipCost(int tips, double oneDrawFee)
{
    return tips * 2.25 + oneDrawFee;
}

QString formatEuro(double amount)
{
    // Round half away from zero on the cent, as the currency format does.
    const double cents = std::round(amount * 100.0);
    const QLocale german(QLocale::German, QLocale::Germany);
    return german.toString(cents / 100.0, 'f', 2) + QStringLiteral(" €");
}

double parseFee(const QString& text, double fallback)
{
    // The fee edits use the German decimal comma; a point is no separator there.
    const QString t = text.trimmed();
    if (t.isEmpty() || t.contains(u'.'))
        return fallback;
    QString c = t;
    c.replace(u',', u'.');
    bool ok = false;
    const double value = c.toDouble(&ok);
    return ok && std::isfinite(value) ? value : fallback;
}

} // namespace tw::print
