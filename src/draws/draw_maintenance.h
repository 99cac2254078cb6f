#pragma once

#include "core/http_client.h"
#include "core/progress.h"
#include "core/result.h"
#include "draws/draw_file.h"

#include <QString>
#include <QStringList>

namespace tw::draws {

inline const QString kUploadPath = QStringLiteral("zahlen/ZivazUZ_eintragen.asp");

// Writes one text file per draw day, named "yyyymmdd.txt", into folder: for
// every record dated after fromDay and on or before toDay, one line in the
// layout of the service's answer without Spiel 77 and Super 6. Existing day
// files are replaced. Returns the files written.
Result<QStringList> exportDrawDays(const DrawSnapshot& snapshot, DayCount fromDay, DayCount toDay,
                                   const QString& folder);

// The query that sends one draw to the number service.
HttpRequest uploadRequest(const DrawRecord& record, bool secondDrawOfDate, const QString& numbersHost,
                          const ProxySettings& proxy);

// Sends every draw in file order. Answers and failures are not looked at
// (the service only collects); the count of requests made is returned. The
// cancel flag is tested before each request.
int uploadAllDraws(const DrawSnapshot& snapshot, const QString& numbersHost, const ProxySettings& proxy,
                   const HttpFetch& fetch, const Progress& progress = {});

} // namespace tw::draws
