#include "draws/draw_file.h"

#include "core/atomic_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace tw::draws {

DrawSnapshot parseDrawBytes(const QByteArray& bytes, bool oldLayout)
{
    const int size = oldLayout ? DrawRecord::kOldSize : DrawRecord::kSize;
    DrawSnapshot snapshot;
    const qsizetype count = bytes.size() / size;
    snapshot.records.reserve(static_cast<size_t>(count));
    for (qsizetype i = 0; i < count; ++i)
        snapshot.records.push_back(decodeRecord(bytes.constData() + i * size, oldLayout));
    snapshot.trailingBytes = static_cast<int>(bytes.size() % size);
    return snapshot;
}

QByteArray serializeDraws(const std::vector<DrawRecord>& records)
{
    QByteArray bytes(static_cast<qsizetype>(records.size()) * DrawRecord::kSize, '\0');
    for (size_t i = 0; i < records.size(); ++i)
        encodeRecord(records[i], bytes.data() + static_cast<qsizetype>(i) * DrawRecord::kSize);
    return bytes;
}

static Result<QByteArray> readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Error{QStringLiteral("Die Datei \"%1\" kann nicht geöffnet werden: %2")
                         .arg(QDir::toNativeSeparators(path), file.errorString())};
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return Error{QStringLiteral("Fehler beim Lesen von \"%1\": %2")
                         .arg(QDir::toNativeSeparators(path), file.errorString())};
    return bytes;
}

Result<DrawSnapshot> readDrawFile(const QString& path)
{
    auto bytes = readAll(path);
    if (!bytes)
        return bytes.error();
    return parseDrawBytes(*bytes);
}

Status writeDrawFile(const QString& path, const std::vector<DrawRecord>& records)
{
    return writeFileAtomically(path, serializeDraws(records));
}

Status appendDraws(const QString& path, const std::vector<DrawRecord>& records)
{
    QByteArray bytes;
    if (QFileInfo::exists(path)) {
        auto old = readAll(path);
        if (!old)
            return old.error();
        bytes = std::move(old).value();
        // A torn tail from an earlier crash must not shift the new records.
        bytes.truncate(bytes.size() - bytes.size() % DrawRecord::kSize);
    }
    bytes += serializeDraws(records);
    return writeFileAtomically(path, bytes);
}

Status ensureDrawFile(const QString& path)
{
    if (QFileInfo::exists(path))
        return {};
    return writeFileAtomically(path, QByteArray());
}

QString trailingBytesWarning(const QString& path, const DrawSnapshot& snapshot)
{
    if (snapshot.trailingBytes == 0)
        return {};
    return QStringLiteral("Die Ziehungsdatei \"%1\" endet mit %2 Bytes, die keinen ganzen Datensatz bilden; "
                          "sie werden nicht beachtet.")
        .arg(QDir::toNativeSeparators(path))
        .arg(snapshot.trailingBytes);
}

Result<bool> migrateOldDrawFile(const QString& home)
{
    const QString newPath = QDir(home).filePath(kDrawFileName);
    const QString oldPath = QDir(home).filePath(kOldDrawFileName);
    if (QFileInfo::exists(newPath) || !QFileInfo::exists(oldPath))
        return false;
    auto bytes = readAll(oldPath);
    if (!bytes)
        return bytes.error();
    DrawSnapshot old = parseDrawBytes(*bytes, /*oldLayout=*/true);
    if (auto st = writeDrawFile(newPath, old.records); !st)
        return st.error();
    return true;
}

Result<bool> installBundledHistory(const QString& home, const QString& bundledPath)
{
    const QString newPath = QDir(home).filePath(kDrawFileName);
    const QString oldPath = QDir(home).filePath(kOldDrawFileName);
    if (QFileInfo::exists(newPath) || QFileInfo::exists(oldPath))
        return false;
    auto bytes = readAll(bundledPath);
    if (!bytes)
        return bytes.error();
    if (auto st = writeFileAtomically(newPath, *bytes); !st)
        return st.error();
    return true;
}

Result<QString> prepareHomeDrawFile(const QString& home, const QString& bundledPath)
{
    if (auto migrated = migrateOldDrawFile(home); !migrated)
        return migrated.error();
    if (!bundledPath.isEmpty())
        if (auto installed = installBundledHistory(home, bundledPath); !installed)
            return installed.error();
    return QDir(home).filePath(kDrawFileName);
}

int clampPosition(const DrawSnapshot& snapshot, int position)
{
    if (snapshot.empty())
        return -1;
    if (position < 0)
        return 0;
    return std::min(position, snapshot.size() - 1);
}

} // namespace tw::draws
