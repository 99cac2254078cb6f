#pragma once

#include "core/result.h"
#include "draws/draw_record.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QLockFile;

namespace tw::draws {

// The lock beside a draw file ("Zahlen08.dat.lock"). Every writer of the
// draw file holds it while it reads, changes and replaces the file: the
// program, tippwerk-cli, the service's uploads, the archive import. Two
// writers that read the same old file and both wrote their version would
// lose one of the changes.
QString drawFileLockPath(const QString& drawFile);

// How long a writer waits for another one to finish (a write takes
// milliseconds; a peer that holds the lock longer is stuck or stopped).
inline constexpr int kDrawFileLockWaitMs = 15000;

// Holds the lock beside a draw file from acquire() until it is destroyed.
// A lock left by a process that no longer runs is taken over.
class DrawFileLock
{
public:
    explicit DrawFileLock(const QString& drawFile);
    ~DrawFileLock();
    DrawFileLock(const DrawFileLock&) = delete;
    DrawFileLock& operator=(const DrawFileLock&) = delete;

    // Waits up to waitMs; the error says which program holds the file.
    Status acquire(int waitMs = kDrawFileLockWaitMs);

private:
    QString m_drawFile;
    std::unique_ptr<QLockFile> m_lock;
};

// An edit of the draw file: gets the records as the file holds them now
// (read under the lock; a missing file gives none) and changes them in
// place. It returns whether anything is to be written, or an error that
// ends the edit without writing.
using DrawFileEdit = std::function<Result<bool>(std::vector<DrawRecord>& records)>;

// The one way to change the draw file: lock, read the file anew, edit,
// replace it atomically (temporary file and rename), unlock. A torn tail of
// an earlier crash is dropped with the rewrite. Stale temporary files of an
// earlier, killed writer are removed while the lock is held.
Status editDrawFile(const QString& drawFile, const DrawFileEdit& edit, int waitMs = kDrawFileLockWaitMs);

// Removes the temporary files our atomic writer leaves beside drawFile
// ("Zahlen08.dat.XXXXXX") when a writer is killed in the middle of a write.
// Call it only with the lock held: then no writer is at work and every
// such file is stale. Returns how many were removed.
int removeStaleDrawTemporaries(const QString& drawFile);

// Takes the lock once and removes stale temporary files; the program does
// this at start. Failing to get the lock is no error here (another writer
// is at work and will leave its files clean).
void cleanUpDrawFileFolder(const QString& drawFile);

} // namespace tw::draws
