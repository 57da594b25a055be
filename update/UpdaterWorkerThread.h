#pragma once

#include <QThread>

class QObject;

// The one thread on which every updater runs: network transfers, file
// writes, archive expansion and the DFU loop.
class UpdaterWorkerThread
{
public:
    static QThread* thread();
    // Starts the thread when it is not running yet.
    static void ensureStarted(QThread::Priority priority = QThread::InheritPriority);
    // Moves an updater onto the thread; it is deleted there by shutdown.
    static void adopt(QObject* updater);
    // Deletes the adopted updaters on their thread and stops it; called
    // before the application object goes. Nothing can be adopted afterwards.
    static void shutdown();
    static bool isShutDown();

    // Tells the jobs on the thread that the program is quitting: helper
    // programs are ended and their partial output removed. Shutting down
    // cancels too; the program does it as soon as its event loop has ended.
    // A firmware download is never cut: the program holds a quit back while
    // one runs.
    static void cancelJobs();
    static bool jobsCancelled();

    // A job that must not be cut (the firmware download) marks its run, so
    // that a quit can wait for its end.
    static void beginUninterruptible();
    static void endUninterruptible();
    static bool uninterruptibleJobRuns();

    // Work reaches the thread through Qt's event queue, whose ordering
    // ThreadSanitizer cannot see (Qt is not built for it): whoever hands work
    // over publishes first, and the work takes over before it reads anything.
    static void handOver();
    static void takeOver();
};
