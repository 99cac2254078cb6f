#pragma once

#include "core/http_client.h"
#include "core/progress.h"
#include "draws/draw_record.h"

#include <QString>

#include <optional>

namespace tw::draws {

inline const QString kDeleteDrawsCaption = QStringLiteral("Ziehungsdaten löschen?");
inline const QString kRebuildQuestion =
    QStringLiteral("Wollen Sie wirklich alle Ziehungsdaten löschen und dies komplett aus dem Internet neu "
                   "aufbauen??");

struct RebuildParams
{
    QString drawFile;
    QString statisticsHost;
    ProxySettings proxy;
    int connectTimeoutMs = 5000;
    int readTimeoutMs = 5000;
};

struct RebuildOutcome
{
    bool ok = true;
    QString error;     // why the rebuild broke off; the records written so far stay
    int pagesRead = 0; // pages that held a draw
    int recordsWritten = 0;
    std::optional<DrawRecord> last; // the last draw written, for the labels
};

// The request for the statistics page of draw number n.
HttpRequest statisticsPageRequest(const RebuildParams& params, int n);

// Empties the draw file and fills it again from the statistics pages 1, 2,
// 3, ... until the first page without a draw. A failed request or a page
// that does not read ends it with the records so far kept. The cancel flag
// is tested before each request.
RebuildOutcome runRebuild(const RebuildParams& params, const HttpFetch& fetch, const Progress& progress = {});

// The number line the rebuild leaves in the labels: the draw display's text
// with three blanks after the date.
QString rebuildLabelText(const DrawRecord& record);

} // namespace tw::draws
