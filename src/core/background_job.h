#pragma once

#include "core/progress.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace tw {

class BackgroundJob;

// What long work on the worker thread may tell, and ask, the thread that
// started it (the owner: the window's thread in the program). Everything
// goes through the owner's event queue; nothing here blocks the owner.
class JobContext
{
public:
    // Runs `step` on the owner's thread, after every step posted before it.
    void post(std::function<void()> step);
    // A status text for a panel of the status bar, posted in order.
    void status(int panel, const QString& text);
    // The same for a text the next one soon replaces (the date of a pass):
    // only the latest of a panel is shown, see showLatest().
    void latestStatus(int panel, const QString& text);
    // Done of total. Only the latest report is shown: reports made while
    // one is on its way replace it.
    void progress(long long done, long long total);
    // Progress with the job's stop flag, for the core functions.
    Progress progressHooks();
    bool stopRequested() const;

    // Like post(), for what changes faster than anyone can read it (the
    // date of a pass, the draw on display): of the steps posted under one
    // key only the latest runs, once the owner gets to it. A step posted
    // under a key runs before any step posted after it by post() or ask().
    // Keys from 0 up are the work's own.
    void showLatest(int key, std::function<void()> step);

    // Runs `question` on the owner's thread and waits for its answer.
    // Nothing when the job was stopped before the question came up (it is
    // then not asked) or when the job is destroyed while it waits.
    template <class T> std::optional<T> ask(std::function<T()> question)
    {
        auto answer = std::make_shared<std::optional<T>>();
        const bool asked = askOwner([answer, question = std::move(question)] { *answer = question(); });
        if (!asked)
            return std::nullopt;
        return *answer;
    }

private:
    friend class BackgroundJob;
    explicit JobContext(BackgroundJob& job) : m_job(job) {}
    bool askOwner(std::function<void()> question);

    BackgroundJob& m_job;
};

// Work with a typed result: `work` computes it off the owner's thread,
// `done` gets it on the owner's thread.
template <class R>
std::function<std::function<void()>(JobContext&)> typedWork(std::function<R(JobContext&)> work,
                                                            std::function<void(R&)> done)
{
    return [work = std::move(work), done = std::move(done)](JobContext& context) -> std::function<void()> {
        auto result = std::make_shared<R>(work(context));
        return [done, result] { done(*result); };
    };
}

// Runs one long operation at a time off the owner's thread (the update,
// the rebuild, the analyses, the history search), so the window keeps
// painting and its stop control can be clicked. The work gets a JobContext
// and returns what the owner does with its result; that step runs on the
// owner's thread after everything the work posted, and only then does the
// job count as ended: a stop asked for before that step ran is seen by it.
//
// The work must not touch the owner's objects: it takes plain input values,
// reports through the context and hands a plain result to its finishing step.
class BackgroundJob : public QObject
{
    Q_OBJECT
public:
    using Finish = std::function<void()>;
    using Work = std::function<Finish(JobContext& context)>;

    explicit BackgroundJob(QObject* parent = nullptr);
    // Asks the work to stop, gives up a question it waits for and waits for
    // the work to end (a request in flight ends by its own time-outs);
    // nothing of it reaches the owner any more.
    ~BackgroundJob() override;

    // True from start() until the finishing step has run.
    bool running() const { return m_running; }
    // False when a job is running already.
    bool start(Work work);
    // The same with a typed result: `work` computes it off the owner's
    // thread, `done` gets it on the owner's thread.
    template <class R> bool run(std::function<R(JobContext&)> work, std::function<void(R&)> done)
    {
        return start(typedWork(std::move(work), std::move(done)));
    }
    // The work ends at its next check of the flag; a question not yet asked
    // is not asked.
    void stop();
    bool stopRequested() const { return m_cancel.load(std::memory_order_relaxed); }

    // A seam for tests: runs on the worker thread before each work, so a test
    // can hold the work while it looks at the window.
    void setBeforeWork(std::function<void()> hook) { m_beforeWork = std::move(hook); }

Q_SIGNALS:
    // On the owner's thread, as the work posted them.
    void statusPosted(int panel, const QString& text);
    void progressPosted(long long done, long long total);
    // The work ended by an exception (its text, empty when it had none); the
    // finishing step does not run.
    void workFailed(const QString& what);
    // After the finishing step of a job ran.
    void finished();

private:
    friend class JobContext;
    struct Question;
    void join();
    void post(std::function<void()> step);
    void postLatest(int key, std::function<void()> step);
    void runLatest(int key);

    std::atomic<bool> m_cancel{false};
    bool m_running = false;
    std::thread m_thread;
    std::function<void()> m_beforeWork;

    // The steps waiting under their keys, taken by the owner.
    std::mutex m_latestMutex;
    std::map<int, std::function<void()>> m_latest;

    // The question the work waits for, so the destructor can give it up.
    std::mutex m_questionMutex;
    std::shared_ptr<Question> m_question;
};

} // namespace tw
