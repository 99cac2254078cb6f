#include "draws/ui/draw_database_actions.h"

#include "core/program_texts.h"
#include "core/service_settings.h"
#include "draws/draw_display.h"
#include "draws/draw_entry.h"
#include "draws/draw_file.h"
#include "draws/draw_maintenance.h"
#include "draws/draw_rebuild.h"
#include "draws/draw_update.h"
#include "draws/ui/draw_entry_dialog.h"
#include "draws/ui/service_host_edits.h"
#include "draws/ui/shown_draw_file.h"
#include "shell/ui/dialogs.h"
#include "shell/ui/main_window.h"
#include "shell/ui/window_job.h"
#include "shell/ui/windows.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDate>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

#include <memory>

namespace tw::draws::ui {

namespace {

// Everything that writes the draw file or talks to the number service.
const char* const kJobButtons[] = {"BitBtn1",           "SpeedButton10", "BitBtn2", "BitBtn8",
                                   "BitBtn6",           "Button7",       "BitBtn3", "SpeedButton14",
                                   "ArchivImportieren", "ArchivLaden"};
const char* const kJobMenuItems[] = {"Aktualisieren1", "ArchivImportieren1"};

} // namespace

DrawDatabaseActions::DrawDatabaseActions(shell::ui::TForm1& form)
    : QObject(&form), m_form(form), m_fetch(HttpClient::sessionFetcher()),
      m_today([] { return dayCount(QDate::currentDate()); })
{
    setObjectName(QStringLiteral("DrawDatabaseActions"));
    m_job = new shell::ui::WindowJob(form, QStringLiteral("DrawDatabaseJob"), this);
    m_job->setStopButton(m_form.findChild<QAbstractButton*>(QStringLiteral("SpeedButton8")));

    auto click = [this](const char* name, void (DrawDatabaseActions::*handler)()) {
        if (auto* button = m_form.findChild<QAbstractButton*>(QString::fromLatin1(name)))
            connect(button, &QAbstractButton::clicked, this, [this, handler] { (this->*handler)(); });
    };
    click("BitBtn1", &DrawDatabaseActions::updateDraws);
    click("SpeedButton10", &DrawDatabaseActions::updateDraws);
    click("BitBtn2", &DrawDatabaseActions::recreateDatabase);
    click("Button7", &DrawDatabaseActions::rebuildDatabase);
    click("BitBtn3", &DrawDatabaseActions::sendAllDrawsToService);
    click("SpeedButton14", &DrawDatabaseActions::writeDrawDayFiles);
    click("BitBtn8", &DrawDatabaseActions::enterOrChangeDraw);
    click("BitBtn6", &DrawDatabaseActions::deleteShownDraws);
    if (auto* menu = m_form.findChild<QAction*>(QStringLiteral("Aktualisieren1")))
        connect(menu, &QAction::triggered, this, [this] { updateDraws(); });
}

DrawDatabaseActions::~DrawDatabaseActions() = default;

BackgroundJob& DrawDatabaseActions::job() const
{
    return m_job->job();
}

QString DrawDatabaseActions::hostOf(const QString& editName) const
{
    const ServiceSettings hosts = serviceHostsFromEdits(&m_form);
    if (editName == kStatisticsHostEdit)
        return hosts.statisticsHost;
    return hosts.numbersHost;
}

DayCount DrawDatabaseActions::pickerDay(const char* name) const
{
    return dayCount(m_form.ctl<QDateEdit>(QString::fromLatin1(name))->date());
}

void DrawDatabaseActions::setPickerDay(DayCount day)
{
    if (day > 0)
        m_form.ctl<QDateEdit>(QStringLiteral("DateTimePicker1"))->setDate(toQDate(day));
}

void DrawDatabaseActions::setReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    setBusy(false);
}

void DrawDatabaseActions::setBusy(bool busy)
{
    // The text export writes day files, not the draw file: it stays.
    for (const char* name : kJobButtons)
        if (auto* w = m_form.findChild<QWidget*>(QString::fromLatin1(name)))
            w->setEnabled(!busy && (!m_readOnly || qstrcmp(name, "SpeedButton14") == 0));
    for (const char* name : kJobMenuItems)
        if (auto* menu = m_form.findChild<QAction*>(QString::fromLatin1(name)))
            menu->setEnabled(!busy && !m_readOnly);
}

void DrawDatabaseActions::runDrawSearch()
{
    if (m_form.ops.showPickedDrawAndCheck)
        m_form.ops.showPickedDrawAndCheck();
}

// ---------------------------------------------------------------- update

UpdateParams DrawDatabaseActions::updateParams() const
{
    UpdateParams p;
    p.drawFile = m_form.f.drawFilePath();
    p.pickerDay = pickerDay("DateTimePicker1");
    p.today = m_today();
    p.numbersHost = hostOf(kNumbersHostEdit);
    p.proxyHost = m_form.ctl<QLineEdit>(QStringLiteral("ProxyHostEdit"))->text();
    p.proxyPortText = m_form.ctl<QLineEdit>(QStringLiteral("ProxyPortEdit"))->text();
    return p;
}

void DrawDatabaseActions::updateDraws()
{
    startUpdate(false);
}

void DrawDatabaseActions::recreateDatabase()
{
    if (m_job->running() || m_readOnly)
        return;
    if (!tw::ui::askYesNo(&m_form, newDatabaseQuestion(pickerDay("DateTimePicker1")), kDeleteDrawsCaption))
        return;
    startUpdate(true);
}

void DrawDatabaseActions::startUpdate(bool newDatabase)
{
    if (m_job->running() || m_readOnly)
        return;
    const UpdateParams params = updateParams();
    setBusy(true);
    m_job->start([this, params, newDatabase, fetch = m_fetch](JobContext& job) -> BackgroundJob::Finish {
        UpdateHooks hooks;
        hooks.fetch = fetch;
        hooks.status = [&job](int panel, const QString& text) { job.status(panel, text); };
        hooks.progress = job.progressHooks();
        auto outcome = std::make_shared<UpdateOutcome>(newDatabase ? runNewDatabase(params, hooks)
                                                                   : runUpdate(params, hooks));
        return [this, outcome] { finishUpdate(*outcome); };
    });
}

void DrawDatabaseActions::finishUpdate(const UpdateOutcome& outcome)
{
    setPickerDay(outcome.pickerDay);
    if (outcome.workingDate > 0)
        m_form.f.workingDate = outcome.workingDate;
    setBusy(false);
    // An update that ended before its first answer would leave "Loading"
    // standing, as if it still ran; the reason is in panel 1.
    if (outcome.end != UpdateEnd::Completed && m_form.statusPanel(0) == uiText("update.loading"))
        m_form.setStatusPanel(0, QString());
    // The last answer's size says nothing to a player; how many draws came does.
    if (outcome.recordsAdded > 0)
        m_form.setStatusPanel(0, outcome.recordsAdded == 1
                                     ? uiText("update.added_one")
                                     : uiText("update.added").arg(outcome.recordsAdded));
    switch (outcome.end) {
    case UpdateEnd::Unparsable:
        // The service passes its notices this way: shown as they came.
        tw::ui::showInformation(&m_form, outcome.message);
        break;
    case UpdateEnd::FileError:
        tw::ui::showError(&m_form, outcome.message);
        break;
    default:
        break;
    }
    runDrawSearch();
    // No service at all is the usual case on a fresh install (the stand-in
    // is not running): a library's error text would be a dead end.
    if (outcome.end == UpdateEnd::RequestFailed && outcome.noAnswer) {
        const QString text = noServiceText(outcome.lastStoredDraw);
        // A narrow window may still cut the text off: the tool tip has it whole.
        m_form.showStatusMessage(text, text + QStringLiteral("\n\n") + technicalReasonText(outcome.message));
    }
}

void DrawDatabaseActions::afterJob(std::function<void()> step)
{
    if (!m_job->running()) {
        step();
        return;
    }
    // After the job's own finish (the draw search), once.
    connect(&m_job->job(), &BackgroundJob::finished, this, std::move(step), Qt::SingleShotConnection);
}

bool DrawDatabaseActions::startWriterJob(BackgroundJob::Work work)
{
    if (m_job->running() || m_readOnly)
        return false;
    setBusy(true);
    return m_job->start([this, work = std::move(work)](JobContext& job) -> BackgroundJob::Finish {
        BackgroundJob::Finish done = work(job);
        return [this, done] {
            setBusy(false);
            if (done)
                done();
        };
    });
}

void DrawDatabaseActions::stopJob()
{
    if (auto* stop = m_form.findChild<QWidget*>(QStringLiteral("SpeedButton8")))
        stop->setVisible(false);
    m_job->stop();
}

// ---------------------------------------------------------------- rebuild and upload

void DrawDatabaseActions::rebuildDatabase()
{
    if (m_job->running() || m_readOnly)
        return;
    if (!tw::ui::askYesNo(&m_form, kRebuildQuestion, kDeleteDrawsCaption))
        return;
    const auto proxy = proxyOfEdits(&m_form);
    if (!proxy) {
        m_form.setStatusPanel(1, proxy.error().message);
        return;
    }
    RebuildParams params;
    params.drawFile = m_form.f.drawFilePath();
    params.statisticsHost = hostOf(kStatisticsHostEdit);
    params.proxy = *proxy;
    setBusy(true);
    m_form.setStatusPanel(1, QString());
    m_job->start([this, params, fetch = m_fetch](JobContext& job) -> BackgroundJob::Finish {
        auto outcome = std::make_shared<RebuildOutcome>(runRebuild(params, fetch, job.progressHooks()));
        return [this, outcome] {
            if (outcome->last) {
                const DrawRecord& last = *outcome->last;
                const QString line = rebuildLabelText(last);
                m_form.ctl<QLabel>(QStringLiteral("Label29"))->setText(line);
                m_form.ctl<QLabel>(QStringLiteral("Label35"))->setText(line);
                m_form.ctl<QLabel>(QStringLiteral("Label13"))->setText(drawDisplay(last, false).crossSumLine);
                m_form.f.workingDate = last.day();
            }
            m_form.f.Zahl.fill(0);
            if (!outcome->ok)
                m_form.setStatusPanel(1, outcome->error);
            setBusy(false);
        };
    });
}

void DrawDatabaseActions::sendAllDrawsToService()
{
    if (m_job->running())
        return;
    const auto proxy = proxyOfEdits(&m_form);
    if (!proxy) {
        m_form.setStatusPanel(1, proxy.error().message);
        return;
    }
    const auto snapshot = readDrawFileOrShowError(&m_form, m_form.f.drawFilePath());
    if (!snapshot)
        return;
    const QString host = hostOf(kNumbersHostEdit);
    setBusy(true);
    m_job->start(
        [this, snapshot, host, proxy = *proxy, fetch = m_fetch](JobContext& job) -> BackgroundJob::Finish {
            // The service only collects: its answers are not looked at.
            uploadAllDraws(*snapshot, host, proxy, fetch, job.progressHooks());
            return [this] { setBusy(false); };
        });
}

void DrawDatabaseActions::writeDrawDayFiles()
{
    const auto snapshot = readDrawFileOrShowError(&m_form, m_form.f.drawFilePath());
    if (!snapshot)
        return;
    // The day files go beside the draw file: the working directory of a
    // desktop program is wherever it was started from.
    auto written =
        exportDrawDays(*snapshot, pickerDay("DateTimePicker2"), pickerDay("DateTimePicker1"), m_form.f.Home);
    if (!written)
        tw::ui::showError(&m_form, written.error().message);
}

// ---------------------------------------------------------------- entry and deletion

void DrawDatabaseActions::enterOrChangeDraw()
{
    if (m_job->running() || m_readOnly)
        return;
    const QString file = m_form.f.drawFilePath();
    if (auto st = ensureDrawFile(file); !st) {
        tw::ui::showError(&m_form, st.error().message);
        return;
    }
    const auto snapshot = readDrawFileOrShowError(&m_form, file);
    if (!snapshot)
        return;
    const DrawRecord shown = entryTemplate(*snapshot, pickerDay("DateTimePicker1"));
    m_form.f.workingDate = shown.day();

    // The program's entry window; a main window on its own (tests) gets a
    // window of its own for this one entry.
    QPointer<TForm3> dialog = m_form.windows() ? m_form.windows()->form3 : nullptr;
    std::unique_ptr<TForm3> own;
    if (!dialog) {
        own = std::make_unique<TForm3>(&m_form);
        dialog = own.get();
    }
    dialog->setValues(entryValuesFrom(shown));
    if (dialog->exec() == QDialog::Accepted && dialog) {
        auto record = recordFromEntry(dialog->values());
        if (!record) {
            tw::ui::showError(&m_form, record.error().message);
            return;
        }
        if (auto st = enterDraw(file, *record); !st) {
            tw::ui::showError(&m_form, st.error().message);
            return;
        }
    }
    // Back to the draw that was shown before, entered or not.
    setPickerDay(m_form.f.workingDate);
    runDrawSearch();
}

void DrawDatabaseActions::deleteShownDraws()
{
    if (m_job->running() || m_readOnly)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const Status st = deleteDrawsOfDay(m_form.f.drawFilePath(), m_form.f.Datum1);
    QApplication::restoreOverrideCursor();
    if (!st) {
        tw::ui::showError(&m_form, st.error().message);
        return;
    }
    runDrawSearch();
}

void installDrawDatabase(shell::ui::TForm1& form)
{
    auto* actions = new DrawDatabaseActions(form);
    form.ops.updateDraws = [actions] { actions->updateDraws(); };
    form.ops.afterDrawJob = [actions](std::function<void()> step) { actions->afterJob(std::move(step)); };
}

} // namespace tw::draws::ui
