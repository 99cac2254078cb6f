#include "draws/ui/draw_job.h"

#include <QMetaObject>

namespace tw::draws::ui {

class DrawJob::Sink : public JobSink
{
public:
    explicit Sink(DrawJob* job) : m_job(job) {}

    void status(int panel, const QString& text) override
    {
        post([job = m_job, panel, text] {
            if (job->m_status)
                job->m_status(panel, text);
        });
    }
    void progress(long long done, long long total) override
    {
        post([job = m_job, done, total] {
            if (job->m_progress)
                job->m_progress(done, total);
        });
    }
    Progress progressHooks() override
    {
        Progress p;
        p.onProgress = [this](long long done, long long total) { progress(done, total); };
        p.cancelFlag = &m_job->m_cancel;
        return p;
    }
    // Queued to the job object: dropped unseen once it is destroyed.
    void post(std::function<void()> fn)
    {
        QMetaObject::invokeMethod(m_job, std::move(fn), Qt::QueuedConnection);
    }

private:
    DrawJob* m_job;
};

DrawJob::DrawJob(StatusFn status, ProgressFn progress, QObject* parent)
    : QObject(parent), m_status(std::move(status)), m_progress(std::move(progress))
{
}

DrawJob::~DrawJob()
{
    stop();
    join();
}

void DrawJob::join()
{
    if (m_thread.joinable())
        m_thread.join();
}

bool DrawJob::start(Work work)
{
    if (m_running)
        return false;
    // The previous thread has posted its finish already; it is about to end.
    join();
    m_running = true;
    m_cancel.store(false, std::memory_order_relaxed);
    m_thread = std::thread([this, work = std::move(work)] {
        Sink sink(this);
        Finish finish = work(sink);
        sink.post([this, finish = std::move(finish)] {
            m_running = false;
            if (finish)
                finish();
            Q_EMIT finished();
        });
    });
    return true;
}

} // namespace tw::draws::ui
