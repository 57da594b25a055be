#include "device/Sender.h"

#include "device/HidLink.h"

#include <QScopeGuard>

Sender::Sender(QObject* parent)
    : QThread(parent)
{
}

void Sender::enqueue(const QByteArray& report)
{
    {
        std::lock_guard lock(mMutex);
        mQueue.append(report);
    }
    mQueued.notify_one();
}

QByteArray Sender::takeNext()
{
    std::unique_lock lock(mMutex);
    mQueued.wait(lock, [this] { return !mQueue.isEmpty(); });
    return mQueue.takeFirst();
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
        if (report == QByteArrayView(SenderExitMarker))
            return;
        const auto* bytes = reinterpret_cast<const unsigned char*>(report.constData());
        if (HidLink::instance().write(bytes, std::size_t(report.size())) == -1) {
            emit sendFailed();
            return;
        }
    }
}
