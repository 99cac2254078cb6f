#pragma once

#include "core/result.h"
#include "tips/generator_parameters.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

#include <optional>
#include <utility>

namespace tw::tips {

// tippwerk-cli generate --seed N [--date dd.mm.yyyy] [--set NAME=X ...]
//                       [--file DRAWS] [--settings STORE]
// Runs the generator on the settings store's values (a --set overrides one
// value by its settings name), prints one line per row, the final message
// and "attempts: N". Returns the exit code.
// The generator's parameters as a command starts from them: the settings
// store's values, the statistics start at the first draw when the store
// holds none. DateTimePicker1 is left to the command.
Result<GeneratorParameters> storedGeneratorParameters(const QString& settingsPath);

// One "--set NAME=X": a generator setting by its control or settings name
// and a whole number; nothing for anything else.
std::optional<std::pair<QString, int>> parseParameterOverride(const QString& text);

int runGenerateCommand(const QStringList& args, const QString& defaultDrawFile, QTextStream& out,
                       QTextStream& err);

} // namespace tw::tips
