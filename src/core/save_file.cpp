#include "core/save_file.h"

#include "core/program_texts.h"

#include <QFileInfo>
#include <QStorageInfo>

#include <cerrno>

namespace tw {

namespace {

// Qt often reports a full disk as "Unknown error" (the flush inside the
// commit loses errno), so the cause is asked of the file system instead:
// too little room left for what was to be written.
bool diskFull(const QSaveFile& file, qint64 needed, int error)
{
    return error == ENOSPC || error == EDQUOT || noRoomFor(file.fileName(), needed);
}

QString failureReason(const QSaveFile& file, qint64 needed, int error)
{
    if (diskFull(file, needed, error))
        return uiText("file.disk_full");
    const QString reason = file.errorString();
    return reason.isEmpty() ? QStringLiteral("Schreibfehler") : reason;
}

} // namespace

bool noRoomFor(const QString& path, qint64 bytes)
{
    const QFileInfo info(path);
    QStorageInfo storage(info.isDir() ? info.absoluteFilePath() : info.absolutePath());
    storage.refresh();
    return storage.isValid() && storage.bytesAvailable() >= 0 && storage.bytesAvailable() < bytes + 4096;
}

QString writeAndCommit(QSaveFile& file, const QByteArray& bytes)
{
    errno = 0;
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString reason = failureReason(file, bytes.size(), errno);
        // Not committed, the temporary file goes with the QSaveFile.
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return failureReason(file, bytes.size(), errno);
    return {};
}

} // namespace tw
