#pragma once

#include <chrono>

struct _XDisplay;

// Counts the windows mapped on the X display of DISPLAY (MapNotify events on
// the root window), for probes that wait for a program's windows.
class MapWatch
{
public:
    using Clock = std::chrono::steady_clock;

    MapWatch();
    ~MapWatch();
    MapWatch(const MapWatch&) = delete;
    MapWatch& operator=(const MapWatch&) = delete;

    bool isOpen() const { return mDisplay != nullptr; }
    // Drops the events so far.
    void forget();
    // Maps seen until `wanted` of them (0: until the deadline) or the deadline.
    int count(Clock::time_point deadline, int wanted);

private:
    _XDisplay* mDisplay = nullptr;
};
