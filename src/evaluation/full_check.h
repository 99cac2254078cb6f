#pragma once

#include "evaluation/hit_test.h"

#include <QString>

#include <array>

namespace tw::evaluation {

constexpr int kGridRows = 14;
using Grid = std::array<Tip, kGridRows>;

enum class FieldColour {
    Window, // the system window colour: no hit
    Lime,   // RGB 0, 255, 0: a winning number
    Yellow, // RGB 255, 255, 0: the Zusatzzahl
};

enum class FontColour {
    Unchanged,
    Black,
    Red,
};

// Hit-class counters: entry k counts the complete rows with k hits, [0]
// those without the Zusatzzahl, [1] those with it.
using HitClassCounts = std::array<std::array<int, 2>, 7>;

struct FullCheckInput
{
    Grid grid{};           // the 14 rows as read from the fields, kNoNumber for an empty field
    HitDraw draw;          // Zahl and Datum1 of the draw on display
    bool drawShown = true; // false before any draw was shown
    QString spiel77Number; // digits of the draw on display, empty when unknown
    QString super6Number;
    QString slipNumber; // the user's slip number, may be empty
    int playsSpiel77 = 0;
    int playsSuper6 = 0;
    bool checkEnabled = true;
    QString slipCaption = QStringLiteral("Schein Nr "); // message 12 of the message table
};

// What the window writes back for one row. The hit and cross-sum labels are
// aligned with the row's first field on every run (the window does that; it
// carries no data).
struct RowCheck
{
    bool complete = false; // six numbers; otherwise no hits, no cross sum, not counted
    Tip numbers{};         // complete rows: sorted ascending, to write back into the fields
    std::array<FieldColour, 6> colours{};
    QString hitText;      // "3", "2 + S", "3 + Z + S"; empty for an incomplete row
    QString crossSumText; // empty for an incomplete row
    FontColour hitFont = FontColour::Unchanged;
    bool wins = false;
    HitResult hits;
};

// The slip-number label after the comparison with Spiel 77 and Super 6.
struct SlipLabel
{
    bool update = false; // false: the label keeps what it shows
    QString text;
    FontColour font = FontColour::Unchanged;
};

struct FullCheckResult
{
    bool ran = false; // false when the check is disabled: only the hit classes were reset
    std::array<RowCheck, kGridRows> rows{};
    HitClassCounts hitClasses{};
    int winningRows = 0; // each starts the win sound; a later one restarts it
    SlipLabel slip;

    bool playSound() const { return winningRows > 0; }
};

// The full check of the grid against the draw on display.
FullCheckResult fullCheck(const FullCheckInput& input);

// A row wins with 3 or more hits, or with 2 hits and the Superzahl on a draw
// dated on or after 04.05.2013.
bool isWinningRow(const HitResult& hits, DayCount drawDay);

// The slip number against the draw's Spiel 77 and Super 6 numbers; the
// label shows the slip number whenever a draw is shown, and a number the
// draw does not know (empty, or the all-zero digits of older files) is
// never compared.
SlipLabel compareSlipNumber(const QString& slipNumber, bool drawShown, const QString& spiel77Number,
                            const QString& super6Number, int playsSpiel77, int playsSuper6,
                            const QString& slipCaption);

// Exchange sort as the grid has always used; kept so the order of equal
// numbers matches what the fields showed before.
void sortTip(Tip& tip);

} // namespace tw::evaluation
