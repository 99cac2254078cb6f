#include "core/background_job.h"

#include <QMetaObject>

#include <exception>

namespace tw {

// A question of the work to the owner. The worker waits until the owner has
// answered it, has found the job stopped and left it unasked, or the job is
// destroyed.
struct BackgroundJob::Question
{
    enum class State { Waiting, Answered, NotAsked, Abandoned };
    std::mutex mutex;
    std::condition_variable changed;
    State state = State::Waiting;

    void settle(State to)
    {
        {
            std::lock_guard lock(mutex);
            if (state == State::Waiting)
                state = to;
        }
        changed.notify_all();
    }
};

void JobContext::post(std::function<void()> step)
{
    m_job.post(std::move(step));
}

void JobContext::status(int panel, const QString& text)
{
    post([job = &m_job, panel, text] { Q_EMIT job->statusPosted(panel, text); });
}

namespace {
// Keys of showLatest() below zero belong to the context itself.
constexpr int kProgressKey = -1;
constexpr int kFirstStatusKey = -2; // and below, one per panel
} // namespace

void JobContext::latestStatus(int panel, const QString& text)
{
    showLatest(kFirstStatusKey - panel,
               [job = &m_job, panel, text] { Q_EMIT job->statusPosted(panel, text); });
}

void JobContext::progress(long long done, long long total)
{
    showLatest(kProgressKey, [job = &m_job, done, total] { Q_EMIT job->progressPosted(done, total); });
}

Progress JobContext::progressHooks()
{
    Progress p;
    p.onProgress = [this](long long done, long long total) { progress(done, total); };
    p.cancelFlag = &m_job.m_cancel;
    return p;
}

bool JobContext::stopRequested() const
{
    return m_job.stopRequested();
}

void JobContext::showLatest(int key, std::function<void()> step)
{
    m_job.postLatest(key, std::move(step));
}

bool JobContext::askOwner(std::function<void()> question)
{
    auto asked = std::make_shared<BackgroundJob::Question>();
    {
        std::lock_guard lock(m_job.m_questionMutex);
        if (m_job.stopRequested())
            return false;
        m_job.m_question = asked;
    }
    BackgroundJob* job = &m_job;
    post([job, asked, question = std::move(question)] {
        if (job->stopRequested()) {
            asked->settle(BackgroundJob::Question::State::NotAsked);
            return;
        }
        question();
        asked->settle(BackgroundJob::Question::State::Answered);
    });
    BackgroundJob::Question::State outcome;
    {
        std::unique_lock lock(asked->mutex);
        asked->changed.wait(lock, [&] { return asked->state != BackgroundJob::Question::State::Waiting; });
        outcome = asked->state;
    }
    std::lock_guard lock(m_job.m_questionMutex);
    m_job.m_question.reset();
    return outcome == BackgroundJob::Question::State::Answered;
}

BackgroundJob::BackgroundJob(QObject* parent) : QObject(parent) {}

BackgroundJob::~BackgroundJob()
{
    stop();
    {
        std::lock_guard lock(m_questionMutex);
        if (m_question)
            m_question->settle(Question::State::Abandoned);
    }
    join();
}

void BackgroundJob::join()
{
    if (m_thread.joinable())
        m_thread.join();
}

void BackgroundJob::stop()
{
    m_cancel.store(true, std::memory_order_relaxed);
}

void BackgroundJob::post(std::function<void()> step)
{
    // Queued to the job object: dropped unseen once it is destroyed.
    QMetaObject::invokeMethod(this, std::move(step), Qt::QueuedConnection);
}

void BackgroundJob::postLatest(int key, std::function<void()> step)
{
    bool waiting = false;
    {
        std::lock_guard lock(m_latestMutex);
        auto [at, inserted] = m_latest.try_emplace(key, std::move(step));
        if (!inserted) {
            at->second = std::move(step);
            waiting = true;
        }
    }
    // A step under this key is on its way already and will take the new one.
    if (!waiting)
        post([this, key] { runLatest(key); });
}

void BackgroundJob::runLatest(int key)
{
    std::function<void()> step;
    {
        std::lock_guard lock(m_latestMutex);
        const auto at = m_latest.find(key);
        if (at == m_latest.end())
            return;
        step = std::move(at->second);
        m_latest.erase(at);
    }
    if (step)
        step();
}

bool BackgroundJob::start(Work work)
{
    if (m_running)
        return false;
    // The previous thread has posted its finish already; it is about to end.
    join();
    m_running = true;
    m_cancel.store(false, std::memory_order_relaxed);
    m_thread = std::thread([this, work = std::move(work), beforeWork = m_beforeWork] {
        if (beforeWork)
            beforeWork();
        JobContext context(*this);
        Finish finish;
        QString failure;
        bool failed = false;
        // An exception must not end the program from a worker thread: the
        // owner hears of it as a failure of the job.
        try {
            finish = work(context);
        } catch (const std::exception& e) {
            failed = true;
            failure = QString::fromLocal8Bit(e.what());
        } catch (...) {
            failed = true;
        }
        post([this, finish = std::move(finish), failed, failure] {
            m_running = false;
            if (failed)
                Q_EMIT workFailed(failure);
            else if (finish)
                finish();
            Q_EMIT finished();
        });
    });
    return true;
}

} // namespace tw
