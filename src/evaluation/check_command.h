#pragma once

#include "core/command_line.h"
#include "core/date.h"
#include "core/result.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace tw::evaluation {

struct CheckCommand
{
    QString drawFile;
    QString tipsFile;
    DayCount date = 0;
    std::optional<QString> slipNumber; // overrides the tip file's slip number
    int playsSpiel77 = 0;
    int playsSuper6 = 0;
    int playsGlueck = 0;
    QString payoutStore;  // Quoten.sqlite: what winning rows won; none when empty or missing
    QString settingsPath; // the fees of the slip's cost ("Edit81", "Edit82"); the design's when empty
};

// The tips of a tip file checked as the window checks its grid, against the
// draw that "Tipps prüfen" shows for the date: the draw line, one line per
// row (sorted numbers, cross sum, hit text, win flag, per-field marks), the
// slip-number comparison, the class and payout of each winning row with the
// slip's winnings against its cost, and the hit-class counters.
Result<QString> formatCheck(const CheckCommand& command);

// tippwerk-cli check --tips FILE --date dd.mm.yyyy [--losnr N]
//                    [--spiel77 yes|no] [--super6 yes|no] [--glueck yes|no]
//                    [--file DRAWS] [--store QUOTEN] [--settings STORE]
// Returns the exit code.
int runCheckCommand(const QStringList& args, const CommandContext& context);

} // namespace tw::evaluation
