#pragma once

#include "core/date.h"
#include "core/progress.h"
#include "draws/draw_display.h"
#include "draws/draw_file.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

namespace tw::evaluation {

inline const QString kSimilarityReportFileName = QStringLiteral("Test.rtf");

// "War eine Ziehung schon einmal ein 5er oder 6er?": every draw from the
// picked one on is compared with the draws before it and with the three
// draws after it.
struct SimilarityInput
{
    const draws::DrawSnapshot* history = nullptr;
    DayCount picked = 0; // the draw date picked
    DayCount statisticsStart =
        0; // start of the statistics window: the earliest draw compared from the second draw on
    draws::DrawKindFilter filter; // the kinds the stepping to the next draws shows
    int threshold = 6;            // hits from which a match with an earlier draw is reported
};

struct SimilarityMatch
{
    DayCount analysed = 0; // the draw being compared
    DayCount earlier = 0;  // the earlier draw it matched
    int hits = 0;
};

// Asked at a match; true goes on, false ends the analysis without a report.
using SimilarityQuestion = std::function<bool(const SimilarityMatch&)>;

// How often a comparison gave 0 to 6 hits.
using HitCounters = std::array<int, 7>;

struct SimilarityResult
{
    bool stopped = false;   // a match was answered with "No"
    bool cancelled = false; // the cancel flag was raised
    HitCounters history{};  // against the earlier draws
    HitCounters next{};
    HitCounters secondNext{};
    HitCounters thirdNext{};
    int analysedDraws = 0;
    // Where the display stands at the end (-1 for an empty history), and the
    // last draw analysed, which row 1 of the grid holds.
    int position = -1;
    DayCount shownDay = 0;
    std::array<int, 6> lastAnalysed{};
};

// Progress is draws done of draws to do, once per draw analysed; the cancel
// flag ends the analysis after the current draw. `passStarted` gets the
// loop bound and the date of the draw about to be analysed (the status
// panels).
SimilarityResult
runSimilarityAnalysis(const SimilarityInput& input, const SimilarityQuestion& ask,
                      const Progress& progress = {},
                      const std::function<void(DayCount bound, DayCount analysed)>& passStarted = {});

// The report's lines: message 40 and the history counters, " ", message 41
// and the next-draw counters, " ", message 42 and the second-next, " ",
// message 43 and the third-next; a counter line reads "3x    =>17".
QStringList similarityReport(const SimilarityResult& result, const QStringList& messages);

// The question at a match: message 6, the earlier draw's date, two blanks,
// message 7.
QString similarityMatchText(const QStringList& messages, DayCount earlier);

// The stop threshold as typed: a whole number, blanks around it allowed.
std::optional<int> parseStopThreshold(const QString& text);

} // namespace tw::evaluation
