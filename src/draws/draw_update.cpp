#include "draws/draw_update.h"

#include "core/program_texts.h"
#include "core/service_settings.h"
#include "draws/draw_file.h"
#include "draws/draw_file_writer.h"
#include "draws/service_answer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <chrono>
#include <future>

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

namespace {

// The answers of the draw days asked for and not yet in the file.
struct PendingDay
{
    DayCount day = 0;
    std::vector<DrawRecord> records;
};

// Puts the fetched days into the file as it is now: a day the file already
// holds (another update, an upload or an entry got there first) is left as
// it is, so two writers that fetched the same days store them once. New
// days go in date order.
int mergeFetchedDays(std::vector<DrawRecord>& records, const std::vector<PendingDay>& days)
{
    int added = 0;
    for (const PendingDay& pending : days) {
        auto at = std::lower_bound(records.begin(), records.end(), pending.day,
                                   [](const DrawRecord& r, DayCount day) { return r.day() < day; });
        if (at != records.end() && at->day() == pending.day)
            continue;
        records.insert(at, pending.records.begin(), pending.records.end());
        added += static_cast<int>(pending.records.size());
    }
    return added;
}

// Writes the fetched days in batches: a catch-up of hundreds of days would
// otherwise rewrite the whole file once per day. A batch goes in after a
// second or 100 draws, and whatever ends the update writes what was fetched
// before it, unless that is a batch that could not be written. A batch is written while the next one is
// fetched, so its write (and the sync to disk) adds next to nothing to the update's time. One write at a
// time: while one is under way the next batch grows, and goes in as soon as the disk is done with the one
// before.
class BatchWriter
{
public:
    BatchWriter(QString path, UpdateOutcome& outcome) : m_path(std::move(path)), m_outcome(outcome)
    {
        m_sinceCommit.start();
    }

    void add(PendingDay day)
    {
        m_pendingDraws += static_cast<int>(day.records.size());
        m_pending.push_back(std::move(day));
    }

    // A batch is due and the disk is free for it.
    bool readyToWrite() const
    {
        const bool due = m_pendingDraws >= kDrawsPerWrite || m_sinceCommit.elapsed() >= kMsPerWrite;
        const bool free =
            !m_writing.valid() || m_writing.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        return due && free;
    }

    // Waits for the write under way and starts the next batch; with `wait`
    // that batch is written before it returns. False when a write failed
    // (the outcome then says why).
    bool commit(bool wait)
    {
        m_sinceCommit.restart();
        if (!settle())
            return false;
        if (m_pending.empty())
            return true;
        std::vector<PendingDay> batch;
        batch.swap(m_pending);
        m_pendingDraws = 0;
        m_writing =
            std::async(wait ? std::launch::deferred : std::launch::async, write, m_path, std::move(batch));
        return !wait || settle();
    }

private:
    struct Written
    {
        Status status;
        int added = 0;
        DayCount lastDay = 0;
        std::optional<DayCount> newest;
    };

    static Written write(const QString& path, const std::vector<PendingDay>& days)
    {
        Written w;
        w.lastDay = days.back().day;
        w.status = editDrawFile(path, [&](std::vector<DrawRecord>& records) -> Result<bool> {
            w.added = mergeFetchedDays(records, days);
            if (!records.empty())
                w.newest = records.back().day();
            return w.added > 0;
        });
        return w;
    }

    bool settle()
    {
        if (!m_writing.valid())
            return true;
        const Written w = m_writing.get();
        if (!w.status) {
            m_outcome.end = UpdateEnd::FileError;
            m_outcome.message = w.status.error().message;
            return false;
        }
        m_outcome.recordsAdded += w.added;
        m_outcome.workingDate = w.lastDay;
        m_outcome.lastStoredDraw = w.newest;
        return true;
    }

    QString m_path;
    UpdateOutcome& m_outcome;
    std::vector<PendingDay> m_pending;
    int m_pendingDraws = 0;
    QElapsedTimer m_sinceCommit;
    std::future<Written> m_writing;
};

// What one day's request gave: its records, and why the update stops there.
struct DayAnswer
{
    std::vector<DrawRecord> records;
    std::optional<UpdateEnd> stop;
    QString message;
};

DayAnswer stopWith(UpdateEnd how, const QString& message)
{
    return {{}, how, message};
}

// Asks the service for one draw day and reads its answer lines.
DayAnswer fetchDay(const UpdateParams& params, const UpdateHooks& hooks, const QString& url, DayCount day,
                   UpdateOutcome& outcome)
{
    auto status = [&](int panel, const QString& text) {
        if (hooks.status)
            hooks.status(panel, text);
    };
    auto proxy = proxyFromEdits(params.proxyHost, params.proxyPortText);
    if (!proxy) {
        status(1, proxy.error().message);
        return stopWith(UpdateEnd::BadProxyPort, proxy.error().message);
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
        outcome.noAnswer = true;
        return stopWith(UpdateEnd::RequestFailed, answer.error().message);
    }
    if (answer->status >= 400) {
        const QString text = QString::number(answer->status) + QLatin1Char('-') + answer->statusText;
        status(1, text);
        return stopWith(UpdateEnd::RequestFailed, text);
    }
    status(0, uiText("update.received").arg(answer->body.size()));
    status(1, uiText("update.no_warranty"));
    if (answer->status != 200) {
        status(0, uiText("update.failed").arg(answer->status).arg(answer->statusText));
        return {};
    }
    DayAnswer read;
    for (const QString& line : answerLines(answer->body)) {
        auto record = parseAnswerLine(line, day);
        if (!record) {
            // Lines before a notice are kept, as they would be when
            // written one after another.
            read.stop = UpdateEnd::Unparsable;
            read.message = QString::fromUtf8(answer->body);
            break;
        }
        // The second line of a day is its draw B. What the service does
        // not give, or gives where none existed, is stored as unknown.
        read.records.push_back(withUnknownsMarked(*record, !read.records.empty()));
    }
    return read;
}

// The first day to ask for: the one after the newest stored draw, or after
// the picked day when the file holds none.
std::optional<DayCount> firstUpdateDay(const UpdateParams& params, UpdateOutcome& outcome)
{
    if (auto st = ensureDrawFile(params.drawFile); !st) {
        outcome.end = UpdateEnd::FileError;
        outcome.message = st.error().message;
        return std::nullopt;
    }
    auto snapshot = readDrawFile(params.drawFile);
    if (!snapshot) {
        outcome.end = UpdateEnd::FileError;
        outcome.message = snapshot.error().message;
        return std::nullopt;
    }
    if (!snapshot->empty())
        outcome.lastStoredDraw = snapshot->records.back().day();
    return nextUpdateDay(outcome.lastStoredDraw.value_or(params.pickerDay));
}

} // namespace

UpdateOutcome runUpdate(const UpdateParams& params, const UpdateHooks& hooks)
{
    UpdateOutcome outcome;
    outcome.pickerDay = params.pickerDay;
    const auto first = firstUpdateDay(params, outcome);
    if (!first)
        return outcome;
    DayCount day = *first;
    outcome.pickerDay = day;
    outcome.workingDate = day;

    BatchWriter writer(params.drawFile, outcome);
    auto end = [&](UpdateEnd how, const QString& message = {}) {
        outcome.end = how;
        outcome.message = message;
        // A failure to write outranks the reason the update stopped.
        writer.commit(true);
        return outcome;
    };

    const long long total = drawDaysBetween(day, params.today);
    long long done = 0;
    hooks.progress.report(0, total);
    const QString url = serviceUrl(params.numbersHost, kUpdatePath);

    while (day <= params.today) {
        if (hooks.progress.cancelled())
            return end(UpdateEnd::Stopped);
        DayAnswer answer = fetchDay(params, hooks, url, day, outcome);
        if (!answer.records.empty())
            writer.add({day, std::move(answer.records)});
        if (answer.stop)
            return end(*answer.stop, answer.message);
        day = nextUpdateDay(day);
        outcome.pickerDay = day;
        hooks.progress.report(++done, total);
        // A batch that could not be written ends the update: writing the
        // later days after it would leave a gap that no update fills, as
        // the next one starts after the newest stored draw.
        if (writer.readyToWrite() && !writer.commit(false))
            return outcome;
    }
    return end(UpdateEnd::Completed);
}

QString noServiceText(std::optional<DayCount> lastDraw)
{
    return lastDraw ? uiText("update.no_service").arg(formatShortDate(*lastDraw))
                    : uiText("update.no_service_no_draws");
}

QString technicalReasonText(const QString& reason)
{
    return uiText("update.technical_reason").arg(reason);
}

QString newDatabaseQuestion(DayCount pickerDay)
{
    return QStringLiteral("Wollen Sie wirklich alle Ziehungsdaten löschen und dies ab dem ") +
           formatShortDate(pickerDay) + QStringLiteral(" aus dem Internet neu aufbauen??");
}

UpdateOutcome runNewDatabase(const UpdateParams& params, const UpdateHooks& hooks)
{
    // Emptied under the lock, so a writer at work finishes first.
    if (auto st = editDrawFile(params.drawFile,
                               [](std::vector<DrawRecord>& records) -> Result<bool> {
                                   records.clear();
                                   return true;
                               });
        !st) {
        UpdateOutcome outcome;
        outcome.end = UpdateEnd::FileError;
        outcome.pickerDay = params.pickerDay;
        outcome.message = st.error().message;
        return outcome;
    }
    return runUpdate(params, hooks);
}

} // namespace tw::draws
