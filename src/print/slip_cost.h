#pragma once

#include "core/date.h"

#include <QString>

namespace tw::print {

// Stake per tip on a given day: 0,75 up to 02.05.2013, 1,00 after it,
// 1,20 from 21.09.2020 on.
double stakePerTip(DayCount today);

struct SlipCostInput
{
    int tips = 0;
    DayCount today = 0;
    bool samstag = false;
    bool mittwoch = false;
    bool spiel77 = false;
    bool super6 = false;
    bool glueck = false;
    double oneDrawFee = 0.0;   // fee for one draw
    double bothDrawsFee = 0.0; // fee for Saturday and Wednesday together
};

// Cost of a slip as the print operation shows it before the dialog opens.
double slipCost(const SlipCostInput& in);
// Cost as the dialog recomputes it on a click: nothing when no day is chosen.
double dialogSlipCost(const SlipCostInput& in);
// Cost of an "Extra" slip.
double extraSlipCost(int tips, double oneDrawFee);

// "1,20 €": two decimals, German separators, amount, blank, sign.
QString formatEuro(double amount);

// A fee as typed ("0,20"); the fallback when it is no number.
double parseFee(const QString& text, double fallback);

} // namespace tw::print
