#pragma once

#include "core/date.h"
#include "core/http_client.h"
#include "core/progress.h"

#include <QString>

#include <functional>
#include <optional>

namespace tw::draws {

inline const QString kUpdatePath = QStringLiteral("zahlen/lotto_neu.asp");
// The notice after every answer, in German (the program text "update.no_warranty").
inline const QString kNoWarrantyText = QStringLiteral("Keine Gewähr für die Richtigkeit der Zahlen!");

// The update writes what it fetched after this many draws or this much
// time, whichever comes first, and always when it ends.
inline constexpr int kDrawsPerWrite = 100;
inline constexpr int kMsPerWrite = 1000;

struct UpdateParams
{
    QString drawFile;
    DayCount pickerDay = 0; // the window's draw date when the update starts; used when the file is empty
    DayCount today = 0;
    QString numbersHost;
    QString proxyHost;
    QString proxyPortText = QStringLiteral("80");
    int connectTimeoutMs = 5000;
    int readTimeoutMs = 5000;
    int totalTimeoutMs = 60000; // per request
};

enum class UpdateEnd {
    Completed,     // every draw day up to today was asked for
    Stopped,       // the stop flag was set before a request
    RequestFailed, // no answer, a time-out or a status of 400 or above
    Unparsable,    // an answer line was no draw: message holds the body to show verbatim
    BadProxyPort,  // the proxy port is not a whole number; nothing was requested
    FileError,     // the draw file could not be read or written
};

struct UpdateOutcome
{
    UpdateEnd end = UpdateEnd::Completed;
    QString message; // the body (Unparsable) or the error text
    // RequestFailed without any answer (no connection, a time-out): the
    // service is not there at all, rather than refusing a request.
    bool noAnswer = false;
    int recordsAdded = 0;
    int requests = 0;
    DayCount pickerDay = 0; // where the window's draw date stands afterwards
    DayCount workingDate = 0;
    // The newest draw in the file as the update last read or wrote it
    // (nothing for a file without draws).
    std::optional<DayCount> lastStoredDraw;
};

// The window's side of the update: the HTTP fetch, the status bar (panel 0
// progress, panel 1 hints and messages) and progress with the stop flag.
struct UpdateHooks
{
    HttpFetch fetch;
    std::function<void(int panel, const QString& text)> status;
    Progress progress;
};

// The next day the update asks for. Wednesdays, Saturdays and Sundays step
// as the draw calendar does; from any other weekday (early holiday draws, a
// picked Monday) it goes on to the next Wednesday or Saturday, where the
// calendar rule alone would stay on the same day forever.
DayCount nextUpdateDay(DayCount day);

// Brings the draw file up to date: one request per draw day after the last
// stored draw up to today, every answer line appended as a record of the
// requested day. Requests are sequential; the stop flag is tested before each.
// The new records are written in batches under the draw file's lock, each
// batch merged into the file as it is then: a day another writer stored in
// the meantime is not stored twice.
UpdateOutcome runUpdate(const UpdateParams& params, const UpdateHooks& hooks);

// The status line of an update that got no answer at all: what happened
// (the draws end on the last stored one) and what the user can do, in the
// language shown; the technical reason goes into the line's tool tip.
QString noServiceText(std::optional<DayCount> lastDraw);
QString technicalReasonText(const QString& reason);

// "Datenbank neu anlegen": the question to confirm, and the operation that
// deletes the draw file and updates from the picked date.
QString newDatabaseQuestion(DayCount pickerDay);
UpdateOutcome runNewDatabase(const UpdateParams& params, const UpdateHooks& hooks);

} // namespace tw::draws
