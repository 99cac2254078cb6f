#include "draws/draw_file_writer.h"

#include "core/program_texts.h"
#include "core/save_file.h"
#include "draws/draw_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <random>

namespace tw::draws {

QString drawFileLockPath(const QString& drawFile)
{
    return drawFile + QStringLiteral(".lock");
}

DrawFileLock::DrawFileLock(const QString& drawFile)
    : m_drawFile(drawFile), m_lock(std::make_unique<QLockFile>(drawFileLockPath(drawFile)))
{
    // A writer holds the lock for milliseconds, so age says nothing: only a
    // lock whose process is gone counts as stale (QLockFile checks the
    // process id, host and program name written into the lock).
    m_lock->setStaleLockTime(0);
}

DrawFileLock::~DrawFileLock() = default;

Status DrawFileLock::acquire(int waitMs)
{
    // QLockFile's own wait sleeps 100 ms, then ever longer; writers hold the
    // lock for milliseconds, so it is asked again after a short, varying
    // pause instead (varying so that waiting writers do not ask in step).
    QElapsedTimer waited;
    waited.start();
    std::minstd_rand jitter(static_cast<unsigned>(QCoreApplication::applicationPid()) ^
                            static_cast<unsigned>(reinterpret_cast<quintptr>(this)));
    for (;;) {
        if (m_lock->tryLock(0))
            return {};
        if (m_lock->error() != QLockFile::LockFailedError || waited.elapsed() >= waitMs)
            break;
        QThread::usleep(500 + jitter() % 2000);
    }
    const QString file = QDir::toNativeSeparators(m_drawFile);
    if (m_lock->error() == QLockFile::LockFailedError) {
        qint64 pid = 0;
        QString host;
        QString program;
        if (m_lock->getLockInfo(&pid, &host, &program))
            return Error{uiText("drawfile.locked_by")
                             .arg(file, program.isEmpty() ? QStringLiteral("?") : program)
                             .arg(pid)};
        return Error{uiText("drawfile.locked").arg(file)};
    }
    const QString lockFile = drawFileLockPath(m_drawFile);
    const int error = errno;
    const QString why = noRoomFor(lockFile, 256)
                            ? uiText("file.disk_full")
                            : QString::fromLocal8Bit(std::strerror(error ? error : EACCES));
    return Error{uiText("drawfile.lock_failed").arg(QDir::toNativeSeparators(lockFile), why)};
}

int removeStaleDrawTemporaries(const QString& drawFile)
{
    const QFileInfo info(drawFile);
    // QSaveFile names its temporary file after the target plus a dot and six
    // random letters or digits.
    const QRegularExpression ours(
        QStringLiteral("^%1\\.[A-Za-z0-9]{6}$").arg(QRegularExpression::escape(info.fileName())));
    QDir dir = info.absoluteDir();
    int removed = 0;
    const QStringList candidates =
        dir.entryList({info.fileName() + QStringLiteral(".??????")}, QDir::Files | QDir::Hidden);
    for (const QString& name : candidates)
        if (ours.match(name).hasMatch() && QFile::remove(dir.filePath(name)))
            ++removed;
    return removed;
}

void cleanUpDrawFileFolder(const QString& drawFile)
{
    DrawFileLock lock(drawFile);
    if (lock.acquire(0))
        removeStaleDrawTemporaries(drawFile);
}

Status editDrawFile(const QString& drawFile, const DrawFileEdit& edit, int waitMs)
{
    DrawFileLock lock(drawFile);
    if (auto st = lock.acquire(waitMs); !st)
        return st;
    removeStaleDrawTemporaries(drawFile);
    std::vector<DrawRecord> records;
    if (QFileInfo::exists(drawFile)) {
        auto snapshot = readDrawFile(drawFile);
        if (!snapshot)
            return snapshot.error();
        records = std::move(snapshot.value().records);
    }
    auto changed = edit(records);
    if (!changed)
        return changed.error();
    if (!*changed)
        return {};
    return writeDrawFile(drawFile, records);
}

} // namespace tw::draws
