#pragma once

#include <QByteArray>
#include <QSaveFile>
#include <QString>

namespace tw {

// Writes `bytes` into an open QSaveFile and commits it, so the file is
// replaced as a whole or not at all. Returns empty text on success, else
// the reason of the failure.
//
// The data is flushed before the commit on purpose: QSaveFile::commit() of
// the Qt we build with does not notice that the flush it does itself failed
// (a full disk), renames the short temporary file over the old one and
// reports success. A failed flush here cancels the save instead.
QString writeAndCommit(QSaveFile& file, const QByteArray& bytes);

// Whether the file system that holds path (a file or folder) has less room
// left than bytes: the likely cause when a write there failed.
bool noRoomFor(const QString& path, qint64 bytes);

} // namespace tw
