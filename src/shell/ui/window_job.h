#pragma once

#include "core/background_job.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <vector>

class QAbstractButton;
class QWidget;

namespace tw::shell::ui {

class TForm1;

// A BackgroundJob as the main window shows it: the status texts of the work
// go to the status bar's panels, its progress to the status bar's progress
// bar, and while it runs its stop controls say so. Everything the job
// changed in the window comes back before the job's finishing step runs,
// so that step (a report opened, a question) sees the window idle.
//
// The feature decides what a click means (its own button stops the job
// while one runs); this class only shows it.
class WindowJob : public QObject
{
    Q_OBJECT
public:
    WindowJob(TForm1& form, const QString& objectName, QObject* parent);
    // Stops the work and waits for it before the feature it belongs to goes.
    ~WindowJob() override;

    // A button shown only while a job runs, hidden again at its end or at
    // a click (which stops the job).
    void setStopButton(QAbstractButton* button);
    // The busy cursor over the window while a job runs (a question of the
    // job shows the normal one, see withNormalCursor()).
    void setBusyCursor(bool busy) { m_busyCursor = busy; }

    // For the job started next: `button` reads stopText() while it runs
    // (asked again after a language switch) and gets its caption back at
    // the end.
    void showStopCaption(QAbstractButton* button, std::function<QString()> stopText);

    bool running() const { return m_job->running(); }
    bool stopRequested() const { return m_job->stopRequested(); }
    void stop() { m_job->stop(); }
    // False when a job runs already (the captions asked for stay as they are).
    bool start(BackgroundJob::Work work);
    template <class R> bool run(std::function<R(JobContext&)> work, std::function<void(R&)> done)
    {
        return start(typedWork(std::move(work), std::move(done)));
    }
    BackgroundJob& job() const { return *m_job; }

    // A question in the middle of a job shows the normal cursor.
    template <class F> auto withNormalCursor(F&& ask)
    {
        const bool busy = pauseCursor();
        struct Resume
        {
            WindowJob* self;
            bool busy;
            ~Resume() { self->resumeCursor(busy); }
        } resume{this, busy};
        return ask();
    }

private:
    struct Caption
    {
        QPointer<QAbstractButton> button;
        std::function<QString()> stopText;
        QString normal;
    };
    void begin();
    void end();
    bool pauseCursor();
    void resumeCursor(bool busy);

    TForm1& m_form;
    BackgroundJob* m_job = nullptr;
    QPointer<QAbstractButton> m_stopButton;
    bool m_busyCursor = false;
    bool m_cursorSet = false;
    std::vector<Caption> m_captions;
};

} // namespace tw::shell::ui
