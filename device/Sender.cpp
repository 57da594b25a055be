/*
 * Runs a thread that takes reports one at a time from a locked queue and writes them to HidLink
 * outside the lock, so that enqueue does not wait for the device. The thread ends at the exit
 * marker, at the first report taken after the deadline, or on a failed write. While it runs, join
 * returns only after one of these, so enqueueExit belongs before it.
 */
#include "device/Sender.h"

#include "device/HidLink.h"

#include <QDebug>
#include <QScopeGuard>

#include <atomic>
#include <utility>

namespace {

// Atomic because setClock may run while the Sender thread reads the time.
std::atomic<Sender::ClockFunction> clockFunction { &Sender::Clock::now };

bool isExitMarker(const QByteArray& report)
{
    return report == QByteArrayView(SenderExitMarker);
}

} // namespace

Sender::Sender(QObject* parent)
    : QThread(parent)
{
}

Sender::Clock::time_point Sender::now()
{
    return clockFunction.load()();
}

void Sender::setClock(ClockFunction clock)
{
    clockFunction = clock ? clock : &Clock::now;
}

void Sender::enqueue(const QByteArray& report)
{
    {
        std::lock_guard lock(mMutex);
        mQueue.append(report);
    }
    mQueued.notify_one();
}

void Sender::enqueueExit(Clock::duration budget)
{
    {
        std::lock_guard lock(mMutex);
        mWriteUntil = now() + budget;
        mQueue.append(QByteArray(SenderExitMarker));
    }
    mQueued.notify_one();
}

QList<QByteArray> Sender::takeQueued()
{
    std::lock_guard lock(mMutex);
    return std::exchange(mQueue, {});
}

QByteArray Sender::takeNext()
{
    std::unique_lock lock(mMutex);
    // The condition covers spurious wake-ups and reports queued before the wait began.
    mQueued.wait(lock, [this] { return !mQueue.isEmpty(); });
    return mQueue.takeFirst();
}

bool Sender::writingTimeIsOver()
{
    std::lock_guard lock(mMutex);
    // Until enqueueExit has set a deadline, writing time does not run out.
    return mWriteUntil && now() >= *mWriteUntil;
}

int Sender::dropUntilExit()
{
    std::lock_guard lock(mMutex);
    int dropped = 0;
    while (!mQueue.isEmpty()) {
        if (isExitMarker(mQueue.takeFirst()))
            break;
        ++dropped;
    }
    return dropped;
}

void Sender::join()
{
    wait();
    mExitFence.observeExit();
}

void Sender::run()
{
    const auto markExit = qScopeGuard([this] { mExitFence.markExit(); });
    for (;;) {
        const QByteArray report = takeNext();
        // Tested before the deadline, so a queue that was written out ends without a warning even
        // when the time has passed.
        if (isExitMarker(report))
            return;
        if (writingTimeIsOver()) {
            // One is added for the report already taken: with two more before the marker, the log
            // says 3.
            const int dropped = dropUntilExit() + 1;
            qWarning().noquote() << QStringLiteral("Sender::run //the link was stopped: %1 reports the device "
                                                   "had not taken in time are dropped")
                                        .arg(dropped);
            return;
        }
        const auto* bytes = reinterpret_cast<const unsigned char*>(report.constData());
        if (HidLink::instance().write(bytes, std::size_t(report.size())) == -1) {
            emit sendFailed();
            return;
        }
    }
}
