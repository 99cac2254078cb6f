#pragma once

#include "core/background_job.h"
#include "core/date.h"
#include "core/http_client.h"

#include <QObject>

#include <functional>

namespace tw::shell::ui {
class TForm1;
class WindowJob;
} // namespace tw::shell::ui

namespace tw::draws {
struct UpdateOutcome;
struct UpdateParams;
} // namespace tw::draws

namespace tw::draws::ui {

// The window side of the draw database on the "Datenbank" tab and the draw
// bar: the update from the number service and its stop button, the new
// database, manual entry and deletion, and the hidden maintenance buttons.
// The long operations run as a background job; while one runs, every button that
// writes the draw file or asks the service is disabled (other features
// only read the file, which is always replaced whole, so they may go on).
class DrawDatabaseActions : public QObject
{
    Q_OBJECT
public:
    explicit DrawDatabaseActions(shell::ui::TForm1& form);
    ~DrawDatabaseActions() override;

    // Update (BitBtn1, SpeedButton10, menu "Aktualisieren", start-up).
    void updateDraws();
    // Stop button of a running job: hides itself; the job ends before its next request.
    void stopJob();
    // Runs `step` once the running job has finished (after its own closing
    // steps), at once when none runs.
    void afterJob(std::function<void()> step);
    // "Datenbank neu anlegen": delete the draw file and update from the picked date.
    void recreateDatabase();
    // "Datenbank komplett neu aufbauen" from the statistics pages.
    void rebuildDatabase();
    // Send every stored draw to the number service.
    void sendAllDrawsToService();
    // One text file per draw day between the two pickers.
    void writeDrawDayFiles();
    // Enter or change one draw in "Zahlen der Ziehung eingeben".
    void enterOrChangeDraw();
    // Delete every draw of the date on display (button "Löschen", BitBtn6).
    void deleteShownDraws();

    // Runs the work of another writer of the draw file (the archive import)
    // as the job of these actions, with the same buttons disabled while it
    // runs; what the work returns runs on the window thread afterwards.
    // False when a job runs already or the draw file may not be written.
    bool startWriterJob(BackgroundJob::Work work);

    // Seams for tests: the HTTP fetch (the real client by default) and the clock.
    void setFetch(HttpFetch fetch) { m_fetch = std::move(fetch); }
    const HttpFetch& fetch() const { return m_fetch; }
    // Every writer of the draw file off (another copy of the program owns it).
    void setReadOnly(bool readOnly);
    bool readOnly() const { return m_readOnly; }
    void setClock(std::function<DayCount()> today) { m_today = std::move(today); }
    BackgroundJob& job() const;

private:
    UpdateParams updateParams() const;
    void startUpdate(bool newDatabase);
    void finishUpdate(const UpdateOutcome& outcome);
    void setBusy(bool busy);
    void runDrawSearch();
    QString hostOf(const QString& editName) const;
    DayCount pickerDay(const char* name) const;
    void setPickerDay(DayCount day);

    shell::ui::TForm1& m_form;
    shell::ui::WindowJob* m_job = nullptr;
    HttpFetch m_fetch;
    bool m_readOnly = false;
    std::function<DayCount()> m_today;
};

// Creates the actions on the form, connects its buttons and offers the
// update to start-up (form.ops.updateDraws, form.ops.afterDrawJob).
void installDrawDatabase(shell::ui::TForm1& form);

} // namespace tw::draws::ui
