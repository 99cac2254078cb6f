#include "core/atomic_file.h"

#include "core/save_file.h"

#include <QDir>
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

} // namespace tw
