// The draw file and the old draw file as the program reads them: any bytes
// at all, since the file may be damaged, truncated or not a draw file.
#include "fuzz_support.h"

#include "draws/draw_csv.h"
#include "draws/draw_display.h"
#include "draws/draw_file.h"
#include "evaluation/hit_test.h"

#include <climits>

using namespace tw;
using namespace tw::draws;

namespace {

// What the stepping, the display and the listing do with every record.
void useRecords(const DrawSnapshot& snapshot)
{
    for (int i = 0; i < snapshot.size(); ++i) {
        const DrawRecord& r = snapshot.records[static_cast<size_t>(i)];
        const DrawDisplay display = drawDisplayAt(snapshot.records, i);
        fuzz::check(display.day == r.day(), "display date is the record's day");
        const evaluation::HitDraw hit = evaluation::hitDrawAt(snapshot.records, i);
        // Whatever the bytes, an extra number is a value or the unknown mark.
        fuzz::check(isZusatzzahlValue(hit.numbers[7]) || hit.numbers[7] == kUnknownValue,
                    "Zusatzzahl read as known or unknown");
        fuzz::check(isSuperzahlValue(hit.numbers[8]) || hit.numbers[8] == kUnknownValue,
                    "Superzahl read as known or unknown");
        (void)zusatzBoxVisible(r.day());
    }
    (void)formatDrawListing(snapshot.records);
    for (const int position : {INT_MIN, -1, 0, 1, snapshot.size() - 1, snapshot.size(), INT_MAX}) {
        const int read = clampPosition(snapshot, position);
        fuzz::check(snapshot.empty() ? read == -1 : (read >= 0 && read < snapshot.size()),
                    "clamped position lies inside the file");
    }
    for (const bool saturday : {false, true}) {
        for (const bool wednesday : {false, true}) {
            const DrawKindFilter filter{saturday, wednesday};
            int position = 0;
            for (int step = 0; step < 3; ++step) {
                const StepResult next = stepNext(snapshot, position, filter);
                const StepResult back = stepPrevious(snapshot, next.position, filter);
                fuzz::check(snapshot.empty() ? (!next.shown && next.position == 0)
                                             : (next.position >= 0 && next.position < snapshot.size() &&
                                                back.position >= 0 && back.position < snapshot.size()),
                            "a step stays inside the file");
                position = next.position;
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);

    // Current layout: every byte but the padding and the torn tail survives
    // a rewrite, so a rewrite of a damaged file loses nothing readable.
    const DrawSnapshot snapshot = parseDrawBytes(bytes);
    fuzz::check(qsizetype(snapshot.size()) * DrawRecord::kSize + snapshot.trailingBytes == bytes.size(),
                "records and tail account for every byte");
    QByteArray expected = bytes.left(qsizetype(snapshot.size()) * DrawRecord::kSize);
    for (qsizetype i = 0; i < expected.size(); i += DrawRecord::kSize)
        for (int pad = 29; pad < DrawRecord::kSize; ++pad)
            expected[i + pad] = '\0';
    fuzz::check(serializeDraws(snapshot.records) == expected, "rewrite keeps every record byte");
    fuzz::check(trailingBytesWarning(QStringLiteral("Zahlen08.dat"), snapshot).isEmpty() ==
                    (snapshot.trailingBytes == 0),
                "a torn tail is warned about");
    useRecords(snapshot);

    // Old layout, as the migration converts it: bytes 0..15 are kept, the
    // Spiel 77 and Super 6 digits become zero.
    const DrawSnapshot old = parseDrawBytes(bytes, true);
    fuzz::check(qsizetype(old.size()) * DrawRecord::kOldSize + old.trailingBytes == bytes.size(),
                "old records and tail account for every byte");
    const QByteArray converted = serializeDraws(old.records);
    for (int i = 0; i < old.size(); ++i) {
        const QByteArray record = converted.mid(qsizetype(i) * DrawRecord::kSize, DrawRecord::kSize);
        fuzz::check(record.left(16) == bytes.mid(qsizetype(i) * DrawRecord::kOldSize, DrawRecord::kOldSize) &&
                        record.mid(16) == QByteArray(16, '\0'),
                    "migration keeps the old bytes and zeroes the new digits");
    }
    useRecords(old);
    return 0;
}
