#pragma once

#include "core/command_line.h"

#include <QStringList>

namespace tw::popularity {

// tippwerk-cli popularity --evaluate --fit-until DD.MM.YYYY [--file DRAWS] [--store QUOTEN]
// tippwerk-cli popularity --tips FILE [--fit-until DD.MM.YYYY] [--all-classes] [...]
// tippwerk-cli popularity --numbers [--fit-until DD.MM.YYYY] [...]
// --evaluate fits on the draws up to the date and prints the R² of the
// model and of the six-feature baseline on the later draws for classes 4,
// 6 and 8. --tips prints one line per complete row of a tip file: row,
// the six numbers sorted, the factor for class 6 (with --all-classes for
// each class 1..9). --numbers prints the 49 numbers' fitted popularity.
// Returns the exit code: 0 done, 1 failed, 2 bad usage.
int runPopularityCommand(const QStringList& args, const CommandContext& context);

} // namespace tw::popularity
