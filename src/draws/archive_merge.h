#pragma once

#include "draws/archive_export.h"
#include "draws/draw_record.h"
#include "draws/payouts.h"

#include <QString>

#include <vector>

namespace tw::draws {

// A value the draw file (or the payout store) and the archive disagree on.
// Ours stays; the archive's is only listed.
struct MergeDisagreement
{
    DayCount day = 0;
    QString field; // "Zahlen", "Reihenfolge", "Zusatzzahl", "Superzahl", "Spiel 77", "Super 6",
                   // "Spieleinsatz", "Kl. 3"
    QString ours;
    QString theirs;

    bool operator==(const MergeDisagreement&) const = default;
};

struct ArchiveMerge
{
    std::vector<DrawRecord> records; // the draw file after the merge
    bool drawsChanged = false;       // records differ from the file's
    int added = 0;                   // draws the file did not have
    int completed = 0;               // draws that got a value they lacked
    std::vector<MergeDisagreement> disagreements;
};

struct PayoutMerge
{
    std::vector<DrawPayouts> newPayouts; // payouts of dates the store does not hold yet
    std::vector<MergeDisagreement> disagreements;
};

// Merges the archive's draws into the draw file's records without ever
// losing a value:
// - a draw of a date the file lacks is added in date order (records of one
//   date, A and B of a two-draw Wednesday, keep their order);
// - a draw the file has gets only what it does not know: an unknown
//   Zusatzzahl, Superzahl, Spiel 77 or Super 6 (as the readers of
//   draw_record.h tell unknown), and the drawing order of numbers stored
//   ascending;
// - a known value that differs is listed and left alone; when the numbers
//   themselves differ the draw is left alone entirely.
ArchiveMerge mergeArchiveDraws(const std::vector<DrawRecord>& file, const ArchiveExport& archive);

// The archive's payouts against the stored ones: a date the store lacks is
// new; a stored one is kept, and listed where it differs.
PayoutMerge mergeArchivePayouts(const ArchiveExport& archive, const PayoutTable& storedPayouts);

// The record the archive's draw becomes when it is new.
DrawRecord recordFromArchive(const ArchiveDraw& draw);

// "N neu, M ergänzt, K Abweichungen".
QString mergeSummary(int added, int completed, int disagreements);
// "05.10.2019 Superzahl: hier 5, im Archiv 6".
QString disagreementLine(const MergeDisagreement& d);

// A class's payout as the report shows it: "2 × 1.351.671,00 €",
// "Jackpot 9.834.747,40 €", "--".
QString classPayoutText(const ClassPayout& payout);
// Cents as "1.351.671,00 €".
QString formatCents(std::int64_t cents);

} // namespace tw::draws
