#include "draws/draw_update.h"

#include "core/program_texts.h"

#include "core/service_settings.h"
#include "draws/draw_file.h"
#include "draws/service_answer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tw::draws {

DayCount nextUpdateDay(DayCount day)
{
    const DayCount next = nextDrawDay(day);
    if (next != day)
        return next;
    do
        ++day;
    while (!isWednesday(day) && !isSaturday(day));
    return day;
}

static long long drawDaysBetween(DayCount from, DayCount to)
{
    long long count = 0;
    for (DayCount d = from; d <= to; d = nextUpdateDay(d))
        ++count;
    return count;
}

UpdateOutcome runUpdate(const UpdateParams& params, const UpdateHooks& hooks)
{
    auto status = [&](int panel, const QString& text) {
        if (hooks.status)
            hooks.status(panel, text);
    };
    UpdateOutcome outcome;
    outcome.pickerDay = params.pickerDay;

    if (auto st = ensureDrawFile(params.drawFile); !st) {
        outcome.end = UpdateEnd::FileError;
        outcome.message = st.error().message;
        return outcome;
    }
    auto snapshot = readDrawFile(params.drawFile);
    if (!snapshot) {
        outcome.end = UpdateEnd::FileError;
        outcome.message = snapshot.error().message;
        return outcome;
    }
    DayCount day = params.pickerDay;
    if (!snapshot->empty())
        day = snapshot->records.back().day();
    day = nextUpdateDay(day);
    outcome.pickerDay = day;
    outcome.aktDatum = day;

    const long long total = drawDaysBetween(day, params.today);
    long long done = 0;
    hooks.progress.report(0, total);
    const QString url = serviceUrl(params.numbersHost, kUpdatePath);

    while (day <= params.today) {
        if (hooks.progress.cancelled()) {
            outcome.end = UpdateEnd::Stopped;
            return outcome;
        }
        auto proxy = proxyFromEdits(params.proxyHost, params.proxyPortText);
        if (!proxy) {
            status(1, proxy.error().message);
            outcome.end = UpdateEnd::BadProxyPort;
            outcome.message = proxy.error().message;
            return outcome;
        }
        status(0, uiText("update.loading"));
        HttpRequest request;
        request.url = url;
        request.query = {{QStringLiteral("Programm"), QStringLiteral("ZivazUZ")},
                         {QStringLiteral("Datum"), formatCompactDate(day)}};
        request.proxy = *proxy;
        request.connectTimeoutMs = params.connectTimeoutMs;
        request.readTimeoutMs = params.readTimeoutMs;
        request.totalTimeoutMs = params.totalTimeoutMs;
        ++outcome.requests;
        const Result<HttpResponse> answer = hooks.fetch(request);
        if (!answer) {
            status(1, answer.error().message);
            outcome.end = UpdateEnd::RequestFailed;
            outcome.message = answer.error().message;
            return outcome;
        }
        if (answer->status >= 400) {
            const QString text = QString::number(answer->status) + QLatin1Char('-') + answer->statusText;
            status(1, text);
            outcome.end = UpdateEnd::RequestFailed;
            outcome.message = text;
            return outcome;
        }
        status(0, uiText("update.received").arg(answer->body.size()));
        status(1, uiText("update.no_warranty"));
        if (answer->status != 200) {
            status(0, uiText("update.failed").arg(answer->status).arg(answer->statusText));
        } else {
            std::vector<DrawRecord> records;
            bool unparsable = false;
            for (const QString& line : answerLines(answer->body)) {
                auto record = parseAnswerLine(line, day);
                if (!record) {
                    unparsable = true;
                    break;
                }
                records.push_back(*record);
            }
            if (!records.empty()) {
                // Lines before a notice are kept, as they would be when
                // written one after another.
                if (auto st = appendDraws(params.drawFile, records); !st) {
                    outcome.end = UpdateEnd::FileError;
                    outcome.message = st.error().message;
                    return outcome;
                }
                outcome.recordsAdded += static_cast<int>(records.size());
                outcome.aktDatum = day;
            }
            if (unparsable) {
                outcome.end = UpdateEnd::Unparsable;
                outcome.message = QString::fromUtf8(answer->body);
                return outcome;
            }
        }
        day = nextUpdateDay(day);
        outcome.pickerDay = day;
        hooks.progress.report(++done, total);
    }
    outcome.end = UpdateEnd::Completed;
    return outcome;
}

QString newDatabaseQuestion(DayCount pickerDay)
{
    return QStringLiteral("Wollen Sie wirklich alle Ziehungsdaten löschen und dies ab dem ") +
           formatShortDate(pickerDay) + QStringLiteral(" aus dem Internet neu aufbauen??");
}

UpdateOutcome runNewDatabase(const UpdateParams& params, const UpdateHooks& hooks)
{
    if (QFileInfo::exists(params.drawFile) && !QFile::remove(params.drawFile)) {
        UpdateOutcome outcome;
        outcome.end = UpdateEnd::FileError;
        outcome.pickerDay = params.pickerDay;
        outcome.message = QStringLiteral("Die Datei \"%1\" kann nicht gelöscht werden.")
                              .arg(QDir::toNativeSeparators(params.drawFile));
        return outcome;
    }
    return runUpdate(params, hooks);
}

} // namespace tw::draws
