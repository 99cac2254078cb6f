#pragma once

#include "core/command_line.h"

#include <QStringList>

namespace tw::tips {

// tippwerk-cli analyse --from dd.mm.yyyy --seed N [--set NAME=X ...]
//                      [--only-after-three] [--file DRAWS] [--settings STORE]
// The parameter analysis on the settings store's values (a --set overrides
// one of them) with the Glückszahl N; prints the report text as "Test.txt"
// holds it. Returns the exit code.
int runAnalyseCommand(const QStringList& args, const CommandContext& context);

// tippwerk-cli similarity --from dd.mm.yyyy [--threshold K] [--file DRAWS]
//                         [--settings STORE]
// The draw similarity analysis. Nobody is there to answer a match, so each
// one is listed on the error stream and the analysis goes on; the report's
// lines go to the output.
int runSimilarityCommand(const QStringList& args, const CommandContext& context);

} // namespace tw::tips
