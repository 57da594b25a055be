/*
 * Counts overlapping calls with atomics alone: a Call raises the number inside, lifts the peak,
 * sleeps the set delay and lowers the number when destroyed.
 */
#include "simulator/SimCallGauge.h"

#include <chrono>
#include <thread>

std::atomic<unsigned> SimCallGauge::sInside { 0 };
std::atomic<unsigned> SimCallGauge::sPeak { 0 };
std::atomic<unsigned> SimCallGauge::sDelayMicroseconds { 0 };

SimCallGauge::Call::Call()
{
    const unsigned inside = sInside.fetch_add(1) + 1;
    unsigned peak = sPeak.load();
    // A failed exchange reloads peak, so the loop ends once another thread has stored as much or
    // more.
    while (inside > peak && !sPeak.compare_exchange_weak(peak, inside)) {
    }
    if (const unsigned delay = sDelayMicroseconds.load())
        std::this_thread::sleep_for(std::chrono::microseconds(delay));
}

SimCallGauge::Call::~Call()
{
    sInside.fetch_sub(1);
}

unsigned SimCallGauge::peak()
{
    return sPeak.load();
}

void SimCallGauge::resetPeak()
{
    // Calls still inside count towards the new peak.
    sPeak.store(sInside.load());
}

void SimCallGauge::setDelay(unsigned microseconds)
{
    sDelayMicroseconds.store(microseconds);
}
