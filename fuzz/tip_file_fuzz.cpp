// Tip files and hand-over files as the tip loader reads them, from this
// program, from a Windows copy, or edited by hand.
#include "fuzz_support.h"

#include "core/legacy_text.h"
#include "exchange/tip_file.h"

using namespace tw;
using namespace tw::exchange;

namespace {

// Some rows filled and locked, so the loader has something to keep.
TipGrid gridBefore()
{
    TipGrid g;
    for (int r = 0; r < TipGrid::kRows; ++r) {
        for (int c = 0; c < TipGrid::kColumns; ++c)
            g.numbers[r][c] = 1 + (r * 6 + c) % 49;
        g.locked[r] = r % 3 == 1;
    }
    return g;
}

QStringList linesOf(const QByteArray& bytes)
{
    return readLegacyLines(bytes, TextFormat::TipFile);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QStringList lines = linesOf(fuzz::bytesOf(data, size));
    for (const QString& line : lines)
        fuzz::check(!line.contains(u'\r') && !line.contains(u'\n'), "a line holds no line break", line);

    const TipGrid before = gridBefore();
    const LoadedTips loaded = applyTipFile(before, lines);
    fuzz::check(loaded.grid.locked == before.locked, "loading keeps the locks");
    for (int r = 0; r < TipGrid::kRows; ++r) {
        const bool hasLine =
            r < 12 ? r < lines.size() : r < 14 && r < lines.size() && lines[r].contains(u',');
        for (int c = 0; c < TipGrid::kColumns; ++c) {
            const int n = loaded.grid.numbers[r][c];
            fuzz::check(n >= 0 && n <= 49, "a field holds 0..49");
            if (!hasLine)
                fuzz::check(n == (before.locked[r] ? before.numbers[r][c] : 0),
                            "a row without a line is kept when locked, emptied when not");
        }
    }
    fuzz::check(loaded.slipNumber.has_value() == (lines.size() > 12), "lines 13 to 15 give the slip number");

    // Saved again and read back, the grid and the slip number stay the same.
    const QString slipNumber = loaded.slipNumber.value_or(QStringLiteral("1234567"));
    const QStringList saved = linesOf(formatTipFile(loaded.grid, slipNumber));
    fuzz::check(saved.size() == 15, "a saved tip file has 15 lines");
    TipGrid blank;
    blank.locked = before.locked;
    const LoadedTips reread = applyTipFile(blank, saved);
    fuzz::check(reread.grid == loaded.grid, "a saved tip file reads back unchanged");
    if (!slipNumber.contains(QChar::ReplacementCharacter) && !slipNumber.startsWith(QChar(0xFEFF)))
        fuzz::check(reread.slipNumber == slipNumber, "the slip number reads back unchanged", slipNumber);

    // The hand-over file: one line per started row and the Superzahl after it.
    const QStringList handOver = linesOf(formatHandOverFile(loaded.grid, 7));
    int started = 0;
    for (int r = 0; r < TipGrid::kRows; ++r) {
        if (!loaded.grid.rowStarted(r))
            continue;
        fuzz::check(started < handOver.size(), "every started row has a hand-over line");
        const QString& line = handOver[started++];
        const auto fields = splitTipLine(line);
        for (int c = 0; c < TipGrid::kColumns; ++c)
            fuzz::check(tipFieldValue(fields[c]) == loaded.grid.numbers[r][c],
                        "a hand-over line holds its row", line);
        fuzz::check(line.endsWith(QStringLiteral(",7")), "a hand-over line ends with the Superzahl", line);
    }
    fuzz::check(started == handOver.size(), "the hand-over file holds only started rows");
    return 0;
}
