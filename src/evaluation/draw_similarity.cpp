#include "evaluation/draw_similarity.h"

#include "core/messages.h"
#include "evaluation/draw_search.h"
#include "evaluation/hit_mask.h"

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

    // Every draw as masks once; each comparison is then a popcount.
    std::vector<MaskedDraw> masked;
    masked.reserve(records.size());
    for (int i = 0; i < history.size(); ++i)
        masked.push_back(maskDraw(hitDrawAt(records, i)));
    const HitOptions options;
    const auto hitsOf = [&](const MaskedTip& tip, int index) {
        return std::clamp(quickHits(masked[index], tip, options).gewinn, 0, 6);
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

        for (int i = 0; i < history.size(); ++i) {
            const DayCount day = records[i].day();
            if (day < windowStart || day >= analysed)
                continue;
            const int hits = hitsOf(tip, i);
            ++out.history[hits];
            if (hits >= input.threshold && !(ask && ask({analysed, day, hits}))) {
                // The display stays on the draw being compared.
                out.stopped = true;
                out.position = position;
                out.shownDay = analysed;
                return out;
            }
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
