#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

namespace tw::tips {

// tippwerk-cli generate --seed N [--date dd.mm.yyyy] [--set NAME=X ...]
//                       [--file DRAWS] [--settings STORE]
// Runs the generator on the settings store's values (a --set overrides one
// value by its settings name), prints one line per row, the final message
// and "attempts: N". Returns the exit code.
int runGenerateCommand(const QStringList& args, const QString& defaultDrawFile, QTextStream& out,
                       QTextStream& err);

} // namespace tw::tips
