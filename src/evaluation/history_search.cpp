#include "evaluation/history_search.h"

#include "core/messages.h"
#include "core/program_texts.h"
#include "draws/draw_display.h"
#include "stats/stats_params.h"

namespace tw::evaluation {

Result<int> parseStopCount(const QString& answer)
{
    bool ok = false;
    const int n = answer.trimmed().toInt(&ok);
    if (!ok)
        return Error{uiText("error.not_an_integer").arg(answer)};
    return n;
}

RowHitLabel historyRowLabel(const HitResult& hit, DayCount drawDay)
{
    const bool superCounts = hit.super && drawDay >= kRuleChangeDay;
    RowHitLabel label;
    label.text = QString::number(hit.hitCount);
    label.red = hit.hitCount >= 3 || (hit.hitCount == 2 && superCounts);
    if (hit.zusatz)
        label.text += QStringLiteral(" + Z");
    if (superCounts)
        label.text += QStringLiteral(" + S");
    return label;
}

HistorySearchResult historySearch(const draws::DrawSnapshot& snapshot, const HistorySearchParams& params,
                                  const HistorySearchCallbacks& callbacks, const Progress& progress)
{
    HistorySearchResult result;
    result.chart.target = stats::ChartTarget::Main;
    const int total = snapshot.size();
    // The rows are read once, as they stand: the search does not change them.
    std::array<Tip, 14> tips{};
    for (size_t row = 0; row < 14; ++row)
        for (size_t i = 0; i < 6; ++i)
            tips[row][i] = tipValue(params.grid[row][i]);
    HitOptions options;
    options.slipSuperDigit = slipSuperDigit(params.slipNumber);
    for (int index = 0; index < total; ++index) {
        if ((index & 63) == 0) {
            progress.report(index, total);
            if (progress.cancelled()) {
                result.endedByUser = true;
                return result;
            }
        }
        const auto& r = snapshot.records[static_cast<size_t>(index)];
        const DayCount day = r.day();
        if (!stats::inWindow(day, params.start, params.end, stats::StartRule::Included) ||
            !stats::passesStrictWeekdayFilter(day, params.saturday, params.wednesday))
            continue;

        ++result.examined;
        result.lastExaminedIndex = index;
        const draws::DrawDisplay display = draws::drawDisplayAt(snapshot.records, index);
        callbacks.showDraw(r, display);

        const HitDraw loaded = hitDrawAt(snapshot.records, index);
        for (int row = 0; row < 14; ++row) {
            const HitResult hit = checkTip(loaded, tips[static_cast<size_t>(row)], options);
            callbacks.setRowLabel(row, historyRowLabel(hit, day));
            if (hit.hitCount < params.stopAt)
                continue;
            const QString text = messageAt(params.messages, 6) + formatShortDate(day) +
                                 QStringLiteral("   ") + messageAt(params.messages, 7);
            if (!callbacks.askContinue(r, row, text, messageAt(params.messages, 8))) {
                result.endedByUser = true;
                return result;
            }
        }
    }
    progress.report(total, total);
    for (int d = 0; d <= 9; ++d)
        result.chart.points.push_back({double(d), 0.0, stats::BarColour::Green});
    return result;
}

} // namespace tw::evaluation
