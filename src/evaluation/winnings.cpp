#include "evaluation/winnings.h"

#include "core/program_texts.h"
#include "draws/archive_merge.h"
#include "draws/draw_record.h"
#include "print/slip_cost.h"

#include <cmath>

namespace tw::evaluation {

int prizeClass(const HitResult& hits, DayCount drawDay)
{
    const int n = hits.hitCount;
    if (drawDay >= kRuleChangeDay) {
        if (n >= 6)
            return hits.super ? 1 : 2;
        if (n >= 3)
            return (6 - n) * 2 + (hits.super ? 1 : 2);
        return n == 2 && hits.super ? 9 : 0;
    }
    if (drawDay < draws::kFirstSaturdaySuperzahlDay)
        return 0;
    if (n >= 6)
        return hits.super ? 1 : 2;
    if (n >= 3)
        return (6 - n) * 2 + (hits.zusatz ? 1 : 2);
    return 0;
}

std::int64_t rowStakeCents(DayCount drawDay)
{
    return std::llround(print::stakePerTip(drawDay) * 100.0);
}

std::int64_t rowPayoutCents(const HitResult& hits, DayCount drawDay, const draws::DrawPayouts& payouts)
{
    const int k = prizeClass(hits, drawDay);
    if (k == 0)
        return 0;
    const draws::ClassPayout& paid = payouts.ofClass(k);
    return paid.outcome == draws::ClassOutcome::NotPaid ? 0 : paid.payoutCents;
}

RowWinnings rowWinnings(const RowCheck& row, DayCount drawDay, const draws::DrawPayouts* payouts)
{
    RowWinnings w;
    if (!row.complete)
        return w;
    w.prizeClass = prizeClass(row.hits, drawDay);
    if (w.prizeClass == 0)
        return w;
    const QString klasse = uiText("payouts.class_short").arg(w.prizeClass);
    if (!payouts) {
        w.text = klasse;
        return w;
    }
    const draws::ClassPayout& paid = payouts->ofClass(w.prizeClass);
    w.payoutKnown = true;
    w.outcome = paid.outcome;
    w.payoutCents = paid.outcome == draws::ClassOutcome::NotPaid ? 0 : paid.payoutCents;
    switch (paid.outcome) {
    case draws::ClassOutcome::Winners:
        w.text = klasse + QStringLiteral(": ") + draws::formatCents(w.payoutCents);
        break;
    case draws::ClassOutcome::NoWinner:
        // Nobody won it: a row of this class would have taken the jackpot.
        w.text =
            klasse + QStringLiteral(": ") + uiText("winnings.jackpot").arg(draws::formatCents(w.payoutCents));
        break;
    case draws::ClassOutcome::NotPaid:
        w.text = klasse + QStringLiteral(": ") + uiText("winnings.not_paid");
        break;
    }
    return w;
}

SlipWinnings slipWinnings(const Grid& grid, const FullCheckResult& check, DayCount drawDay,
                          const draws::DrawPayouts* payouts, const SlipPlay& play)
{
    SlipWinnings s;
    s.payoutsKnown = payouts != nullptr;
    for (int r = 0; r < kGridRows; ++r) {
        s.rows[r] = rowWinnings(check.rows[r], drawDay, payouts);
        s.anyWin = s.anyWin || s.rows[r].prizeClass > 0;
        // The slip holds twelve rows; only those are paid for, and won.
        if (r < 12 && grid[r][0] != kNoNumber) {
            ++s.tipsPaid;
            s.wonCents += s.rows[r].payoutCents;
        }
    }
    print::SlipCostInput cost;
    cost.tips = s.tipsPaid;
    cost.today = drawDay;
    cost.samstag = isSaturdayDraw(drawDay);
    cost.mittwoch = !cost.samstag;
    cost.spiel77 = play.spiel77;
    cost.super6 = play.super6;
    cost.glueck = play.glueck;
    cost.oneDrawFee = play.oneDrawFee;
    cost.bothDrawsFee = play.bothDrawsFee;
    s.costCents = s.tipsPaid > 0 ? std::llround(print::slipCost(cost) * 100.0) : 0;
    if (s.anyWin)
        s.summary =
            s.payoutsKnown
                ? uiText("winnings.slip").arg(draws::formatCents(s.wonCents), draws::formatCents(s.costCents))
                : uiText("winnings.no_payouts");
    return s;
}

} // namespace tw::evaluation
