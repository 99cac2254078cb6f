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
    for (const auto& r : snapshot.records) {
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
        text += formatExportLine(r).toUtf8() + '\n';
    }
    if (auto st = flush(); !st)
        return st.error();
    return written;
}

HttpRequest uploadRequest(const DrawRecord& record, const QString& numbersHost, const ProxySettings& proxy)
{
    HttpRequest request;
    request.url = serviceUrl(numbersHost, kUploadPath);
    request.proxy = proxy;
    request.query = {{QStringLiteral("Programm"), QStringLiteral("ZivazUZ")},
                     {QStringLiteral("Datum"), formatCompactDate(record.day())}};
    for (size_t i = 0; i < 6; ++i)
        request.query.emplace_back(QStringLiteral("Zahl%1").arg(i + 1), int(record.numbers[i]));
    // A value marked unknown goes as an empty value, which the service
    // stores as unknown again.
    auto byteValue = [](std::uint8_t v) { return v == kUnknownValue ? QString() : QString::number(v); };
    auto digits = [](const auto& group, const QString& text) {
        const bool unknown =
            std::all_of(group.begin(), group.end(), [](auto d) { return d == kUnknownValue; });
        return unknown ? QString() : text;
    };
    request.query.emplace_back(QStringLiteral("Zusatz"), byteValue(record.zusatzzahl));
    request.query.emplace_back(QStringLiteral("Super"), byteValue(record.superzahl));
    request.query.emplace_back(QStringLiteral("Spiel77"), digits(record.spiel77, record.spiel77Text()));
    request.query.emplace_back(QStringLiteral("Super6"), digits(record.super6, record.super6Text()));
    return request;
}

int uploadAllDraws(const DrawSnapshot& snapshot, const QString& numbersHost, const ProxySettings& proxy,
                   const HttpFetch& fetch, const Progress& progress)
{
    int sent = 0;
    const long long total = snapshot.size();
    for (const auto& r : snapshot.records) {
        if (progress.cancelled())
            break;
        (void)fetch(uploadRequest(r, numbersHost, proxy));
        ++sent;
        progress.report(sent, total);
    }
    return sent;
}

} // namespace tw::draws
