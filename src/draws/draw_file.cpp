#include "draws/draw_file.h"

#include "core/atomic_file.h"
#include "draws/draw_file_writer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <functional>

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

Result<DrawSnapshot> readDrawFile(const QString& path)
{
    auto bytes = readFileBytes(path);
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
    return editDrawFile(path, [&](std::vector<DrawRecord>& current) -> Result<bool> {
        current.insert(current.end(), records.begin(), records.end());
        return true;
    });
}

// Writes the file under the lock only when it is still missing: two
// programs starting at once must not both seed it.
static Status createWhenMissing(const QString& path, const std::function<Result<QByteArray>()>& content,
                                bool* created = nullptr)
{
    if (created)
        *created = false;
    // A file that is there stays there (writers replace it whole, by
    // rename): only its creation needs the writers' lock.
    if (QFileInfo::exists(path))
        return {};
    DrawFileLock lock(path);
    if (auto st = lock.acquire(); !st)
        return st;
    if (QFileInfo::exists(path))
        return {};
    auto bytes = content();
    if (!bytes)
        return bytes.error();
    if (auto st = writeFileAtomically(path, *bytes); !st)
        return st;
    if (created)
        *created = true;
    return {};
}

Status ensureDrawFile(const QString& path)
{
    return createWhenMissing(path, [] { return Result<QByteArray>(QByteArray()); });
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
    bool created = false;
    const Status st = createWhenMissing(
        newPath,
        [&]() -> Result<QByteArray> {
            auto bytes = readFileBytes(oldPath);
            if (!bytes)
                return bytes.error();
            return serializeDraws(parseDrawBytes(*bytes, /*oldLayout=*/true).records);
        },
        &created);
    if (!st)
        return st.error();
    return created;
}

Result<bool> installBundledHistory(const QString& home, const QString& bundledPath)
{
    const QString newPath = QDir(home).filePath(kDrawFileName);
    const QString oldPath = QDir(home).filePath(kOldDrawFileName);
    if (QFileInfo::exists(newPath) || QFileInfo::exists(oldPath))
        return false;
    bool created = false;
    const Status st = createWhenMissing(
        newPath, [&] { return readFileBytes(bundledPath); }, &created);
    if (!st)
        return st.error();
    return created;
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
