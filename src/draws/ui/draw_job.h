#pragma once

#include "core/progress.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <thread>

namespace tw::draws::ui {

// What the work on the worker thread may tell the window. Both calls only
// post to the GUI thread; the window applies them in the order they were made.
class JobSink
{
public:
    virtual ~JobSink() = default;
    virtual void status(int panel, const QString& text) = 0;
    virtual void progress(long long done, long long total) = 0;
    // Progress with the job's stop flag, for the core functions.
    virtual Progress progressHooks() = 0;
};

// Runs one long draw-file operation (update, rebuild, upload) off the GUI
// thread, so the window keeps painting and its stop button can be clicked.
// The requests of the operation stay sequential; only one job runs at a
// time. The work returns what the window does when it is over; that runs on
// the GUI thread after every status text the work posted.
class DrawJob : public QObject
{
    Q_OBJECT
public:
    using Finish = std::function<void()>;
    using Work = std::function<Finish(JobSink& sink)>;
    using StatusFn = std::function<void(int panel, const QString& text)>;
    using ProgressFn = std::function<void(long long done, long long total)>;

    DrawJob(StatusFn status, ProgressFn progress, QObject* parent = nullptr);
    // Asks the work to stop and waits for it (a request in flight ends by
    // its own time-outs); nothing of it reaches the window any more.
    ~DrawJob() override;

    bool running() const { return m_running; }
    // False when a job is running already.
    bool start(Work work);
    // The work ends before its next request.
    void stop() { m_cancel.store(true, std::memory_order_relaxed); }
    bool stopRequested() const { return m_cancel.load(std::memory_order_relaxed); }

Q_SIGNALS:
    // After the finishing step of a job ran.
    void finished();

private:
    class Sink;
    void join();

    StatusFn m_status;
    ProgressFn m_progress;
    std::atomic<bool> m_cancel{false};
    bool m_running = false;
    std::thread m_thread;
};

} // namespace tw::draws::ui
