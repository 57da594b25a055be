#pragma once

#include "device/Sender.h"

#include <QString>
#include <QThread>

#include <atomic>
#include <cstdint>

// A device link: this thread reads reports from the HID device, the embedded
// Sender writes the queued ones. Created halted; started once after the HID
// device has been opened; halted and destroyed when the connection ends.
class DeviceBase : public QThread
{
    Q_OBJECT

public:
    explicit DeviceBase(QObject* parent = nullptr);
    // How long the reports still queued when the object is destroyed may
    // take to be written; the rest are dropped. A device that no longer takes
    // reports thus holds the teardown for this, one write and one read.
    static constexpr int TeardownWriteBudgetMs = 300;

    // Halts both threads as stopThreadsForTeardown does, then closes the HID
    // device this object works on, unless another has been opened since.
    ~DeviceBase() override;

    void setVidPid(int vendorId, int productId);
    int vendorId() const { return mVendorId; }
    int productId() const { return mProductId; }
    // The firmware version (digits only) that the model expects.
    const QString& firmwareReference() const { return mFirmwareReference; }

    // Starts both threads on the HID device that is open now.
    void startThreads();
    // Sets the stop flag, queues the exit marker behind the pending reports
    // and waits for the reader, then for the Sender.
    void stopThreads();
    bool isStopped() const { return mStopped.load(); }

    // Queues one outgoing report; safe from any thread.
    void sendBytes(const QByteArray& report);
    Sender& sender() { return mSender; }

    // One read of the HID device: -1 when the read failed, 0 when nothing
    // was accepted, 1 after a frame was handed on.
    virtual int readFrame() = 0;

signals:
    // The HID device failed a read; the reader has ended.
    void deviceDisconnected();

protected:
    // stopThreads for a device object on its way out: the reports still
    // queued are written for at most TeardownWriteBudgetMs.
    void stopThreadsForTeardown();
    void run() override;
    void setFirmwareReference(const QString& reference) { mFirmwareReference = reference; }

private:
    void joinThreads();

    int mVendorId = 0;
    int mProductId = 0;
    QString mFirmwareReference;
    std::atomic<bool> mStopped { true };
    // The HID device this object works on: the one open when it was made,
    // then the one open when its threads started.
    std::uint64_t mHidDevice = 0;
    Sender mSender;
    ThreadExitFence mExitFence;
};
