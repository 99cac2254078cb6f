#include "draws/draw_maintenance.h"
#include "core/atomic_file.h"

#include "core/service_settings.h"
#include "draws/service_answer.h"

#include <QDir>
#include <QSaveFile>

#include <algorithm>

namespace tw::draws {

static Status writeDayFile(const QString& path, const QByteArray& text)
{
    return writeFileAtomically(path, text);
}

Result<QStringList> exportDrawDays(const DrawSnapshot& snapshot, DayCount fromDay, DayCount toDay,
                                   const QString& folder)
{
    QStringList written;
    QByteArray text;
    DayCount current = 0;
    bool open = false;
    auto flush = [&]() -> Status {
        if (!open)
            return {};
        const QString path = QDir(folder).filePath(formatCompactDate(current) + QStringLiteral(".txt"));
        if (auto st = writeDayFile(path, text); !st)
            return st;
        written << path;
        return {};
    };
    for (int i = 0; i < snapshot.size(); ++i) {
        const DrawRecord& r = snapshot.records[static_cast<size_t>(i)];
        const DayCount d = r.day();
        if (d <= fromDay || d > toDay)
            continue;
        if (!open || d != current) {
            if (auto st = flush(); !st)
                return st.error();
            current = d;
            text.clear();
            open = true;
        }
        text += formatExportLine(r, isSecondDrawOfDate(snapshot.records, i)).toUtf8() + '\n';
    }
    if (auto st = flush(); !st)
        return st.error();
    return written;
}

HttpRequest uploadRequest(const DrawRecord& record, bool secondDrawOfDate, const QString& numbersHost,
                          const ProxySettings& proxy)
{
    HttpRequest request;
    request.url = serviceUrl(numbersHost, kUploadPath);
    request.proxy = proxy;
    request.query = {{QStringLiteral("Programm"), QStringLiteral("ZivazUZ")},
                     {QStringLiteral("Datum"), formatCompactDate(record.day())}};
    for (size_t i = 0; i < 6; ++i)
        request.query.emplace_back(QStringLiteral("Zahl%1").arg(i + 1), int(record.numbers[i]));
    // Unknown values go in the answer line's forms, which every service accepts.
    request.query.emplace_back(QStringLiteral("Zusatz"), wireZusatzzahl(record));
    request.query.emplace_back(QStringLiteral("Super"), wireSuperzahl(record, secondDrawOfDate));
    request.query.emplace_back(QStringLiteral("Spiel77"), wireSpiel77(record));
    request.query.emplace_back(QStringLiteral("Super6"), wireSuper6(record));
    return request;
}

int uploadAllDraws(const DrawSnapshot& snapshot, const QString& numbersHost, const ProxySettings& proxy,
                   const HttpFetch& fetch, const Progress& progress)
{
    int sent = 0;
    const long long total = snapshot.size();
    for (int i = 0; i < snapshot.size(); ++i) {
        if (progress.cancelled())
            break;
        (void)fetch(uploadRequest(snapshot.records[static_cast<size_t>(i)],
                                  isSecondDrawOfDate(snapshot.records, i), numbersHost, proxy));
        ++sent;
        progress.report(sent, total);
    }
    return sent;
}

} // namespace tw::draws
