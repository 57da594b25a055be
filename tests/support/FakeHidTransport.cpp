/*
 * Plays a HID device whose behaviour the test sets from its own thread while the code under test
 * reads and writes. One mutex guards the script, the gates and the logs, and one condition
 * variable announces changes to them. Reads and writes log their start, wait for data or an open
 * gate, then log their end, so a test can see a call inside the device and act at that moment.
 * Broken call rules are noted as faults and do not stop the call.
 */
#include "support/FakeHidTransport.h"

#include "device/HidLink.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <memory>


FakeHidTransport* FakeHidTransport::install()
{
    auto fake = std::make_unique<FakeHidTransport>();
    // Taken before the move, which leaves the unique_ptr empty.
    FakeHidTransport* raw = fake.get();
    HidLink::instance().setTransport(std::move(fake));
    return raw;
}

namespace {
// Shared by all fakes and never set back, so a test should compare it with an earlier reading.
std::atomic<int> gDestroyedWhileOpen { 0 };
}

int FakeHidTransport::destroyedWhileOpen()
{
    return gDestroyedWhileOpen.load();
}

FakeHidTransport::~FakeHidTransport()
{
    if (mOpen)
        ++gDestroyedWhileOpen;
}

bool FakeHidTransport::open(unsigned short, unsigned short)
{
    std::lock_guard lock(mMutex);
    if (mOpen)
        mFaults.push_back("open while open");
    // A refused open still appears in the events, but does not raise the open count.
    mOpen = !mFailOpen;
    mOpens += mOpen ? 1 : 0;
    mEvents.push_back("open");
    return mOpen;
}

// The caller must hold mMutex. The count is checked before it is raised, so a second read that
// starts during a first one is a fault, while a read beside a write is not.
void FakeHidTransport::noteCallStart(const char* event, int& inside)
{
    if (!mOpen)
        mFaults.push_back(std::string(event) + " while closed");
    if (inside > 0)
        mFaults.push_back(std::string("two calls of ") + event + " at once");
    ++inside;
    mEvents.push_back(event);
    mChanged.notify_all();
}

int FakeHidTransport::read(unsigned char* data, std::size_t length, int timeoutMs)
{
    std::unique_lock lock(mMutex);
    noteCallStart("read-begin", mReadsInside);
    mReadTimeouts.push_back(timeoutMs);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    // Waiting releases the mutex, so the test can queue a report or inject a failure meanwhile. If
    // neither comes before the deadline, the read goes on and returns 0.
    mChanged.wait_until(lock, deadline, [&] { return !mIncoming.empty() || mFailNextRead; });
    // The gate has no time-out: a held read stays inside past its deadline until holdReads(false).
    mChanged.wait(lock, [&] { return !mHoldReads; });
    int result = 0;
    // An injected failure wins over a queued report, which stays in the queue for the next read.
    if (mFailNextRead) {
        mFailNextRead = false;
        result = -1;
    } else if (!mIncoming.empty()) {
        const std::string report = std::move(mIncoming.front());
        mIncoming.pop_front();
        // One read takes one whole report. If 64 bytes are queued and the buffer holds 16, 16 are
        // returned and the other 48 are lost.
        result = int(std::min(length, report.size()));
        std::memcpy(data, report.data(), std::size_t(result));
    }
    --mReadsInside;
    mEvents.push_back("read-end");
    mChanged.notify_all();
    return result;
}

int FakeHidTransport::write(const unsigned char* data, std::size_t length)
{
    std::unique_lock lock(mMutex);
    noteCallStart("write-begin", mWritesInside);
    mChanged.wait(lock, [&] { return !mHoldWrites; });
    int result = int(length);
    // Looked at after the gate, so failNextWrite() also reaches a write that is already being
    // held. A failed write is not recorded.
    if (mFailNextWrite) {
        mFailNextWrite = false;
        result = -1;
    } else {
        mWrites.emplace_back(reinterpret_cast<const char*>(data), length);
    }
    --mWritesInside;
    mEvents.push_back("write-end");
    mChanged.notify_all();
    return result;
}

void FakeHidTransport::close()
{
    std::lock_guard lock(mMutex);
    if (!mOpen)
        mFaults.push_back("close while closed");
    // The close goes through even so, and a waiting read is not cut short by it.
    if (mReadsInside > 0 || mWritesInside > 0)
        mFaults.push_back("close while a call is inside");
    mOpen = false;
    ++mCloses;
    mEvents.push_back("close");
    mChanged.notify_all();
}

void FakeHidTransport::queueIncoming(const QByteArray& report)
{
    std::lock_guard lock(mMutex);
    mIncoming.emplace_back(report.constData(), std::size_t(report.size()));
    mChanged.notify_all();
}

void FakeHidTransport::failOpen(bool fail)
{
    std::lock_guard lock(mMutex);
    mFailOpen = fail;
}

void FakeHidTransport::failNextRead()
{
    std::lock_guard lock(mMutex);
    mFailNextRead = true;
    // Wakes a read that is already waiting, so it fails at once and not at its time-out.
    mChanged.notify_all();
}

void FakeHidTransport::failNextWrite()
{
    std::lock_guard lock(mMutex);
    mFailNextWrite = true;
}

void FakeHidTransport::holdReads(bool hold)
{
    std::lock_guard lock(mMutex);
    mHoldReads = hold;
    mChanged.notify_all();
}

void FakeHidTransport::holdWrites(bool hold)
{
    std::lock_guard lock(mMutex);
    mHoldWrites = hold;
    mChanged.notify_all();
}

QList<QByteArray> FakeHidTransport::writes() const
{
    QList<QByteArray> writes;
    for (const std::string& report : lockedCopy(mWrites))
        writes << QByteArray(report.data(), qsizetype(report.size()));
    return writes;
}

int FakeHidTransport::writeCount() const
{
    std::lock_guard lock(mMutex);
    return int(mWrites.size());
}

bool FakeHidTransport::waitForWrites(int count, int timeoutMs) const
{
    // The condition runs with mMutex held by waitUntil(), so it must read mWrites directly:
    // writeCount() would lock the same mutex again.
    return waitUntil(timeoutMs, [this, count] { return mWrites.size() >= std::size_t(count); });
}

bool FakeHidTransport::waitUntilReadInside(int timeoutMs) const
{
    return waitUntil(timeoutMs, [this] { return mReadsInside > 0; });
}

bool FakeHidTransport::waitUntilWriteInside(int timeoutMs) const
{
    return waitUntil(timeoutMs, [this] { return mWritesInside > 0; });
}

bool FakeHidTransport::waitUntil(int timeoutMs, const std::function<bool()>& condition) const
{
    std::unique_lock lock(mMutex);
    return mChanged.wait_for(lock, std::chrono::milliseconds(timeoutMs), condition);
}

int FakeHidTransport::openCount() const
{
    return lockedCopy(mOpens);
}

int FakeHidTransport::closeCount() const
{
    return lockedCopy(mCloses);
}

QList<int> FakeHidTransport::readTimeouts() const
{
    const std::vector<int> timeouts = lockedCopy(mReadTimeouts);
    return QList<int>(timeouts.begin(), timeouts.end());
}

QStringList FakeHidTransport::events() const
{
    return lockedTexts(mEvents);
}

QStringList FakeHidTransport::faults() const
{
    return lockedTexts(mFaults);
}

// Takes the member by reference and copies it under the lock, so callers must not hold mMutex.
QStringList FakeHidTransport::lockedTexts(const std::vector<std::string>& member) const
{
    QStringList texts;
    for (const std::string& text : lockedCopy(member))
        texts << QString::fromStdString(text);
    return texts;
}
