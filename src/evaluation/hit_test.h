#pragma once

#include "core/date.h"
#include "draws/draw_record.h"

#include <QString>

#include <array>
#include <climits>
#include <vector>

namespace tw::evaluation {

// The draw a tip is tested against: the window's Zahl[1..8] (1..6 winning
// numbers in record order, 7 Zusatzzahl, 8 Superzahl; index 0 unused) and
// the draw's date, which decides whether the Zusatzzahl counts. An unknown
// Zusatzzahl or Superzahl is draws::kUnknownValue and never counts.
struct HitDraw
{
    std::array<int, 9> numbers{};
    DayCount day = 0;
};

// The draw of a record; the B draw of a date has no Superzahl.
HitDraw hitDraw(const draws::DrawRecord& record, bool secondDrawOfDate);
// The draw of records[index], the B-draw rule taken from the file.
HitDraw hitDrawAt(const std::vector<draws::DrawRecord>& records, int index);

// One tip: six places in field order. 0 is "no number" (callers that test
// pairs or triples fill the unused places with it; it never matches), and
// kNotANumber stands for a field text that does not convert to a number.
using Tip = std::array<int, 6>;
constexpr int kNoNumber = 0;
constexpr int kNotANumber = INT_MIN;

// The value of a tip field's text: its number, kNoNumber for an empty text,
// kNotANumber for anything else.
int tipValue(const QString& fieldText);

// The Superzahl digit of a slip number: its seventh character as a digit,
// or -1 when the slip number is empty, shorter than seven characters or has
// no digit there (no Superzahl hit is possible then).
int slipSuperDigit(const QString& slipNumber);

// Whether the draw's Superzahl is one a slip digit can equal.
bool superzahlCounts(const HitDraw& draw);

struct HitOptions
{
    int slipSuperDigit = -1; // from slipSuperDigit(LosNr); -1: none
};

struct HitResult
{
    int hitCount = 0;                        // hits; the Zusatzzahl never adds to it
    std::array<std::uint8_t, 6> placeHits{}; // per place: 0 none, 1 winning number, 2 Zusatzzahl
    bool zusatz = false;                     // the tip holds the known Zusatzzahl (draws before 04.05.2013)
    bool super = false;                      // the slip's Superzahl digit equals the draw's known one
    bool stopped = false;                    // a place was not a number; results are those reached before it
};

// The hit test: every (winning number, tip place) pair that is equal counts
// one hit, so a drawn number held twice in the tip counts twice. A place
// that is not a number ends the test where the place-by-place comparison
// first meets it, keeping what was counted so far. A Zusatzzahl outside
// 1..49 and a Superzahl outside 0..9, or one dated before the Superzahl was
// drawn, is no value: nothing equals it.
HitResult checkTip(const HitDraw& draw, const Tip& tip, const HitOptions& options);

} // namespace tw::evaluation
