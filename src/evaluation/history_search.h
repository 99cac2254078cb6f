#pragma once

#include "core/progress.h"
#include "core/result.h"
#include "draws/draw_display.h"
#include "draws/draw_file.h"
#include "evaluation/hit_test.h"
#include "stats/chart_data.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

namespace tw::evaluation {

// The stop count N of the history search from the input dialog's answer
// (a cancelled dialog answers the default "6"). Text that is not a whole
// number is an error with the conversion message.
Result<int> parseStopCount(const QString& answer);

struct HistorySearchParams
{
    DayCount start = 0;                          // start of the statistics window, included
    DayCount end = 0;                            // end of the statistics window
    bool saturday = true;                        // Saturday draws: Saturday, Sunday, Monday
    bool wednesday = true;                       // Wednesday draws; both admit nothing more
    int stopAt = 6;                              // ask when a row has at least this many hits
    std::array<std::array<QString, 6>, 14> grid; // the tip rows' field texts as they stand
    QString slipNumber;                          // slip number, for the Superzahl hit
    QStringList messages;
};

// A row's hit label during the search.
struct RowHitLabel
{
    QString text;
    bool red = false;
    bool operator==(const RowHitLabel&) const = default;
};

// What the window does for the search. Every member must be set.
struct HistorySearchCallbacks
{
    // The examined draw becomes the draw on display: its date, numbers and
    // draw lines of DrawDisplay.
    std::function<void(const draws::DrawRecord& draw, const draws::DrawDisplay& display)> showDraw;
    // Row 0..13 gets its hit label (no field colouring at this step).
    std::function<void(int row, const RowHitLabel& label)> setRowLabel;
    // A row reached the stop count: the window runs the full check against
    // the draw on display and asks; true goes on, false ends the search.
    std::function<bool(const draws::DrawRecord& draw, int row, const QString& text, const QString& caption)>
        askContinue;
};

struct HistorySearchResult
{
    bool endedByUser = false; // answered No (or cancelled)
    int examined = 0;         // draws examined
    int lastExaminedIndex = -1;
    // Ten zero bars 0..9 when the search ran to the end of the window;
    // no bars when it was ended early.
    stats::ChartData chart;
};

// The hit label of a row for one tested draw: the hit count, red for a
// winning row, " + Z" with the Zusatzzahl, " + S" with the Superzahl (the
// latter only for draws from the day the Zusatzzahl ended on).
RowHitLabel historyRowLabel(const HitResult& hit, DayCount drawDay);

// Walks the draws of the window and tests every row against each; see
// HistorySearchCallbacks for what the window is asked to do.
HistorySearchResult historySearch(const draws::DrawSnapshot& snapshot, const HistorySearchParams& params,
                                  const HistorySearchCallbacks& callbacks, const Progress& progress = {});

} // namespace tw::evaluation
