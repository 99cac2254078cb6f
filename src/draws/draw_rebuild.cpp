#include "draws/draw_rebuild.h"

#include "core/service_settings.h"
#include "draws/draw_display.h"
#include "draws/draw_file.h"
#include "draws/statistics_page.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tw::draws {

HttpRequest statisticsPageRequest(const RebuildParams& params, int n)
{
    HttpRequest request;
    request.url = serviceUrl(params.statisticsHost, kStatisticsPagePath);
    request.query = {{QStringLiteral("content"), kStatisticsContent}, {QStringLiteral("nr"), n}};
    request.proxy = params.proxy;
    request.connectTimeoutMs = params.connectTimeoutMs;
    request.readTimeoutMs = params.readTimeoutMs;
    return request;
}

QString rebuildLabelText(const DrawRecord& record)
{
    // The rebuild writes its records with the unknown marks, so a draw B
    // shows "S:–" without being told.
    QString text = drawDisplay(record, false).label29;
    text.insert(formatDrawDate(record.day()).size(), QLatin1Char(' '));
    return text;
}

RebuildOutcome runRebuild(const RebuildParams& params, const HttpFetch& fetch, const Progress& progress)
{
    RebuildOutcome outcome;
    auto fail = [&](const QString& text) {
        outcome.ok = false;
        outcome.error = text;
        return outcome;
    };
    if (QFileInfo::exists(params.drawFile) && !QFile::remove(params.drawFile))
        return fail(QStringLiteral("Die Datei \"%1\" kann nicht gelöscht werden.")
                        .arg(QDir::toNativeSeparators(params.drawFile)));
    std::vector<DrawRecord> records;
    if (auto st = writeDrawFile(params.drawFile, records); !st)
        return fail(st.error().message);

    // Several thousand pages: the file is replaced in batches rather than
    // once per page, and always once more at the end, failure or not.
    constexpr int kPagesPerWrite = 100;
    int unsaved = 0;
    auto save = [&]() -> bool {
        if (unsaved == 0)
            return true;
        unsaved = 0;
        if (auto st = writeDrawFile(params.drawFile, records); !st) {
            outcome.ok = false;
            outcome.error = st.error().message;
            return false;
        }
        outcome.recordsWritten = static_cast<int>(records.size());
        return true;
    };
    auto finish = [&](const QString& error) {
        if (save() && !error.isEmpty()) {
            outcome.ok = false;
            outcome.error = error;
        }
        return outcome;
    };

    for (int n = 1;; ++n) {
        if (progress.cancelled())
            return finish({});
        const Result<HttpResponse> answer = fetch(statisticsPageRequest(params, n));
        if (!answer)
            return finish(answer.error().message);
        if (answer->status >= 400)
            return finish(QString::number(answer->status) + QLatin1Char('-') + answer->statusText);
        const StatisticsPage page = parseStatisticsPage(QString::fromUtf8(answer->body));
        if (!page.hasDraw)
            return finish({});
        for (const auto& r : page.draws) {
            records.push_back(r);
            outcome.last = r;
            ++unsaved;
        }
        if (!page.error.isEmpty())
            return finish(QStringLiteral("Seite %1: %2").arg(n).arg(page.error));
        ++outcome.pagesRead;
        progress.report(n, 0);
        if (unsaved >= kPagesPerWrite && !save())
            return outcome;
    }
}

} // namespace tw::draws
