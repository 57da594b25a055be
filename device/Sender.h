#pragma once

#include "device/ThreadExitFence.h"

#include <QByteArray>
#include <QList>
#include <QThread>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>

// Appended to the Sender's queue, these bytes end the Sender thread; no
// 16-byte report can equal them.
inline constexpr char SenderExitMarker[] = "--##--<<__EXIT__>>--##--";

// The write thread of a device object: writes queued reports to the HID
// device in the order they were queued, without pacing or acknowledgement.
class Sender : public QThread
{
    Q_OBJECT

public:
    explicit Sender(QObject* parent = nullptr);

    using Clock = std::chrono::steady_clock;
    using ClockFunction = Clock::time_point (*)();

    // The time the write budget of enqueueExit is read on: the steady clock,
    // unless a test has put its own in (nullptr puts the steady clock back).
    static Clock::time_point now();
    static void setClock(ClockFunction clock);

    // Appends one report to the queue; safe from any thread.
    void enqueue(const QByteArray& report);
    // Appends the exit marker. The reports queued before it are still
    // written, but only for budget from now: those left then are dropped, so
    // a device that takes its reports slowly cannot hold up its owner's end.
    // The time is read with the queue held, so that the thread sees the
    // deadline and the marker together.
    void enqueueExit(Clock::duration budget);
    // Waits for the thread to end (at once when it never ran).
    void join();
    // Removes and returns the reports not yet written: what a Sender that
    // does not run (a window without a device) would have sent.
    QList<QByteArray> takeQueued();

signals:
    // A write failed; the handle is closed and the Sender has ended.
    void sendFailed();

protected:
    void run() override;

private:
    QByteArray takeNext();
    bool writingTimeIsOver();
    // Drops the reports up to and including the exit marker; their count.
    int dropUntilExit();

    QList<QByteArray> mQueue;
    std::mutex mMutex;
    std::condition_variable mQueued;
    std::optional<Clock::time_point> mWriteUntil;
    ThreadExitFence mExitFence;
};
