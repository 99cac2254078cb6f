// The official archive export that "Archiv importieren…" and tippwerk-cli
// import-archive read, and the merge of what it accepts.
#include "fuzz_support.h"

#include "draws/archive_export.h"
#include "draws/archive_merge.h"

#include <set>

using namespace tw;
using namespace tw::draws;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto parsed = parseArchiveExport(fuzz::bytesOf(data, size), QStringLiteral("fuzz.csv"));
    if (!parsed) {
        fuzz::check(parsed.error().message.startsWith(QStringLiteral("fuzz.csv")), "an error names the file",
                    parsed.error().message);
        return 0;
    }
    fuzz::check(!parsed->draws.empty(), "an accepted export has draws");
    DayCount previous = kFirstDrawDay - 1; // no draw before the first one
    for (const ArchiveDraw& d : parsed->draws) {
        fuzz::check(d.day > previous, "the draws are in date order, each date once");
        previous = d.day;
        std::set<int> numbers;
        for (const auto n : d.numbers) {
            fuzz::check(n >= 1 && n <= 49, "an accepted number lies in 1..49");
            numbers.insert(n);
        }
        fuzz::check(numbers.size() == 6, "the six numbers differ");
        fuzz::check(!d.superzahl || (*d.superzahl >= 0 && *d.superzahl <= 9), "a Superzahl is 0..9");
        fuzz::check(!d.zusatzzahl || hasZusatzzahl(d.day), "a Zusatzzahl only before 04.05.2013");
        if (d.payouts) {
            fuzz::check(d.payouts->day == d.day && d.payouts->stakeCents >= 0,
                        "the stake belongs to its draw");
            for (const ClassPayout& c : d.payouts->classes) {
                fuzz::check(c.winners >= 0 && c.payoutCents >= 0, "no negative winners or amounts");
                fuzz::check(c.outcome == ClassOutcome::Winners || c.winners == 0,
                            "winners only where some won");
                fuzz::check(c.outcome != ClassOutcome::NotPaid || c.payoutCents == 0, "nothing paid is 0");
            }
        }
    }
    // Merged into an empty draw file, a second merge of the same export
    // changes nothing and finds nothing to disagree with.
    const ArchiveMerge first = mergeArchiveDraws({}, *parsed);
    fuzz::check(first.added == static_cast<int>(parsed->draws.size()), "every draw is new to an empty file");
    const ArchiveMerge second = mergeArchiveDraws(first.records, *parsed);
    fuzz::check(!second.drawsChanged && second.disagreements.empty() && second.records == first.records,
                "a second merge changes nothing");
    const PayoutMerge payouts = mergeArchivePayouts(*parsed, PayoutTable(payoutsOf(*parsed)));
    fuzz::check(payouts.newPayouts.empty() && payouts.disagreements.empty(),
                "stored payouts agree with themselves");
    return 0;
}
