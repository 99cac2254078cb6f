#include "core/atomic_file.h"

#include "core/save_file.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace tw {

Status writeFileAtomically(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Error{QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden: %2")
                         .arg(QDir::toNativeSeparators(path), file.errorString())};
    if (const QString why = writeAndCommit(file, bytes); !why.isEmpty())
        return Error{
            QStringLiteral("Fehler beim Schreiben von \"%1\": %2").arg(QDir::toNativeSeparators(path), why)};
    return {};
}

Result<QByteArray> readFileBytes(const QString& path)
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

} // namespace tw
