#pragma once

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace tw::test {

// How a write is made to fail part-way: the disk fills up, or the folder
// cannot be written at all. Folder permissions do not stop root (the tests
// run as root in CI), a read-only file system does.
enum class Fault { DiskFull, ReadOnly };

inline const char* faultName(Fault f)
{
    return f == Fault::DiskFull ? "disk full" : "read-only";
}

// A folder on a file system of its own, a 64 KiB tmpfs mounted for the
// test and unmounted after it. Mounting needs root; ok() tells whether it
// worked and reason() why not, so a test can skip with a clear message.
class FaultyFolder
{
public:
    FaultyFolder()
    {
        if (::geteuid() != 0) {
            m_reason = QStringLiteral("mounting a small file system needs root");
            return;
        }
        const QByteArray dir = QFile::encodeName(m_dir.path());
        if (::mount("tmpfs", dir.constData(), "tmpfs", 0, "size=64k,mode=0755") != 0) {
            m_reason =
                QStringLiteral("cannot mount a tmpfs: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
            return;
        }
        m_mounted = true;
    }
    ~FaultyFolder()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
    }
    FaultyFolder(const FaultyFolder&) = delete;
    FaultyFolder& operator=(const FaultyFolder&) = delete;

    bool ok() const { return m_mounted; }
    const QString& reason() const { return m_reason; }
    QString path() const { return m_dir.path(); }
    QString file(const QString& name) const { return QDir(m_dir.path()).filePath(name); }

    void apply(Fault fault)
    {
        if (fault == Fault::DiskFull)
            fill();
        else
            makeReadOnly();
    }

    // Uses up every block, so the next write that needs one fails with ENOSPC.
    void fill()
    {
        const int fd =
            ::open(QFile::encodeName(file(kFiller)).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0)
            return;
        const QByteArray block(4096, 'x');
        while (::write(fd, block.constData(), size_t(block.size())) > 0) {
        }
        while (::write(fd, "x", 1) > 0) {
        }
        ::close(fd);
    }

    void makeReadOnly()
    {
        ::mount(nullptr, QFile::encodeName(m_dir.path()).constData(), nullptr, MS_REMOUNT | MS_RDONLY,
                nullptr);
    }

    // What the folder holds, the filler left out: a failed write must not
    // leave a temporary file behind.
    QStringList entries() const
    {
        QStringList names;
        QDirIterator it(m_dir.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            names << QDir(m_dir.path()).relativeFilePath(it.next());
        names.removeAll(kFiller);
        names.sort();
        return names;
    }

private:
    static inline const QString kFiller = QStringLiteral("~filler");
    QTemporaryDir m_dir;
    QString m_reason;
    bool m_mounted = false;
};

} // namespace tw::test
