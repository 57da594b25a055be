/*
 * Holds the single updater thread, the updaters living on it and the flags its jobs share with the
 * rest of the program. The thread is created on first request but runs only after ensureStarted.
 * Shutdown cancels jobs, disposes of the updaters and then joins the thread, in that order.
 */
#include "update/UpdaterWorkerThread.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <atomic>

namespace {

struct WorkerState {
    QThread* thread = nullptr;
    // Guarded pointers: an updater deleted elsewhere turns null and is not deleted twice.
    QList<QPointer<QObject>> updaters;
    bool shutDown = false;
};

WorkerState& state()
{
    static WorkerState workerState;
    return workerState;
}

std::atomic<int> gHandOvers { 0 };
std::atomic<bool> gCancelled { false };
std::atomic<int> gUninterruptible { 0 };

} // namespace

QThread* UpdaterWorkerThread::thread()
{
    WorkerState& worker = state();
    if (!worker.thread) {
        worker.thread = new QThread;
        worker.thread->setObjectName("UpdaterWorkerThread");
    }
    return worker.thread;
}

void UpdaterWorkerThread::ensureStarted(QThread::Priority priority)
{
    QThread* worker = thread();
    if (!worker->isRunning() && !state().shutDown)
        worker->start(priority);
}

void UpdaterWorkerThread::adopt(QObject* updater)
{
    updater->moveToThread(thread());
    state().updaters.append(updater);
}

void UpdaterWorkerThread::shutdown()
{
    WorkerState& worker = state();
    if (worker.shutDown || !worker.thread)
        return;
    // Set before the updaters go, so that sharedInstance does not make a new one in their place.
    worker.shutDown = true;
    cancelJobs();
    handOver();
    const bool running = worker.thread->isRunning();
    // Objects of a thread whose event loop has ended are deleted when the
    // thread finishes, on that thread.
    for (const QPointer<QObject>& updater : worker.updaters) {
        // A running thread may still be using the object, so it is deleted there; without a
        // running thread nothing would process deleteLater, so it is deleted here.
        if (updater && running)
            updater->deleteLater();
        else
            delete updater.data();
    }
    worker.updaters.clear();
    if (running) {
        worker.thread->quit();
        // Waits without a time limit for the current job, since destroying a QThread that still
        // runs is fatal.
        worker.thread->wait();
    }
    delete worker.thread;
    worker.thread = nullptr;
}

void UpdaterWorkerThread::handOver()
{
    gHandOvers.fetch_add(1, std::memory_order_release);
}

void UpdaterWorkerThread::takeOver()
{
    gHandOvers.load(std::memory_order_acquire);
}

bool UpdaterWorkerThread::isShutDown()
{
    return state().shutDown;
}

void UpdaterWorkerThread::cancelJobs()
{
    // Nothing clears this flag again: cancelling lasts until the process ends.
    gCancelled.store(true);
}

bool UpdaterWorkerThread::jobsCancelled()
{
    return gCancelled.load();
}

void UpdaterWorkerThread::beginUninterruptible()
{
    // A count rather than a flag, so with two overlapping runs the end of one still leaves the
    // other marked.
    gUninterruptible.fetch_add(1);
}

void UpdaterWorkerThread::endUninterruptible()
{
    gUninterruptible.fetch_sub(1);
}

bool UpdaterWorkerThread::uninterruptibleJobRuns()
{
    return gUninterruptible.load() > 0;
}
