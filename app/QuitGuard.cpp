/*
 * Filters the application's Quit event while an uninterruptible updater job runs, then polls until
 * the job ends and asks to quit again.
 */
#include "app/QuitGuard.h"

#include "update/UpdaterWorkerThread.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEvent>

void QuitGuard::install()
{
    QCoreApplication* application = QCoreApplication::instance();
    // The application owns the guard as its child, so nobody else deletes it.
    application->installEventFilter(new QuitGuard(application));
}

QuitGuard::QuitGuard(QObject* parent)
    : QObject(parent)
{
    mPoll.setInterval(PollIntervalMs);
    connect(&mPoll, &QTimer::timeout, this, &QuitGuard::releaseWhenDone);
}

bool QuitGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Quit || watched != QCoreApplication::instance()
        || !UpdaterWorkerThread::uninterruptibleJobRuns())
        return false;
    // Further requests during the wait are swallowed without restarting the timer.
    if (!mHolding) {
        qInfo() << "QuitGuard::eventFilter //a firmware update runs: quitting when it has ended";
        mHolding = true;
        mPoll.start();
    }
    // Consuming the event keeps the event loop running, which the poll timer needs.
    return true;
}

void QuitGuard::releaseWhenDone()
{
    if (UpdaterWorkerThread::uninterruptibleJobRuns())
        return;
    mPoll.stop();
    mHolding = false;
    // Queued behind what the job posted before it ended (its last progress),
    // so that is handled before the loop ends.
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
}
