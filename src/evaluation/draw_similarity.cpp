#include "evaluation/draw_similarity.h"

#include "core/messages.h"
#include "evaluation/draw_search.h"
#include "evaluation/hit_mask.h"
#include "evaluation/mask_kernels.h"

#include "core/popcount.h"

#include <algorithm>
#include <vector>

namespace tw::evaluation {

namespace {

Tip tipOf(const draws::DrawRecord& record)
{
    Tip t{};
    for (int i = 0; i < 6; ++i)
        t[i] = record.numbers[i];
    return t;
}

// The history as masks: the numbers of each draw (0 for a draw the masks
// cannot hold, which is listed), the days, whether they ascend.
struct MaskedDraws
{
    explicit MaskedDraws(const draws::DrawSnapshot& history)
    {
        const std::size_t n = history.records.size();
        draws.reserve(n);
        masks.reserve(n);
        days.reserve(n);
        for (std::size_t i = 0; i < n; ++i) {
            const auto& r = history.records[i];
            draws.push_back(maskDraw(hitDrawAt(history.records, static_cast<int>(i))));
            masks.push_back(draws.back().exact ? draws.back().numbers : 0);
            if (!draws.back().exact)
                inexact.push_back(i);
            days.push_back(r.day());
            sorted = sorted && (i == 0 || days[i - 1] <= days[i]);
        }
    }
    std::vector<MaskedDraw> draws;
    std::vector<std::uint64_t> masks;
    std::vector<std::size_t> inexact;
    std::vector<DayCount> days;
    bool sorted = true;
};

int hitsAt(const MaskedDraws& prepared, const MaskedTip& tip, int index)
{
    return std::clamp(quickHits(prepared.draws[static_cast<std::size_t>(index)], tip, HitOptions{}).hitCount,
                      0, 6);
}

// Every draw in file order, each one tested for the window: for a file out
// of date order, or a draw the masks cannot hold.
template <typename Match>
bool compareWithEveryDraw(const MaskedDraws& prepared, const MaskedTip& tip, DayCount windowStart,
                          DayCount analysed, HitCounters& counts, const Match& match)
{
    for (std::size_t i = 0; i < prepared.days.size(); ++i) {
        const DayCount day = prepared.days[i];
        if (day < windowStart || day >= analysed)
            continue;
        const int hits = hitsAt(prepared, tip, static_cast<int>(i));
        ++counts[static_cast<std::size_t>(hits)];
        if (match(static_cast<int>(i), hits))
            return true;
    }
    return false;
}

// Counts the hits of the tip on the earlier draws from windowStart up to the
// analysed draw's date; true when `match` ends the analysis at one of them.
// In a file in date order those draws are a slice of the file, counted with
// the mask kernel up to the next draw the masks cannot hold.
template <typename Match>
bool compareWithEarlierDraws(const MaskedDraws& prepared, const MaskedTip& tip, DayCount windowStart,
                             DayCount analysed, int threshold, HitCounters& counts, const Match& match)
{
    if (!prepared.sorted || !tip.exact)
        return compareWithEveryDraw(prepared, tip, windowStart, analysed, counts, match);
    const auto dayAt = prepared.days.begin();
    const auto lo =
        static_cast<std::size_t>(std::lower_bound(dayAt, prepared.days.end(), windowStart) - dayAt);
    const auto hi = static_cast<std::size_t>(std::lower_bound(dayAt, prepared.days.end(), analysed) - dayAt);
    auto inexact = std::lower_bound(prepared.inexact.begin(), prepared.inexact.end(), lo);
    std::size_t i = lo;
    while (i < hi) {
        const std::size_t segmentEnd = inexact != prepared.inexact.end() && *inexact < hi ? *inexact : hi;
        while (i < segmentEnd) {
            const std::size_t reached =
                countSharedBitsUntil(prepared.masks.data(), i, segmentEnd, tip.bits, threshold, counts);
            if (reached < segmentEnd &&
                match(static_cast<int>(reached), std::min(popcount64(prepared.masks[reached] & tip.bits), 6)))
                return true;
            i = reached + 1;
        }
        if (segmentEnd < hi) {
            // A draw the masks cannot hold goes through the hit test.
            const int hits = hitsAt(prepared, tip, static_cast<int>(segmentEnd));
            ++counts[static_cast<std::size_t>(hits)];
            if (match(static_cast<int>(segmentEnd), hits))
                return true;
            i = segmentEnd + 1;
            ++inexact;
        }
    }
    return false;
}

// The next three draws the stepping shows. Each counts only when the step
// really moved on to a later date: at the end of the file the step stays
// where it is, and counting that would count a draw that does not exist;
// the second draw of the same date is no next draw. Returns the record the
// first step reached, -1 when it reached no other one: the analysis itself
// goes on as long as a step reaches another record, so the second draw of a
// date is analysed in its turn.
int countNextDraws(const draws::DrawSnapshot& history, int position, const draws::DrawKindFilter& filter,
                   const MaskedDraws& prepared, const MaskedTip& tip, SimilarityResult& out)
{
    const auto& records = history.records;
    const draws::StepResult first = draws::stepNext(history, position, filter);
    if (first.position <= position)
        return -1;
    if (records[first.position].day() > records[position].day()) {
        ++out.next[hitsAt(prepared, tip, first.position)];
        const draws::StepResult second = draws::stepNext(history, first.position, filter);
        if (records[second.position].day() > records[first.position].day()) {
            ++out.secondNext[hitsAt(prepared, tip, second.position)];
            const draws::StepResult third = draws::stepNext(history, second.position, filter);
            if (records[third.position].day() > records[second.position].day())
                ++out.thirdNext[hitsAt(prepared, tip, third.position)];
        }
    }
    return first.position;
}

} // namespace

SimilarityResult
runSimilarityAnalysis(const SimilarityInput& input, const SimilarityQuestion& ask, const Progress& progress,
                      const std::function<void(DayCount bound, DayCount analysed)>& passStarted)
{
    static const draws::DrawSnapshot kNoDraws;
    const draws::DrawSnapshot& history = input.history ? *input.history : kNoDraws;
    SimilarityResult out;
    int position = recordOnOrAfter(history, input.picked);
    if (position < 0)
        return out;
    const auto& records = history.records;

    // Every draw as masks once; each comparison is then a popcount, and the
    // comparisons with the earlier draws run through the mask kernel.
    const MaskedDraws prepared(history);
    // The picked draw and every later one the stepping shows.
    const long long total = 1 + draws::acceptedAfter(history, position, input.filter);
    long long done = 0;
    progress.report(0, total);

    // The first draw is compared from the picked date on, that is with no
    // earlier draw; every later one from the statistics start.
    DayCount windowStart = input.picked;
    DayCount bound = records[position].day() + 10;
    const DayCount lastDay = records.back().day();
    while (bound > records[position].day()) {
        if (progress.cancelled()) {
            out.cancelled = true;
            return out;
        }
        const DayCount analysed = records[position].day();
        if (passStarted)
            passStarted(bound, analysed);
        const Tip row1 = tipOf(records[position]);
        const MaskedTip tip = maskTip(row1);
        std::copy(row1.begin(), row1.end(), out.lastAnalysed.begin());
        ++out.analysedDraws;

        const auto match = [&](int i, int hits) {
            return hits >= input.threshold && !(ask && ask({analysed, records[i].day(), hits}));
        };
        if (compareWithEarlierDraws(prepared, tip, windowStart, analysed, input.threshold, out.history,
                                    match)) {
            // The display stays on the draw being compared.
            out.stopped = true;
            out.position = position;
            out.shownDay = analysed;
            return out;
        }
        bound = lastDay;

        const int next = countNextDraws(history, position, input.filter, prepared, tip, out);
        if (next < 0)
            break;
        position = next;
        windowStart = input.statisticsStart;
        progress.report(++done, std::max(total, done));
    }
    out.position = position;
    out.shownDay = records[position].day();
    progress.report(std::max(total, done), std::max(total, done));
    return out;
}

QStringList similarityReport(const SimilarityResult& result, const QStringList& messages)
{
    QStringList lines;
    const auto block = [&](int message, const HitCounters& counters) {
        lines << messageAt(messages, message);
        for (int k = 0; k <= 6; ++k)
            lines << QStringLiteral("%1x    =>%2").arg(k).arg(counters[k]);
    };
    block(40, result.history);
    lines << QStringLiteral(" ");
    block(41, result.next);
    lines << QStringLiteral(" ");
    block(42, result.secondNext);
    lines << QStringLiteral(" ");
    block(43, result.thirdNext);
    return lines;
}

QString similarityMatchText(const QStringList& messages, DayCount earlier)
{
    return messageAt(messages, 6) + formatShortDate(earlier) + QStringLiteral("  ") + messageAt(messages, 7);
}

std::optional<int> parseStopThreshold(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

} // namespace tw::evaluation
