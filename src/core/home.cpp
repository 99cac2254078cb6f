#include "core/home.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#if defined(Q_OS_UNIX)
#include <fcntl.h>
#include <unistd.h>
#endif

namespace tw {

QString withTrailingSeparator(QString dir)
{
    dir = QDir::toNativeSeparators(dir);
    if (!dir.endsWith(QDir::separator()))
        dir += QDir::separator();
    return dir;
}

static bool isWritableDir(const QString& dir)
{
    QFileInfo info(dir);
    if (!info.isDir() || !info.isWritable())
        return false;
    // isWritable reads permission bits only; a read-only mount needs a real try.
    QFile probe(QDir(dir).filePath(QStringLiteral(".tippwerk-write-test")));
    if (!probe.open(QIODevice::WriteOnly))
        return false;
    probe.close();
    probe.remove();
    return true;
}

QString assetDir(const QString& executableDir)
{
    const QStringList candidates{
        executableDir,
        QDir(executableDir).filePath(QStringLiteral("data")),
        QDir(executableDir).filePath(QStringLiteral("../share/tippwerk")),
        QStringLiteral(TIPPWERK_DATA_INSTALL_DIR),
    };
    for (const QString& c : candidates) {
        if (QFileInfo::exists(QDir(c).filePath(QStringLiteral("Zahlen08.dat.bundled"))))
            return QDir::cleanPath(c);
    }
    return QDir::cleanPath(candidates.front());
}

QString bundledHistoryPath(const QString& assets)
{
    return QDir(assets).filePath(QStringLiteral("Zahlen08.dat.bundled"));
}

QString bundledPayoutsPath(const QString& assets)
{
    return QDir(assets).filePath(QStringLiteral("Quoten.csv.bundled"));
}

// What a program folder gets from the assets: language files, click-script
// templates, icons, slip pictures, the sound, the manual, the bundled
// history and the bundled archive export. Nothing else of the asset folder is copied: in a build tree it also
// holds the programs and whatever the program wrote there (draw file, tips).
static bool isSeededAsset(const QString& relativePath)
{
    static const QStringList folders{QStringLiteral("land/"), QStringLiteral("Script/"),
                                     QStringLiteral("icons/")};
    for (const QString& folder : folders)
        if (relativePath.startsWith(folder))
            return true;
    if (relativePath.contains(QLatin1Char('/')))
        return false;
    return relativePath == QLatin1String("yippee.wav") || relativePath == QLatin1String("Tippwerk.pdf") ||
           relativePath == QLatin1String("Zahlen08.dat.bundled") ||
           relativePath == QLatin1String("Quoten.csv.bundled") ||
           (relativePath.startsWith(QLatin1String("schein")) && relativePath.endsWith(QLatin1String(".jpg")));
}

namespace {

// Suffix of a copy being made; a copy a crash left behind is overwritten
// by the next start's.
const QString kSeedingSuffix = QStringLiteral(".tw-seeding");

// A plain copy, without the sync of QFile::copy: the seeding syncs once for
// all files.
bool copyUnsynced(const QString& from, const QString& to)
{
    QFile in(from);
    QFile out(to);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    char buffer[64 * 1024];
    for (;;) {
        const qint64 n = in.read(buffer, sizeof buffer);
        if (n < 0)
            return false;
        if (n == 0)
            break;
        if (out.write(buffer, n) != n)
            return false;
    }
    out.setPermissions(in.permissions() | QFileDevice::WriteOwner | QFileDevice::ReadOwner);
    return out.flush();
}

// Puts the copies on the disk with one sync of their file system, not one
// per file; where that is not to be had, each copy is synced once all are
// written.
void syncCopies(const QString& home, const std::vector<std::pair<QString, QString>>& copies)
{
#if defined(Q_OS_LINUX)
    const int folder = ::open(QFile::encodeName(home).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        const bool synced = ::syncfs(folder) == 0;
        ::close(folder);
        if (synced)
            return;
    }
#endif
#if defined(Q_OS_UNIX)
    for (const auto& copy : copies) {
        const int fd = ::open(QFile::encodeName(copy.first).constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            continue;
        ::fdatasync(fd);
        ::close(fd);
    }
#else
    (void)home;
    (void)copies;
#endif
}

} // namespace

void seedHome(const QString& home, const QString& assets)
{
    QDir src(assets);
    if (!src.exists() || QDir::cleanPath(src.absolutePath()) == QDir::cleanPath(QDir(home).absolutePath()))
        return;
    // Every asset is copied beside its place first, the copies are synced
    // once, and only then does each replace the old one: a crash leaves the
    // old file or the whole new one, never a torn one that a later start
    // would take for up to date.
    std::vector<std::pair<QString, QString>> copies; // made, destination
    QDirIterator it(assets, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString from = it.next();
        const QString rel = src.relativeFilePath(from);
        if (!isSeededAsset(rel))
            continue;
        const QString to = QDir(home).filePath(rel);
        // A copy in Home stays unless the asset is newer (an upgrade brings a
        // new manual or new language files); a file the user changed after
        // the copy is newer than the asset and is kept.
        const QFileInfo target(to);
        if (target.exists() && target.lastModified() >= QFileInfo(from).lastModified())
            continue;
        QDir().mkpath(target.absolutePath());
        const QString made = to + kSeedingSuffix;
        if (!copyUnsynced(from, made)) {
            QFile::remove(made);
            continue;
        }
        copies.emplace_back(made, to);
    }
    if (copies.empty())
        return;
    syncCopies(home, copies);
    for (const auto& [made, to] : copies) {
        std::error_code failed;
        std::filesystem::rename(std::filesystem::path(QFile::encodeName(made).constData()),
                                std::filesystem::path(QFile::encodeName(to).constData()), failed);
        if (failed)
            QFile::remove(made);
    }
}

QString firstStartHistory(const QString& executableDir, const QString& home)
{
    const QString bundled = bundledHistoryPath(assetDir(executableDir));
    return QFileInfo::exists(bundled) ? bundled : bundledHistoryPath(home);
}

QString firstStartPayouts(const QString& executableDir, const QString& home)
{
    const QString bundled = bundledPayoutsPath(assetDir(executableDir));
    return QFileInfo::exists(bundled) ? bundled : bundledPayoutsPath(home);
}

QString resolveHome(const QString& executableDir)
{
    const QString env = qEnvironmentVariable("TIPPWERK_HOME");
    if (!env.isEmpty()) {
        QDir().mkpath(env);
        seedHome(env, assetDir(executableDir));
        return withTrailingSeparator(QDir(env).absolutePath());
    }
    // A build tree or an unpacked copy carries its assets beside the program
    // and keeps its files there; an installed program (assets under
    // share/tippwerk) keeps them in the user's data folder.
    const bool assetsBeside = QFileInfo::exists(bundledHistoryPath(executableDir));
    if (assetsBeside && isWritableDir(executableDir))
        return withTrailingSeparator(QDir(executableDir).absolutePath());
    // $XDG_DATA_HOME, else ~/.local/share.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString home = QDir(data).filePath(QStringLiteral("Tippwerk"));
    QDir().mkpath(home);
    seedHome(home, assetDir(executableDir));
    return withTrailingSeparator(home);
}

} // namespace tw
