#include "draws/archive_import.h"

#include "core/program_texts.h"
#include "draws/draw_file.h"
#include "draws/payout_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace tw::draws {

namespace {

// The draw file as the merge starts from it: a missing file is an empty one,
// so an import can begin a draw file of its own.
Result<std::vector<DrawRecord>> currentDraws(const QString& path)
{
    if (!QFileInfo::exists(path))
        return std::vector<DrawRecord>{};
    auto snapshot = readDrawFile(path);
    if (!snapshot)
        return snapshot.error();
    return std::move(snapshot).value().records;
}

} // namespace

QString ArchiveImportReport::summary() const
{
    return mergeSummary(added, completed, static_cast<int>(disagreements.size()));
}

QString ArchiveImportReport::statusText() const
{
    if (!payoutError.isEmpty())
        return uiText("archive.status_payouts_failed").arg(summary());
    return uiText("archive.status").arg(summary()).arg(payoutsAdded);
}

Result<ArchiveImportReport> importArchive(const ArchiveImportRequest& request)
{
    auto archive = parseArchiveExport(request.bytes, request.sourceName);
    if (!archive)
        return archive.error();

    ArchiveImportReport report;
    report.draws = static_cast<int>(archive->draws.size());

    // The payouts: a store that cannot be used is reported, the draws are
    // merged all the same.
    PayoutStore store(request.payoutStore);
    PayoutTable stored;
    bool storeUsable = false;
    if (Status opened = store.open(true); !opened) {
        report.payoutError = opened.error().message;
    } else if (auto table = store.readAll(); !table) {
        report.payoutError = table.error().message;
    } else {
        stored = std::move(table).value();
        storeUsable = true;
    }

    auto file = currentDraws(request.drawFile);
    if (!file)
        return file.error();
    ArchiveMerge merge = mergeArchive(*file, *archive, stored);
    report.added = merge.added;
    report.completed = merge.completed;
    report.disagreements = std::move(merge.disagreements);

    bool transaction = false;
    if (storeUsable && !merge.newPayouts.empty()) {
        if (Status begun = store.begin(); !begun) {
            report.payoutError = begun.error().message;
        } else {
            transaction = true;
            for (const DrawPayouts& p : merge.newPayouts)
                if (Status put = store.put(p); !put) {
                    report.payoutError = put.error().message;
                    store.rollback();
                    transaction = false;
                    break;
                }
        }
    }

    if (merge.drawsChanged) {
        if (Status written = writeDrawFile(request.drawFile, merge.records); !written) {
            if (transaction)
                store.rollback();
            return written.error();
        }
    }
    if (transaction) {
        if (Status committed = store.commit(); !committed)
            report.payoutError = committed.error().message;
        else
            report.payoutsAdded = static_cast<int>(merge.newPayouts.size());
    }
    return report;
}

bool isWebAddress(const QString& text)
{
    const QString t = text.trimmed();
    return t.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
           t.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
}

Result<QByteArray> downloadArchive(const QString& address, const ProxySettings& proxy, const HttpFetch& fetch)
{
    const QString trimmed = address.trimmed();
    const QUrl url(trimmed, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // Only the web: an address from the settings must not read local files
    // or reach other protocols through the HTTP library.
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) ||
        url.host().isEmpty())
        return Error{uiText("archive.bad_address").arg(trimmed)};
    HttpRequest request;
    request.url = trimmed;
    request.proxy = proxy;
    request.accept = QStringLiteral("text/csv, text/plain, */*");
    // The export of every year since 1955 is larger than the answers of the
    // number service, and may come slowly.
    request.readTimeoutMs = 15000;
    request.totalTimeoutMs = 120000;
    auto response = fetch(request);
    if (!response)
        return response.error();
    if (response->status >= 400 || response->status < 200)
        return Error{
            uiText("archive.http_failed").arg(trimmed).arg(response->status).arg(response->statusText)};
    return response->body;
}

Result<QByteArray> readArchiveFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Error{uiText("archive.unreadable").arg(QDir::toNativeSeparators(path), file.errorString())};
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return Error{uiText("archive.unreadable").arg(QDir::toNativeSeparators(path), file.errorString())};
    return bytes;
}

} // namespace tw::draws
