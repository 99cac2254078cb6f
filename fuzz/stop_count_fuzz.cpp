// The history search's stop count typed into its input dialog, and the search
// itself over whatever the draw file and the tip fields hold. Input: the
// answer, the slip number, start and end date, fourteen tip rows (six fields
// separated by ","), a line "%%", then draw file bytes.
#include "fuzz_support.h"

#include "core/messages.h"
#include "evaluation/history_search.h"

using namespace tw;
using namespace tw::evaluation;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fuzz::Sections input = fuzz::splitSections(fuzz::bytesOf(data, size));
    const auto line = [&](int n) {
        return n < input.lines.size() ? QString::fromUtf8(input.lines[n]) : QString();
    };

    const QString answer = line(0);
    const auto stop = parseStopCount(answer);
    if (!stop) {
        fuzz::check(stop.error().message.contains(answer), "the conversion message names the text");
        return 0;
    }

    const draws::DrawSnapshot snapshot = draws::parseDrawBytes(input.tail);
    HistorySearchParams params;
    params.stopAt = *stop;
    params.slipNumber = line(1);
    params.start = parseShortDate(line(2)).value_or(kFirstDrawDay);
    params.end = parseShortDate(line(3)).value_or(kRuleChangeDay + 5000);
    params.saturday = !line(2).endsWith(QLatin1Char('W'));
    params.wednesday = !line(2).endsWith(QLatin1Char('S'));
    for (int row = 0; row < 14; ++row) {
        const QStringList fields = line(4 + row).split(QLatin1Char(','));
        for (int i = 0; i < 6 && i < fields.size(); ++i)
            params.grid[size_t(row)][size_t(i)] = fields[i];
    }
    params.messages = defaultMessageTable();

    int shown = 0;
    int asked = 0;
    HistorySearchCallbacks callbacks;
    callbacks.showDraw = [&](const draws::DrawRecord&, const draws::DrawDisplay&) { ++shown; };
    callbacks.setRowLabel = [&](int row, const RowHitLabel& label) {
        fuzz::check(row >= 0 && row < 14 && !label.text.isEmpty(), "a row label goes to one of the rows");
    };
    callbacks.askContinue = [&](const draws::DrawRecord&, int row, const QString&, const QString&) {
        fuzz::check(row >= 0 && row < 14, "the question names one of the rows");
        return ++asked % 3 != 0;
    };
    const HistorySearchResult result = historySearch(snapshot, params, callbacks);
    fuzz::check(result.examined == shown && result.examined <= snapshot.size() &&
                    result.lastExaminedIndex < snapshot.size(),
                "the search examines draws of the file, each shown once");
    fuzz::check(result.endedByUser == (asked > 0 && asked % 3 == 0), "only a No ends the search early");
    return 0;
}
