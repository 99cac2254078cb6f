#include "draws/draw_rebuild.h"

#include "core/service_settings.h"
#include "draws/draw_display.h"
#include "draws/draw_file.h"
#include "draws/draw_file_writer.h"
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
    QString text = drawDisplay(record, false).numbersLine;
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
    // Emptied and then filled under the draw file's lock, each batch added
    // to the file as it is then, so what another writer stores meanwhile
    // stays.
    if (auto st = editDrawFile(params.drawFile,
                               [](std::vector<DrawRecord>& records) -> Result<bool> {
                                   records.clear();
                                   return true;
                               });
        !st)
        return fail(st.error().message);
    std::vector<DrawRecord> unsaved;
    // Several thousand pages: the file is replaced in batches rather than
    // once per page, and always once more at the end, failure or not.
    constexpr int kPagesPerWrite = 100;
    auto save = [&]() -> bool {
        if (unsaved.empty())
            return true;
        const Status st =
            editDrawFile(params.drawFile, [&](std::vector<DrawRecord>& records) -> Result<bool> {
                records.insert(records.end(), unsaved.begin(), unsaved.end());
                return true;
            });
        if (!st) {
            outcome.ok = false;
            outcome.error = st.error().message;
            return false;
        }
        outcome.recordsWritten += static_cast<int>(unsaved.size());
        unsaved.clear();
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
            unsaved.push_back(r);
            outcome.last = r;
        }
        if (!page.error.isEmpty())
            return finish(QStringLiteral("Seite %1: %2").arg(n).arg(page.error));
        ++outcome.pagesRead;
        progress.report(n, 0);
        if (static_cast<int>(unsaved.size()) >= kPagesPerWrite && !save())
            return outcome;
    }
}

} // namespace tw::draws
