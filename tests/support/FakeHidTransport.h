#pragma once

#include "device/HidTransport.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <condition_variable>
#include <deque>
#include <string>
#include <vector>
#include <functional>
#include <mutex>

// A scripted HID device for tests: queued incoming reports, recorded writes,
// injected failures, reads that block until their time-out, and gates that
// hold a read or write inside the device. It also checks the caller keeps the
// transport's promises (no close while a call is inside, no call while
// closed) and records every breach in faults().
class FakeHidTransport : public HidTransport
{
public:
    // Creates a fake, puts it under HidLink and returns it; it lives until
    // HidLink gets another transport.
    static FakeHidTransport* install();
    // How many fakes were destroyed with their device still open.
    static int destroyedWhileOpen();

    FakeHidTransport() = default;
    ~FakeHidTransport() override;

    bool open(unsigned short vendorId, unsigned short productId) override;
    int read(unsigned char* data, std::size_t length, int timeoutMs) override;
    int write(const unsigned char* data, std::size_t length) override;
    void close() override;

    void queueIncoming(const QByteArray& report);
    void failOpen(bool fail);
    void failNextRead();
    void failNextWrite();
    // While held, a read (or write) that has started stays inside the device.
    void holdReads(bool hold);
    void holdWrites(bool hold);

    QList<QByteArray> writes() const;
    int writeCount() const;
    bool waitForWrites(int count, int timeoutMs) const;
    bool waitUntilReadInside(int timeoutMs) const;
    bool waitUntilWriteInside(int timeoutMs) const;
    int openCount() const;
    int closeCount() const;
    // The time-out of every read, in the order they were made.
    QList<int> readTimeouts() const;
    // The order of what happened: "open", "read-begin", "read-end",
    // "write-begin", "write-end", "close".
    QStringList events() const;
    QStringList faults() const;

private:
    void noteCallStart(const char* event, int& inside);
    // Waits, with the state locked while it is tested, until condition holds.
    bool waitUntil(int timeoutMs, const std::function<bool()>& condition) const;
    template <typename T>
    T lockedCopy(const T& member) const
    {
        std::lock_guard lock(mMutex);
        return member;
    }
    QStringList lockedTexts(const std::vector<std::string>& member) const;

    mutable std::mutex mMutex;
    mutable std::condition_variable mChanged;
    // Standard containers, copied deeply: Qt's shared containers handed
    // across threads confuse ThreadSanitizer.
    std::deque<std::string> mIncoming;
    std::vector<std::string> mWrites;
    std::vector<std::string> mEvents;
    std::vector<std::string> mFaults;
    std::vector<int> mReadTimeouts;
    bool mOpen = false;
    bool mFailOpen = false;
    bool mFailNextRead = false;
    bool mFailNextWrite = false;
    bool mHoldReads = false;
    bool mHoldWrites = false;
    int mReadsInside = 0;
    int mWritesInside = 0;
    int mOpens = 0;
    int mCloses = 0;
};
