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
    const HitOptions options;
    const auto hitsOf = [&](const MaskedTip& tip, int index) {
        return std::clamp(quickHits(prepared.draws[static_cast<std::size_t>(index)], tip, options).gewinn, 0,
                          6);
    };

    long long total = 1;
    for (int i = position + 1; i < history.size(); ++i)
        if (input.filter.accepts(records[i].day()))
            ++total;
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
        bool stop = false;
        if (prepared.sorted && tip.exact) {
            // The earlier draws of the window are a slice of the file.
            const auto dayAt = prepared.days.begin();
            const auto lo =
                static_cast<std::size_t>(std::lower_bound(dayAt, prepared.days.end(), windowStart) - dayAt);
            const auto hi =
                static_cast<std::size_t>(std::lower_bound(dayAt, prepared.days.end(), analysed) - dayAt);
            auto inexact = std::lower_bound(prepared.inexact.begin(), prepared.inexact.end(), lo);
            std::size_t i = lo;
            while (i < hi && !stop) {
                const std::size_t segmentEnd =
                    inexact != prepared.inexact.end() && *inexact < hi ? *inexact : hi;
                while (i < segmentEnd && !stop) {
                    const std::size_t reached = countSharedBitsUntil(prepared.masks.data(), i, segmentEnd,
                                                                     tip.bits, input.threshold, out.history);
                    if (reached < segmentEnd)
                        stop = match(static_cast<int>(reached),
                                     std::min(popcount64(prepared.masks[reached] & tip.bits), 6));
                    i = reached + 1;
                }
                if (!stop && segmentEnd < hi) {
                    // A draw the masks cannot hold goes through the hit test.
                    const int hits = hitsOf(tip, static_cast<int>(segmentEnd));
                    ++out.history[static_cast<std::size_t>(hits)];
                    stop = match(static_cast<int>(segmentEnd), hits);
                    i = segmentEnd + 1;
                    ++inexact;
                }
            }
        } else {
            for (int i = 0; i < history.size() && !stop; ++i) {
                const DayCount day = prepared.days[static_cast<std::size_t>(i)];
                if (day < windowStart || day >= analysed)
                    continue;
                const int hits = hitsOf(tip, i);
                ++out.history[static_cast<std::size_t>(hits)];
                stop = match(i, hits);
            }
        }
        if (stop) {
            // The display stays on the draw being compared.
            out.stopped = true;
            out.position = position;
            out.shownDay = analysed;
            return out;
        }
        bound = lastDay;

        // The next three draws the stepping shows. Each counts only when the
        // step really moved on to a later date: at the end of the file the
        // step stays where it is, and counting that would count a draw that
        // does not exist; the second draw of the same date is no next draw.
        // The analysis itself goes on as long as a step reaches another
        // record, so the second draw of a date is analysed in its turn.
        const draws::StepResult first = draws::stepNext(history, position, input.filter);
        if (first.position <= position)
            break;
        if (records[first.position].day() > analysed) {
            ++out.next[hitsOf(tip, first.position)];
            const draws::StepResult second = draws::stepNext(history, first.position, input.filter);
            if (records[second.position].day() > records[first.position].day()) {
                ++out.secondNext[hitsOf(tip, second.position)];
                const draws::StepResult third = draws::stepNext(history, second.position, input.filter);
                if (records[third.position].day() > records[second.position].day())
                    ++out.thirdNext[hitsOf(tip, third.position)];
            }
        }
        position = first.position;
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
