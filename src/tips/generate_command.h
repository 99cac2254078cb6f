#pragma once

#include "core/command_line.h"
#include "core/result.h"
#include "tips/generator_parameters.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

namespace tw::tips {

// The generator's parameters as a command starts from them: the settings
// store's values as a start of the program leaves them in the controls
// (parametersFromSettings). The end of the statistics window is left to the
// command.
Result<GeneratorParameters> storedGeneratorParameters(const QString& settingsPath, DayCount today);

// One "--set NAME=X": a generator setting by its control or settings name
// and a value its control can hold.
Result<std::pair<QString, int>> parseParameterOverride(const QString& text);
// Every --set of a command line, in order.
Result<QList<std::pair<QString, int>>> parameterOverrides(const CommandLine& line);

// The Glückszahl of --seed, without which `command` (its name in the message)
// does not run.
Result<int> commandSeed(const CommandLine& line, const QString& command);

// tippwerk-cli generate --seed N [--date DD.MM.YYYY] [--set NAME=X ...]
//                       [--file DRAWS] [--settings STORE]
// Runs the generator on the stored settings (a --set overrides one value
// by its settings name), prints one line per row, the final message and
// "attempts: N". Returns the exit code.
int runGenerateCommand(const QStringList& args, const CommandContext& context);

} // namespace tw::tips
