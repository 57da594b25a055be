/*
 * Reads the device on this thread while the Sender writes. Both halting methods set the stop flag
 * and queue an exit before joinThreads waits, since waiting first would never end the loop.
 */
#include "device/DeviceBase.h"

#include "device/HidLink.h"

#include <QScopeGuard>

DeviceBase::DeviceBase(QObject* parent)
    : QThread(parent)
    , mHidDevice(HidLink::instance().openDevice())
{
}

DeviceBase::~DeviceBase()
{
    stopThreadsForTeardown();
    // Comes after both threads have ended, so neither is still using the device.
    HidLink::instance().closeIfOpen(mHidDevice);
}

void DeviceBase::setVidPid(int vendorId, int productId)
{
    mVendorId = vendorId;
    mProductId = productId;
}

void DeviceBase::startThreads()
{
    mHidDevice = HidLink::instance().openDevice();
    // Must precede start, or run could see the old flag and return at once.
    mStopped = false;
    start(QThread::InheritPriority);
    mSender.start(QThread::InheritPriority);
}

void DeviceBase::stopThreads()
{
    mStopped = true;
    mSender.enqueue(QByteArray(SenderExitMarker));
    joinThreads();
}

void DeviceBase::stopThreadsForTeardown()
{
    mStopped = true;
    mSender.enqueueExit(std::chrono::milliseconds(TeardownWriteBudgetMs));
    joinThreads();
}

void DeviceBase::joinThreads()
{
    wait();
    mExitFence.observeExit();
    mSender.join();
}

void DeviceBase::sendBytes(const QByteArray& report)
{
    mSender.enqueue(report);
}

void DeviceBase::run()
{
    const auto markExit = qScopeGuard([this] { mExitFence.markExit(); });
    while (!mStopped.load()) {
        if (readFrame() == -1) {
            // Set before the signal, so a receiver already finds isStopped true.
            mStopped = true;
            emit deviceDisconnected();
            return;
        }
    }
}
