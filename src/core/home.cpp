#include "core/home.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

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

void seedHome(const QString& home, const QString& assets)
{
    QDir src(assets);
    if (!src.exists() || QDir::cleanPath(src.absolutePath()) == QDir::cleanPath(QDir(home).absolutePath()))
        return;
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
        QFile::remove(to);
        QFile::copy(from, to);
        QFile::setPermissions(to, QFile::permissions(to) | QFileDevice::WriteOwner);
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
    QString data = qEnvironmentVariable("XDG_DATA_HOME");
    if (data.isEmpty())
        data = QDir::homePath() + QStringLiteral("/.local/share");
    const QString home = QDir(data).filePath(QStringLiteral("Tippwerk"));
    QDir().mkpath(home);
    seedHome(home, assetDir(executableDir));
    return withTrailingSeparator(home);
}

} // namespace tw
