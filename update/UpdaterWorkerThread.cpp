#include "update/UpdaterWorkerThread.h"

#include <QList>
#include <QObject>
#include <QPointer>

namespace {

struct WorkerState {
    QThread* thread = nullptr;
    QList<QPointer<QObject>> updaters;
    bool shutDown = false;
};

WorkerState& state()
{
    static WorkerState workerState;
    return workerState;
}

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
    worker.shutDown = true;
    const bool running = worker.thread->isRunning();
    // Objects of a thread whose event loop has ended are deleted when the
    // thread finishes, on that thread.
    for (const QPointer<QObject>& updater : worker.updaters) {
        if (updater && running)
            updater->deleteLater();
        else
            delete updater.data();
    }
    worker.updaters.clear();
    if (running) {
        worker.thread->quit();
        worker.thread->wait();
    }
    delete worker.thread;
    worker.thread = nullptr;
}

bool UpdaterWorkerThread::isShutDown()
{
    return state().shutDown;
}
