#pragma once

#include "core/http_client.h"
#include "core/result.h"
#include "draws/archive_merge.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace tw::draws {

struct ArchiveImportRequest
{
    QString drawFile;    // Zahlen08.dat
    QString payoutStore; // Quoten.sqlite
    QByteArray bytes;    // the export as read or downloaded
    QString sourceName;  // the file or address, for the messages
};

struct ArchiveImportReport
{
    int draws = 0;     // draws in the export
    int added = 0;     // new draws in the draw file
    int completed = 0; // draws that got a value they lacked
    std::vector<MergeDisagreement> disagreements;
    int payoutsAdded = 0; // draws whose payouts the store did not hold
    // The payout store could not be read or written: the draws were merged
    // all the same, the payouts were not stored.
    QString payoutError;

    // "N neu, M ergänzt, K Abweichungen".
    QString summary() const;
    // The summary, then what happened to the payouts.
    QString statusText() const;
};

// Reads the export, merges it into the draw file and the payout store
// (mergeArchiveDraws, mergeArchivePayouts) and writes what changed: the draw
// file through the writers' lock (editDrawFile: read anew under the lock,
// replaced whole), the payouts in one transaction that is committed only
// once the draw file is written. An export that does not parse, or a draw
// file that cannot be read or written, is an error and changes nothing.
// Importing the same export twice changes nothing the second time.
Result<ArchiveImportReport> importArchive(const ArchiveImportRequest& request);

// The export from an http:// or https:// address through the program's HTTP
// client. Any other scheme, a failure, or an answer with a status of 400 or
// above is an error naming the address.
Result<QByteArray> downloadArchive(const QString& address, const ProxySettings& proxy,
                                   const HttpFetch& fetch);

// The bytes of a file, or an error naming it.
Result<QByteArray> readArchiveFile(const QString& path);

// Whether text names a web address (http or https) rather than a file.
bool isWebAddress(const QString& text);

} // namespace tw::draws
