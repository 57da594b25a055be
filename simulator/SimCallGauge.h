#pragma once

#include <atomic>

// Counts the driver calls that are inside the library at the same moment, so
// that tests can prove that the program never makes two at once. A scripted
// delay keeps every call inside for a while, which makes an overlap that the
// program allows show up. Lives outside the bus lock: a call that waits for
// the lock is already inside.
class SimCallGauge
{
public:
    // One driver call, from its entry to its return.
    class Call
    {
    public:
        Call();
        ~Call();
        Call(const Call&) = delete;
        Call& operator=(const Call&) = delete;
    };

    // The most calls that were inside at once since the last reset.
    static unsigned peak();
    static void resetPeak();
    static void setDelay(unsigned microseconds);

private:
    static std::atomic<unsigned> sInside;
    static std::atomic<unsigned> sPeak;
    static std::atomic<unsigned> sDelayMicroseconds;
};
