// The job class every long operation runs on: the result and the steps the
// work posts reach the owner in order, the owner's events keep flowing while
// the work runs, a stop is seen by the work and by the finishing step,
// questions round-trip to the owner's thread and never hang a stopped or
// destroyed job, fast reports are coalesced, an exception is a failure.
#include "core/background_job.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <vector>

using namespace tw;

namespace {

class BackgroundJobTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        if (!QCoreApplication::instance()) {
            static int argc = 1;
            static char name[] = "background_job_test";
            static char* argv[] = {name, nullptr};
            s_app = new QCoreApplication(argc, argv);
        }
    }
    static void TearDownTestSuite()
    {
        delete s_app;
        s_app = nullptr;
    }

    // Runs the owner's event loop until `done` holds; the deadline only
    // bounds a hang, it measures nothing.
    template <class F> static bool runEventsUntil(F done)
    {
        QDeadlineTimer deadline(20000);
        while (!done()) {
            if (deadline.hasExpired())
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            QThread::yieldCurrentThread();
        }
        return true;
    }

    static QCoreApplication* s_app;
};

QCoreApplication* BackgroundJobTest::s_app = nullptr;

// Fault caught: a finishing step that runs before the work's own reports,
// or a job that counts as ended before its finishing step ran.
TEST_F(BackgroundJobTest, ResultAndPostedStepsReachTheOwnerInOrder)
{
    BackgroundJob job;
    std::vector<QString> seen;
    QObject::connect(&job, &BackgroundJob::statusPosted,
                     [&](int panel, const QString& text) { seen.push_back(QString::number(panel) + text); });
    bool runningInFinish = true;
    int finishedSignals = 0;
    QObject::connect(&job, &BackgroundJob::finished, [&] { ++finishedSignals; });
    Qt::HANDLE ownerThread = QThread::currentThreadId();
    Qt::HANDLE doneThread = nullptr;
    int result = 0;

    ASSERT_TRUE(job.run<int>(
        [](JobContext& context) {
            context.status(0, QStringLiteral("a"));
            context.post([] {});
            context.status(1, QStringLiteral("b"));
            return 42;
        },
        [&](int& r) {
            result = r;
            doneThread = QThread::currentThreadId();
            runningInFinish = job.running();
            seen.push_back(QStringLiteral("done"));
        }));
    EXPECT_TRUE(job.running()) << "running until the owner has seen the end";
    EXPECT_FALSE(job.start([](JobContext&) { return BackgroundJob::Finish{}; })) << "one job at a time";
    ASSERT_TRUE(runEventsUntil([&] { return finishedSignals == 1; }));
    EXPECT_EQ(result, 42);
    EXPECT_EQ(doneThread, ownerThread);
    EXPECT_FALSE(runningInFinish) << "the finishing step may start the next job";
    EXPECT_EQ(seen, (std::vector<QString>{"0a", "1b", "done"}));
    EXPECT_FALSE(job.running());
}

// Fault caught: work that holds the owner's thread. The work waits until
// an event of the owner has been handled, which can only happen while it runs.
TEST_F(BackgroundJobTest, TheOwnersEventsAreHandledWhileTheWorkRuns)
{
    BackgroundJob job;
    std::atomic<bool> ownerEventHandled = false;
    std::atomic<bool> workSawIt = false;
    bool runningWhenHandled = false;
    ASSERT_TRUE(job.start([&](JobContext&) {
        while (!ownerEventHandled.load())
            QThread::yieldCurrentThread();
        workSawIt = true;
        return BackgroundJob::Finish{};
    }));
    QTimer::singleShot(0, [&] {
        runningWhenHandled = job.running();
        ownerEventHandled = true;
    });
    ASSERT_TRUE(runEventsUntil([&] { return !job.running(); }));
    EXPECT_TRUE(runningWhenHandled);
    EXPECT_TRUE(workSawIt);
}

// Fault caught: a stop that the work never sees, or a finishing step that
// cannot tell a stopped job from a finished one.
TEST_F(BackgroundJobTest, AStopReachesTheWorkAndTheFinishingStep)
{
    BackgroundJob job;
    std::atomic<bool> started = false;
    bool cancelledInWork = false;
    bool stoppedInFinish = false;
    ASSERT_TRUE(job.run<bool>(
        [&](JobContext& context) {
            const Progress progress = context.progressHooks();
            started = true;
            while (!progress.cancelled())
                QThread::yieldCurrentThread();
            return context.stopRequested();
        },
        [&](bool& sawStop) {
            cancelledInWork = sawStop;
            stoppedInFinish = job.stopRequested();
        }));
    ASSERT_TRUE(runEventsUntil([&] { return started.load(); }));
    job.stop();
    ASSERT_TRUE(runEventsUntil([&] { return !job.running(); }));
    EXPECT_TRUE(cancelledInWork);
    EXPECT_TRUE(stoppedInFinish);

    // The next job starts with the flag down.
    bool stoppedAtStart = true;
    ASSERT_TRUE(job.run<bool>([](JobContext& context) { return context.stopRequested(); },
                              [&](bool& stopped) { stoppedAtStart = stopped; }));
    ASSERT_TRUE(runEventsUntil([&] { return !job.running(); }));
    EXPECT_FALSE(stoppedAtStart);
}

// Fault caught: a question asked on the worker's thread (a dialog off the
// window's thread), or an answer that does not get back to the work.
TEST_F(BackgroundJobTest, AQuestionIsAskedOnTheOwnersThreadAndAnswered)
{
    BackgroundJob job;
    Qt::HANDLE askedOn = nullptr;
    std::optional<int> answer;
    ASSERT_TRUE(job.run<std::optional<int>>(
        [&](JobContext& context) {
            return context.ask<int>([&] {
                askedOn = QThread::currentThreadId();
                return 7;
            });
        },
        [&](std::optional<int>& got) { answer = got; }));
    ASSERT_TRUE(runEventsUntil([&] { return !job.running(); }));
    EXPECT_EQ(askedOn, QThread::currentThreadId());
    EXPECT_EQ(answer, 7);
}

// Fault caught: a question shown after the user stopped the job, or a
// worker left waiting for ever when its job goes away unanswered.
TEST_F(BackgroundJobTest, AStoppedOrDestroyedJobAsksNothingAndDoesNotHang)
{
    {
        BackgroundJob job;
        bool asked = false;
        std::optional<bool> answer = true;
        std::atomic<bool> stopSeen = false;
        ASSERT_TRUE(job.run<std::optional<bool>>(
            [&](JobContext& context) {
                while (!context.stopRequested())
                    QThread::yieldCurrentThread();
                stopSeen = true;
                return context.ask<bool>([&] { return asked = true; });
            },
            [&](std::optional<bool>& got) { answer = got; }));
        job.stop();
        ASSERT_TRUE(runEventsUntil([&] { return !job.running(); }));
        EXPECT_TRUE(stopSeen);
        EXPECT_FALSE(asked);
        EXPECT_FALSE(answer.has_value());
    }
    {
        // The question is queued, but the owner never gets to it: the job
        // is destroyed first and the worker must come back. (Should the
        // destructor come before the question, the stop keeps it unasked:
        // the same outcome by the other path.)
        bool asked = false;
        std::atomic<bool> aboutToAsk = false;
        std::atomic<bool> workReturned = false;
        auto job = std::make_unique<BackgroundJob>();
        ASSERT_TRUE(job->start([&](JobContext& context) {
            aboutToAsk = true;
            const auto answer = context.ask<bool>([&] { return asked = true; });
            workReturned = !answer.has_value();
            return BackgroundJob::Finish{};
        }));
        while (!aboutToAsk.load())
            QThread::yieldCurrentThread();
        QThread::msleep(20);
        job.reset();
        EXPECT_TRUE(workReturned);
        QCoreApplication::processEvents();
        EXPECT_FALSE(asked) << "nothing of a destroyed job reaches the owner";
    }
}

// Fault caught: a fast loop flooding the window with every report, or the
// last report lost when reports are coalesced.
TEST_F(BackgroundJobTest, FastReportsAreCoalescedAndTheLastOneArrives)
{
    BackgroundJob job;
    std::vector<long long> progress;
    std::vector<QString> order;
    QObject::connect(&job, &BackgroundJob::progressPosted, [&](long long done, long long total) {
        progress.push_back(done);
        EXPECT_EQ(total, 1000);
    });
    QObject::connect(&job, &BackgroundJob::statusPosted,
                     [&](int, const QString& text) { order.push_back(text); });
    std::atomic<bool> looped = false;
    ASSERT_TRUE(job.start([&looped](JobContext& context) {
        for (long long i = 1; i <= 1000; ++i) {
            context.progress(i, 1000);
            context.latestStatus(1, QString::number(i));
        }
        // Posted after the latest status: it runs after it.
        context.status(0, QStringLiteral("after"));
        looped = true;
        return BackgroundJob::Finish{};
    }));
    // The owner is busy while the work reports: nothing is shown meanwhile.
    while (!looped.load())
        QThread::yieldCurrentThread();
    ASSERT_TRUE(runEventsUntil([&] { return !job.running(); }));
    EXPECT_EQ(progress, std::vector<long long>{1000});
    EXPECT_EQ(order, (std::vector<QString>{"1000", "after"}));
}

// Fault caught: an exception on the worker ending the whole program, or a
// failed job that stays running for ever.
TEST_F(BackgroundJobTest, AnExceptionIsAFailureOfTheJob)
{
    BackgroundJob job;
    QString failure;
    bool finishRan = false;
    int finishedSignals = 0;
    QObject::connect(&job, &BackgroundJob::workFailed, [&](const QString& what) { failure = what; });
    QObject::connect(&job, &BackgroundJob::finished, [&] { ++finishedSignals; });
    ASSERT_TRUE(job.run<int>([](JobContext&) -> int { throw std::runtime_error("kaputt"); },
                             [&](int&) { finishRan = true; }));
    ASSERT_TRUE(runEventsUntil([&] { return finishedSignals == 1; }));
    EXPECT_EQ(failure, QStringLiteral("kaputt"));
    EXPECT_FALSE(finishRan);
    EXPECT_FALSE(job.running());
}

} // namespace
