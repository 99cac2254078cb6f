#pragma once

#include "core/date.h"
#include "core/result.h"
#include "draws/payouts.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace tw::draws {

// One draw of the official archive export.
struct ArchiveDraw
{
    int line = 0; // line of the file, from 1
    DayCount day = 0;
    std::array<std::uint8_t, 6> numbers{}; // in drawing order
    std::optional<int> zusatzzahl;         // draws before 04.05.2013 only
    std::optional<int> superzahl;
    std::optional<std::array<std::uint8_t, 7>> spiel77;
    std::optional<std::array<std::uint8_t, 6>> super6;
    // Stake and payouts; none while they are not published yet (the newest
    // row of an export often has its numbers only).
    std::optional<DrawPayouts> payouts;
};

struct ArchiveExport
{
    std::vector<ArchiveDraw> draws; // ascending date order
    int sections = 0;               // header-to-footer blocks (one per year in the usual export)
};

// The official archive export of "6 aus 49": text in Windows-1252 (UTF-8
// and UTF-16 with a byte-order mark are read as well), lines ending in CR LF
// or LF, fields separated by ";" and padded with blanks. The file is made of
// blocks, each a header
//
//   Datum; ;Gewinnzahlen;ZZ;S;Spiel77;Super6;Spieleinsatz;Anz. Kl. 1;Quote Kl. 1;...;Quote Kl. 9
//
// then one row per draw with 32 fields: date dd.mm.yyyy, an empty field,
// the six numbers in drawing order and "--" for a seventh, the Zusatzzahl
// ("--" since 2013), Superzahl, Spiel 77 (7 digits), Super 6 (6 digits), the
// stake in euros ("22.909.485,00") and per class the winners (a count,
// "Jackpot" when nobody won, "--" when the class paid nothing) and the
// payout per winner (the jackpot carried over when nobody won). A row
// whose stake and payouts are all empty has not been paid out yet. After the
// rows come blank lines and the footer ("Spieleinsätze und Quoten in EUR",
// "Alle Angaben ohne Gewähr"), which closes the block.
//
// Every row is checked (a date from 09.10.1955 to a week after today, as
// the draw file's rules have it); the first fault is returned and names the
// source and the line. A file that ends inside a block (cut off) is a fault too, so
// an incomplete download never passes for a complete one.
Result<ArchiveExport> parseArchiveExport(const QByteArray& bytes, const QString& sourceName);
Result<ArchiveExport> parseArchiveExport(const QByteArray& bytes, const QString& sourceName, DayCount today);

// The payouts of the export's draws that have them, in date order.
std::vector<DrawPayouts> payoutsOf(const ArchiveExport& archive);

// Amounts and counts as the export writes them: "22.909.485,00" euros in
// cents, "330.060" as a whole number. Nothing for any other text.
std::optional<std::int64_t> parseEuroCents(const QString& text);
std::optional<std::int64_t> parseGroupedCount(const QString& text);

} // namespace tw::draws
