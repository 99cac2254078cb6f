#pragma once

#include "core/date.h"
#include "draws/payouts.h"
#include "evaluation/full_check.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace tw::evaluation {

// The prize class (1..9) a tested row reached, 0 for none. From 04.05.2013:
// 6 + Superzahl, 6, 5 + SZ, 5, 4 + SZ, 4, 3 + SZ, 3, 2 + SZ. Before it, in
// the Superzahl era (from 07.12.1991): 6 + SZ, 6, 5 + Zusatzzahl, 5, 4 + ZZ,
// 4, 3 + ZZ, 3. Older draws had other classes: 0, their payouts are not
// looked up.
int prizeClass(const HitResult& hits, DayCount drawDay);

// What one row won on a draw.
struct RowWinnings
{
    int prizeClass = 0;       // 0: the row won nothing
    bool payoutKnown = false; // the draw's payouts are stored
    draws::ClassOutcome outcome = draws::ClassOutcome::NotPaid;
    std::int64_t payoutCents = 0; // what the class paid one winner (the jackpot when nobody won)
    QString text;                 // "Kl. 9: 5,00 €", "Kl. 8" without payouts, empty without a win
};

// How a slip is played, for its cost (the print dialog's rules).
struct SlipPlay
{
    bool spiel77 = false;
    bool super6 = false;
    bool glueck = false;
    double oneDrawFee = 0.5;   // fee for one draw
    double bothDrawsFee = 1.0; // fee for both draws of a week
};

struct SlipWinnings
{
    std::array<RowWinnings, kGridRows> rows{};
    bool anyWin = false;
    bool payoutsKnown = false;
    int tipsPaid = 0;           // rows 1 to 12 that are started, as the slip's cost counts them
    std::int64_t wonCents = 0;  // what those rows won
    std::int64_t costCents = 0; // the slip's cost for this one draw
    // "Gewinn 5,00 € bei 1,40 € Einsatz"; without payouts and with a win,
    // that none are stored; empty when nothing won.
    QString summary;
};

// What a row with these hits won on the draw of drawDay, in cents: the
// payout of its class (the jackpot of a class nobody won), 0 for none.
std::int64_t rowPayoutCents(const HitResult& hits, DayCount drawDay, const draws::DrawPayouts& payouts);

// The class and payout of one row checked against the draw of drawDay.
RowWinnings rowWinnings(const RowCheck& row, DayCount drawDay, const draws::DrawPayouts* payouts);

// Every row of a full check with what it won, and the slip's total against
// its cost for the draw: the rows the cost counts (rows 1 to 12 whose first
// field is filled), the stake per tip of the draw's date, the games played
// and the fee for one draw.
SlipWinnings slipWinnings(const Grid& grid, const FullCheckResult& check, DayCount drawDay,
                          const draws::DrawPayouts* payouts, const SlipPlay& play);

// The stake a row costs on a draw of that day, in cents (0,75 €, 1,00 €, 1,20 €).
std::int64_t rowStakeCents(DayCount drawDay);

} // namespace tw::evaluation
