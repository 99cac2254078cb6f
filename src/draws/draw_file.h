#pragma once

#include "core/result.h"
#include "draws/draw_record.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace tw::draws {

inline const QString kDrawFileName = QStringLiteral("Zahlen08.dat");
inline const QString kOldDrawFileName = QStringLiteral("Zahlen.dat");

// The whole draw file read into memory: one snapshot per operation.
struct DrawSnapshot
{
    std::vector<DrawRecord> records;
    // Bytes at the end that do not make a whole record; they are ignored.
    int trailingBytes = 0;

    bool empty() const { return records.empty(); }
    int size() const { return static_cast<int>(records.size()); }
};

// Parses a byte buffer of 32-byte records (or 16-byte old records).
DrawSnapshot parseDrawBytes(const QByteArray& bytes, bool oldLayout = false);
QByteArray serializeDraws(const std::vector<DrawRecord>& records);

// Reads the draw file. A missing file is an error; an empty file is an empty
// snapshot. A size that is not a multiple of 32 keeps the whole records and
// reports the ignored tail in trailingBytes.
Result<DrawSnapshot> readDrawFile(const QString& path);
// Replaces the file through a temporary file and a rename; a failure leaves
// the old file as it was. This is the bare write: a writer that changes the
// file holds its lock and re-reads it first, as editDrawFile does
// (draw_file_writer.h).
Status writeDrawFile(const QString& path, const std::vector<DrawRecord>& records);
// Appends records at the end of the file as it is under the lock (the file
// is created when missing). Done as a rewrite, so a failure leaves the old
// file intact.
Status appendDraws(const QString& path, const std::vector<DrawRecord>& records);
// Creates an empty draw file when none exists (under the lock).
Status ensureDrawFile(const QString& path);

// A warning text for a snapshot with an ignored tail, empty otherwise.
QString trailingBytesWarning(const QString& path, const DrawSnapshot& snapshot);

// Converts Home/"Zahlen.dat" (16-byte records) into Home/"Zahlen08.dat" when
// the new file does not exist and the old one does. Returns true when it
// converted. The old file is never changed.
Result<bool> migrateOldDrawFile(const QString& home);

// When neither draw file exists in home, copies the bundled history there.
Result<bool> installBundledHistory(const QString& home, const QString& bundledPath);

// The draw file of Home as the program's first start leaves it: an old
// "Zahlen.dat" converted, the bundled history copied when neither file
// exists. Returns the draw file's path.
Result<QString> prepareHomeDrawFile(const QString& home, const QString& bundledPath);

// The record at `position` as the stepping reads it: sequentially from the
// first, stopping at the end. Returns the index actually read (clamped to
// the last record), or -1 for an empty snapshot.
int clampPosition(const DrawSnapshot& snapshot, int position);

} // namespace tw::draws
