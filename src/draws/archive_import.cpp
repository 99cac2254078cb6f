#include "draws/archive_import.h"

#include "core/program_texts.h"
#include "draws/draw_file.h"
#include "draws/draw_file_writer.h"
#include "draws/payout_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace tw::draws {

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

    // The payouts are made ready first and committed only once the draw file
    // is written, so a failed import stores neither.
    const PayoutMerge payouts = mergeArchivePayouts(*archive, stored);
    const std::vector<DrawPayouts>& newPayouts = payouts.newPayouts;
    bool transaction = false;
    if (storeUsable && !newPayouts.empty()) {
        if (Status begun = store.begin(); !begun) {
            report.payoutError = begun.error().message;
        } else {
            transaction = true;
            for (const DrawPayouts& p : newPayouts)
                if (Status put = store.put(p); !put) {
                    report.payoutError = put.error().message;
                    store.rollback();
                    transaction = false;
                    break;
                }
        }
    }

    // The draws, merged into the file as it is under the writers' lock.
    ArchiveMerge merge;
    const Status edited =
        editDrawFile(request.drawFile, [&](std::vector<DrawRecord>& records) -> Result<bool> {
            merge = mergeArchiveDraws(records, *archive);
            if (!merge.drawsChanged)
                return false;
            records = std::move(merge.records);
            return true;
        });
    if (!edited) {
        if (transaction)
            store.rollback();
        return edited.error();
    }
    report.added = merge.added;
    report.completed = merge.completed;
    report.disagreements = std::move(merge.disagreements);
    report.disagreements.insert(report.disagreements.end(), payouts.disagreements.begin(),
                                payouts.disagreements.end());

    if (transaction) {
        if (Status committed = store.commit(); !committed)
            report.payoutError = committed.error().message;
        else
            report.payoutsAdded = static_cast<int>(newPayouts.size());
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
