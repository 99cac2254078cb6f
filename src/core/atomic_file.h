#pragma once

#include "core/result.h"

#include <QByteArray>
#include <QString>

namespace tw {

// Replaces the file at path with bytes through a temporary file in the same
// folder and a rename: readers see the old file or the new one, never a
// half-written one, and a failure (disk full, no rights) leaves the old file
// as it was. The error names the file.
Status writeFileAtomically(const QString& path, const QByteArray& bytes);

// The whole file; one that cannot be opened or read is an error naming it.
Result<QByteArray> readFileBytes(const QString& path);

} // namespace tw
