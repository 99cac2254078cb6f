// The CSV that tippwerk-cli import-csv reads.
#include "fuzz_support.h"

#include "draws/draw_csv.h"

using namespace tw;
using namespace tw::draws;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto parsed = parseDrawCsv(fuzz::bytesOf(data, size), QStringLiteral("fuzz.csv"));
    if (!parsed) {
        fuzz::check(parsed.error().message.startsWith(QStringLiteral("fuzz.csv:")),
                    "an error names the file and line", parsed.error().message);
        return 0;
    }
    for (const DrawRecord& r : *parsed) {
        for (const auto n : r.numbers)
            fuzz::check(n >= 1 && n <= 49, "an accepted number lies in 1..49");
        fuzz::check((r.zusatzzahl >= 1 && r.zusatzzahl <= 49) || r.zusatzzahl == kUnknownValue,
                    "an accepted Zusatzzahl is in range or unknown");
        fuzz::check(r.superzahl <= 9 || r.superzahl == kUnknownValue,
                    "an accepted Superzahl is in range or unknown");
        for (const auto d : r.spiel77)
            fuzz::check(d <= 9 || (d == kUnknownValue && !spiel77Known(r)),
                        "an accepted Spiel 77 digit is a digit");
        for (const auto d : r.super6)
            fuzz::check(d <= 9 || (d == kUnknownValue && !super6Known(r)),
                        "an accepted Super 6 digit is a digit");
    }
    // What was accepted is exported and imported again unchanged.
    const QByteArray exported = formatDrawCsv(*parsed);
    const auto again = parseDrawCsv(exported, QStringLiteral("again.csv"));
    fuzz::check(again.ok(), "an export reads back", again ? QString() : again.error().message);
    fuzz::check(*again == *parsed, "an export reads back unchanged", QString::fromUtf8(exported.left(200)));
    return 0;
}
