#pragma once

#include "core/date.h"
#include "core/progress.h"
#include "core/random.h"
#include "core/result.h"
#include "draws/draw_file.h"
#include "draws/payouts.h"
#include "evaluation/full_check.h"
#include "tips/generator_parameters.h"
#include "tips/generator_run.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>

namespace tw::tips {

inline const QString kParameterReportFileName = QStringLiteral("Test.txt");

// "Historische Analyse der Parameter": the generator replayed over the draw
// history from a picked date on, each pass's tips checked against the draw
// that followed, the hit classes added up per weekday.
struct ParameterAnalysisInput
{
    const draws::DrawSnapshot* history = nullptr;
    // The settings at the start. statisticsEnd is the picked date;
    // showWeightList is set aside for the whole analysis; countZusatzzahl is
    // the choice as offered at the start, which the draws shown on the way
    // may withdraw and clear.
    GeneratorParameters parameters;
    std::int32_t glueckszahl = 0; // the seed of every pass
    bool onlyAfterThree = false;  // new tips only after a pass with a 3 or more
    DayCount today = 0;
    std::array<TipRowInput, kRowCount> grid; // locked rows are kept or completed by every pass
    QStringList messages;
    RandomSource* random = nullptr; // a private source when empty
    // The official payouts: the report adds what the rows would have cost
    // and won on the checked draws that have payouts. None: no such lines.
    const draws::PayoutTable* payouts = nullptr;
    // The slip number whose seventh digit is the Superzahl the rows play.
    QString slipNumber;
};

// The backtest in money over the checked draws with known payouts.
struct AnalysisMoney
{
    int draws = 0;               // checked draws that have payouts
    std::int64_t stakeCents = 0; // complete rows x the stake per row of each draw's date
    std::int64_t wonCents = 0;   // what those rows won by the payouts of their class
};

struct AnalysisHooks
{
    // Draws done of draws to do, once per pass; the cancel flag ends the
    // analysis at the next attempt of the generator and writes no report.
    Progress progress;
    // "Stoppen" of the generator: ends the current pass's generation only.
    std::function<bool()> generatorStopRequested;
    // The date of the draw a pass generates for, before the pass.
    std::function<void(DayCount)> passStarted;
};

struct ParameterAnalysisResult
{
    bool cancelled = false;
    // Sums of the tip check's hit classes after every checked draw: Saturday
    // (and Sunday) draws, all other weekdays.
    evaluation::HitClassCounts saturday{};
    evaluation::HitClassCounts wednesday{};
    int drawCount = 0;     // draws the tips were checked against
    int generatorRuns = 0; // passes that generated new tips
    AnalysisMoney money;   // counted only when payouts were given
    // What the window shows at the end: the draw stepped to last (-1 for an
    // empty history), the picker's date and the grid of the last pass.
    int position = -1;
    DayCount shownDay = 0;
    PlainTipRows grid;
    // Check box 35 after the last draw shown; the analysis only ever
    // unchecks it.
    draws::ZusatzBox zusatzBox;
    QString report; // empty when cancelled
};

ParameterAnalysisResult runParameterAnalysis(const ParameterAnalysisInput& input,
                                             const AnalysisHooks& hooks = {});

// Message 33, a line per hit class 0..6 with the Saturday and the Wednesday
// count of rows without the Zusatzzahl, an empty line, the draw count and
// message 1; lines end in CR LF.
QString parameterAnalysisReport(const evaluation::HitClassCounts& saturday,
                                const evaluation::HitClassCounts& wednesday, int drawCount,
                                const QStringList& messages);
// The money lines after it: an empty line, the draws with payouts, the stake
// paid, the sum won and the return in percent (or that no checked draw has
// payouts); lines end in CR LF.
QString moneyReport(const AnalysisMoney& money);

// Writes a report into `folder` under `fileName` through a temporary file,
// so an old report is never left half overwritten. Returns the path written.
Result<QString> writeReportFile(const QString& folder, const QString& fileName, const QByteArray& bytes);

} // namespace tw::tips
