#include "core/save_file.h"

namespace tw {

QString writeAndCommit(QSaveFile& file, const QByteArray& bytes)
{
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        QString reason = file.errorString();
        // Not committed, the temporary file goes with the QSaveFile.
        file.cancelWriting();
        return reason.isEmpty() ? QStringLiteral("Schreibfehler") : reason;
    }
    if (!file.commit()) {
        const QString reason = file.errorString();
        return reason.isEmpty() ? QStringLiteral("Schreibfehler") : reason;
    }
    return {};
}

} // namespace tw
