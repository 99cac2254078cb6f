#pragma once

#include "core/command_line.h"

#include <QStringList>

namespace tw::cli {

// The commands on the draw file itself; each returns the exit code.
int listDraws(const QStringList& args, const CommandContext& context);   // draws
int importCsv(const QStringList& args, const CommandContext& context);   // import-csv CSV
int exportCsv(const QStringList& args, const CommandContext& context);   // export-csv [CSV]
int updateDraws(const QStringList& args, const CommandContext& context); // update
// print: the slip page is painted with QtGui, which tippwerk-cli does not
// link; tippwerk-print beside it takes the same arguments.
int printSlip(const QStringList& args, const CommandContext& context);

} // namespace tw::cli
